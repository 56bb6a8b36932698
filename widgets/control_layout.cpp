// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/control_layout.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <cstring>

#include "widgets/accessible_label.h"
#include "widgets/controls.h"
#include "widgets/text_box.h"

namespace zv {

namespace {

// A control an earlier row made; a row that names any other is a fault of
// the layout table, found the first time the window is made.
template <class T>
T *Made(const Controls &made, const char *name)
{
    // Get casts as well as finds, so a name that exists but belongs to another class of control
    // gives null too and ends the program with the same message.
    T *control = made.Get<T>(name);
    if (!control)
        qFatal("layout row names %s, which no earlier row made", name);
    return control;
}

} // namespace

void Controls::Add(const char *name, QWidget *control)
{
    // Only the pointers are kept: the name's text must outlive this object, and the control stays
    // its parent widget's to delete.
    made_.push_back({name, control});
}

QObject *Controls::Find(const char *name) const
{
    // Names are compared as text in the order they were added, so of two controls with one name
    // the first is found.
    for (const Made &made : made_) {
        if (std::strcmp(made.name, name) == 0)
            return made.control;
    }
    return nullptr;
}

void BuildControls(QWidget *client, const ControlRow *rows, std::size_t count, Controls &made)
{
    for (const ControlRow *row = rows; row != rows + count; ++row) {
        // The row's own control is not added until the end of the pass, so a frame must stand
        // above the rows inside it.
        QWidget *parent = row->frame ? Made<QGroupBox>(made, row->frame) : client;
        const QString caption = QString::fromUtf8(row->caption);
        QWidget *control = nullptr;
        switch (row->kind) {
        case ControlKind::Label: {
            QLabel *label = row->drawnAhead
                ? MakeDrawnLabel(parent, row->name, caption, row->rect, row->look, row->wordWrap)
                : MakeLabel(parent, row->name, caption, row->rect, ToLabelStyle(row->look));
            // MakeLabel turns wrapping on for every label, so the row's choice has to be set after
            // it.
            label->setWordWrap(row->wordWrap);
            // A label's captionLabel counts only along with a spokenName; without one it is not
            // even looked up.
            if (row->spokenName)
                SetAccessibleCaption(label, QString::fromUtf8(row->spokenName),
                                     row->captionLabel ? Made<QLabel>(made, row->captionLabel) : nullptr);
            control = label;
            break;
        }
        case ControlKind::Frame:
            control = MakeFrame(parent, row->name, caption, row->rect, QColor::fromRgb(row->look.text),
                                QColor::fromRgb(row->look.back), MakeFont(row->look.font));
            break;
        case ControlKind::TextBox: {
            TextBox *box = MakeTextBox(parent, row->name, row->rect, ToBoxStyle(row->look));
            if (row->spokenName)
                box->setAccessibleName(QString::fromUtf8(row->spokenName));
            // Unlike a label's, a box's caption is tied to it with or without a spokenName, and
            // its row must come first.
            if (row->captionLabel)
                Made<QLabel>(made, row->captionLabel)->setBuddy(box);
            control = box;
            break;
        }
        case ControlKind::Button:
            control = MakeButton(parent, row->name, caption, row->rect, MakeFont(row->look.font));
            break;
        case ControlKind::Picture:
            control = MakePicture(parent, row->name, row->rect, row->drawing, QColor::fromRgb(row->look.back));
            break;
        }
        made.Add(row->name, control);
    }
}

} // namespace zv
