// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "tests/account/pty_modem.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace zv::test {

// Plays a modem on a pseudo-terminal: the constructor opens both ends, and a symbolic link leads
// the program to the device end. What the program writes there is collected from the master end,
// against a deadline. Any setup step that fails before raw mode is set leaves both descriptors at
// -1, so callers learn of it through IsOpen or a false MapAs.
PtyModem::PtyModem()
{
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0)
        return;
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        HangUp();
        return;
    }
    const char *name = ::ptsname(master_);
    if (!name) {
        HangUp();
        return;
    }
    devicePath_ = name;
    // Holding the device side open keeps the raw settings alive and lets the master still be read
    // after the program closes its port.
    device_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios raw{};
    if (device_ < 0 || ::tcgetattr(device_, &raw) != 0) {
        HangUp();
        return;
    }
    ::cfmakeraw(&raw);
    if (::tcsetattr(device_, TCSANOW, &raw) != 0)
        HangUp();
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtyModem::~PtyModem()
{
    HangUp();
}

// Setting each descriptor to -1 makes a second call harmless, as when the destructor follows a
// test's own hang-up.
void PtyModem::HangUp()
{
    if (master_ >= 0)
        ::close(master_);
    master_ = -1;
    if (device_ >= 0)
        ::close(device_);
    device_ = -1;
}

// An existing directory is fine; an old link must go first, since symlink refuses a name already
// taken.
bool MapPort(const std::string &settingsDir, int portNumber, const std::string &target)
{
    ::mkdir(settingsDir.c_str(), 0700);
    const std::string link = settingsDir + "/com" + std::to_string(portNumber);
    ::unlink(link.c_str());
    return ::symlink(target.c_str(), link.c_str()) == 0;
}

bool PtyModem::MapAs(const std::string &settingsDir, int portNumber)
{
    return IsOpen() && MapPort(settingsDir, portNumber, devicePath_);
}

std::string PtyModem::Read(size_t count, int waitMs)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    std::string got;
    while (master_ >= 0 && got.size() < count) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            break;
        pollfd wait{master_, POLLIN, 0};
        const int ready = ::poll(&wait, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char buffer[256];
        // Never takes more than asked: after Read(14), later bytes stay queued for the next call.
        const size_t want = std::min(sizeof buffer, count - got.size());
        const ssize_t n = ::read(master_, buffer, want);
        if (n > 0)
            got.append(buffer, static_cast<size_t>(n));
        else if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        else
            break;
    }
    return got;
}

// Ends only after one whole window brings nothing, so ten waiting bytes cost two windows, about
// 400 ms by default.
std::string PtyModem::ReadRest(int quietMs)
{
    std::string got;
    for (;;) {
        const std::string more = Read(4096, quietMs);
        if (more.empty())
            return got;
        got += more;
    }
}

} // namespace zv::test
