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
//
// After that the thread takes work the main thread hands it, such as text to
// draw into a picture: the toolkit opens a face for each thread that draws
// with it, so text drawn there costs the main thread no font work at all.
#include <condition_variable>
#include <deque>
#include <functional>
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

    // The application object now exists: fill in the toolkit's font list too,
    // then take work (Post).
    void ApplicationReady();
    // Runs the work still given, then waits until the thread is done; after
    // this the application object may go. Without ApplicationReady the thread
    // stops after the configuration.
    void Finish();

    // Hands work to the warm-up thread of the process, to run there after the
    // font list, in the order given. False, and nothing runs, where no
    // warm-up thread takes work: none was made, it was not told the
    // application is ready, or it has been told to finish.
    static bool Post(std::function<void()> work);

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    enum class Next { Wait, FillFontList, Stop } next_ = Next::Wait;
    bool taking_ = false; // ready and not told to finish: Post hands work over
    bool stop_ = false;
    std::deque<std::function<void()>> work_;
    std::thread thread_;
};

} // namespace zv
