// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// A window's controls as layout rows, and the one builder that makes them.
// Each row is a control: its kind, its design name (the control's
// objectName), caption, designed twips rectangle, look, the frame it sits in
// and what a screen reader calls it. Every window is built from its rows in
// their order, which is also the controls' order on the accessibility bus;
// a printed page drawn from a window's layout reads the same rows.
#include <QColor>
#include <QFont>
#include <QHash>
#include <QString>
#include <vector>

#include "platform/look.h"
#include "platform/twips.h"
#include "widgets/control_style.h"
#include "widgets/picture_box.h"

class QWidget;

namespace zv {

enum class ControlKind { Label, Frame, TextBox, Button, Picture };

struct ControlRow {
    ControlKind kind = ControlKind::Label;
    const char *name = "";
    QString caption;
    TwipsRect rect;
    LabelStyle label;            // labels; the font and colours of frames; the font of buttons
    BoxStyle box;                // text boxes
    bool wordWrap = true;        // labels
    PictureBox::Drawing drawing; // pictures
    const char *frame = nullptr; // the frame row it sits in; none: the client area
    // For a text box, its accessible name; for a label that shows a figure,
    // what the figure is called (its text is then the figure).
    QString spokenName;
    // The caption label beside a box (its buddy) or a figure (labelling it).
    const char *captionLabel = nullptr;

    // The same row inside the named frame.
    ControlRow In(const char *frameName) const;
    // The same row with a screen reader's name and the caption beside it.
    ControlRow Spoken(const QString &name, const char *caption = nullptr) const;
};

ControlRow LabelRow(const char *name, const QString &caption, const TwipsRect &rect, const LabelStyle &style = {},
                    bool wordWrap = true);
ControlRow FrameRow(const char *name, const QString &caption, const TwipsRect &rect, const QColor &text,
                    const QColor &back = Colour::LightYellow, const QFont &font = DefaultFont());
ControlRow BoxRow(const char *name, const TwipsRect &rect, const BoxStyle &style = {});
ControlRow ButtonRow(const char *name, const QString &caption, const TwipsRect &rect,
                     const QFont &font = DefaultFont());
ControlRow PictureRow(const char *name, const TwipsRect &rect, PictureBox::Drawing drawing,
                      const QColor &back = Colour::LightYellow);

// The controls made from a window's rows, found by their design names.
class Controls {
public:
    template <class T>
    T *Get(const char *name) const
    {
        return qobject_cast<T *>(byName_.value(QString::fromLatin1(name)));
    }
    void Add(QWidget *control);

private:
    QHash<QString, QWidget *> byName_;
};

// Makes every row's control in the client area, or in the frame a row names
// (made by an earlier row), in the rows' order.
Controls BuildControls(QWidget *client, const std::vector<ControlRow> &rows);

} // namespace zv
