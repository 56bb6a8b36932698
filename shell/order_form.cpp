// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "shell/order_form.h"

#include <QLabel>
#include <QPushButton>

#include "platform/text_conversion.h"
#include "shell/order_layout.h"
#include "shell/order_page.h"
#include "widgets/accessible_label.h"
#include "widgets/control_layout.h"
#include "widgets/controls.h"
#include "widgets/print_page.h"
#include "widgets/text_box.h"

namespace zv {

namespace {

const KeySet NameKeys{{32, 90}, {97, 122}};
const KeySet LetterDigitKeys{{32, 57}, {65, 90}, {97, 122}};
const KeySet NumberKeys{{32, 57}};
const KeySet DigitKeys{{32, 32}, {48, 57}};

// The keys each field takes, in cycle order.
const KeySet *const FieldKeys[OrderFieldCount] = {
    &NameKeys,   &NameKeys,   &NameKeys,        &LetterDigitKeys, &DigitKeys,
    &NumberKeys, &NumberKeys, &LetterDigitKeys, &NumberKeys,      &DigitKeys,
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

void OrderForm::BuildControls()
{
    QWidget *client = Client();
    SetBackColour(client, Colour::LightYellow);
    Controls controls;
    zv::BuildControls(client, OrderLayout, OrderLayoutSize, controls);

    size_t field = 0;
    for (const ControlRow *row = OrderLayout; row != OrderLayout + OrderLayoutSize; ++row) {
        if (row->kind == ControlKind::TextBox) {
            TextBox *box = controls.Get<TextBox>(row->name);
            box->SetAcceptedKeys(*FieldKeys[field]);
            fields_.at(field++) = box;
        }
    }
    copiesBox_ = controls.Get<TextBox>("ONum");
    licencesBox_ = controls.Get<TextBox>("OSite");
    singleAmount_ = controls.Get<QLabel>("Osub1");
    siteAmount_ = controls.Get<QLabel>("OSub2");
    totalAmount_ = controls.Get<QLabel>("OTotal");
    for (QLabel *amount : {singleAmount_, siteAmount_, totalAmount_})
        FitAmountLabel(amount);
    printButton_ = controls.Get<QPushButton>("OrdPrint");
    cancelButton_ = controls.Get<QPushButton>("OrdCancel");

    // The Enter cycle; the tab order is the same, then the two buttons.
    for (size_t i = 0; i < fields_.size(); ++i) {
        fields_[i]->SetEnterTarget(fields_[(i + 1) % fields_.size()]);
        if (i > 0)
            setTabOrder(fields_[i - 1], fields_[i]);
    }
    setTabOrder(fields_.back(), printButton_);
    setTabOrder(printButton_, cancelButton_);
}

void OrderForm::ConnectHandlers()
{
    // A name or address field's text is taken over when the field is left
    // after an edit. A field only passed through keeps the order's earlier
    // entry: the form opens empty while the order is kept for the run, and
    // the field that has the focus when the form opens would otherwise wipe
    // its entry as soon as the user clicks PRINT.
    for (int i = 0; i < OrderFieldCount; ++i) {
        TextBox *box = fields_[static_cast<size_t>(i)];
        std::string OrderRecord::*text = OrderFieldTexts[i];
        box->OnLostFocus = [this, box, text] {
            if (box->isModified())
                order_.*text = FromQ(box->text());
        };
    }
    // A quantity is taken over whenever its field is left, edited or not,
    // and works out its amount and the total: the amount shown beside a
    // field is always the one of the quantity in it.
    copiesBox_->OnLostFocus = [this] {
        OrderRecord &order = order_;
        order.OrdNum = FromQ(copiesBox_->text());
        order.OrdSub1 = QuantityAmount(order.OrdNum, SingleCopyPrice);
        ShowAmounts(singleAmount_, order.OrdSub1);
    };
    licencesBox_->OnLostFocus = [this] {
        OrderRecord &order = order_;
        order.OrdSite = FromQ(licencesBox_->text());
        order.OrdSub2 = QuantityAmount(order.OrdSite, SiteLicencePrice);
        ShowAmounts(siteAmount_, order.OrdSub2);
    };
    connect(printButton_, &QPushButton::clicked, this, &OrderForm::OrdPrintClick);
    connect(cancelButton_, &QPushButton::clicked, this, [this] { Unload(); });
}

void OrderForm::ShowAmounts(QLabel *label, OrderAmount amount)
{
    const OrderRecord &order = order_;
    SetAccessibleText(label, ToQ(AmountText(amount)));
    SetAccessibleText(totalAmount_, ToQ(AmountText(OrderTotal(order.OrdSub1, order.OrdSub2))));
}

QAbstractButton *OrderForm::CancelButton() const
{
    return cancelButton_;
}

void OrderForm::reject()
{
    cancelButton_->setFocus(Qt::OtherFocusReason);
    Form::reject();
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
