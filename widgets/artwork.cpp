// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/artwork.h"

#include <QHash>
#include <QList>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "platform/look.h"
#include "widgets/lettering.h"

namespace zv {

namespace {

// A logo's canvas at the scale, on the windows' light yellow, and a painter
// that draws on it in designed pixels.
QImage Canvas(QSize designed, qreal scale)
{
    QImage image(qMax(1, qRound(designed.width() * scale)), qMax(1, qRound(designed.height() * scale)),
                 QImage::Format_RGB32);
    image.fill(Colour::LightYellow);
    return image;
}

void BeginDrawing(QPainter &p, const QImage &image, QSize designed)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(qreal(image.width()) / designed.width(), qreal(image.height()) / designed.height());
}

// The picture in 256 colours, as a logo bitmap is kept: its 256 commonest
// colours, every other pixel given the nearest of them. The ground and the
// inks are the commonest colours, so they stay exact (no dithered ground).
QImage To256Colours(const QImage &image)
{
    const int width = image.width(), height = image.height();
    QHash<QRgb, int> counts;
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            ++counts[line[x] | 0xff000000u];
    }
    QList<std::pair<int, QRgb>> byCount;
    byCount.reserve(counts.size());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byCount.append({it.value(), it.key()});
    // Commonest first; equal counts in colour order, so every run picks the same.
    std::sort(byCount.begin(), byCount.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QList<QRgb> table;
    QHash<QRgb, uchar> index;
    for (int i = 0; i < byCount.size() && i < 256; ++i) {
        index.insert(byCount[i].second, uchar(i));
        table.append(byCount[i].second);
    }
    auto nearest = [&table](QRgb c) {
        int best = 0;
        long bestDistance = -1;
        for (int i = 0; i < table.size(); ++i) {
            const long dr = qRed(c) - qRed(table[i]), dg = qGreen(c) - qGreen(table[i]),
                       db = qBlue(c) - qBlue(table[i]);
            const long distance = dr * dr + dg * dg + db * db;
            if (bestDistance < 0 || distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        return uchar(best);
    };
    QImage result(width, height, QImage::Format_Indexed8);
    result.setColorTable(table);
    for (int y = 0; y < height; ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        uchar *out = result.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const QRgb c = in[x] | 0xff000000u;
            auto found = index.constFind(c);
            if (found == index.cend())
                found = index.insert(c, nearest(c));
            out[x] = found.value();
        }
    }
    return result;
}

QPixmap AtRatio(const QImage &image, qreal ratio)
{
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

QImage BrokerLogoImage(qreal scale)
{
    QImage image = Canvas(BrokerLogoSize, scale);
    QPainter p(&image);
    BeginDrawing(p, image, BrokerLogoSize);
    // A green emblem: a rising line of bars in a circle.
    p.setPen(QPen(Colour::Green, 2));
    p.setBrush(Colour::LightYellow);
    p.drawEllipse(QRectF(6, 4, 41, 41));
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::Green);
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(14 + i * 7, 34 - i * 6, 5, 4 + i * 6));
    // The broker's name and a rule under it.
    LetteringStyle name;
    name.pixelSize = 30;
    name.bold = true;
    name.letterSpacing = 3;
    DrawLettering(p, QRectF(56, 2, 250, 34), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ZELVANE"), name,
                  Colour::DarkBlue);
    p.fillRect(QRectF(58, 37, 244, 2), Colour::Green);
    LetteringStyle line;
    line.pixelSize = 10;
    line.italic = true;
    DrawLettering(p, QRectF(58, 38, 244, 11), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("discount brokerage"),
                  line, Colour::Green);
    p.end();
    return To256Colours(image);
}

QImage MakerLogoImage(qreal scale)
{
    QImage image = Canvas(MakerLogoSize, scale);
    QPainter p(&image);
    BeginDrawing(p, image, MakerLogoSize);
    // A white capital on a red square, then the maker's word in black.
    p.fillRect(QRectF(4, 10, 48, 48), Colour::Red);
    LetteringStyle capital;
    capital.pixelSize = 44;
    capital.bold = true;
    capital.italic = true;
    DrawLettering(p, QRectF(4, 10, 48, 48), Qt::AlignCenter, QStringLiteral("V"), capital, Colour::White);
    LetteringStyle word;
    word.pixelSize = 24;
    DrawLettering(p, QRectF(56, 10, 79, 48), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("soft"), word,
                  Colour::Black);
    p.end();
    return To256Colours(image);
}

QPixmap MakerLogo(qreal size, qreal ratio)
{
    return AtRatio(MakerLogoImage(size * ratio), ratio);
}

QPixmap AppIconPixmap(qreal ratio)
{
    return AtRatio(AppIconImage(qRound(AppIconSize * ratio)), ratio);
}

} // namespace zv
