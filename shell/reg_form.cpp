// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "shell/reg_form.h"

#include <QLabel>

#include "platform/text_conversion.h"
#include "shell/order_layout.h"
#include "widgets/controls.h"
#include "widgets/text_box.h"

namespace zv {

namespace {

// Per field, in the order of the shared layout: the member and the record
// field it shows.
struct PageField {
    TextBox *RegForm::*box;
    const std::string OrderRecord::*text;
};

// Rows pair by index with OrderFields: the constructor places box i at OrderFields[i].rect, so
// reordering one table alone would show a value in another field's place.
const PageField PageFields[OrderFieldCount] = {
    {&RegForm::RName, &OrderRecord::OrdName}, {&RegForm::RAddress, &OrderRecord::OrdAddress},
    {&RegForm::RCity, &OrderRecord::OrdCity}, {&RegForm::RState, &OrderRecord::OrdState},
    {&RegForm::RZip, &OrderRecord::OrdZip},   {&RegForm::RPhone, &OrderRecord::OrdPhone},
    {&RegForm::RFax, &OrderRecord::OrdFax},   {&RegForm::RWhere, &OrderRecord::OrdWhere},
    {&RegForm::RNum, &OrderRecord::OrdNum},   {&RegForm::RSite, &OrderRecord::OrdSite},
};

} // namespace

// Keeps a reference to the order, not a copy, so the record must outlive the form's last OnLoad.
// The controls are made without values here; OnLoad fills them in.
RegForm::RegForm(const OrderRecord &order)
    : order_(order)
{
    setObjectName(QStringLiteral("RegForm"));
    setWindowTitle(QStringLiteral("Registration Form"));
    QWidget *client = Client();
    SetBackColour(client, Colour::White);

    LabelStyle caption;
    caption.back = Colour::White;
    for (const OrderLabelRow &row : OrderLabels)
        MakeLabel(client, row.name, QString::fromLatin1(row.caption), row.rect, caption);
    MakeLabel(client, SupplierLabel.name, QString::fromLatin1(SupplierLabel.caption), SupplierLabel.rect, caption);

    BoxStyle field;
    field.border = false;
    for (int i = 0; i < OrderFieldCount; ++i)
        this->*PageFields[i].box = MakeTextBox(client, OrderFields[i].pageName, OrderFields[i].rect, field);

    LabelStyle amount;
    amount.text = Colour::Red;
    amount.back = Colour::White;
    amount.align = Qt::AlignRight | Qt::AlignVCenter;
    // Addresses of the members, so the loop can set them; their order must match OrderAmounts.
    QLabel **amounts[] = {&Rsub1, &RSub2, &RTotal};
    for (size_t i = 0; i < 3; ++i) {
        *amounts[i] = MakeLabel(client, OrderAmounts[i].pageName, QString(), OrderAmounts[i].rect, amount);
        FitAmountLabel(*amounts[i]);
    }

    // Comes last because ApplyDesign measures the client's children and grows the window to hold
    // them. At 1440 twips to the inch, the designed outer size is about 4.83 by 3.44 inches,
    // without menu or close button.
    ApplyDesign({6960, 4950, false, false});
}

// FormRef::Load calls this straight after construction, when every box and label pointer is set.
void RegForm::OnLoad()
{
    const OrderRecord &order = order_;
    for (const PageField &field : PageFields)
        (this->*field.box)->setText(ToQ(order.*field.text));
    Rsub1->setText(ToQ(AmountText(order.OrdSub1)));
    RSub2->setText(ToQ(AmountText(order.OrdSub2)));
    // The total is worked out from the two subtotals on each load, not read from a field of its
    // own.
    RTotal->setText(ToQ(AmountText(OrderTotal(order.OrdSub1, order.OrdSub2))));
}

} // namespace zv
