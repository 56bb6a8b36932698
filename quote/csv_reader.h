// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Reading the records of comma-separated input (see csv_record.h for the
// format): CsvChunkRecords reads the records of one chunk of whole records
// (csv_chunker.h), CsvReader those of a whole stream. Fields are handed out
// as views into the bytes read, so input of any length reads in constant
// memory and without copying.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "quote/csv_chunker.h"
#include "quote/csv_record.h"

namespace zv {

class CsvChunkRecords {
public:
    explicit CsvChunkRecords(size_t limit = CsvRecordLimit);

    // Reads the records of chunk from byte `from` on (chunk.begin for all of
    // them); the chunk must stay unchanged while they are read.
    void Start(const CsvChunk &chunk, size_t from);

    enum Outcome { Record, Malformed, End };
    // The next record's fields, valid until the next call (with at least
    // CsvChunkPadding bytes readable after each); or a malformed
    // record, which Problem() names (reading goes on after its line end); or
    // the end of the chunk.
    Outcome Next(std::vector<std::string_view> &fields);

    CsvProblem Problem() const { return problem_; }
    size_t Limit() const { return limit_; }
    // Line ends from the start (`from`) to the last record's beginning, and
    // to where reading has got to.
    long RecordLines() const { return recordLines_; }
    long Lines() const { return lines_; }
    size_t Position() const { return pos_; }

private:
    size_t limit_;
    std::vector<char> scratch_;
    const char *data_ = nullptr;
    size_t pos_ = 0;
    size_t end_ = 0;
    CsvProblem skipped_ = CsvProblem::None;
    long skippedLines_ = 0;
    CsvProblem problem_ = CsvProblem::None;
    long recordLines_ = 0;
    long lines_ = 0;
};

class CsvReader {
public:
    // chunkSize is about how many bytes are read at a time; limit the
    // longest record (see CsvChunker). With readAhead, the input is read on
    // a thread of its own (a regular file on two; CsvChunker::ReadAhead) and
    // must be read to its end.
    explicit CsvReader(std::FILE *input, size_t chunkSize = size_t{1} << 20, size_t limit = CsvRecordLimit,
                       bool readAhead = false);

    // Reads the next record. Returns false at the end of the input, or on a
    // malformed record, which Error() then describes; reading can go on with
    // the next record. The views stay valid until the next call.
    bool Next(std::vector<std::string_view> &fields);
    // The same, with the fields copied into strings.
    bool Next(std::vector<std::string> &fields);

    const std::string &Error() const { return error_; }
    // The errno of a failed read (the input then counts as ended), or 0.
    int ReadError() const { return chunker_.ReadError(); }
    // The line on which the last record began (1 for the first line).
    long RecordLine() const { return recordLine_; }
    bool AtEnd() const { return atEnd_; }

private:
    CsvChunker chunker_;
    CsvChunk chunk_;
    CsvChunkRecords records_;
    bool started_ = false;
    long chunkLine_ = 1; // the line on which the chunk begins
    long recordLine_ = 0;
    bool atEnd_ = false;
    std::string error_;
    std::vector<std::string_view> views_;
};

} // namespace zv
