// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/page_painter.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "widgets/controls.h"
#include "widgets/page_canvas.h"

namespace zv {

namespace {

// The background a control paints itself: none unless it fills it.
QColor OwnBackground(const QWidget *control)
{
    // The invalid colour tells the canvas to paint no background.
    return control->autoFillBackground() ? control->palette().color(QPalette::Window) : QColor();
}

// Walks the child widgets in their stored order and paints those of a known kind, calling itself
// for what is inside a frame. The origin is the parent's place on the page in twips.
void Children(PageCanvas &canvas, const QWidget *parent, int originX, int originY)
{
    for (const QObject *object : parent->children()) {
        const auto *control = qobject_cast<const QWidget *>(object);
        // isHidden() is false for a child that is invisible merely because its window has not been
        // shown, so such a window can be painted as well.
        if (!control || control->isHidden())
            continue;
        TwipsRect rect = DesignedRect(control);
        if (rect.width <= 0 || rect.height <= 0)
            continue; // not a designed control
        // Designed places are relative to the parent: a label at 120 in a frame at 300 lands at
        // 420.
        rect.left += originX;
        rect.top += originY;
        const QPalette palette = control->palette();
        if (const auto *frame = qobject_cast<const QGroupBox *>(control)) {
            canvas.Frame(rect, frame->title(), frame->font(), palette.color(QPalette::WindowText),
                         OwnBackground(frame));
            // The frame is painted before its children, since its background would cover them. The
            // rect passed on already includes the outer origin, so nested frames add up.
            Children(canvas, frame, rect.left, rect.top);
        } else if (const auto *label = qobject_cast<const QLabel *>(control)) {
            // A label with a pixmap is painted as a picture and its text is not looked at.
            if (!label->pixmap().isNull()) {
                canvas.Picture(rect, label->pixmap(), OwnBackground(label));
            } else {
                const LabelStyle style{label->font(), palette.color(QPalette::WindowText), OwnBackground(label),
                                       label->alignment(), label->frameShape() != QFrame::NoFrame};
                canvas.Label(rect, label->text(), style, label->wordWrap());
            }
        } else if (const auto *box = qobject_cast<const QLineEdit *>(control)) {
            const BoxStyle style{box->font(), palette.color(QPalette::Text), palette.color(QPalette::Base),
                                 box->hasFrame()};
            canvas.TextBox(rect, box->text(), style, box->alignment());
        }
        // Buttons and anything else have no place on a printed page.
    }
}

} // namespace

void PaintClient(QPainter &painter, const QWidget *client, double dpiX, double dpiY)
{
    PageCanvas canvas(painter, dpiX, dpiY);
    // The client's size goes from screen pixels to twips, which the canvas turns into device
    // pixels. This fill comes first, beneath all the controls.
    canvas.Fill({0, 0, PixelsToTwipsX(client->width()), PixelsToTwipsY(client->height())}, OwnBackground(client));
    Children(canvas, client, 0, 0);
}

} // namespace zv
