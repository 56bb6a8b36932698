// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Reading a stream ahead of its reader, on threads of their own: the stream
// is handed over a block at a time, in order, each block in a buffer of its
// own with room before its bytes, so that the reader can put the end of the
// block before in front of them instead of copying the block. A pipe or a
// terminal is read as it comes, on one thread; a regular file's blocks lie at
// known places, so several threads may read them side by side (one thread
// copying a large file from the system's cache cannot keep a dozen quoting
// threads busy), and the file's position is set after the last block handed
// over, as reading it in turn would have left it. Buffers are handed back to
// be read into again, and at most a few blocks wait, so memory stays at a few
// buffers. The stream is read to its end (or a failed read), so it must end:
// zvquote starts this only once it reads the whole input anyway.
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace zv {

class CsvReadAhead {
public:
    // Blocks of blockSize bytes, each read into a buffer of `size` bytes at
    // `headroom` (size at least headroom + blockSize); at most `waiting`
    // blocks are read before the reader takes them; a regular file is read
    // on `readers` threads (at least one).
    CsvReadAhead(std::FILE *input, size_t blockSize, size_t headroom, size_t size, unsigned waiting,
                 unsigned readers = 1);
    ~CsvReadAhead();
    CsvReadAhead(const CsvReadAhead &) = delete;
    CsvReadAhead &operator=(const CsvReadAhead &) = delete;

    size_t Headroom() const { return headroom_; }
    // The next block: its buffer swapped into `buffer` (whose former one is
    // taken back) and its length, less than blockSize only at the end of the
    // input. False when the input has ended.
    bool Next(std::vector<char> &buffer, size_t &got);
    // The errno of the read that failed (the input then counts as ended), or
    // 0; known once Next has said the input ended.
    int ReadError() const { return readError_; }

private:
    struct Block {
        std::vector<char> bytes;
        size_t got = 0;
        int error = 0;
        bool ready = false;
    };
    // Claims the next block to read, once there is room for it, with a
    // buffer for it; false when no more is to be read.
    bool Claim(size_t &index, std::vector<char> &buffer);
    // Puts a block read in its place; one short of blockSize or failed is the
    // input's last.
    void Store(size_t index, std::vector<char> &&buffer, size_t got, int error);
    void ReadInTurn();
    void ReadAt(int fd);

    std::FILE *input_;
    size_t blockSize_;
    size_t headroom_;
    size_t size_;
    size_t waiting_;
    off_t start_ = -1; // where a regular file's first block begins; -1 read in turn
    std::mutex mutex_;
    std::condition_variable read_;         // a block read
    std::condition_variable taken_;        // a block taken, or stopping
    std::deque<Block> blocks_;             // blocks first_ on, in order, read or being read
    size_t first_ = 0;                     // the index of blocks_.front()
    size_t claimed_ = 0;                   // the next block to read
    size_t end_ = static_cast<size_t>(-1); // one past the input's last block, once read
    std::atomic<size_t> next_{0};          // blocks ready in turn, watched without the lock
    std::atomic<bool> ended_{false};       // the last block is known
    unsigned sleepers_ = 0;                // readers waiting for room
    std::vector<std::vector<char>> free_;
    bool stopping_ = false;
    int readError_ = 0;
    off_t handedTo_ = 0; // the end of the blocks handed over, from start_
    std::vector<std::thread> threads_;
};

} // namespace zv
