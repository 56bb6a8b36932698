// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/control_layout.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <utility>

#include "widgets/accessible_label.h"
#include "widgets/controls.h"
#include "widgets/text_box.h"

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

ControlRow PictureRow(const char *name, const TwipsRect &rect, PictureBox::Drawing drawing, const QColor &back)
{
    ControlRow row;
    row.kind = ControlKind::Picture;
    row.name = name;
    row.rect = rect;
    row.drawing = std::move(drawing);
    row.label.back = back;
    return row;
}

void Controls::Add(QWidget *control)
{
    byName_.insert(control->objectName(), control);
}

Controls BuildControls(QWidget *client, const std::vector<ControlRow> &rows)
{
    Controls made;
    for (const ControlRow &row : rows) {
        QWidget *parent = client;
        if (row.frame)
            parent = made.Get<QGroupBox>(row.frame);
        Q_ASSERT(parent);
        QWidget *control = nullptr;
        switch (row.kind) {
        case ControlKind::Label: {
            QLabel *label = MakeLabel(parent, row.name, row.caption, row.rect, row.label);
            label->setWordWrap(row.wordWrap);
            if (!row.spokenName.isEmpty())
                SetAccessibleCaption(label, row.spokenName,
                                     row.captionLabel ? made.Get<QLabel>(row.captionLabel) : nullptr);
            control = label;
            break;
        }
        case ControlKind::Frame:
            control =
                MakeFrame(parent, row.name, row.caption, row.rect, row.label.text, row.label.back, row.label.font);
            break;
        case ControlKind::TextBox: {
            TextBox *box = MakeTextBox(parent, row.name, row.rect, row.box);
            if (!row.spokenName.isEmpty())
                box->setAccessibleName(row.spokenName);
            if (row.captionLabel)
                made.Get<QLabel>(row.captionLabel)->setBuddy(box);
            control = box;
            break;
        }
        case ControlKind::Button: control = MakeButton(parent, row.name, row.caption, row.rect, row.label.font); break;
        case ControlKind::Picture:
            control = MakePicture(parent, row.name, row.rect, row.drawing, row.label.back);
            break;
        }
        made.Add(control);
    }
    return made;
}

} // namespace zv
