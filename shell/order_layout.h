// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The layout the order form and its printed page share: the same labels,
// the same field places and the same amount places.
#include "platform/twips.h"

class QLabel;

namespace zv {

struct OrderLabelRow {
    const char *name;
    const char *caption;
    TwipsRect rect;
};

struct OrderFieldRow {
    const char *orderName; // on the order form
    const char *pageName;  // on the printed page
    TwipsRect rect;
    const char *accessibleName;
};

struct OrderAmountRow {
    const char *orderName;
    const char *pageName;
    TwipsRect rect;
    const char *accessibleName;
    const char *captionLabel; // the label beside it ("@ $10.00 ea. =")
};

inline constexpr int OrderLabelCount = 13;
inline constexpr int OrderFieldCount = 10;

extern const OrderLabelRow OrderLabels[OrderLabelCount];
// In the order of the Enter cycle: OName ... OSite.
extern const OrderFieldRow OrderFields[OrderFieldCount];
// Single copies, site licences, total.
extern const OrderAmountRow OrderAmounts[3];
// An amount label made at its row's place is widened to the left, its right
// edge where designed, so that every amount shows whole in its font.
void FitAmountLabel(QLabel *label);
// The supplier's name and address (Label15), red on the form.
extern const OrderLabelRow SupplierLabel;

} // namespace zv
