// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// A measuring hook for the start-up benchmark: with ZV_REPORT_MAPPED=1 in the
// environment, the program prints "mapped <ns>" (the monotonic clock, in
// nanoseconds) on standard output when its first window is exposed, and
// "painted <ns>" when it is back in its event loop after handling that
// exposure: the toolkit paints the whole exposed window and hands the image
// to the window system while it handles the exposure, so this is the end of
// the window's first complete paint. Header only, so the benchmark's bare
// comparison window measures the same way.
#include <QCoreApplication>
#include <QEvent>
#include <QWindow>
#include <chrono>
#include <cstdio>

namespace zv {

class MappedReport : public QObject {
public:
    using QObject::QObject;

    static void InstallIfAsked()
    {
        if (qEnvironmentVariableIntValue("ZV_REPORT_MAPPED") == 1)
            QCoreApplication::instance()->installEventFilter(new MappedReport(QCoreApplication::instance()));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose) {
            if (auto *window = qobject_cast<QWindow *>(watched); window && window->isExposed()) {
                Print("mapped");
                QCoreApplication::instance()->removeEventFilter(this);
                // Queued now, before the exposure is handled: it runs once
                // the paint is done, ahead of anything the paint queues.
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        Print("painted");
                        deleteLater();
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    static void Print(const char *what)
    {
        const auto ns =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count();
        std::printf("%s %lld\n", what, static_cast<long long>(ns));
        std::fflush(stdout);
    }
};

} // namespace zv
