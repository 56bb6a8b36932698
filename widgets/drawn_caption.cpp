// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/drawn_caption.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <cmath>
#include <memory>

#include "platform/font_warmup.h"

namespace zv {

bool CaptionPlace::operator==(const CaptionPlace &other) const
{
    return text == other.text && flags == other.flags && size == other.size && ratio == other.ratio
        && dpiX == other.dpiX && dpiY == other.dpiY;
}

CaptionPicture DrawCaption(const CaptionPlace &place, const Look &look)
{
    // The face and colours made here, on the drawing thread: a font is never
    // shared with a thread that may be using it.
    const LabelStyle style = ToLabelStyle(look);
    CaptionPicture picture;
    // Opaque, as the window's own image is, so that the letters' edges are
    // blended with the background exactly as there.
    picture.image = QImage(place.size * place.ratio, QImage::Format_RGB32);
    picture.image.setDevicePixelRatio(place.ratio);
    picture.image.setDotsPerMeterX(static_cast<int>(std::lround(place.dpiX / 0.0254)));
    picture.image.setDotsPerMeterY(static_cast<int>(std::lround(place.dpiY / 0.0254)));
    picture.image.fill(style.back);
    QPainter painter(&picture.image);
    painter.setFont(style.font);
    // As the style draws a label's text: its text colour, in the label's
    // rectangle, with the label's alignment and wrapping.
    painter.setPen(QPen(QBrush(style.text), painter.pen().widthF()));
    painter.drawText(QRect(QPoint(0, 0), place.size), place.flags, place.text);
    picture.lineHeight = painter.fontMetrics().height();
    return picture;
}

DrawnCaption::DrawnCaption(const QString &caption, const Look &look, QWidget *parent)
    : QLabel(caption, parent)
    , look_(look)
{
}

CaptionPlace DrawnCaption::Place() const
{
    CaptionPlace place;
    place.text = text();
    // The flags a label draws its plain text with.
    const bool rightToLeft = place.text.isRightToLeft();
    place.flags = int(QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, alignment()))
        | (wordWrap() ? int(Qt::TextWordWrap) : 0)
        | int(rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    place.size = size();
    place.ratio = devicePixelRatioF();
    place.dpiX = logicalDpiX();
    place.dpiY = logicalDpiY();
    return place;
}

bool DrawnCaption::event(QEvent *event)
{
    if (event->type() == QEvent::Polish && !handedOver_)
        DrawAhead();
    return QLabel::event(event);
}

void DrawnCaption::DrawAhead()
{
    handedOver_ = true;
    ahead_ = Place();
    if (!AsPicture(ahead_))
        return;
    auto task = std::make_shared<std::packaged_task<CaptionPicture()>>([place = ahead_, look = look_] {
        return DrawCaption(place, look);
    });
    pending_ = task->get_future();
    if (!FontWarmup::Post([task] { (*task)(); }))
        pending_ = {};
}

bool DrawnCaption::AsPicture(const CaptionPlace &place) const
{
    // A picture drawn for a fraction of a pixel would be resampled, and a
    // disabled label's text is drawn in another way.
    return place.ratio == std::floor(place.ratio) && isEnabled();
}

void DrawnCaption::paintEvent(QPaintEvent *event)
{
    const CaptionPlace place = Place();
    int lineHeight = 0;
    if (!AsPicture(place)) {
        QLabel::paintEvent(event);
        lineHeight = fontMetrics().height();
    } else {
        if (pending_.valid()) {
            CaptionPicture ahead = pending_.get();
            if (ahead_ == place) {
                picture_ = ahead.image;
                drawn_ = place;
                lineHeight = ahead.lineHeight;
            }
        }
        if (picture_.isNull() || !(drawn_ == place)) {
            CaptionPicture now = DrawCaption(place, look_);
            picture_ = now.image;
            drawn_ = place;
            lineHeight = now.lineHeight;
        }
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), picture_);
    }
    // As every caption: never lower than one line of its face (and drawn
    // again for the new height).
    if (!measured_ && lineHeight > 0) {
        measured_ = true;
        if (height() < lineHeight)
            resize(width(), lineHeight);
    }
}

} // namespace zv
