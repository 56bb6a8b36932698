// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/page_rows.h"

#include <QHash>

#include "widgets/page_canvas.h"

namespace zv {

void PaintRows(PageCanvas &canvas, const std::vector<ControlRow> &rows,
               const std::function<QString(const ControlRow &)> &textOf)
{
    QHash<QString, TwipsRect> frames; // each frame's place on the page
    for (const ControlRow &row : rows) {
        TwipsRect place = row.rect;
        if (row.frame) {
            const TwipsRect frame = frames.value(QString::fromLatin1(row.frame));
            place.left += frame.left;
            place.top += frame.top;
        }
        switch (row.kind) {
        case ControlKind::Frame:
            frames.insert(QString::fromLatin1(row.name), place);
            canvas.Frame(place, row.caption, row.label.font, row.label.text, row.label.back);
            break;
        case ControlKind::Label:
            canvas.Label(place, row.caption.isEmpty() ? textOf(row) : row.caption, row.label, row.wordWrap);
            break;
        case ControlKind::TextBox: canvas.TextBox(place, textOf(row), row.box); break;
        case ControlKind::Button:
        case ControlKind::Picture: break;
        }
    }
}

} // namespace zv
