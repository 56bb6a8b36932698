// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The order copy, the page the order form's PRINT prints: drawn from the
// layout the order form shares and from the order record, black on white,
// the fields borderless, the three amounts red and right-aligned. It needs
// no window and no widgets.
#include "core/order_record.h"
#include "platform/twips.h"

class QPainter;

namespace zv {

// The order copy's document name, as the print system lists the job.
inline constexpr char OrderPageName[] = "Registration Form";
// The white page, in twips: as far as its rows reach, with a margin
// beyond the lowest and the rightmost.
TwipsRect OrderPageArea();

// Where the page draws each amount (single copies, site licences, total):
// its row's place, widened to the left so that the widest amount fits.
TwipsRect OrderPageAmountRect(int index);

// The painter's origin is the page's top-left corner; dpiX and dpiY are the
// device's dots to the inch.
void PaintOrderPage(QPainter &painter, const OrderRecord &order, double dpiX, double dpiY);

} // namespace zv
