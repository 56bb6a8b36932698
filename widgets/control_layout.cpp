// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/control_layout.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "widgets/accessible_label.h"
#include "widgets/controls.h"
#include "widgets/text_box.h"

namespace zv {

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
