// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/lettering.h"

#include <QColor>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace zv {

namespace {

// Letters are designed in units of a thousandth of the em, y up from the
// baseline, as a font's outlines are.
constexpr double Em = 1000;
constexpr double CapHeight = 662;
constexpr double XHeight = 450;
constexpr double Ascender = 683;
constexpr double Descender = -217;
// The line a font of this design takes, for centring it in a box.
constexpr double LineAscent = 891;
constexpr double LineDescent = 216;
// A slanted letter leans by this much of its height.
constexpr double Slant = 0.2;
constexpr double Overshoot = 10; // round letters reach this far past the lines

struct Weight {
    double stem;     // upright stems
    double hair;     // thin strokes, the top and bottom of a bowl
    double bar;      // arms and cross bars
    double serif;    // a serif's thickness
    double overhang; // how far a serif reaches beyond its stem
};
constexpr Weight Regular{84, 34, 40, 30, 55};
constexpr Weight Bold{150, 52, 72, 44, 55};

double SignedArea(const QPolygonF &polygon)
{
    double area = 0;
    for (int i = 0, n = int(polygon.size()); i < n; ++i) {
        const QPointF &a = polygon[i];
        const QPointF &b = polygon[(i + 1) % n];
        area += a.x() * b.y() - b.x() * a.y();
    }
    return area / 2;
}

// Where the line through a and b crosses the line through c and d.
QPointF Crossing(const QPointF &a, const QPointF &b, const QPointF &c, const QPointF &d)
{
    const QPointF r = b - a, q = d - c;
    const double t = ((c.x() - a.x()) * q.y() - (c.y() - a.y()) * q.x()) / (r.x() * q.y() - r.y() * q.x());
    return a + r * t;
}

QPointF OnEllipse(const QPointF &centre, double rx, double ry, double degrees)
{
    const double a = qDegreesToRadians(degrees);
    return {centre.x() + rx * std::cos(a), centre.y() + ry * std::sin(a)};
}

// One letter, built from filled parts: every part runs counter-clockwise and
// every hole clockwise, so that the winding rule fills their union.
class Letter {
public:
    explicit Letter(const Weight &weight)
        : w(weight)
    {
        path_.setFillRule(Qt::WindingFill);
    }

    const Weight &w;
    const QPainterPath &Path() const { return path_; }

    void Box(double x0, double y0, double x1, double y1) { Solid(QPolygonF({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}})); }

    // A stroke cut level at both ends: centred on x0 with width w0 at
    // height y0, and on x1 with width w1 at height y1.
    void Stroke(double y0, double x0, double w0, double y1, double x1, double w1)
    {
        Solid(QPolygonF({{x0 - w0 / 2, y0}, {x0 + w0 / 2, y0}, {x1 + w1 / 2, y1}, {x1 - w1 / 2, y1}}));
    }

    // A stroke of the given width from a to b, cut square at its ends.
    void Bar(const QPointF &a, const QPointF &b, double width)
    {
        const QPointF along = b - a;
        const double length = std::hypot(along.x(), along.y());
        const QPointF across(-along.y() / length * width / 2, along.x() / length * width / 2);
        Solid(QPolygonF({a + across, a - across, b - across, b + across}));
    }

    // Two strokes meeting at a point, as in V and A: each runs from its own
    // end (outer and inner corner) to the point (two corners), its inner edge
    // parallel to its outer one; the inner edges meet in the crotch.
    void Chevron(const QPointF &firstOuter, const QPointF &firstInner, const QPointF &pointFirst,
                 const QPointF &pointSecond, const QPointF &secondInner, const QPointF &secondOuter)
    {
        const QPointF crotch = Crossing(firstInner, firstInner + (pointFirst - firstOuter), secondInner,
                                        secondInner + (pointSecond - secondOuter));
        Solid(QPolygonF({firstOuter, firstInner, crotch, secondInner, secondOuter, pointSecond, pointFirst}));
    }

    // An elliptic ring: the outer ellipse less the inner one.
    void Ring(const QPointF &centre, double rxOuter, double ryOuter, double rxInner, double ryInner)
    {
        Solid(Ellipse(centre, rxOuter, ryOuter, 0, 360));
        Hole(Ellipse(centre, rxInner, ryInner, 0, 360));
    }

