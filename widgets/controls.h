// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Makes each kind of control the layout builder (widgets/control_layout.h)
// makes from a row: each is placed at its designed twips rectangle, which it
// also keeps (property "zvTwips") so that it can be placed again from there,
// as when widened to fit its text.
#include <QColor>
#include <QFont>
#include <QString>

#include "platform/look.h"
#include "platform/twips.h"
#include "widgets/control_row.h"
#include "widgets/control_style.h"
#include "widgets/picture_box.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace zv {

class TextBox;

// The control's designed rectangle, relative to its parent.
TwipsRect DesignedRect(const QWidget *control);
void PlaceControl(QWidget *control, const TwipsRect &rect);

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &caption, const TwipsRect &rect,
                  const LabelStyle &style = {});
// A label of the same kind (without a border) showing its caption as a
// picture drawn on the font warm-up thread (widgets/drawn_caption.h).
QLabel *MakeDrawnLabel(QWidget *parent, const char *name, const QString &caption, const TwipsRect &rect,
                       const Look &look, bool wordWrap);
QGroupBox *MakeFrame(QWidget *parent, const char *name, const QString &caption, const TwipsRect &rect,
                     const QColor &text, const QColor &back = Colour::LightYellow, const QFont &font = DefaultFont());
TextBox *MakeTextBox(QWidget *parent, const char *name, const TwipsRect &rect, const BoxStyle &style = {});
QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption, const TwipsRect &rect,
                        const QFont &font = DefaultFont());
// A picture box showing the drawing, drawn for its screen's pixel ratio.
QLabel *MakePicture(QWidget *parent, const char *name, const TwipsRect &rect, PictureBox::Drawing drawing,
                    const QColor &back = Colour::LightYellow);

void SetTextColour(QWidget *control, const QColor &colour);
void SetBackColour(QWidget *control, const QColor &colour);

} // namespace zv
