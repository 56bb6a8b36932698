// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// How a label or a text box looks: its font, colours, alignment and border.
// The windows build their controls with these, and a page draws them with
// the same, so a printed page and its window share one description.
#include <QColor>
#include <QFont>

#include "platform/look.h"

namespace zv {

struct LabelStyle {
    QFont font = DefaultFont();
    QColor text = Colour::Black;
    QColor back = Colour::LightYellow; // on a page, an invalid colour paints no background
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool border = false;
};

struct BoxStyle {
    QFont font = DefaultFont();
    QColor text = Colour::Black;
    QColor back = Colour::White;
    bool border = true;
};

} // namespace zv