    // A part of such a ring, from one angle (degrees, counter-clockwise from
    // the right) through the sweep, cut along the radii at its ends.
    void Arc(const QPointF &centre, double rxOuter, double ryOuter, double rxInner, double ryInner, double from,
             double sweep)
    {
        QPolygonF band = Ellipse(centre, rxOuter, ryOuter, from, sweep);
        const QPolygonF inner = Ellipse(centre, rxInner, ryInner, from, sweep);
        for (auto it = inner.crbegin(); it != inner.crend(); ++it)
            band << *it;
        Solid(band);
    }

    void Dot(const QPointF &centre, double radius) { Solid(Ellipse(centre, radius, radius, 0, 360)); }

private:
    static QPolygonF Ellipse(const QPointF &centre, double rx, double ry, double from, double sweep)
    {
        const int steps = std::max(2, int(std::ceil(std::abs(sweep) / 5.0)));
        const bool closed = std::abs(sweep) >= 360;
        QPolygonF points;
        for (int i = 0; i < steps + (closed ? 0 : 1); ++i)
            points << OnEllipse(centre, rx, ry, from + sweep * i / steps);
        return points;
    }

    void Solid(QPolygonF polygon)
    {
        if (SignedArea(polygon) < 0)
            std::reverse(polygon.begin(), polygon.end());
        Add(polygon);
    }

    void Hole(QPolygonF polygon)
    {
        if (SignedArea(polygon) > 0)
            std::reverse(polygon.begin(), polygon.end());
        Add(polygon);
    }

    void Add(const QPolygonF &polygon)
    {
        path_.moveTo(polygon.first());
        for (int i = 1; i < polygon.size(); ++i)
            path_.lineTo(polygon[i]);
        path_.closeSubpath();
    }

    QPainterPath path_;
};

// A round bowl of a lower-case letter, centred on cx, half as wide as rx.
void Bowl(Letter &l, double cx, double rx)
{
    const double ry = XHeight / 2 + Overshoot;
    l.Ring({cx, XHeight / 2}, rx, ry, rx - l.w.stem * 0.95, ry - l.w.hair * 1.05);
}

// The capitals. Each function draws its letter and returns its advance.
double CapitalA(Letter &l)
{
    const double top = CapHeight + Overshoot, thick = l.w.stem * 1.25, thin = l.w.hair * 1.3, apex = 350;
    const double leftFoot = 125, rightFoot = 565;
    const QPointF apexLeft(apex - 18, top), apexRight(apex + 18, top);
    const QPointF leftOuter(leftFoot - thin / 2, 0), leftInner(leftFoot + thin / 2, 0);
    const QPointF rightOuter(rightFoot + thick / 2, 0), rightInner(rightFoot - thick / 2, 0);
    l.Chevron(leftOuter, leftInner, apexLeft, apexRight, rightInner, rightOuter);
    // The cross bar, between the strokes' inner edges.
    const double barBottom = 190, barTop = barBottom + l.w.bar * 0.8;
    const double left = leftInner.x() + (apexLeft.x() - leftOuter.x()) * barTop / top;
    const double right = rightInner.x() + (apexRight.x() - rightOuter.x()) * barTop / top;
    l.Box(left - 5, barBottom, right + 5, barTop);
    l.Box(30, 0, 220, l.w.serif);
    l.Box(455, 0, 690, l.w.serif);
    return 715;
}

double CapitalE(Letter &l)
{
    const double x = 95, s = l.w.stem, middle = CapHeight * 0.5;
    l.Box(x, 0, x + s, CapHeight);
    l.Box(x - l.w.overhang, CapHeight - l.w.bar, 530, CapHeight);
    l.Box(x - l.w.overhang, 0, 555, l.w.bar);
    l.Box(x + s - 1, middle - l.w.bar * 0.45, 455, middle + l.w.bar * 0.45);
    l.Box(530 - l.w.serif, CapHeight - 165, 530, CapHeight);
    l.Box(555 - l.w.serif, 0, 555, 185);
    l.Box(455 - l.w.serif, middle - 95, 455, middle + 95);
    return 610;
}

double CapitalL(Letter &l)
{
    const double x = 95, s = l.w.stem;
    l.Box(x, 0, x + s, CapHeight);
    l.Box(x - l.w.overhang, CapHeight - l.w.serif, x + s + l.w.overhang, CapHeight);
    l.Box(x - l.w.overhang, 0, 525, l.w.bar);
    l.Box(525 - l.w.serif, 0, 525, 205);
    return 575;
}

