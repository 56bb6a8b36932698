// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/fitted_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>

namespace zv {

void DrawFittedText(QPainter &painter, const QRectF &rect, int alignment, const QString &text)
{
    const int flags = alignment | Qt::TextSingleLine;
    // Measured for the painter's own device, as a printer's text widths can differ from the
    // screen's.
    const double width = QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(text);
    if (width <= rect.width() || rect.width() <= 0) {
        painter.drawText(rect, flags, text);
        return;
    }
    const double across = rect.width() / width;
    painter.save();
    // The left edge becomes the origin before scaling, so it stays put: text 200 wide in a place
    // 150 wide is laid out at its full 200, then scaled by 0.75.
    painter.translate(rect.left(), 0);
    painter.scale(across, 1);
    painter.drawText(QRectF(0, rect.top(), width, rect.height()), flags, text);
    painter.restore();
}

} // namespace zv
