// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/control_row.h"

#include <utility>

namespace zv {

ControlRow ControlRow::In(const char *frameName) const
{
    ControlRow row = *this;
    row.frame = frameName;
    return row;
}

ControlRow ControlRow::Spoken(const QString &name, const char *caption) const
{
    ControlRow row = *this;
    row.spokenName = name;
    row.captionLabel = caption;
    return row;
}

ControlRow LabelRow(const char *name, const QString &caption, const TwipsRect &rect, const LabelStyle &style,
                    bool wordWrap)
{
    ControlRow row;
    row.kind = ControlKind::Label;
    row.name = name;
    row.caption = caption;
    row.rect = rect;
    row.label = style;
    row.wordWrap = wordWrap;
    return row;
}

ControlRow FrameRow(const char *name, const QString &caption, const TwipsRect &rect, const QColor &text,
                    const QColor &back, const QFont &font)
{
    ControlRow row;
    row.kind = ControlKind::Frame;
    row.name = name;
    row.caption = caption;
    row.rect = rect;
    row.label.text = text;
    row.label.back = back;
    row.label.font = font;
    return row;
}

ControlRow BoxRow(const char *name, const TwipsRect &rect, const BoxStyle &style)
{
    ControlRow row;
    row.kind = ControlKind::TextBox;
    row.name = name;
    row.rect = rect;
    row.box = style;
    return row;
}

ControlRow ButtonRow(const char *name, const QString &caption, const TwipsRect &rect, const QFont &font)
{
    ControlRow row;
    row.kind = ControlKind::Button;
    row.name = name;
    row.caption = caption;
    row.rect = rect;
    row.label.font = font;
    return row;
}

ControlRow PictureRow(const char *name, const TwipsRect &rect, PictureDrawing drawing, const QColor &back)
{
    ControlRow row;
    row.kind = ControlKind::Picture;
    row.name = name;
    row.rect = rect;
    row.drawing = std::move(drawing);
    row.label.back = back;
    return row;
}

} // namespace zv
