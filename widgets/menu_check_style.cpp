// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/menu_check_style.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

namespace zv {

namespace {

class PlainCheckMarkStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element != PE_IndicatorCheckBox || !qobject_cast<const QMenu *>(widget)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        if (option->state & State_On)
            DrawCheckMark(option, painter);
    }

private:
    // A tick across the indicator's square, as the style draws inside its
    // check boxes: a short stroke down to the lower middle, a long one up to
    // the upper right.
    static void DrawCheckMark(const QStyleOption *option, QPainter *painter)
    {
        const QRectF square = option->rect;
        const qreal side = std::min(square.width(), square.height());
        const qreal pad = 1 + side * 0.13;
        QPainterPath tick;
        tick.moveTo(pad + side * 0.11, side * 0.47);
        tick.lineTo(side * 0.5, side - pad);
        tick.lineTo(side - pad, pad);

        const bool enabled = option->state & State_Enabled;
        const bool selected = option->state & State_Selected;
        const QPalette::ColorRole role = !enabled ? QPalette::Text
            : selected                            ? QPalette::HighlightedText
                                                  : QPalette::ButtonText;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(option->palette.color(role), std::max<qreal>(1.5, side / 8.0)));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(tick.translated(square.topLeft()));
        painter->restore();
    }
};

} // namespace

void UsePlainCheckMarks(QMenu *menu)
{
    // The proxy draws with a style of the application's kind of its own, and
    // lives as long as the menu.
    QStyle *base = QStyleFactory::create(QApplication::style()->name());
    auto *style = new PlainCheckMarkStyle(base);
    style->setParent(menu);
    menu->setStyle(style);
}

} // namespace zv
