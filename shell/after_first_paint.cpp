// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "shell/after_first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <utility>

namespace zv {

namespace {

// The events by which the user acts on the program.
bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::DragEnter:
    case QEvent::Drop: return true;
    default: return false;
    }
}

// Watches every event of the application until the work has run; a child
// of the window, so that it goes with it.
class FirstPaintFollower : public QObject {
public:
    FirstPaintFollower(QWidget *window, std::function<void()> work)
        : QObject(window)
        , window_(window)
        , work_(std::move(work))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (IsUserInput(event->type())) {
            Run();
        } else if (watched == window_ && event->type() == QEvent::Paint && !queued_) {
            // The window paints itself and then its controls, all before the
            // event loop goes on to anything posted now.
            queued_ = true;
            QMetaObject::invokeMethod(this, &FirstPaintFollower::Run, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Run()
    {
        if (!work_)
            return;
        QCoreApplication::instance()->removeEventFilter(this);
        const std::function<void()> work = std::exchange(work_, nullptr);
        work();
        deleteLater();
    }

    QWidget *window_;
    std::function<void()> work_;
    bool queued_ = false;
};

} // namespace

void RunAfterFirstPaint(QWidget *window, std::function<void()> work)
{
    new FirstPaintFollower(window, std::move(work));
}

} // namespace zv
