// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/frame_box.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QStyleOptionGroupBox>

namespace zv {

namespace {

// The first pixel from `from` towards `to` along a line of the image that
// the style painted (its border line), or -1.
int FirstPainted(const QImage &image, int from, int to, int across, bool vertical)
{
    const int step = from <= to ? 1 : -1;
    for (int at = from; at != to + step; at += step) {
        const QRgb pixel = vertical ? image.pixel(across, at) : image.pixel(at, across);
        if (qAlpha(pixel) != 0)
            return at;
    }
    return -1;
}

} // namespace

FrameBox::FrameBox(const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent)
{
}

void FrameBox::paintEvent(QPaintEvent *)
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QStyle::SubControls parts = option.subControls;

    // The border as the style draws it; drawn on its own too, to find its line
    // along the middle column and the middle row, so only a band around each
    // of them (at least a pixel to either side) is drawn there.
    option.subControls = parts & QStyle::SC_GroupBoxFrame;
    const qreal ratio = devicePixelRatioF();
    QImage border(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    border.setDevicePixelRatio(ratio);
    border.fill(Qt::transparent);
    {
        QPainter painter(&border);
        const int column = static_cast<int>(border.width() / 2 / ratio);
        const int row = static_cast<int>(border.height() / 2 / ratio);
        QRegion bands(column - 1, 0, 3, height());
        bands += QRect(0, row - 1, width(), 3);
        painter.setClipRegion(bands);
        style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
    }
    QPainter painter(this);
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);

    // Inside the line, the frame's own colour: the style shades it darker.
    const int w = border.width(), h = border.height();
    const int top = FirstPainted(border, 0, h - 1, w / 2, true);
    const int bottom = FirstPainted(border, h - 1, 0, w / 2, true);
    const int left = FirstPainted(border, 0, w - 1, h / 2, false);
    const int right = FirstPainted(border, w - 1, 0, h / 2, false);
    const int line = static_cast<int>(ratio + 0.5);
    if (top >= 0 && left >= 0 && bottom - top > 2 * line && right - left > 2 * line) {
        const QRectF inside(QPointF(left + line, top + line) / ratio,
                            QPointF(right - line + 1, bottom - line + 1) / ratio);
        painter.fillRect(inside, palette().color(backgroundRole()));
    }

    // The caption over both.
    option.subControls = parts & ~QStyle::SC_GroupBoxFrame;
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
}

} // namespace zv
