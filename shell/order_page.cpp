// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "shell/order_page.h"

#include <algorithm>
#include <vector>

#include "core/order_amounts.h"
#include "platform/text_conversion.h"
#include "shell/order_layout.h"
#include "widgets/label_fit.h"
#include "widgets/page_canvas.h"

namespace zv {

namespace {

// The room left beyond the lowest and the rightmost row.
constexpr int PageMarginTwips = 120;

// The layout's rows that the page draws, by what they are on the page.
struct PageRows {
    std::vector<const ControlRow *> captions; // the labels, the supplier's address among them
    std::vector<const ControlRow *> fields;   // in the Enter cycle's order
    std::vector<const ControlRow *> amounts;  // single copies, site licences, total
};

// Sorts the rows once, at the first call. The lists hold pointers into OrderLayout, which lives as
// long as the program, so they stay valid.
const PageRows &OrderPageRows()
{
    static const PageRows page = [] {
        PageRows rows;
        for (const ControlRow *row = OrderLayout; row != OrderLayout + OrderLayoutSize; ++row) {
            // A row that is neither a text box nor a label, such as the two buttons, goes into no
            // list and so is neither drawn nor counted in the page's size.
            if (row->kind == ControlKind::TextBox)
                rows.fields.push_back(row);
            else if (row->kind == ControlKind::Label)
                (row->spokenName ? rows.amounts : rows.captions).push_back(row);
        }
        return rows;
    }();
    return page;
}

} // namespace

TwipsRect OrderPageArea()
{
    int right = 0, bottom = 0;
    const PageRows &page = OrderPageRows();
    // The amounts are left out because they end inside the rest, at 6735 across and 3735 down.
    // Label8 reaches furthest right, 240 + 6615 + 120 = 6975, and Label15 lowest, 4200 + 615 + 120
    // = 4935, so the page is 6975 by 4935 twips.
    for (const auto *rows : {&page.captions, &page.fields}) {
        for (const ControlRow *row : *rows) {
            right = std::max(right, row->rect.left + row->rect.width + PageMarginTwips);
            bottom = std::max(bottom, row->rect.top + row->rect.height + PageMarginTwips);
        }
    }
    return {0, 0, right, bottom};
}

// The index runs from 0 to 2; at() throws for anything else, a negative one included, since the
// cast makes it huge.
TwipsRect OrderPageAmountRect(int index)
{
    return WidenedToFit(OrderPageRows().amounts.at(static_cast<size_t>(index))->rect, DefaultFont(), WidestAmounts());
}

void PaintOrderPage(QPainter &painter, const OrderRecord &order, double dpiX, double dpiY)
{
    const PageRows &page = OrderPageRows();
    PageCanvas canvas(painter, dpiX, dpiY);
    // The fill comes first, as it would cover anything drawn before it.
    canvas.Fill(OrderPageArea(), Colour::White);

    LabelStyle caption;
    caption.back = Colour::White;
    for (const ControlRow *row : page.captions)
        canvas.Label(row->rect, QString::fromUtf8(row->caption), caption);

    BoxStyle field;
    field.border = false;
    for (size_t i = 0; i < page.fields.size(); ++i)
        canvas.TextBox(page.fields[i]->rect, ToQ(order.*OrderFieldTexts[i]), field);

    LabelStyle amount;
    amount.text = Colour::Red;
    amount.back = Colour::White;
    amount.align = Qt::AlignRight | Qt::AlignVCenter;
    // Same order as the amount rows, which the loop below pairs by index. The total is worked out
    // here because the record keeps only the two partial amounts.
    const OrderAmount amounts[] = {order.OrdSub1, order.OrdSub2, OrderTotal(order.OrdSub1, order.OrdSub2)};
    for (size_t i = 0; i < page.amounts.size(); ++i)
        canvas.Label(OrderPageAmountRect(static_cast<int>(i)), ToQ(AmountText(amounts[i])), amount);
}

} // namespace zv
