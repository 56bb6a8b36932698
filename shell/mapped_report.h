// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// A measuring hook for the start-up benchmark: with ZV_REPORT_MAPPED=1 in the
// environment, the program prints "mapped <ns>" (the monotonic clock, in
// nanoseconds) on standard output when its first window is exposed. Header
// only, so the benchmark's bare comparison window measures the same way.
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
                const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                    std::chrono::steady_clock::now().time_since_epoch())
                                    .count();
                std::printf("mapped %lld\n", static_cast<long long>(ns));
                std::fflush(stdout);
                QCoreApplication::instance()->removeEventFilter(this);
                deleteLater();
            }
        }
        return false;
    }
};

} // namespace zv
