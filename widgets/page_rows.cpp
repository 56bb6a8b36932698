// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/page_rows.h"

#include <QtGlobal>
#include <cstring>

#include "widgets/page_canvas.h"

namespace zv {

// Paints the rows in array order, so where two overlap the later one lies on top. A row that names
// a frame is placed relative to it, and the frame must stand earlier in the array.
void PaintRows(PageCanvas &canvas, const ControlRow *rows, std::size_t count,
               const std::function<QString(const ControlRow &)> &textOf)
{
    for (const ControlRow *row = rows; row != rows + count; ++row) {
        TwipsRect place = row->rect;
        // Inside a frame (an earlier row; frames sit in the client area):
        // the frame's place is added.
        if (row->frame) {
            const ControlRow *frame = rows;
            // The search ends at the row itself; of several earlier frames with the same name, the
            // first is taken.
            while (frame != row && !(frame->kind == ControlKind::Frame && std::strcmp(frame->name, row->frame) == 0))
                ++frame;
            if (frame == row)
                qFatal("layout row names %s, which no earlier row made", row->frame);
            // Just one level is added: a row at 120 in a frame at 300 goes to 420.
            place.left += frame->rect.left;
            place.top += frame->rect.top;
        }
        const QString caption = QString::fromUtf8(row->caption);
        switch (row->kind) {
        case ControlKind::Frame:
            canvas.Frame(place, caption, MakeFont(row->look.font), QColor::fromRgb(row->look.text),
                         QColor::fromRgb(row->look.back));
            break;
        case ControlKind::Label:
            // The page is asked for a label's text just when the caption is empty, which a null
            // caption also is.
            canvas.Label(place, caption.isEmpty() ? textOf(*row) : caption, ToLabelStyle(row->look), row->wordWrap);
            break;
        case ControlKind::TextBox: canvas.TextBox(place, textOf(*row), ToBoxStyle(row->look)); break;
        case ControlKind::Button:
        case ControlKind::Picture: break;
        }
    }
}

} // namespace zv
