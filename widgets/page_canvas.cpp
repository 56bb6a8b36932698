// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/page_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "widgets/fitted_text.h"

namespace zv {

namespace {

// A frame's caption starts this far in from its left edge; a bordered
// label's and a text box's text this far in from their border.
constexpr int CaptionIndentTwips = 90;
// Thirty twips, at 1440 to the inch, are 2 pixels at 96 dots to the inch and 25 at 1200.
constexpr int TextIndentTwips = 30;

} // namespace

// The painter is kept by reference, so it must outlive the canvas.
PageCanvas::PageCanvas(QPainter &painter, double dpiX, double dpiY)
    : p_(painter)
    , dpiX_(dpiX)
    , dpiY_(dpiY)
{
}

QRect PageCanvas::Device(const TwipsRect &rect) const
{
    return TwipsToDevice(rect, dpiX_, dpiY_);
}

int PageCanvas::LineWidth() const
{
    // One screen pixel at 96 dots to the inch, rounded to device pixels: 1200 / 96 + 0.5 gives 13.
    // A coarser device still gets a line of 1.
    return std::max(1, static_cast<int>(dpiX_ / 96.0 + 0.5));
}

void PageCanvas::Fill(const TwipsRect &rect, const QColor &colour)
{
    // An invalid colour, such as a default QColor(), means no background, and what is already on
    // the page stays.
    if (colour.isValid())
        p_.fillRect(Device(rect), colour);
}

void PageCanvas::Border(const QRect &area, const QColor &colour)
{
    const int w = LineWidth();
    p_.fillRect(QRect(area.left(), area.top(), area.width(), w), colour);
    // bottom() is the last row inside a QRect, so the strip starts at bottom() + 1 - w to stay
    // within the area: with bottom 29 and w 2 it covers rows 28 and 29.
    p_.fillRect(QRect(area.left(), area.bottom() + 1 - w, area.width(), w), colour);
    p_.fillRect(QRect(area.left(), area.top(), w, area.height()), colour);
    p_.fillRect(QRect(area.right() + 1 - w, area.top(), w, area.height()), colour);
}

void PageCanvas::Frame(const TwipsRect &rect, const QString &caption, const QFont &font, const QColor &text,
                       const QColor &back)
{
    const QRect area = Device(rect);
    Fill(rect, back);
    // The font must be set before the metrics are taken, as they measure the painter's current
    // font.
    p_.setFont(font);
    const QFontMetrics metrics = p_.fontMetrics();
    // The border runs through the middle of the caption line.
    QRect border = area;
    border.setTop(area.top() + metrics.height() / 2);
    Border(border, text);
    if (caption.isEmpty())
        return;
    const int indent = Device({rect.left + CaptionIndentTwips, 0, 1, 1}).left();
    const int gap = metrics.horizontalAdvance(QLatin1Char(' ')) / 2;
    const QRect captionArea(indent, area.top(), metrics.horizontalAdvance(caption) + 2 * gap, metrics.height());
    // This patch wipes out the border behind the caption, so it comes after Border and before the
    // text. Without a background of its own the frame gets a white patch.
    p_.fillRect(captionArea, back.isValid() ? back : QColor(Qt::white));
    p_.setPen(text);
    p_.drawText(captionArea, Qt::AlignCenter | Qt::TextSingleLine, caption);
}

void PageCanvas::Label(const TwipsRect &rect, const QString &text, const LabelStyle &style, bool wordWrap)
{
    const QRect area = Device(rect);
    Fill(rect, style.back);
    QRect inner = area;
    if (style.border) {
        Border(area, style.text);
        // The indent counts from the outer edge, so it includes the border line: at 1200 dots to
        // the inch, 25 pixels of which the line takes 13.
        const int indent = Device({rect.left + TextIndentTwips, 0, 1, 1}).left() - area.left();
        inner.adjust(indent, LineWidth(), -indent, -LineWidth());
    }
    // The clip, font and pen set for this label must not reach the next control.
    p_.save();
    p_.setClipRect(area);
    p_.setFont(style.font);
    p_.setPen(style.text);
    if (wordWrap)
        p_.drawText(inner, static_cast<int>(style.align) | Qt::TextWordWrap, text);
    else
        DrawFittedText(p_, inner, static_cast<int>(style.align), text);
    p_.restore();
}

void PageCanvas::TextBox(const TwipsRect &rect, const QString &text, const BoxStyle &style, Qt::Alignment horizontal)
{
    const QRect area = Device(rect);
    p_.fillRect(area, style.back);
    QRect inner = area;
    const int indent = Device({rect.left + TextIndentTwips, 0, 1, 1}).left() - area.left();
    if (style.border) {
        Border(area, style.text);
        inner.adjust(LineWidth(), LineWidth(), -LineWidth(), -LineWidth());
    }
    // Here the indent is added to the border line, unlike in Label: 13 + 25 = 38 pixels at 1200
    // dots to the inch.
    inner.adjust(indent, 0, -indent, 0);
    p_.save();
    p_.setClipRect(area);
    p_.setFont(style.font);
    p_.setPen(style.text);
    // Just the horizontal part of the caller's alignment counts; a top or bottom flag in it is
    // dropped.
    DrawFittedText(p_, inner, static_cast<int>((horizontal & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter), text);
    p_.restore();
}

void PageCanvas::Picture(const TwipsRect &rect, const QPixmap &picture, const QColor &back)
{
    const QRect area = Device(rect);
    Fill(rect, back);
    // The picture keeps its natural size: its screen pixels, measured in twips.
    const QSizeF natural = picture.deviceIndependentSize();
    // The natural size has the pixmap's device pixel ratio divided out: 200 pixels at ratio 2
    // count as 100, so a sharper pixmap fills the same space.
    const QRect target = Device({rect.left, rect.top, PixelsToTwipsX(static_cast<int>(natural.width())),
                                 PixelsToTwipsY(static_cast<int>(natural.height()))});
    p_.save();
    p_.setClipRect(area);
    p_.setRenderHint(QPainter::LosslessImageRendering, true);
    // Without smoothing, enlarged pixels keep their hard edges.
    p_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p_.drawPixmap(target, picture);
    p_.restore();
}

} // namespace zv
