// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "platform/comm_port.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "core/profile_file.h"

namespace zv {

namespace {

using Clock = std::chrono::steady_clock;

// The per-installation directory that also holds the settings file; empty
// when it cannot be determined, and then no port is mapped there.
std::string SettingsDirectory()
{
    std::vector<char> buffer(256);
    std::size_t length = GetWindowsDirectory(buffer.data(), buffer.size());
    if (length >= buffer.size()) {
        buffer.resize(length);
        length = GetWindowsDirectory(buffer.data(), buffer.size());
    }
    if (length == 0 || length >= buffer.size())
        return {};
    return std::string(buffer.data(), length);
}

// The port number 1 to 9 of a name "COMn", or 0 when it is no such name.
int PortNumber(const std::string &portName)
{
    std::string name = portName;
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    if (name.size() != 4)
        return 0;
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
    if (upper(name[0]) != 'C' || upper(name[1]) != 'O' || upper(name[2]) != 'M')
        return 0;
    if (name[3] < '1' || name[3] > '9')
        return 0;
    return name[3] - '0';
}

// An open port: its descriptor, and once a write has run out of its time
// limit, the grace time left for everything after it.
struct Port {
    int fd = -1;
    bool stalled = false;
    int graceMs = 0;
};

constexpr size_t SlotCount = 16;
std::array<Port, SlotCount> slots{};

Port *PortOf(CommId id)
{
    if (id < 0 || static_cast<size_t>(id) >= SlotCount || slots[static_cast<size_t>(id)].fd < 0)
        return nullptr;
    return &slots[static_cast<size_t>(id)];
}

int MillisecondsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// How long the port's next wait may last: the full limit, or on a stalled
// port what is left of its grace time.
int WaitLimit(const Port &port, int limitMs)
{
    return port.stalled ? port.graceMs : limitMs;
}

// A stalled port's grace time less what the wait that began at `start` used.
void UseGrace(Port &port, Clock::time_point start)
{
    const auto used = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    port.graceMs = used >= port.graceMs ? 0 : port.graceMs - static_cast<int>(used);
}

// Keeps a write to a device whose other side has gone from raising SIGPIPE:
// the signal is blocked for the write and, if the write raised it, taken
// back before the mask is restored.
class SigPipeBlock {
public:
    SigPipeBlock()
    {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe, &saved_);
    }
    ~SigPipeBlock()
    {
        if (raised_ && !wasPending_) {
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            const timespec now{0, 0};
            while (sigtimedwait(&pipe, nullptr, &now) < 0 && errno == EINTR) {}
        }
        pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
    }
    void Raised() { raised_ = true; }

private:
    sigset_t saved_{};
    bool wasPending_ = false;
    bool raised_ = false;
};

} // namespace

std::string CommDevicePath(const std::string &portName)
{
    const int number = PortNumber(portName);
    if (number == 0)
        return {};
    const std::string directory = SettingsDirectory();
    if (!directory.empty()) {
        const std::string link = directory + "/com" + std::to_string(number);
        struct stat info {};
        if (::lstat(link.c_str(), &info) == 0 && S_ISLNK(info.st_mode))
            return link;
    }
    return "/dev/ttyS" + std::to_string(number - 1);
}

CommId OpenComm(const char *portName, int /*receiveQueue*/, int /*transmitQueue*/)
{
    if (!portName)
        return CommBadName;
    const std::string device = CommDevicePath(portName);
    if (device.empty())
        return CommBadName;

    size_t slot = 0;
    while (slot < SlotCount && slots[slot].fd >= 0)
        ++slot;
    if (slot == SlotCount)
        return CommNoSlot;

    // Not blocking on open: a modem line without carrier would otherwise
    // hold the open until the carrier comes.
    int fd;
    do {
        fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno == EBUSY ? CommInUse : CommNoDevice;
    // Only a terminal device is a port; a map entry pointing anywhere else is
    // not written to.
    if (!::isatty(fd)) {
        ::close(fd);
        return CommNoDevice;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? CommInUse : CommNoDevice;
    }
    slots[slot] = Port{fd};
    return static_cast<CommId>(slot);
}

int WriteComm(CommId id, const char *bytes, int length)
{
    Port *port = PortOf(id);
    if (!port)
        return CommBadId;
    if (!bytes || length <= 0)
        return 0;

    SigPipeBlock block;
    const int fd = port->fd;
    const Clock::time_point start = Clock::now();
    const Clock::time_point deadline = start + std::chrono::milliseconds(WaitLimit(*port, CommWriteLimitMs));
    int sent = 0;
    bool failed = false;
    bool timedOut = false;
    while (sent < length) {
        const ssize_t n = ::write(fd, bytes + sent, static_cast<size_t>(length - sent));
        if (n > 0) {
            sent += static_cast<int>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // The device's queue is full: wait for room, but not for ever.
            const int left = MillisecondsLeft(deadline);
            if (left == 0) {
                timedOut = true;
                break;
            }
            pollfd wait{fd, POLLOUT, 0};
            const int ready = ::poll(&wait, 1, left);
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready <= 0 || (wait.revents & (POLLERR | POLLHUP | POLLNVAL))) {
                failed = ready < 0 || wait.revents != 0;
                timedOut = !failed;
                break;
            }
            continue;
        }
        if (n < 0 && errno == EPIPE)
            block.Raised();
        failed = true; // EIO after a hang-up, EPIPE, or a device that takes nothing
        break;
    }
    if (port->stalled) {
        UseGrace(*port, start);
    } else if (timedOut) {
        port->stalled = true;
        port->graceMs = CommStalledGraceMs;
    }
    if (sent == 0 && failed)
        return CommIoError;
    return sent;
}

CommId CloseComm(CommId id)
{
    Port *port = PortOf(id);
    if (!port)
        return CommBadId;
    const int fd = port->fd;
    const int limitMs = WaitLimit(*port, CommDrainLimitMs);
    *port = Port{};

    // Give the queued bytes time to reach the device; what is still queued
    // at the limit (at once, on a stalled port whose grace time is used up)
    // is dropped, so that the close itself does not wait on a stalled line.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limitMs);
    for (;;) {
        int queued = 0;
        if (::ioctl(fd, TIOCOUTQ, &queued) != 0 || queued <= 0)
            break;
        if (MillisecondsLeft(deadline) == 0) {
            ::tcflush(fd, TCOFLUSH);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::flock(fd, LOCK_UN);
    // The descriptor is released even when close reports EINTR.
    if (::close(fd) != 0 && errno != EINTR)
        return CommIoError;
    return 0;
}

} // namespace zv
