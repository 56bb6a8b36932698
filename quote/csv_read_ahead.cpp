// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "quote/csv_read_ahead.h"

#include <cerrno>
#include <utility>

namespace zv {

CsvReadAhead::CsvReadAhead(std::FILE *input, size_t blockSize, size_t headroom, size_t size, unsigned waiting)
    : input_(input)
    , blockSize_(blockSize)
    , headroom_(headroom)
    , size_(size)
    , waiting_(waiting)
    , thread_([this] { Run(); })
{
}

CsvReadAhead::~CsvReadAhead()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    taken_.notify_all();
    thread_.join();
}

void CsvReadAhead::Run()
{
    for (;;) {
        std::vector<char> buffer;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            taken_.wait(lock, [this] { return stopping_ || blocks_.size() < waiting_; });
            if (stopping_)
                return;
            if (!free_.empty()) {
                buffer = std::move(free_.back());
                free_.pop_back();
            }
        }
        if (buffer.size() < size_)
            buffer.resize(size_);
        // As the chunker reads: to the block's end, the end of the input or
        // a failed read.
        size_t got = 0;
        bool ended = false;
        int error = 0;
        while (got < blockSize_) {
            const size_t n = std::fread(buffer.data() + headroom_ + got, 1, blockSize_ - got, input_);
            got += n;
            if (n == 0 || std::feof(input_) || std::ferror(input_)) {
                ended = true;
                if (std::ferror(input_))
                    error = errno != 0 ? errno : EIO;
                break;
            }
        }
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            blocks_.push_back({std::move(buffer), got});
            ended_ = ended;
            error_ = error;
        }
        read_.notify_one();
        if (ended)
            return;
    }
}

bool CsvReadAhead::Next(std::vector<char> &buffer, size_t &got)
{
    for (;;) {
        std::unique_lock<std::mutex> lock(mutex_);
        read_.wait(lock, [this] { return !blocks_.empty() || ended_; });
        if (blocks_.empty()) {
            readError_ = error_;
            return false;
        }
        Block block = std::move(blocks_.front());
        blocks_.pop_front();
        if (buffer.size() >= size_)
            free_.push_back(std::move(buffer));
        buffer = std::move(block.bytes);
        got = block.got;
        lock.unlock();
        taken_.notify_one();
        if (got != 0)
            return true;
    }
}

} // namespace zv
