// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The lettering of the program's pictures: a small serif alphabet whose
// letters are outlines kept in this program (lettering.cpp), not glyphs of an
// installed font, so a picture is the same on every machine whatever fonts it
// has. It holds the letters the pictures spell, in a regular and a bold
// weight, upright or slanted.
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QColor;
class QPainter;

namespace zv {

struct LetteringStyle {
    double pixelSize = 12; // the em, as a font's pixel size
    bool bold = false;
    bool italic = false;
    double letterSpacing = 0; // extra pixels after every letter
};

// The text's outline with its baseline at y = 0 and its start at x = 0, in
// pixels; a letter the alphabet does not hold is left out as a blank.
QPainterPath LetteringPath(const QString &text, const LetteringStyle &style);
double LetteringWidth(const QString &text, const LetteringStyle &style);

// Fills the text in the box as a font's text would be aligned there: left,
// right or centred, its line (ascent and descent) centred vertically.
void DrawLettering(QPainter &painter, const QRectF &box, Qt::Alignment align, const QString &text,
                   const LetteringStyle &style, const QColor &colour);

} // namespace zv
