// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Reading a stream ahead of its reader, on a thread of its own: the stream is
// read a block at a time, in order, each block into a buffer of its own with
// room before its bytes, so that the reader can put the end of the block
// before in front of them instead of copying the block. Buffers are handed
// back to be read into again, and at most a few blocks wait, so memory stays
// at a few buffers. The stream is read to its end (or a failed read), so it
// must end: zvquote starts this only once it reads the whole input anyway.
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace zv {

class CsvReadAhead {
public:
    // Blocks of blockSize bytes, each read into a buffer of `size` bytes at
    // `headroom` (size at least headroom + blockSize); at most `waiting`
    // blocks are read before the reader takes them.
    CsvReadAhead(std::FILE *input, size_t blockSize, size_t headroom, size_t size, unsigned waiting);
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
    };
    void Run();

    std::FILE *input_;
    size_t blockSize_;
    size_t headroom_;
    size_t size_;
    size_t waiting_;
    std::mutex mutex_;
    std::condition_variable read_;  // a block read, or the input ended
    std::condition_variable taken_; // a block taken, a buffer handed back, or stopping
    std::deque<Block> blocks_;      // read, in order
    std::vector<std::vector<char>> free_;
    bool ended_ = false;
    bool stopping_ = false;
    int error_ = 0;     // the reading thread's
    int readError_ = 0; // told to the reader at the end
    std::thread thread_;
};

} // namespace zv
