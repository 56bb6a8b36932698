// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Reading the system's fonts is the longest single step of start-up, and it
// needs nothing of the program: FontWarmup does it on a second thread while
// the main thread connects to the display and builds the windows. First the
// font configuration and its caches are read (this needs no application
// object), then, once the application object exists, the toolkit's list of
// fonts is filled in. Both steps are safe from any thread; if the main thread
// needs fonts sooner, it waits on the toolkit's own lock.
#include <condition_variable>
#include <mutex>
#include <thread>

namespace zv {

class FontWarmup {
public:
    // Starts reading the font configuration.
    FontWarmup();
    // Waits for the thread (see Finish).
    ~FontWarmup();

    FontWarmup(const FontWarmup &) = delete;
    FontWarmup &operator=(const FontWarmup &) = delete;

    // The application object now exists: fill in the toolkit's font list too.
    void ApplicationReady();
    // Waits until the thread is done; after this the application object may
    // go. Without ApplicationReady the thread stops after the configuration.
    void Finish();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    enum class Next { Wait, FillFontList, Stop } next_ = Next::Wait;
    std::thread thread_;
};

} // namespace zv
