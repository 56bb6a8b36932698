// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Draws controls on a page: each from its designed twips rectangle, at the
// resolution of the device painted on, with real text and lossless
// pictures. Frames, labels, text boxes and pictures are what printed pages
// hold. Every printed page is drawn with it from the page's own layout
// rows; it needs no widgets.
#include <QString>

#include "platform/twips.h"
#include "widgets/control_style.h"

class QPainter;
class QPixmap;

namespace zv {

class PageCanvas {
public:
    // The painter's origin is the page's top-left corner (a window's client
    // area); dpiX and dpiY are the device's dots to the inch.
    PageCanvas(QPainter &painter, double dpiX, double dpiY);

    // A frame with its border through the middle of its caption line; an
    // invalid back paints no background.
    void Frame(const TwipsRect &rect, const QString &caption, const QFont &font, const QColor &text,
               const QColor &back);
    void Label(const TwipsRect &rect, const QString &text, const LabelStyle &style, bool wordWrap = true);
    // A text box's one line, vertically centred.
    void TextBox(const TwipsRect &rect, const QString &text, const BoxStyle &style,
                 Qt::Alignment horizontal = Qt::AlignLeft);
    // A picture at its natural size (its screen pixels measured in twips),
    // cut at the rectangle.
    void Picture(const TwipsRect &rect, const QPixmap &picture, const QColor &back);
    void Fill(const TwipsRect &rect, const QColor &colour);

private:
    QRect Device(const TwipsRect &rect) const;
    int LineWidth() const;
    void Border(const QRect &area, const QColor &colour);

    QPainter &p_;
    double dpiX_, dpiY_;
};

} // namespace zv
