// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Room for a right-aligned label's widest text. The label is widened to the
// left, its right edge (where its text ends) staying where it was placed,
// until each of the texts fits whole in the label's font: on screen, and on
// a page drawn from its place at a printer's resolution.
#include <QStringList>

#include "platform/twips.h"

class QFont;
class QLabel;

namespace zv {

void WidenToFit(QLabel *label, const QStringList &texts);
// The same for a place on a page drawn without widgets: a borderless label
// in the font at the rectangle, widened to the left as far as needed.
TwipsRect WidenedToFit(const TwipsRect &rect, const QFont &font, const QStringList &texts);

} // namespace zv
