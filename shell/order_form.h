// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// OrderForm, the registration order form. What the user types goes into
// OrderRecord as each field is left; leaving a quantity field computes its
// amount and the total. PRINT prints the order copy, drawn from OrderRecord, and
// CANCEL unloads the form; OrderRecord stays as it is for the whole run.
#include <array>

#include "core/order_amounts.h"
#include "core/order_record.h"
#include "widgets/window_model.h"

class QLabel;
class QPushButton;

namespace zv {

class TextBox;

class OrderForm : public Form {
    Q_OBJECT
public:
    // The order the fields are taken into, kept by the caller for the run.
    explicit OrderForm(OrderRecord &order);

    void OnLoad() override;
    // Esc is CANCEL, as a click on it: the field left first keeps its text.
    QAbstractButton *CancelButton() const override;
    void reject() override;
    QString HelpTopic() const override { return QStringLiteral("registration"); }

    // The fields in the order of the Enter cycle.
    const std::array<TextBox *, 10> &Fields() const { return fields_; }

private:
    void BuildControls();
    void ConnectHandlers();
    // Shows one quantity's amount in its label, and the new total.
    void ShowAmounts(QLabel *label, OrderAmount amount);
    void OrdPrintClick();
    OrderRecord &order_;
    std::array<TextBox *, 10> fields_{};  // OName ... OSite
    TextBox *copiesBox_ = nullptr;        // ONum
    TextBox *licencesBox_ = nullptr;      // OSite
    QLabel *singleAmount_ = nullptr;      // Osub1
    QLabel *siteAmount_ = nullptr;        // OSub2
    QLabel *totalAmount_ = nullptr;       // OTotal
    QPushButton *printButton_ = nullptr;  // OrdPrint
    QPushButton *cancelButton_ = nullptr; // OrdCancel
};

// Help > Registration Form: a fresh form each time, shown modally until
// CANCEL unloads it; what is entered goes into the order.
void ShowOrderForm(OrderRecord &order);

} // namespace zv
