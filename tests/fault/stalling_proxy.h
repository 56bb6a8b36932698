// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// A go-between for the private print server's socket that passes the first
// requests on and then stops passing anything (or nothing more on the
// connections open then): to its clients, a server that stops answering in
// the middle of a command. Requests are counted as the HTTP requests
// ("POST /", "GET /") its clients send.
#include <atomic>
#include <chrono>
#include <climits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zv::test {

class StallingProxy {
public:
    // Listens on listenPath and passes what comes to serverPath.
    StallingProxy(std::string listenPath, std::string serverPath);
    ~StallingProxy();
    bool Listening() const { return listener_ >= 0; }
    const std::string &Path() const { return listenPath_; }

    // What the stall holds: everything from then on, or only the
    // connections open at that moment (a server of which one connection
    // hangs while new ones are answered).
    enum class Holds { Everything, OpenConnections };
    // Passes the next `requests` requests on, then nothing more (a negative
    // count passes everything); drops the connections open so far.
    void StallAfter(int requests, Holds holds = Holds::Everything);
    // The requests seen since the last StallAfter.
    int Requests() const { return seen_; }
    // A request that was held (not passed on): when it came, and on which
    // connection (numbered by their place since the proxy started).
    struct Held {
        std::chrono::steady_clock::time_point at;
        int connection;
    };
    // The requests held since the last StallAfter, in order.
    std::vector<Held> HeldRequests() const;

private:
    void Accept();
    void Pump(int from, int to, bool fromClient, int connection);
    void DropConnections();

    std::string listenPath_, serverPath_;
    int listener_ = -1;
    int wake_[2] = {-1, -1};
    std::atomic<int> allowed_{-1};
    std::atomic<int> seen_{0};
    std::atomic<bool> holdOpenOnly_{false};
    std::atomic<int> accepted_{0};        // connections so far, each numbered by its place
    std::atomic<int> heldBelow_{INT_MAX}; // with holdOpenOnly_, those numbered below this are held
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<int> sockets_;
    std::vector<Held> held_;
    std::vector<std::thread> threads_;
    std::thread acceptor_;
};

} // namespace zv::test
