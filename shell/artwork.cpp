/*
 * Paints the pictures with QPainter at fixed pixel coordinates, later shapes covering earlier
 * ones. The icon starts on a transparent canvas and is then reduced to the sixteen colours by
 * ToSixteenColours. The two logos are painted with smoothing on an opaque light yellow ground and
 * end as 8-bit indexed images.
 */
#include "shell/artwork.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "shell/look.h"

namespace zv {

namespace {

// The sixteen colours of the classic palette; the icon uses only these.
const QColor Palette16[] = {
    {0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
};

QImage ToSixteenColours(const QImage &image)
{
    QList<QRgb> table;
    for (const QColor &c : Palette16)
        table << c.rgb();
    // Each pixel takes the nearest table colour, without dithering. The table's colours are all
    // opaque, so transparency is lost here and has to be put back below.
    QImage indexed = image.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither | Qt::AvoidDither);
    // Back to ARGB32, because setPixel on an indexed image takes a table index and not a colour.
    QImage result = indexed.convertToFormat(QImage::Format_ARGB32);
    // Keep the transparent background of the original.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is cut at the half: 127 becomes fully transparent, 128 keeps its opaque
            // palette colour.
            if (qAlpha(image.pixel(x, y)) < 128)
                result.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    return result;
}

} // namespace

QImage AppIconImage()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so it is filled before anything is drawn.
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Smoothed edges would blend into in-between colours and partial alpha, which the reduction
    // would turn into ragged pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Two green banknote flags on poles behind the figure.
    p.setPen(Palette16[0]);
    p.drawLine(4, 4, 4, 28);
    p.drawLine(27, 4, 27, 28);
    // Each flag touches its pole: this one covers x 5 to 11 beside the pole at 4, the next x 20 to
    // 26 beside the pole at 27.
    p.fillRect(5, 4, 7, 5, Palette16[2]);
    p.fillRect(20, 4, 7, 5, Palette16[2]);
    p.setPen(Palette16[10]);
    p.drawPoint(8, 6);
    p.drawPoint(23, 6);
    // Head and hat.
    p.setPen(Palette16[0]);
    p.setBrush(QColor(255, 255, 0));
    p.drawEllipse(13, 5, 6, 6);
    p.fillRect(12, 3, 8, 2, Palette16[0]);
    p.fillRect(14, 1, 4, 2, Palette16[0]);
    // The long coat.
    QPainterPath coat;
    coat.moveTo(16, 11);
    coat.lineTo(10, 29);
    coat.lineTo(22, 29);
    // The fill would close by itself, but the outline would lack its right-hand edge.
    coat.closeSubpath();
    p.setBrush(Palette16[4]);
    p.drawPath(coat);
    p.setPen(Palette16[7]);
    p.drawLine(16, 12, 16, 28);
    // Papers in hand.
    p.setPen(Palette16[0]);
    p.setBrush(Palette16[15]);
    p.drawRect(19, 15, 6, 8);
    p.drawLine(20, 17, 24, 17);
    p.drawLine(20, 19, 24, 19);
    p.drawLine(20, 21, 23, 21);
    // Feet.
    p.fillRect(11, 29, 4, 2, Palette16[0]);
    p.fillRect(18, 29, 4, 2, Palette16[0]);
    p.end();
    return ToSixteenColours(image);
}

QIcon AppIcon()
{
    // QPixmap needs a running GUI application, so this must not be called before there is one.
    return QIcon(QPixmap::fromImage(AppIconImage()));
}

QImage BrokerLogoImage()
{
    QImage image(308, 49, QImage::Format_RGB32);
    image.fill(Colour::LightYellow);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A green emblem: a rising line of bars in a circle.
    p.setPen(QPen(Colour::Green, 2));
    p.setBrush(Colour::LightYellow);
    p.drawEllipse(QRectF(6, 4, 41, 41));
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::Green);
    // The top rises by 6 as the height grows by 6, so all bars stand on y = 38: the first runs
    // from 34 with height 4, the last from 16 with height 22.
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(14 + i * 7, 34 - i * 6, 5, 4 + i * 6));
    // The broker's name and a rule under it.
    QFont name = SerifFont(1, true);
    // The pixel size replaces the size SerifFont gave, so the lettering fits the fixed picture
    // whatever the screen's resolution.
    name.setPixelSize(30);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(name);
    p.setPen(Colour::DarkBlue);
    p.drawText(QRectF(56, 2, 250, 34), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ZELVANE"));
    p.fillRect(QRectF(58, 37, 244, 2), Colour::Green);
    QFont line = SerifFont(1, false, true);
    line.setPixelSize(10);
    p.setFont(line);
    p.setPen(Colour::Green);
    // The box ends at x = 302, as the rule above does, so the right-aligned line finishes flush
    // with it.
    p.drawText(QRectF(58, 38, 244, 11), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("discount brokerage"));
    p.end();
    // No colour table is given, so Qt chooses the colours, at most 256.
    return image.convertToFormat(QImage::Format_Indexed8);
}

QImage MakerLogoImage()
{
    QImage image(135, 68, QImage::Format_RGB32);
    image.fill(Colour::LightYellow);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A white capital on a red square, then the maker's word in black.
    p.fillRect(QRectF(4, 10, 48, 48), Colour::Red);
    QFont capital = SerifFont(1, true, true);
    capital.setPixelSize(44);
    p.setFont(capital);
    p.setPen(Colour::White);
    p.drawText(QRectF(4, 10, 48, 48), Qt::AlignCenter, QStringLiteral("V"));
    QFont word = SerifFont(1, false);
    word.setPixelSize(24);
    p.setFont(word);
    p.setPen(Colour::Black);
    // The word starts 4 pixels right of the square, which ends at x = 52, and its box reaches the
    // picture's edge at 135.
    p.drawText(QRectF(56, 10, 79, 48), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("soft"));
    p.end();
    return image.convertToFormat(QImage::Format_Indexed8);
}

QPixmap MakerLogo()
{
    return QPixmap::fromImage(MakerLogoImage());
}

} // namespace zv
