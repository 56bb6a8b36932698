// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "quote/csv_read_ahead.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "quote/spin_wait.h"

namespace zv {

namespace {

// Where a regular file is read from (the stream's own position, whatever its
// buffer holds), or -1 for anything to be read in turn.
off_t RegularFileStart(std::FILE *input, int &fd)
{
    fd = fileno(input);
    struct stat status;
    if (fd < 0 || fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    return ftello(input);
}

} // namespace

CsvReadAhead::CsvReadAhead(std::FILE *input, size_t blockSize, size_t headroom, size_t size, unsigned waiting,
                           unsigned readers)
    : input_(input)
    , blockSize_(blockSize)
    , headroom_(headroom)
    , size_(size)
    , waiting_(waiting > 0 ? waiting : 1)
{
    int fd = -1;
    if (readers > 1)
        start_ = RegularFileStart(input, fd);
    if (start_ < 0) {
        threads_.emplace_back([this] { ReadInTurn(); });
        return;
    }
    threads_.reserve(readers);
    for (unsigned i = 0; i < readers; ++i)
        threads_.emplace_back([this, fd] { ReadAt(fd); });
}

CsvReadAhead::~CsvReadAhead()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    taken_.notify_all();
    for (std::thread &thread : threads_)
        thread.join();
    // As a file read in turn would be: just after what was handed over.
    if (start_ >= 0)
        fseeko(input_, start_ + handedTo_, SEEK_SET);
}

bool CsvReadAhead::Claim(size_t &index, std::vector<char> &buffer)
{
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!stopping_ && claimed_ < end_ && claimed_ - first_ >= waiting_) {
            ++sleepers_;
            taken_.wait(lock, [this] { return stopping_ || claimed_ >= end_ || claimed_ - first_ < waiting_; });
            --sleepers_;
        }
        if (stopping_ || claimed_ >= end_)
            return false;
        index = claimed_++;
        blocks_.emplace_back();
        if (!free_.empty()) {
            buffer = std::move(free_.back());
            free_.pop_back();
        }
    }
    if (buffer.size() < size_)
        buffer.resize(size_);
    return true;
}

void CsvReadAhead::Store(size_t index, std::vector<char> &&buffer, size_t got, int error)
{
    bool ended = false;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        Block &block = blocks_[index - first_];
        block.bytes = std::move(buffer);
        block.got = got;
        block.error = error;
        block.ready = true;
        if ((got < blockSize_ || error != 0) && index + 1 < end_) {
            end_ = index + 1;
            ended_.store(true);
            ended = true;
        }
        // The blocks ready in turn from first_ on.
        size_t next = next_.load(std::memory_order_relaxed);
        while (next < first_ + blocks_.size() && blocks_[next - first_].ready)
            ++next;
        next_.store(next, std::memory_order_release);
    }
    read_.notify_all();
    if (ended)
        taken_.notify_all(); // the other readers stop
}

void CsvReadAhead::ReadInTurn()
{
    for (;;) {
        size_t index = 0;
        std::vector<char> buffer;
        if (!Claim(index, buffer))
            return;
        // As the chunker reads: to the block's end, the end of the input or
        // a failed read.
        size_t got = 0;
        int error = 0;
        while (got < blockSize_) {
            const size_t n = std::fread(buffer.data() + headroom_ + got, 1, blockSize_ - got, input_);
            got += n;
            if (n == 0 || std::feof(input_) || std::ferror(input_)) {
                if (std::ferror(input_))
                    error = errno != 0 ? errno : EIO;
                break;
            }
        }
        // A block cut short by the end of the input ends it; so does a whole
        // block followed by nothing, which the next read finds.
        Store(index, std::move(buffer), got, error);
        if (got < blockSize_ || error != 0)
            return;
    }
}

void CsvReadAhead::ReadAt(int fd)
{
    for (;;) {
        size_t index = 0;
        std::vector<char> buffer;
        if (!Claim(index, buffer))
            return;
        const off_t at = start_ + static_cast<off_t>(index * blockSize_);
        size_t got = 0;
        int error = 0;
        while (got < blockSize_) {
            const ssize_t n =
                pread(fd, buffer.data() + headroom_ + got, blockSize_ - got, at + static_cast<off_t>(got));
            if (n > 0) {
                got += static_cast<size_t>(n);
            } else if (n == 0) {
                break;
            } else if (errno != EINTR) {
                error = errno;
                break;
            }
        }
        Store(index, std::move(buffer), got, error);
    }
}

bool CsvReadAhead::Next(std::vector<char> &buffer, size_t &got)
{
    for (;;) {
        // Watched for a while before sleeping: the block is mostly on its
        // way, and a reader that had to wake this thread would pay for it.
        SpinUntil([this] { return next_.load(std::memory_order_acquire) > first_ || ended_.load(); });
        std::unique_lock<std::mutex> lock(mutex_);
        read_.wait(lock, [this] { return first_ >= end_ || (!blocks_.empty() && blocks_.front().ready); });
        if (first_ >= end_)
            return false;
        Block block = std::move(blocks_.front());
        blocks_.pop_front();
        ++first_;
        if (buffer.size() >= size_)
            free_.push_back(std::move(buffer));
        buffer = std::move(block.bytes);
        got = block.got;
        handedTo_ += static_cast<off_t>(got);
        if (block.error != 0)
            readError_ = block.error;
        // Sleeping readers are woken once half the blocks are taken, not for
        // each one.
        const bool wake = sleepers_ > 0 && claimed_ - first_ <= waiting_ / 2;
        lock.unlock();
        if (wake)
            taken_.notify_all();
        if (got != 0)
            return true;
    }
}

} // namespace zv
