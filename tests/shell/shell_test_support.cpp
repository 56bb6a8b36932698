// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "tests/shell/shell_test_support.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

#include "tests/support/gui_test.h"
#include "widgets/window_model.h"

namespace zv::test {

int RunEventLoop(const std::function<void()> &start)
{
    // A zero timer fires only once exec() is processing events, so an exit() or quit() made by
    // start reaches a running loop; called before exec() it would have no effect.
    QTimer::singleShot(0, start);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(30000);
    const int result = QApplication::exec();
    // Objects given to deleteLater() may still be pending when the loop ends; delivering their
    // deletion here lets callers test a QPointer for null as soon as this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}

QStringList VisibleWindows()
{
    QStringList names;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // A window without an object name is listed by its class name, so a stray one still shows
        // up in a failed comparison.
        if (widget->isVisible())
            names << (widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName());
    }
    return names;
}

QStringList LoadedForms()
{
    QStringList names;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // Hidden forms count as loaded; one already unloaded but not yet deleted does not.
        if (auto *form = qobject_cast<Form *>(widget); form && !form->IsUnloaded())
            names << form->objectName();
        if (auto *main = qobject_cast<MainForm *>(widget); main && !main->IsUnloaded())
            names << main->objectName();
    }
    return names;
}

void WhileModal(const std::function<void()> &open, const std::function<void(Form *)> &inside)
{
    // The queued part may outlive this call when open() shows nothing.
    auto ran = std::make_shared<bool>(false);
    auto done = std::make_shared<bool>(false);
    auto body = std::make_shared<std::function<void(Form *)>>(inside);
    // Queued before open(), because open() blocks: the timer then fires inside the modal window's
    // own event loop.
    QTimer::singleShot(0, [ran, done, body] {
        Form *modal = nullptr;
        EXPECT_TRUE(WaitFor([&] {
            modal = qobject_cast<Form *>(QApplication::activeModalWidget());
            return modal != nullptr && modal->isVisible();
        })) << "no modal window was shown";
        if (modal) {
            // inside() may unload the window and so destroy it, which turns this pointer null.
            QPointer<Form> guard(modal);
            *ran = true;
            (*body)(modal);
            if (guard && !guard->IsUnloaded() && guard->isVisible()) {
                ADD_FAILURE() << "the modal window " << guard->objectName().toStdString() << " stayed open";
                guard->hide();
            }
        }
        *done = true;
    });
    open();
    EXPECT_TRUE(WaitFor([done] { return *done; }, 10000));
    // done is set even when no modal Form appeared; ran only when inside() was called.
    EXPECT_TRUE(*ran);
}

} // namespace zv::test
