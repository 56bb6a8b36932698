// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The layout the order form and its printed page share: the same labels,
// the same field places and the same amount places.
#include <QStringList>
#include <cstddef>
#include <string>

#include "core/order_record.h"
#include "widgets/control_row.h"

class QLabel;

namespace zv {

inline constexpr int OrderFieldCount = 10;

// The order form's controls in the order they are made: the captions, the
// supplier's name and address, the ten fields in the order of the Enter
// cycle (OName ... OSite), the three amounts (single copies, site licences,
// total; the labels that name a figure) and the two buttons. The order copy
// is drawn from the same rows.
extern const ControlRow OrderLayout[];
extern const std::size_t OrderLayoutSize;
// The order record's field each of the ten fields holds, in the same order.
extern std::string OrderRecord::*const OrderFieldTexts[OrderFieldCount];
// The widest texts an amount can show: the 16-bit extremes and Overflow.
QStringList WidestAmounts();
// An amount label made at its row's place is widened to the left, its right
// edge where designed, so that every amount shows whole in its font.
void FitAmountLabel(QLabel *label);

} // namespace zv
