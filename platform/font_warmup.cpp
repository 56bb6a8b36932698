// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "platform/font_warmup.h"

#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>

namespace zv {

FontWarmup::FontWarmup()
    : thread_([this] { Run(); })
{
}

FontWarmup::~FontWarmup()
{
    Finish();
}

void FontWarmup::ApplicationReady()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (next_ == Next::Wait)
            next_ = Next::FillFontList;
    }
    changed_.notify_one();
}

void FontWarmup::Finish()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (next_ == Next::Wait)
            next_ = Next::Stop;
    }
    changed_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

void FontWarmup::Run()
{
    // The toolkit asks for the same default configuration; it finds it loaded.
    FcInit();
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return next_ != Next::Wait; });
    if (next_ == Next::FillFontList) {
        lock.unlock();
        (void)QFontDatabase::families();
    }
}

} // namespace zv
