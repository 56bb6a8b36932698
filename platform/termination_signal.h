// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The session's request to end the program (SIGTERM), turned into an event of
// the user-interface thread. The signal handler only writes one byte into a
// pipe (async-signal-safe); a socket notifier on the pipe's other end emits
// Received() from the event loop, where the normal shut-down can run.
#include <QObject>

class QSocketNotifier;

namespace zv {

class TerminationSignal : public QObject {
    Q_OBJECT
public:
    // Installs the handler; the previous disposition comes back on destruction.
    // Only one instance may exist at a time.
    explicit TerminationSignal(QObject *parent = nullptr);
    ~TerminationSignal() override;

signals:
    void Received();

private:
    void Drain();

    int readFd_ = -1;
    QSocketNotifier *notifier_ = nullptr;
};

} // namespace zv
