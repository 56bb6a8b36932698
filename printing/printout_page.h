// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The calculation printout's page, drawn from its own layout rows and the
// thirteen fields: the trade in a frame at the top, the stock and the option
// position in two frames below, black on white in the controls' default
// font, the eight amounts right-aligned. It needs no window and no widgets,
// so File > Print and zvquote --printout draw the very same page.
#include "printing/printout_fields.h"

class QPainter;

namespace zv {

// The printout's document name, as the print system lists the job.
inline constexpr char PrintOutName[] = "PrintOut";
// The printout form's designed outer size, in twips; the page lies within it.
inline constexpr int PrintOutWidthTwips = 5940, PrintOutHeightTwips = 4020;

// The painter's origin is the page's top-left corner (the printout form's
// client area); dpiX and dpiY are the device's dots to the inch.
void PaintPrintOut(QPainter &painter, const PrintOutFields &fields, double dpiX, double dpiY);

} // namespace zv
