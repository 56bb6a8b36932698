// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "platform/termination_signal.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace zv {

namespace {

// A signal handler gets no object pointer, so it finds the pipe's write end here; -1 means there
// is nothing to write to.
volatile sig_atomic_t WriteFd = -1;
struct sigaction PreviousAction;

extern "C" void OnTerminate(int)
{
    // The signal can land between a failed call and its errno check, and write may change errno.
    const int savedErrno = errno;
    const int fd = WriteFd;
    if (fd >= 0) {
        const char byte = 1;
        // A full pipe already holds a pending request; nothing is lost.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

} // namespace

TerminationSignal::TerminationSignal(QObject *parent)
    : QObject(parent)
{
    int fds[2];
    // Non-blocking at both ends: the handler can't stall on a full pipe, and Drain's read loop
    // ends once the pipe is empty.
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    readFd_ = fds[0];
    WriteFd = fds[1];

    struct sigaction action {};
    action.sa_handler = OnTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGTERM, &action, &PreviousAction) != 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        readFd_ = -1;
        WriteFd = -1;
        return;
    }
    notifier_ = new QSocketNotifier(readFd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignal::Drain);
}

TerminationSignal::~TerminationSignal()
{
    // notifier_ is set only once the whole set-up has succeeded, so null means nothing is left to
    // undo.
    if (!notifier_)
        return;
    ::sigaction(SIGTERM, &PreviousAction, nullptr);
    const int fd = WriteFd;
    WriteFd = -1;
    ::close(fd);
    delete notifier_;
    ::close(readFd_);
}

void TerminationSignal::Drain()
{
    char bytes[64];
    bool received = false;
    // Signals that arrive before this runs collapse into one Received().
    while (::read(readFd_, bytes, sizeof bytes) > 0)
        received = true;
    if (received)
        emit Received();
}

} // namespace zv