double CapitalN(Letter &l)
{
    const double thin = l.w.hair * 1.25, thick = l.w.stem * 1.15, left = 95, right = 605;
    l.Box(left, 0, left + thin, CapHeight);
    l.Box(right - thin, 0, right, CapHeight);
    l.Stroke(0, right - thick / 2, thick, CapHeight, left + thick / 2, thick);
    l.Box(35, CapHeight - l.w.serif, left + thick * 0.7, CapHeight);
    l.Box(35, 0, left + thin + 70, l.w.serif);
    l.Box(right - thin - 70, CapHeight - l.w.serif, 670, CapHeight);
    return 705;
}

double CapitalV(Letter &l)
{
    const double thick = l.w.stem * 1.25, thin = l.w.hair * 1.3, point = 347;
    const double leftTop = 150, rightTop = 555;
    const QPointF pointLeft(point - 16, -Overshoot), pointRight(point + 16, -Overshoot);
    l.Chevron({leftTop - thick / 2, CapHeight}, {leftTop + thick / 2, CapHeight}, pointLeft, pointRight,
              {rightTop - thin / 2, CapHeight}, {rightTop + thin / 2, CapHeight});
    l.Box(40, CapHeight - l.w.serif, leftTop + thick / 2 + 45, CapHeight);
    l.Box(rightTop - thin / 2 - 80, CapHeight - l.w.serif, 645, CapHeight);
    return 685;
}

double CapitalZ(Letter &l)
{
    const double bar = l.w.bar, diagonal = l.w.stem * 1.15;
    l.Box(70, CapHeight - bar, 540, CapHeight);
    l.Box(45, 0, 565, bar);
    l.Stroke(bar - 1, 45 + diagonal / 2, diagonal, CapHeight - bar + 1, 540 - diagonal / 2, diagonal);
    l.Box(70, CapHeight - 170, 70 + l.w.serif, CapHeight);
    l.Box(565 - l.w.serif, 0, 565, 190);
    return 610;
}

// The lower-case letters.
double SmallA(Letter &l)
{
    const double s = l.w.stem, right = 445;
    Bowl(l, 240, 205);
    l.Box(right - s, 0, right, XHeight);
    l.Box(right - s, 0, right + l.w.overhang, l.w.serif);
    return 510;
}

double SmallB(Letter &l)
{
    const double s = l.w.stem, left = 60;
    l.Box(left, 0, left + s, Ascender);
    l.Box(left - l.w.overhang, Ascender - l.w.serif, left + s, Ascender);
    Bowl(l, left + 205, 205);
    return 520;
}

double SmallC(Letter &l)
{
    const double rx = 205, ry = XHeight / 2 + Overshoot;
    l.Arc({245, XHeight / 2}, rx, ry, rx - l.w.stem * 0.95, ry - l.w.hair * 1.05, 42, 276);
    return 450;
}

double SmallD(Letter &l)
{
    const double s = l.w.stem, right = 445;
    Bowl(l, 240, 205);
    l.Box(right - s, 0, right, Ascender);
    l.Box(right - s - l.w.overhang, Ascender - l.w.serif, right, Ascender);
    l.Box(right - s, 0, right + l.w.overhang, l.w.serif);
    return 520;
}

double SmallE(Letter &l)
{
    const double cx = 250, rx = 210, ry = XHeight / 2 + Overshoot, middle = XHeight / 2;
    l.Arc({cx, middle}, rx, ry, rx - l.w.stem * 0.95, ry - l.w.hair * 1.05, 0, 322);
    l.Box(cx - rx + 20, middle - 2, cx + rx, middle + l.w.hair * 1.1);
    return 460;
}

double SmallF(Letter &l)
{
    const double s = l.w.stem, x = 105, rx = 150, ry = 130;
    const QPointF centre(x + rx, Ascender + Overshoot - ry);
    const double rxInner = rx - s * 0.9, ryInner = ry - l.w.hair * 1.1;
    l.Box(x, 0, x + s, centre.y() + 1);
    l.Arc(centre, rx, ry, rxInner, ryInner, 180, -130);
    l.Dot(OnEllipse(centre, (rx + rxInner) / 2, (ry + ryInner) / 2, 50), s * 0.55);
    l.Box(35, XHeight - l.w.bar * 0.9, 330, XHeight);
    l.Box(x - l.w.overhang, 0, x + s + l.w.overhang * 1.5, l.w.serif);
    return 330;
}

