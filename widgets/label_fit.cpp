// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/label_fit.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <algorithm>
#include <cmath>

#include "widgets/controls.h"

namespace zv {

namespace {

// A device whose pixels are twips: a font measured on it gives its widths
// in twips, at a resolution far above the screen's, as a printer draws it.
const QImage &TwipsDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        const int dotsPerMetre = static_cast<int>(std::lround(TwipsPerInch / 0.0254));
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

} // namespace

namespace {

// The rectangle widened to the left until each text fits whole, with room
// (in screen pixels) kept clear on both sides together.
TwipsRect Widened(TwipsRect rect, const QFont &font, int room, const QStringList &texts)
{
    const QFontMetrics screen(font);
    const QFontMetricsF page(font, &TwipsDevice());
    int screenWidth = 0;
    double pageWidth = 0;
    for (const QString &text : texts) {
        screenWidth = std::max(screenWidth, screen.horizontalAdvance(text));
        pageWidth = std::max(pageWidth, page.horizontalAdvance(text));
    }
    // One pixel more than the text takes: placing a rectangle in twips may
    // cost its width a pixel on either device.
    const int onePixel = PixelsToTwipsX(1);
    const int needed = std::max(PixelsToTwipsX(screenWidth + room + 1),
                                static_cast<int>(std::ceil(pageWidth)) + PixelsToTwipsX(room) + onePixel);
    if (needed <= rect.width)
        return rect;
    rect.left -= needed - rect.width;
    rect.width = needed;
    return rect;
}

} // namespace

void WidenToFit(QLabel *label, const QStringList &texts)
{
    // A bordered label keeps its text clear of the border by its frame and
    // its indent on both sides; a page keeps it as far in.
    const int indent = std::max(label->indent(), 0);
    const int room = 2 * (label->frameWidth() + indent);
    const TwipsRect designed = DesignedRect(label);
    const TwipsRect rect = Widened(designed, label->font(), room, texts);
    if (rect.width != designed.width)
        PlaceControl(label, rect);
}

TwipsRect WidenedToFit(const TwipsRect &rect, const QFont &font, const QStringList &texts)
{
    return Widened(rect, font, 0, texts);
}

} // namespace zv
