// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "platform/font_warmup.h"

#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>
#include <utility>

namespace zv {

namespace {

// The process's warm-up, the one Post hands work to.
std::mutex runningMutex;
FontWarmup *running = nullptr;

} // namespace

FontWarmup::FontWarmup()
    : thread_([this] { Run(); })
{
    std::lock_guard<std::mutex> lock(runningMutex);
    if (!running)
        running = this;
}

FontWarmup::~FontWarmup()
{
    Finish();
    std::lock_guard<std::mutex> lock(runningMutex);
    if (running == this)
        running = nullptr;
}

void FontWarmup::ApplicationReady()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (next_ == Next::Wait) {
            next_ = Next::FillFontList;
            taking_ = true;
        }
    }
    changed_.notify_one();
}

void FontWarmup::Finish()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (next_ == Next::Wait)
            next_ = Next::Stop;
        taking_ = false;
        stop_ = true;
    }
    changed_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

bool FontWarmup::Post(std::function<void()> work)
{
    std::lock_guard<std::mutex> runningLock(runningMutex);
    if (!running)
        return false;
    {
        std::lock_guard<std::mutex> lock(running->mutex_);
        if (!running->taking_)
            return false;
        running->work_.push_back(std::move(work));
    }
    running->changed_.notify_one();
    return true;
}

void FontWarmup::Run()
{
    // The toolkit asks for the same default configuration; it finds it loaded.
    FcInit();
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return next_ != Next::Wait; });
    if (next_ != Next::FillFontList)
        return;
    lock.unlock();
    (void)QFontDatabase::families();
    lock.lock();
    // Work handed over is run even when the thread is told to finish first:
    // whoever handed it over may be waiting for it.
    for (;;) {
        changed_.wait(lock, [this] { return stop_ || !work_.empty(); });
        if (work_.empty())
            return;
        std::function<void()> work = std::move(work_.front());
        work_.pop_front();
        lock.unlock();
        work();
        lock.lock();
    }
}

} // namespace zv
