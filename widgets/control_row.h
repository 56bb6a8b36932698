// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The one layout schema of windows and printed pages. Each row is a control:
// its kind, its design name (the control's objectName), caption, designed
// twips rectangle, look, the frame it sits in (the rectangle is then the
// frame's) and what a screen reader calls it. Windows are built from their
// rows (widgets/control_layout.h); pages are drawn from theirs
// (widgets/page_rows.h), without widgets.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <functional>

#include "platform/look.h"
#include "platform/twips.h"
#include "widgets/control_style.h"

namespace zv {

// Draws a picture for a device pixel ratio; the pixmap carries it.
using PictureDrawing = std::function<QPixmap(qreal ratio)>;

enum class ControlKind { Label, Frame, TextBox, Button, Picture };

struct ControlRow {
    ControlKind kind = ControlKind::Label;
    const char *name = "";
    QString caption;
    TwipsRect rect;
    LabelStyle label;            // labels; the font and colours of frames; the font of buttons
    BoxStyle box;                // text boxes
    bool wordWrap = true;        // labels
    PictureDrawing drawing;      // pictures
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
ControlRow PictureRow(const char *name, const TwipsRect &rect, PictureDrawing drawing,
                      const QColor &back = Colour::LightYellow);

} // namespace zv