double SmallG(Letter &l)
{
    const double s = l.w.stem, right = 445, hookTop = Descender + 150;
    Bowl(l, 240, 205);
    l.Box(right - s, hookTop, right, XHeight);
    l.Box(right - s, XHeight - l.w.serif, right + l.w.overhang, XHeight);
    const double rx = 190, ry = 150 + Overshoot;
    l.Arc({right - rx, hookTop}, rx, ry, rx - s * 0.9, ry - l.w.hair * 1.1, 0, -165);
    return 510;
}

double SmallI(Letter &l)
{
    const double s = l.w.stem, x = 70;
    l.Box(x, 0, x + s, XHeight);
    l.Box(x - l.w.overhang, XHeight - l.w.serif, x + s, XHeight);
    l.Box(x - l.w.overhang, 0, x + s + l.w.overhang, l.w.serif);
    l.Dot({x + s / 2, XHeight + 155}, s * 0.68);
    return 260;
}

double SmallK(Letter &l)
{
    const double s = l.w.stem, x = 60;
    l.Box(x, 0, x + s, Ascender);
    l.Box(x - l.w.overhang, Ascender - l.w.serif, x + s, Ascender);
    l.Box(x - l.w.overhang, 0, x + s + l.w.overhang, l.w.serif);
    l.Bar({x + s - 10, 140}, {385, XHeight - l.w.serif / 2}, l.w.hair * 1.3);
    l.Box(320, XHeight - l.w.serif, 470, XHeight);
    l.Stroke(0, 420, s * 1.05, 265, 230, s * 0.75);
    l.Box(350, 0, 500, l.w.serif);
    return 500;
}

// n and u are the same arch and two stems, one the other turned over.
double SmallN(Letter &l)
{
    const double s = l.w.stem, left = 60, right = 390;
    const double cx = (left + right + s) / 2, rx = right + s - cx, ry = 210;
    const QPointF centre(cx, XHeight + Overshoot - ry);
    l.Box(left, 0, left + s, XHeight);
    l.Box(right, 0, right + s, centre.y() + 1);
    l.Arc(centre, rx, ry, rx - s * 0.95, ry - l.w.hair * 1.1, 0, 160);
    l.Box(left - l.w.overhang, XHeight - l.w.serif, left + s, XHeight);
    l.Box(left - l.w.overhang, 0, left + s + l.w.overhang, l.w.serif);
    l.Box(right - l.w.overhang, 0, right + s + l.w.overhang, l.w.serif);
    return 540;
}

double SmallU(Letter &l)
{
    const double s = l.w.stem, left = 60, right = 390;
    const double cx = (left + right + s) / 2, rx = right + s - cx, ry = 210;
    const QPointF centre(cx, ry - Overshoot);
    l.Box(left, centre.y() - 1, left + s, XHeight);
    l.Box(right, 0, right + s, XHeight);
    l.Arc(centre, rx, ry, rx - s * 0.95, ry - l.w.hair * 1.1, 180, 160);
    l.Box(left - l.w.overhang, XHeight - l.w.serif, left + s, XHeight);
    l.Box(right - l.w.overhang, XHeight - l.w.serif, right + s, XHeight);
    l.Box(right, 0, right + s + l.w.overhang, l.w.serif);
    return 540;
}

double SmallO(Letter &l)
{
    Bowl(l, 255, 220);
    return 510;
}

double SmallR(Letter &l)
{
    const double s = l.w.stem, x = 60, r = 140;
    const QPointF centre(x + s + 60, XHeight + Overshoot - r);
    const double rxInner = r - s * 0.8, ryInner = r - l.w.hair * 1.2;
    l.Box(x, 0, x + s, XHeight);
    l.Box(x - l.w.overhang, XHeight - l.w.serif, x + s, XHeight);
    l.Box(x - l.w.overhang, 0, x + s + l.w.overhang * 1.7, l.w.serif);
    l.Arc(centre, r, r, rxInner, ryInner, 165, -105);
    l.Dot(OnEllipse(centre, (r + rxInner) / 2, (r + ryInner) / 2, 60), s * 0.55);
    return 370;
}

