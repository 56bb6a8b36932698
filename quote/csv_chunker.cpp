// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "quote/csv_chunker.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string.h>

namespace zv {

namespace {

constexpr size_t None = static_cast<size_t>(-1);
// What Boundary says when the bytes read do not tell the first record.
constexpr size_t More = None - 1;

// Reading ahead: the room before each block read, where the end of the block
// before goes (mostly the start of one record; more goes the slow way).
constexpr size_t Headroom = 4096;

// The last byte equal to c in data[begin, end), or None.
size_t LastOf(const char *data, size_t begin, size_t end, char c)
{
    if (begin >= end)
        return None;
    const void *at = memrchr(data + begin, c, end - begin);
    return at ? static_cast<size_t>(static_cast<const char *>(at) - data) : None;
}

// The first byte equal to c in data[begin, end), or None.
size_t FirstOf(const char *data, size_t begin, size_t end, char c)
{
    if (begin >= end)
        return None;
    const void *at = std::memchr(data + begin, c, end - begin);
    return at ? static_cast<size_t>(static_cast<const char *>(at) - data) : None;
}

// Just past the last line end (CR LF, LF or CR) that begins in
// data[begin, end), or None; the byte at end is read.
size_t AfterLastLineEnd(const char *data, size_t begin, size_t end)
{
    const size_t lf = LastOf(data, begin, end, '\n');
    const size_t cr = LastOf(data, lf == None ? begin : lf + 1, end, '\r');
    const size_t last = cr != None ? cr : lf;
    if (last == None)
        return None;
    return data[last] == '\r' && data[last + 1] == '\n' ? last + 2 : last + 1;
}

} // namespace

CsvChunker::CsvChunker(std::FILE *input, size_t chunkSize, size_t limit)
    : input_(input)
    , chunkSize_(std::max<size_t>(chunkSize, 1))
    , limit_(limit)
    // A chunk's last record may start chunkSize bytes on and is told with
    // its whole window (limit + 2 bytes) and one byte after it; but mostly a
    // chunk's bytes and the byte after them are enough, and then only the
    // start of a record is left to move to the next buffer.
    , need_(chunkSize_ + limit + 3)
    , fill_(chunkSize_ + 1)
    , buffer_(need_ + CsvChunkPadding)
{
}

void CsvChunker::Read(size_t upTo)
{
    while (size_ < upTo && !ended_) {
        const size_t got = std::fread(buffer_.data() + size_, 1, upTo - size_, input_);
        size_ += got;
        if (got == 0 || std::feof(input_) || std::ferror(input_)) {
            ended_ = true;
            if (std::ferror(input_))
                readError_ = errno != 0 ? errno : EIO;
        }
    }
}

void CsvChunker::Ensure(size_t need)
{
    if (ended_ || size_ - pos_ >= need)
        return;
    if (ahead_) {
        EnsureAhead(need);
        return;
    }
    if (pos_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + pos_, size_ - pos_);
        size_ -= pos_;
        pos_ = 0;
    }
    Read(need);
}

void CsvChunker::ReadAhead(unsigned waiting, unsigned readers)
{
    if (ahead_ || ended_)
        return;
    // Blocks of a chunk's bytes: with the byte or more kept from the chunk
    // before, each block makes the next chunk.
    ahead_ = std::make_unique<CsvReadAhead>(input_, chunkSize_, Headroom, Headroom + chunkSize_ + CsvChunkPadding,
                                            waiting, readers);
}

void CsvChunker::EnsureAhead(size_t need)
{
    // The buffer left over is handed back with the next block taken.
    std::vector<char> &block = spare_;
    while (!ended_ && size_ - pos_ < need) {
        size_t got = 0;
        if (!ahead_->Next(block, got)) {
            ended_ = true;
            readError_ = ahead_->ReadError();
            break;
        }
        const size_t rest = size_ - pos_;
        if (rest <= Headroom) {
            // The bytes kept go in front of the block's.
            std::memcpy(block.data() + Headroom - rest, buffer_.data() + pos_, rest);
            buffer_.swap(block);
            pos_ = Headroom - rest;
            size_ = Headroom + got;
            continue;
        }
        // More kept (a long record): the block's bytes go after them.
        if (pos_ > 0) {
            std::memmove(buffer_.data(), buffer_.data() + pos_, rest);
            size_ = rest;
            pos_ = 0;
        }
        if (buffer_.size() < size_ + got + CsvChunkPadding)
            buffer_.resize(size_ + got + CsvChunkPadding);
        std::memcpy(buffer_.data() + size_, block.data() + Headroom, got);
        size_ += got;
    }
}

