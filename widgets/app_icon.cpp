// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The application icon: a cartoon figure in a long coat holding papers,
// between two green banknote flags. One list of filled shapes on the 32 x 32
// grid is the drawing; it is painted at any size and written as SVG.
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPolygonF>

#include "widgets/artwork.h"

namespace zv {

namespace {

// The sixteen colours of the classic palette; the icon uses only these.
const QColor Palette16[] = {
    {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128}, {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};
enum Ink { Black = 0, Green = 2, Navy = 4, LightGrey = 7, Grey = 8, Red = 9, Lime = 10, Yellow = 11, White = 15 };

// A shape of the drawing, in pixels of the 32 x 32 grid: a rectangle or an
// ellipse (x, y, width, height) or a polygon (x, y pairs).
struct Shape {
    enum Kind { Rect, Ellipse, Polygon } kind;
    Ink ink;
    int count; // numbers used in values
    double values[12];
};

// Painted in this order; outlines are black shapes under a shape one pixel
// smaller, so the drawing has no strokes and stays crisp at 32 x 32.
const Shape Drawing[] = {
    // Flag poles, and a banknote flag on each: a dark green note with a
    // bright green border and a portrait in the middle.
    {Shape::Rect, Black, 4, {3, 2, 1, 28}},
    {Shape::Rect, Black, 4, {28, 2, 1, 28}},
    {Shape::Rect, Green, 4, {4, 3, 8, 6}},
    {Shape::Rect, Lime, 4, {5, 4, 6, 4}},
    {Shape::Rect, Green, 4, {6, 5, 4, 2}},
    {Shape::Rect, Green, 4, {20, 3, 8, 6}},
    {Shape::Rect, Lime, 4, {21, 4, 6, 4}},
    {Shape::Rect, Green, 4, {22, 5, 4, 2}},
    // The long coat, with a white collar, a red tie and its opening.
    {Shape::Polygon, Black, 8, {10, 12, 22, 12, 25, 30, 7, 30}},
    {Shape::Polygon, Navy, 8, {11, 13, 21, 13, 24, 29, 8, 29}},
    {Shape::Polygon, White, 6, {13, 13, 19, 13, 16, 17}},
    {Shape::Polygon, Red, 10, {15.5, 13, 16.5, 13, 17, 17, 16, 19, 15, 17}},
    {Shape::Rect, LightGrey, 4, {16, 19, 1, 10}},
    // The head, and a hat with a red band.
    {Shape::Ellipse, Black, 4, {12, 5, 8, 8}},
    {Shape::Ellipse, Yellow, 4, {13, 6, 6, 6}},
    {Shape::Rect, Black, 4, {14, 8, 1, 1}},
    {Shape::Rect, Black, 4, {17, 8, 1, 1}},
    {Shape::Rect, Black, 4, {13, 1, 6, 4}},
    {Shape::Rect, Red, 4, {13, 3, 6, 1}},
    {Shape::Rect, Black, 4, {11, 5, 10, 1}},
    // Papers in hand, lines of writing on them.
    {Shape::Rect, Black, 4, {18, 14, 8, 10}},
    {Shape::Rect, White, 4, {19, 15, 6, 8}},
    {Shape::Rect, Grey, 4, {20, 17, 4, 1}},
    {Shape::Rect, Grey, 4, {20, 19, 4, 1}},
    {Shape::Rect, Grey, 4, {20, 21, 3, 1}},
    {Shape::Ellipse, Black, 4, {15, 18, 5, 5}},
    {Shape::Ellipse, Yellow, 4, {16, 19, 3, 3}},
    // Shoes.
    {Shape::Rect, Black, 4, {10, 29, 5, 2}},
    {Shape::Rect, Black, 4, {17, 29, 5, 2}},
};

QPolygonF Points(const Shape &shape)
{
    QPolygonF points;
    for (int i = 0; i + 1 < shape.count; i += 2)
        points << QPointF(shape.values[i], shape.values[i + 1]);
    return points;
}

void Paint(QPainter &p)
{
    p.setPen(Qt::NoPen);
    for (const Shape &shape : Drawing) {
        p.setBrush(Palette16[shape.ink]);
        const QRectF box(shape.values[0], shape.values[1], shape.values[2], shape.values[3]);
        switch (shape.kind) {
        case Shape::Rect: p.drawRect(box); break;
        case Shape::Ellipse: p.drawEllipse(box); break;
        case Shape::Polygon: p.drawPolygon(Points(shape)); break;
        }
    }
}

QString Number(double value)
{
    return QString::number(value, 'g', 6);
}

// The icon drawn at any size the desktop or the window system asks for, each
// size drawn once.
class AppIconEngine : public QIconEngine {
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMax(1, qMin(size.width(), size.height()));
        auto found = drawn_.constFind(side);
        if (found == drawn_.cend())
            found = drawn_.insert(side, QPixmap::fromImage(AppIconImage(side)));
        return found.value();
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal) override
    {
        return pixmap(size, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        return {side, side};
    }

    // The designed size only, so the window system asks for that one (times
    // the screen's pixel ratio) and nothing more is drawn at start.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(AppIconSize, AppIconSize)}; }

    QIconEngine *clone() const override { return new AppIconEngine(*this); }
    QString key() const override { return QStringLiteral("zvcalc-icon"); }

private:
    QHash<int, QPixmap> drawn_;
};

// The designed picture keeps the classic palette and no partial pixels:
// anything half transparent or less is clear, the rest solid.
QImage ToSixteenColours(const QImage &image)
{
    QList<QRgb> table;
    for (const QColor &c : Palette16)
        table << c.rgb();
    QImage result = image.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither | Qt::AvoidDither)
                        .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) < 128)
                result.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    return result;
}

} // namespace

QImage AppIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const bool designed = size == AppIconSize;
    p.setRenderHint(QPainter::Antialiasing, !designed);
    p.scale(qreal(size) / AppIconSize, qreal(size) / AppIconSize);
    Paint(p);
    p.end();
    return designed ? ToSixteenColours(image) : image;
}

QIcon AppIcon()
{
    return QIcon(new AppIconEngine);
}

QByteArray AppIconSvg()
{
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<!-- SPDX-License-Identifier: MIT -->\n"
                                 "<!-- SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers -->\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                                 "viewBox=\"0 0 %1 %1\">\n")
                      .arg(AppIconSize);
    for (const Shape &shape : Drawing) {
        const QString fill = Palette16[shape.ink].name();
        const double *v = shape.values;
        switch (shape.kind) {
        case Shape::Rect:
            svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                       .arg(Number(v[0]), Number(v[1]), Number(v[2]), Number(v[3]), fill);
            break;
        case Shape::Ellipse:
            svg += QStringLiteral("  <ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\" fill=\"%5\"/>\n")
                       .arg(Number(v[0] + v[2] / 2), Number(v[1] + v[3] / 2), Number(v[2] / 2), Number(v[3] / 2), fill);
            break;
        case Shape::Polygon: {
            QStringList points;
            for (const QPointF &point : Points(shape))
                points << Number(point.x()) + QLatin1Char(',') + Number(point.y());
            svg += QStringLiteral("  <polygon points=\"%1\" fill=\"%2\"/>\n").arg(points.join(QLatin1Char(' ')), fill);
            break;
        }
        }
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

} // namespace zv
