// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/bordered_label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <qdrawutil.h>

#include "platform/look.h"
#include "widgets/fitted_text.h"

namespace zv {

BorderedLabel::BorderedLabel(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

void BorderedLabel::paintEvent(QPaintEvent *event)
{
    const int indent = std::max(this->indent(), 0);
    const QRect inner = contentsRect().adjusted(indent, 0, -indent, 0);
    const bool fits = wordWrap() || QFontMetricsF(font(), this).horizontalAdvance(text()) <= inner.width();
    if (fits)
        QLabel::paintEvent(event);
    QPainter painter(this);
    if (!fits) {
        // A one-line figure wider than the label: narrowed to its width,
        // never cut or broken.
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        DrawFittedText(painter, inner, static_cast<int>(alignment()), text());
    }
    // The label painted its frame in its text colour; the border is redrawn
    // over it, line for line, in the frame colour.
    qDrawPlainRect(&painter, frameRect(), Colour::Black, lineWidth());
}

} // namespace zv
