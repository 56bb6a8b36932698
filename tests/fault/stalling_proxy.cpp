// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "tests/fault/stalling_proxy.h"

#include <algorithm>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace zv::test {

namespace {

// False means the path does not fit: sun_path must also hold the terminating null, so a path as
// long as the array is refused rather than cut to another name.
bool Address(const std::string &path, sockaddr_un &address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// One send may take only part of the data, so the loop moves on by what was taken. MSG_NOSIGNAL
// turns a write to a closed peer into a false return, where SIGPIPE would end the whole test
// process.
bool WriteAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::send(fd, data, size, MSG_NOSIGNAL);
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

constexpr size_t MethodLength = 6; // "POST /", the longer of the two

// Where each request starts in text: the offsets of "POST /" and "GET /".
std::vector<size_t> RequestStarts(const std::string &text)
{
    std::vector<size_t> starts;
    for (const char *method : {"POST /", "GET /"}) {
        for (size_t at = text.find(method); at != std::string::npos; at = text.find(method, at + 1))
            starts.push_back(at);
    }
    // The search runs method by method, so the offsets need sorting before Pump can count requests
    // in the order they came.
    std::sort(starts.begin(), starts.end());
    return starts;
}

} // namespace

StallingProxy::StallingProxy(std::string listenPath, std::string serverPath)
    : listenPath_(std::move(listenPath))
    , serverPath_(std::move(serverPath))
{
    sockaddr_un address;
    if (!Address(listenPath_, address) || ::pipe(wake_) != 0)
        return;
    ::unlink(listenPath_.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return;
    }
    // Set only once the socket listens: an early return leaves no acceptor thread for the
    // destructor to join.
    listener_ = fd;
    acceptor_ = std::thread([this] { Accept(); });
}

StallingProxy::~StallingProxy()
{
    // Set before the wake byte and the shutdowns, so that a thread released by either finds it
    // true. A connection accepted after DropConnections has run is covered too, because its pumps
    // test the flag before their first read.
    stopping_ = true;
    if (wake_[1] >= 0)
        (void)::write(wake_[1], "x", 1);
    DropConnections();
    // Accept appends to threads_, so it must end before that list is walked. The descriptors are
    // closed last, when no pump can still be using them.
    if (acceptor_.joinable())
        acceptor_.join();
    for (std::thread &thread : threads_)
        thread.join();
    for (const int fd : sockets_)
        ::close(fd);
    if (listener_ >= 0) {
        ::close(listener_);
        ::unlink(listenPath_.c_str());
    }
    for (const int fd : wake_) {
        if (fd >= 0)
            ::close(fd);
    }
}

void StallingProxy::StallAfter(int requests, Holds holds)
{
    DropConnections();
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        held_.clear();
    }
    seen_ = 0;
    // Until a stall begins every connection number is below this, so none is exempt by its number.
    heldBelow_ = INT_MAX;
    holdOpenOnly_ = holds == Holds::OpenConnections;
    // A negative number never stalls; 0 holds the very first request.
    allowed_ = requests;
}

std::vector<StallingProxy::Held> StallingProxy::HeldRequests() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return held_;
}

// Shutdown wakes a pump blocked in recv but keeps the descriptor number reserved, so it cannot be
// reused under a running thread.
void StallingProxy::DropConnections()
{
    const std::lock_guard<std::mutex> lock(mutex_);
    for (const int fd : sockets_)
        ::shutdown(fd, SHUT_RDWR);
}

void StallingProxy::Accept()
{
    while (!stopping_) {
        // The poll has no timeout; the pipe is what lets the destructor end the wait.
        pollfd fds[] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) <= 0 || (fds[1].revents & POLLIN))
            continue;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        sockaddr_un address;
        const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (server < 0 || !Address(serverPath_, address)
            || ::connect(server, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
            ::close(client);
            if (server >= 0)
                ::close(server);
            continue;
        }
        // Numbers start at 0 and count only connections that reached the server.
        const int connection = accepted_++;
        const std::lock_guard<std::mutex> lock(mutex_);
        sockets_.push_back(client);
        sockets_.push_back(server);
        threads_.emplace_back([this, client, server, connection] { Pump(client, server, true, connection); });
        threads_.emplace_back([this, client, server, connection] { Pump(server, client, false, connection); });
    }
}

void StallingProxy::Pump(int from, int to, bool fromClient, int connection)
{
    auto stalled = [this, connection] {
        const int allowed = allowed_;
        return allowed >= 0 && seen_ > allowed && (!holdOpenOnly_ || connection < heldBelow_);
    };
    std::string carry; // the end of what came before, for a method split between reads
    char buffer[65536];
    while (!stopping_) {
        const ssize_t got = ::recv(from, buffer, sizeof buffer, 0);
        if (got <= 0)
            break;
        size_t pass = static_cast<size_t>(got);
        // Answers always go back; requests stop at the first one past the
        // allowance, and everything after it is swallowed.
        if (fromClient) {
            const bool stalledBefore = stalled();
            const std::string text = carry + std::string(buffer, static_cast<size_t>(got));
            for (const size_t start : RequestStarts(text)) {
                if (start + MethodLength <= carry.size())
                    continue; // counted with the read before
                // With 2 allowed, the third request begins the stall. If 4 connections were
                // accepted by then, numbers 0 to 3 are held, and under OpenConnections number 4
                // and later pass.
                if (++seen_ == allowed_ + 1)
                    heldBelow_ = accepted_.load(); // the stall begins: the connections open now
                if (!stalled())
                    continue;
                // Only the first held request in a read sets the cut. With 6 carried bytes and a
                // start at 206, 200 bytes of this buffer still go out; a start inside the carry
                // lets none through.
                if (!stalledBefore && pass == static_cast<size_t>(got))
                    pass = start > carry.size() ? start - carry.size() : 0;
                const std::lock_guard<std::mutex> lock(mutex_);
                held_.push_back({std::chrono::steady_clock::now(), connection});
            }
            if (stalledBefore)
                pass = 0;
            // Keeps the last 6 bytes, so a read ending in "PO" followed by one beginning "ST /"
            // still shows a whole method.
            carry = text.substr(text.size() > MethodLength ? text.size() - MethodLength : 0);
        }
        if (pass > 0 && !WriteAll(to, buffer, pass))
            break;
    }
    ::shutdown(to, SHUT_WR);
}

} // namespace zv::test
