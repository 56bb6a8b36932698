// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/bordered_label.h"

#include <QPainter>
#include <qdrawutil.h>

#include "platform/look.h"

namespace zv {

BorderedLabel::BorderedLabel(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

void BorderedLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // The label painted its frame in its text colour; the border is redrawn
    // over it, line for line, in the frame colour.
    QPainter painter(this);
    qDrawPlainRect(&painter, frameRect(), Colour::Black, lineWidth());
}

} // namespace zv
