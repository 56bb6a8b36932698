// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/picture_box.h"

#include <QEvent>
#include <QPixmap>
#include <utility>

namespace zv {

PictureBox::PictureBox(QWidget *parent, Drawing drawing)
    : QLabel(parent)
    , drawing_(std::move(drawing))
{
    DrawForScreen();
}

bool PictureBox::event(QEvent *event)
{
    // Shown, or its window moved to another screen: the ratio may have changed.
    if (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal)
        DrawForScreen();
    return QLabel::event(event);
}

void PictureBox::DrawForScreen()
{
    const qreal ratio = devicePixelRatioF();
    if (ratio == ratio_)
        return;
    ratio_ = ratio;
    setPixmap(drawing_(ratio));
}

} // namespace zv
