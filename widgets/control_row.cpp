// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/control_row.h"

#include "platform/look.h"

namespace zv {

QFont MakeFont(const Typeface &face)
{
    // Italic reaches only the serif face; a sans one ignores the flag.
    return face.serif ? SerifFont(face.points, face.bold, face.italic) : DefaultFont(face.points, face.bold);
}

LabelStyle ToLabelStyle(const Look &look)
{
    LabelStyle style;
    style.font = MakeFont(look.font);
    // fromRgb drops any alpha and gives a valid colour, so a style made here is opaque and its
    // background is painted on a page.
    style.text = QColor::fromRgb(look.text);
    style.back = QColor::fromRgb(look.back);
    style.align = look.align;
    style.border = look.border;
    return style;
}

// The look's alignment is left behind, as a BoxStyle has none.
BoxStyle ToBoxStyle(const Look &look)
{
    BoxStyle style;
    style.font = MakeFont(look.font);
    style.text = QColor::fromRgb(look.text);
    style.back = QColor::fromRgb(look.back);
    style.border = look.border;
    return style;
}

} // namespace zv
