// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The one layout schema of windows and printed pages. Each row is a control:
// its kind, its design name (the control's objectName), caption, designed
// twips rectangle, look, the frame it sits in (the rectangle is then the
// frame's) and what a screen reader calls it. Rows are plain constant data,
// so a window's layout is a table in its own file. Windows are built from
// their rows (widgets/control_layout.h); pages are drawn from theirs
// (widgets/page_rows.h), without widgets.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <Qt>

#include "core/twips_rect.h"
#include "platform/look.h"
#include "widgets/control_style.h"

namespace zv {

enum class ControlKind : unsigned char { Label, Frame, TextBox, Button, Picture };

// A face: the controls' default sans serif (bold unless told) or the serif.
struct Typeface {
    bool serif = false;
    double points = 8.25;
    bool bold = true;
    bool italic = false;
};

constexpr Typeface SansFace(double points = 8.25, bool bold = true)
{
    return {false, points, bold, false};
}
constexpr Typeface SerifFace(double points, bool bold = false, bool italic = false)
{
    return {true, points, bold, italic};
}
QFont MakeFont(const Typeface &face);

// How a control looks: its face, colours, alignment and border. Labels,
// frames and buttons take the face; labels, frames and boxes the colours.
struct Look {
    Typeface font;
    QRgb text = Rgb::Black;
    QRgb back = Rgb::LightYellow;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool border = false;

    constexpr Look Text(QRgb colour) const
    {
        Look look = *this;
        look.text = colour;
        return look;
    }
    constexpr Look Back(QRgb colour) const
    {
        Look look = *this;
        look.back = colour;
        return look;
    }
    constexpr Look Face(const Typeface &face) const
    {
        Look look = *this;
        look.font = face;
        return look;
    }
    constexpr Look Aligned(Qt::Alignment alignment) const
    {
        Look look = *this;
        look.align = alignment;
        return look;
    }
    constexpr Look Bordered(bool withBorder = true) const
    {
        Look look = *this;
        look.border = withBorder;
        return look;
    }
};

// A label's look by default: black on light yellow, no border.
inline constexpr Look LabelLook{};
// A text box's: black on white, with a border.
inline constexpr Look BoxLook = Look{}.Back(Rgb::White).Bordered();

LabelStyle ToLabelStyle(const Look &look);
BoxStyle ToBoxStyle(const Look &look);

// Draws a picture for a device pixel ratio; the pixmap carries it.
using PictureDrawing = QPixmap (*)(qreal ratio);

struct ControlRow {
    ControlKind kind = ControlKind::Label;
    const char *name = "";
    const char *caption = ""; // UTF-8
    TwipsRect rect;
    Look look;
    bool wordWrap = true;             // labels
    PictureDrawing drawing = nullptr; // pictures
    const char *frame = nullptr;      // the frame row it sits in; none: the client area
    // For a text box, its accessible name; for a label that shows a figure,
    // what the figure is called (its text is then the figure).
    const char *spokenName = nullptr;
    // The caption label beside a box (its buddy) or a figure (labelling it).
    const char *captionLabel = nullptr;
    // A label whose caption is shown as a picture drawn off the main thread
    // (widgets/drawn_caption.h).
    bool drawnAhead = false;

    // The same row inside the named frame.
    constexpr ControlRow In(const char *frameName) const
    {
        ControlRow row = *this;
        row.frame = frameName;
        return row;
    }
    // The same label with its caption drawn as a picture off the main thread.
    constexpr ControlRow DrawnAhead() const
    {
        ControlRow row = *this;
        row.drawnAhead = true;
        return row;
    }
    // The same row with a screen reader's name and the caption beside it.
    constexpr ControlRow Spoken(const char *spoken, const char *caption = nullptr) const
    {
        ControlRow row = *this;
        row.spokenName = spoken;
        row.captionLabel = caption;
        return row;
    }
};

constexpr ControlRow LabelRow(const char *name, const char *caption, const TwipsRect &rect,
                              const Look &look = LabelLook, bool wordWrap = true)
{
    ControlRow row;
    row.kind = ControlKind::Label;
    row.name = name;
    row.caption = caption;
    row.rect = rect;
    row.look = look;
    row.wordWrap = wordWrap;
    return row;
}
// A frame's look gives its caption's face and colour and its background.
constexpr ControlRow FrameRow(const char *name, const char *caption, const TwipsRect &rect, const Look &look)
{
    ControlRow row = LabelRow(name, caption, rect, look);
    row.kind = ControlKind::Frame;
    return row;
}
constexpr ControlRow BoxRow(const char *name, const TwipsRect &rect, const Look &look = BoxLook)
{
    ControlRow row = LabelRow(name, "", rect, look);
    row.kind = ControlKind::TextBox;
    return row;
}
constexpr ControlRow ButtonRow(const char *name, const char *caption, const TwipsRect &rect,
                               const Typeface &face = SansFace())
{
    ControlRow row = LabelRow(name, caption, rect, LabelLook.Face(face));
    row.kind = ControlKind::Button;
    return row;
}
constexpr ControlRow PictureRow(const char *name, const TwipsRect &rect, PictureDrawing drawing)
{
    ControlRow row = LabelRow(name, "", rect);
    row.kind = ControlKind::Picture;
    row.drawing = drawing;
    return row;
}

} // namespace zv
