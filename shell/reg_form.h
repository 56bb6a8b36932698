// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// RegForm, the printed page of the order form, never shown: PRINT loads it,
// its Load copies OrderRecord into its borderless fields and its three red
// amounts, its image is printed and it is unloaded again.
#include <array>

#include "core/order_record.h"
#include "widgets/window_model.h"

class QLabel;

namespace zv {

class TextBox;

class RegForm : public Form {
    Q_OBJECT
public:
    explicit RegForm(const OrderRecord &order);

    void OnLoad() override;

    TextBox *RName = nullptr;
    TextBox *RAddress = nullptr;
    TextBox *RCity = nullptr;
    TextBox *RState = nullptr;
    TextBox *RZip = nullptr;
    TextBox *RPhone = nullptr;
    TextBox *RFax = nullptr;
    TextBox *RWhere = nullptr;
    TextBox *RNum = nullptr;
    TextBox *RSite = nullptr;
    QLabel *Rsub1 = nullptr;
    QLabel *RSub2 = nullptr;
    QLabel *RTotal = nullptr;

private:
    const OrderRecord &order_;
};

} // namespace zv
