// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "tests/printing/show_recorder.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace zv::test {

ShowRecorder::ShowRecorder()
{
    // The filter on the application sees every widget's events, so the QApplication must already
    // exist.
    qApp->installEventFilter(this);
}

ShowRecorder::~ShowRecorder()
{
    qApp->removeEventFilter(this);
}

bool ShowRecorder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        // Child widgets get Show events too, but only windows count; one shown twice is listed
        // twice.
        if (auto *widget = qobject_cast<QWidget *>(watched); widget && widget->isWindow())
            names_ << widget->objectName();
    }
    // False lets the event go on to its receiver.
    return false;
}

} // namespace zv::test