long CsvChunker::SkipFrom(size_t from)
{
    for (;;) {
        const CsvLineSkip skip = SkipCsvLine(buffer_.data(), from, size_, ended_);
        if (skip.found) {
            pos_ = skip.resume;
            return skip.lines;
        }
        // Nothing kept but a CR at the very end, whose LF may come next.
        pos_ = size_ > from && buffer_[size_ - 1] == '\r' ? size_ - 1 : size_;
        Ensure(need_);
        from = pos_;
    }
}

size_t CsvChunker::Boundary(CsvScan &skip)
{
    const char *const data = buffer_.data();
    // Mostly a chunk's bytes and one more are read; when more were read (for
    // a long record, or kept from the chunk before), the chunk takes them.
    const size_t target = ended_ ? pos_ + chunkSize_ : std::max(pos_ + chunkSize_, size_ - 1);
    const size_t window = std::min(size_, target);
    // Record by record, as reading them would go, from pos_ (where a record
    // begins). Before the next quote every line end ends a record (an
    // unquoted field runs to a comma or a line end, and a record too long
    // is passed over to that same line end), so those lines are passed over
    // whole; the record at the quote's line is told by the record parser.
    // A record that runs past the bytes read ends the chunk before it; only
    // the first one is asked for More, which Next reads. With need_ bytes
    // from pos_ on, every record that starts before target has its whole
    // window in the buffer, so it can always be told and every step moves on.
    const bool full = ended_ || size_ - pos_ >= need_;
    size_t at = pos_;
    while (at < target && !(at == size_ && ended_)) {
        const size_t quote = FirstOf(data, at, window, '"');
        if (quote == None) {
            if (window == size_ && ended_)
                return size_;
            const size_t end = AfterLastLineEnd(data, at, window);
            if (end != None)
                return end;
            if (at != pos_)
                return at;
            // No line end within a whole chunk: the first record is too
            // long, which the record parser finds.
        } else if (const size_t end = AfterLastLineEnd(data, at, quote); end != None) {
            at = end;
        }
        const CsvScan scan = ScanCsvRecord(data, at, size_, ended_, limit_);
        if (scan.kind == CsvScan::NeedMore)
            return at == pos_ && !full ? More : at; // never at pos_ when full; Next moves on regardless
        size_t next = scan.end;
        if (scan.kind == CsvScan::Malformed) {
            const CsvLineSkip line = SkipCsvLine(data, scan.end, size_, ended_);
            if (!line.found) {
                // Its line end lies beyond the buffer: the chunk ends before
                // it, or it is read further, or passed over here.
                if (at != pos_)
                    return at;
                if (!full)
                    return More;
                skip = scan;
                return None;
            }
            next = line.resume;
        }
        if (next > target && at != pos_)
            break;
        if (next <= at)
            break; // never: each record takes at least one byte
        at = next;
    }
    return at;
}

bool CsvChunker::Next(CsvChunk &chunk)
{
    if (!started_) {
        started_ = true;
        Ensure(std::max<size_t>(fill_, 3));
        if (size_ - pos_ >= 3 && std::memcmp(buffer_.data() + pos_, "\xEF\xBB\xBF", 3) == 0)
            pos_ += 3;
    }
    Ensure(fill_);
    if (pos_ == size_)
        return false;

    CsvScan skip;
    size_t end = Boundary(skip);
    if (end == More) {
        Ensure(need_);
        end = Boundary(skip);
    }
    if (end != None && end <= pos_) {
        // A chunk that took nothing would be asked for again and again:
        // whatever the scan found, every chunk consumes input.
        skip = CsvScan{CsvScan::Malformed, CsvProblem::RecordTooLong, pos_, 0};
        end = None;
    }
    if (end == None) {
        chunk.begin = chunk.end = 0;
        chunk.skipped = skip.problem;
        chunk.skippedLines = skip.lines + SkipFrom(skip.end);
        return true;
    }
    // Hand the buffer over and keep the rest in the caller's former one
    // (reading ahead, where it goes in front of the next block).
    chunk.bytes.swap(buffer_);
    const size_t rest = size_ - end;
    const size_t at = ahead_ && rest <= Headroom ? Headroom - rest : 0;
    const size_t room = std::max(ahead_ ? Headroom + chunkSize_ : need_, at + rest);
    if (buffer_.size() < room + CsvChunkPadding)
        buffer_.resize(room + CsvChunkPadding);
    std::memcpy(buffer_.data() + at, chunk.bytes.data() + end, rest);
    chunk.begin = pos_;
    chunk.end = end;
    chunk.skipped = CsvProblem::None;
    chunk.skippedLines = 0;
    pos_ = at;
    size_ = at + rest;
    return true;
}

} // namespace zv
