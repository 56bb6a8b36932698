// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Cuts a comma-separated stream into chunks of whole records, reading it a
// buffer at a time: each chunk can be read on its own (and by another thread)
// with exactly the records, problems and line ends that reading the whole
// stream in one go would give. Memory stays within one buffer of chunk size
// plus the record limit, whatever the input: a record that runs far beyond
// the limit is passed over here, up to its line end, and handed on as a
// chunk that says so. A UTF-8 byte-order mark at the start is skipped.
#include <cstdio>
#include <memory>
#include <vector>

#include "quote/csv_read_ahead.h"
#include "quote/csv_record.h"

namespace zv {

// Bytes that may be read past the end of a chunk's records (and of any
// field), so that short texts are copied and scanned a block at a time.
constexpr size_t CsvChunkPadding = 64;

struct CsvChunk {
    // The records are bytes[begin, end), with at least CsvChunkPadding bytes
    // after them; the buffer is the chunker's, handed over (and the caller's
    // former buffer taken back in its place).
    std::vector<char> bytes;
    size_t begin = 0;
    size_t end = 0;
    // Not None for a record passed over by the chunker: what was wrong with
    // it and how many line ends it held (the chunk then holds no bytes).
    CsvProblem skipped = CsvProblem::None;
    long skippedLines = 0;
};

class CsvChunker {
public:
    // chunkSize is about how many bytes of records a chunk holds (more when
    // its first record is longer); at least 1.
    CsvChunker(std::FILE *input, size_t chunkSize, size_t limit = CsvRecordLimit);

    // The next chunk; false at the end of the input.
    bool Next(CsvChunk &chunk);

    // From now on the input is read on a thread of its own (a regular file
    // on `readers` threads), ahead of the chunks (with `waiting` blocks at
    // most read before they are needed), so that the caller only finds the
    // chunks' edges. The input must then be read to its end.
    void ReadAhead(unsigned waiting, unsigned readers = 1);

    // The errno of a failed read (the input then counts as ended), or 0.
    int ReadError() const { return readError_; }
    size_t Limit() const { return limit_; }

private:
    // Makes sure the bytes from pos_ on reach at least `need` bytes or the
    // end of the input, moving them to the front of the buffer first (or,
    // reading ahead, in front of the next block read).
    void Ensure(size_t need);
    void EnsureAhead(size_t need);
    // Reads until the buffer holds upTo bytes or the input ends.
    void Read(size_t upTo);
    // Passes over the record at pos_ from `from` to its line end, reading on
    // as far as it takes; returns the line ends passed over.
    long SkipFrom(size_t from);
    // The end of the last whole record within chunkSize_ bytes of pos_ that
    // the bytes read tell; npos when the first record must be passed over
    // (skip says from where); npos - 1 when they do not tell the first
    // record and more input follows.
    size_t Boundary(CsvScan &skip);

    std::FILE *input_;
    size_t chunkSize_;
    size_t limit_;
    size_t need_;
    size_t fill_; // what is read for a chunk when its first record allows
    std::vector<char> buffer_;
    size_t pos_ = 0;
    size_t size_ = 0;
    bool ended_ = false;
    bool started_ = false;
    int readError_ = 0;
    std::unique_ptr<CsvReadAhead> ahead_;
    std::vector<char> spare_; // a buffer to hand back to it
};

} // namespace zv
