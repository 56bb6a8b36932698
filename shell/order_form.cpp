// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "shell/order_form.h"

#include <QLabel>
#include <QPushButton>

#include "platform/text_conversion.h"
#include "shell/order_layout.h"
#include "shell/order_page.h"
#include "widgets/accessible_label.h"
#include "widgets/controls.h"
#include "widgets/print_page.h"
#include "widgets/text_box.h"

namespace zv {

namespace {

const KeySet NameKeys{{32, 90}, {97, 122}};
const KeySet LetterDigitKeys{{32, 57}, {65, 90}, {97, 122}};
const KeySet NumberKeys{{32, 57}};
const KeySet DigitKeys{{32, 32}, {48, 57}};

// Per field, in cycle order: the members, accepted keys and record fields.
struct FieldRole {
    TextBox *OrderForm::*box;
    const KeySet *keys;
    std::string OrderRecord::*text;
};

const FieldRole FieldRoles[OrderFieldCount] = {
    {&OrderForm::OName, &NameKeys, &OrderRecord::OrdName},
    {&OrderForm::OAddress, &NameKeys, &OrderRecord::OrdAddress},
    {&OrderForm::OCity, &NameKeys, &OrderRecord::OrdCity},
    {&OrderForm::OState, &LetterDigitKeys, &OrderRecord::OrdState},
    {&OrderForm::OZip, &DigitKeys, &OrderRecord::OrdZip},
    {&OrderForm::OPhone, &NumberKeys, &OrderRecord::OrdPhone},
    {&OrderForm::OFax, &NumberKeys, &OrderRecord::OrdFax},
    {&OrderForm::OWhere, &LetterDigitKeys, &OrderRecord::OrdWhere},
    {&OrderForm::ONum, &NumberKeys, &OrderRecord::OrdNum},
    {&OrderForm::OSite, &DigitKeys, &OrderRecord::OrdSite},
};

} // namespace

OrderForm::OrderForm(OrderRecord &order)
    : order_(order)
{
    setObjectName(QStringLiteral("OrderForm"));
    setWindowTitle(QStringLiteral("Registration Form"));
    BuildControls();
    ConnectHandlers();
    ApplyDesign({6960, 5715, false, false});
}

std::array<TextBox *, 10> OrderForm::Fields() const
{
    std::array<TextBox *, 10> fields{};
    for (int i = 0; i < OrderFieldCount; ++i)
        fields[static_cast<size_t>(i)] = this->*FieldRoles[i].box;
    return fields;
}

void OrderForm::BuildControls()
{
    QWidget *client = Client();
    SetBackColour(client, Colour::LightYellow);

    LabelStyle caption;
    caption.text = Colour::Green;
    for (const OrderLabelRow &row : OrderLabels)
        MakeLabel(client, row.name, QString::fromLatin1(row.caption), row.rect, caption);
    LabelStyle supplier = caption;
    supplier.text = Colour::Red;
    MakeLabel(client, SupplierLabel.name, QString::fromLatin1(SupplierLabel.caption), SupplierLabel.rect, supplier);

    for (int i = 0; i < OrderFieldCount; ++i) {
        const OrderFieldRow &row = OrderFields[i];
        TextBox *box = MakeTextBox(client, row.orderName, row.rect);
        box->setAccessibleName(QString::fromLatin1(row.accessibleName));
        box->SetAcceptedKeys(*FieldRoles[i].keys);
        this->*FieldRoles[i].box = box;
    }

    LabelStyle amount;
    amount.text = Colour::Red;
    amount.back = Colour::White;
    amount.border = true;
    amount.align = Qt::AlignRight | Qt::AlignVCenter;
    QLabel **amounts[] = {&Osub1, &OSub2, &OTotal};
    for (size_t i = 0; i < 3; ++i) {
        const OrderAmountRow &row = OrderAmounts[i];
        *amounts[i] = MakeLabel(client, row.orderName, QString(), row.rect, amount);
        SetAccessibleCaption(*amounts[i], QString::fromLatin1(row.accessibleName),
                             client->findChild<QLabel *>(QLatin1String(row.captionLabel), Qt::FindDirectChildrenOnly));
        FitAmountLabel(*amounts[i]);
    }

    OrdPrint = MakeButton(client, "OrdPrint", QStringLiteral("PRINT"), {1560, 5040, 1575, 495});
    OrdCancel = MakeButton(client, "OrdCancel", QStringLiteral("CANCEL"), {4080, 5040, 1575, 495});

    // The Enter cycle; the tab order is the same, then the two buttons.
    const std::array<TextBox *, 10> fields = Fields();
    for (size_t i = 0; i < fields.size(); ++i) {
        fields[i]->SetEnterTarget(fields[(i + 1) % fields.size()]);
        if (i > 0)
            setTabOrder(fields[i - 1], fields[i]);
    }
    setTabOrder(fields.back(), OrdPrint);
    setTabOrder(OrdPrint, OrdCancel);
}

void OrderForm::ConnectHandlers()
{
    // A name or address field's text is taken over when the field is left
    // after an edit. A field only passed through keeps the order's earlier
    // entry: the form opens empty while the order is kept for the run, and
    // the field that has the focus when the form opens would otherwise wipe
    // its entry as soon as the user clicks PRINT.
    for (int i = 0; i < OrderFieldCount; ++i) {
        TextBox *box = this->*FieldRoles[i].box;
        std::string OrderRecord::*text = FieldRoles[i].text;
        box->OnLostFocus = [this, box, text] {
            if (box->isModified())
                order_.*text = FromQ(box->text());
        };
    }
    // A quantity is taken over whenever its field is left, edited or not,
    // and works out its amount and the total: the amount shown beside a
    // field is always the one of the quantity in it.
    ONum->OnLostFocus = [this] {
        OrderRecord &order = order_;
        order.OrdNum = FromQ(ONum->text());
        order.OrdSub1 = QuantityAmount(order.OrdNum, SingleCopyPrice);
        ShowAmounts(Osub1, order.OrdSub1);
    };
    OSite->OnLostFocus = [this] {
        OrderRecord &order = order_;
        order.OrdSite = FromQ(OSite->text());
        order.OrdSub2 = QuantityAmount(order.OrdSite, SiteLicencePrice);
        ShowAmounts(OSub2, order.OrdSub2);
    };
    connect(OrdPrint, &QPushButton::clicked, this, &OrderForm::OrdPrintClick);
    connect(OrdCancel, &QPushButton::clicked, this, [this] { Unload(); });
}

void OrderForm::ShowAmounts(QLabel *label, OrderAmount amount)
{
    const OrderRecord &order = order_;
    SetAccessibleText(label, ToQ(AmountText(amount)));
    SetAccessibleText(OTotal, ToQ(AmountText(OrderTotal(order.OrdSub1, order.OrdSub2))));
}

void OrderForm::OnLoad()
{
    CenterForm(this);
}

void OrderForm::OrdPrintClick()
{
    const OrderRecord &order = order_;
    PrintPage(QString::fromLatin1(OrderPageName),
              [&order](QPainter &painter, double dpiX, double dpiY) { PaintOrderPage(painter, order, dpiX, dpiY); });
}

} // namespace zv
