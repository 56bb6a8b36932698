// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "shell/order_page.h"

#include <algorithm>

#include "core/order_amounts.h"
#include "platform/text_conversion.h"
#include "shell/order_layout.h"
#include "widgets/label_fit.h"
#include "widgets/page_canvas.h"

namespace zv {

namespace {

// The record field each layout field shows, in the layout's order.
const std::string OrderRecord::*const FieldTexts[OrderFieldCount] = {
    &OrderRecord::OrdName, &OrderRecord::OrdAddress, &OrderRecord::OrdCity, &OrderRecord::OrdState,
    &OrderRecord::OrdZip,  &OrderRecord::OrdPhone,   &OrderRecord::OrdFax,  &OrderRecord::OrdWhere,
    &OrderRecord::OrdNum,  &OrderRecord::OrdSite,
};

// The room left beyond the lowest and the rightmost row.
constexpr int PageMarginTwips = 120;

} // namespace

TwipsRect OrderPageArea()
{
    int right = 0, bottom = 0;
    auto reach = [&right, &bottom](const TwipsRect &rect) {
        right = std::max(right, rect.left + rect.width + PageMarginTwips);
        bottom = std::max(bottom, rect.top + rect.height + PageMarginTwips);
    };
    for (const OrderLabelRow &row : OrderLabels)
        reach(row.rect);
    reach(SupplierLabel.rect);
    for (const OrderFieldRow &row : OrderFields)
        reach(row.rect);
    return {0, 0, right, bottom};
}

TwipsRect OrderPageAmountRect(int index)
{
    QStringList widest;
    for (const std::string &text : WidestAmountTexts())
        widest << ToQ(text);
    return WidenedToFit(OrderAmounts[index].rect, DefaultFont(), widest);
}

void PaintOrderPage(QPainter &painter, const OrderRecord &order, double dpiX, double dpiY)
{
    PageCanvas canvas(painter, dpiX, dpiY);
    canvas.Fill(OrderPageArea(), Colour::White);

    LabelStyle caption;
    caption.back = Colour::White;
    for (const OrderLabelRow &row : OrderLabels)
        canvas.Label(row.rect, QString::fromLatin1(row.caption), caption);
    canvas.Label(SupplierLabel.rect, QString::fromLatin1(SupplierLabel.caption), caption);

    BoxStyle field;
    field.border = false;
    for (int i = 0; i < OrderFieldCount; ++i)
        canvas.TextBox(OrderFields[i].rect, ToQ(order.*FieldTexts[i]), field);

    LabelStyle amount;
    amount.text = Colour::Red;
    amount.back = Colour::White;
    amount.align = Qt::AlignRight | Qt::AlignVCenter;
    const OrderAmount amounts[] = {order.OrdSub1, order.OrdSub2, OrderTotal(order.OrdSub1, order.OrdSub2)};
    for (int i = 0; i < 3; ++i)
        canvas.Label(OrderPageAmountRect(i), ToQ(AmountText(amounts[i])), amount);
}

} // namespace zv