double SmallS(Letter &l)
{
    const double s = l.w.stem, cx = 215, ry = XHeight / 4 + Overshoot;
    const QPointF upper(cx, XHeight * 0.75), lower(cx, XHeight * 0.25);
    const double rxUpper = 150, rxLower = 165, side = s * 0.85, cap = l.w.hair * 1.1;
    l.Arc(upper, rxUpper, ry, rxUpper - side, ry - cap, 25, 200);
    l.Arc(lower, rxLower, ry, rxLower - side, ry - cap, 45, -200);
    // The spine, from the upper bowl's lower left to the lower bowl's upper right.
    l.Bar(OnEllipse(upper, rxUpper - side / 2, ry - cap / 2, 225),
          OnEllipse(lower, rxLower - side / 2, ry - cap / 2, 45), side);
    return 430;
}

double SmallT(Letter &l)
{
    const double s = l.w.stem, x = 95, rx = 165, ry = 170;
    const QPointF centre(x + rx, ry - Overshoot);
    l.Box(x, centre.y() - 1, x + s, 580);
    l.Arc(centre, rx, ry, rx - s * 0.95, ry - l.w.hair * 1.1, 180, 125);
    l.Box(25, XHeight - l.w.bar * 0.9, 300, XHeight);
    return 340;
}

double Draw(Letter &l, QChar c)
{
    switch (c.unicode()) {
    case 'A': return CapitalA(l);
    case 'E': return CapitalE(l);
    case 'L': return CapitalL(l);
    case 'N': return CapitalN(l);
    case 'V': return CapitalV(l);
    case 'Z': return CapitalZ(l);
    case 'a': return SmallA(l);
    case 'b': return SmallB(l);
    case 'c': return SmallC(l);
    case 'd': return SmallD(l);
    case 'e': return SmallE(l);
    case 'f': return SmallF(l);
    case 'g': return SmallG(l);
    case 'i': return SmallI(l);
    case 'k': return SmallK(l);
    case 'n': return SmallN(l);
    case 'o': return SmallO(l);
    case 'r': return SmallR(l);
    case 's': return SmallS(l);
    case 't': return SmallT(l);
    case 'u': return SmallU(l);
    default: return 250; // a blank, and any letter the pictures do not use
    }
}

} // namespace

QPainterPath LetteringPath(const QString &text, const LetteringStyle &style)
{
    const double scale = style.pixelSize / Em;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    double x = 0;
    for (const QChar c : text) {
        Letter letter(style.bold ? Bold : Regular);
        const double advance = Draw(letter, c);
        // Font units, y up, to pixels, y down; a slanted letter leans right.
        const QTransform place(scale, 0, 0, -scale, x, 0);
        const QTransform lean = style.italic ? QTransform(1, 0, Slant, 1, 0, 0) : QTransform();
        path.addPath((lean * place).map(letter.Path()));
        x += advance * scale + style.letterSpacing;
    }
    return path;
}

double LetteringWidth(const QString &text, const LetteringStyle &style)
{
    double units = 0;
    for (const QChar c : text) {
        Letter letter(style.bold ? Bold : Regular);
        units += Draw(letter, c);
    }
    return units * style.pixelSize / Em + style.letterSpacing * text.size();
}

void DrawLettering(QPainter &painter, const QRectF &box, Qt::Alignment align, const QString &text,
                   const LetteringStyle &style, const QColor &colour)
{
    const double scale = style.pixelSize / Em;
    const double width = LetteringWidth(text, style);
    double x = box.left();
    if (align & Qt::AlignRight)
        x = box.right() - width;
    else if (align & Qt::AlignHCenter)
        x = box.left() + (box.width() - width) / 2;
    const double line = (LineAscent + LineDescent) * scale;
    double baseline = box.top() + LineAscent * scale;
    if (align & Qt::AlignVCenter)
        baseline = box.top() + (box.height() - line) / 2 + LineAscent * scale;
    else if (align & Qt::AlignBottom)
        baseline = box.bottom() - LineDescent * scale;
    painter.fillPath(LetteringPath(text, style).translated(x, baseline), colour);
}

} // namespace zv
