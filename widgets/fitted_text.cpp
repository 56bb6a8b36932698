// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/fitted_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>

namespace zv {

namespace {

double TextWidth(const QPainter &painter, const QString &text)
{
    return QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(text);
}

} // namespace

bool FitsWidth(const QPainter &painter, double width, const QString &text)
{
    return TextWidth(painter, text) <= width;
}

void DrawFittedText(QPainter &painter, const QRectF &rect, int alignment, const QString &text)
{
    const int flags = alignment | Qt::TextSingleLine;
    const double width = TextWidth(painter, text);
    if (width <= rect.width() || rect.width() <= 0) {
        painter.drawText(rect, flags, text);
        return;
    }
    const double across = rect.width() / width;
    painter.save();
    painter.translate(rect.left(), 0);
    painter.scale(across, 1);
    painter.drawText(QRectF(0, rect.top(), width, rect.height()), flags, text);
    painter.restore();
}

} // namespace zv
