// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The one conversion from the layout unit, the twip (1440 to the inch), to
// screen pixels at the screen's logical density, and to a device's units.
#include <QMetaType>
#include <QRect>

#include "core/twips_rect.h"

namespace zv {

int TwipsToPixelsX(int twips);
int TwipsToPixelsY(int twips);
int PixelsToTwipsX(int pixels);
int PixelsToTwipsY(int pixels);
// Edges are converted, not lengths, so neighbouring controls never drift apart.
QRect TwipsToPixels(const TwipsRect &rect);
// The same conversion for a device of the given resolution (a printer page).
QRect TwipsToDevice(const TwipsRect &rect, double dpiX, double dpiY);

} // namespace zv

Q_DECLARE_METATYPE(zv::TwipsRect)
