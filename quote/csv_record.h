// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// One comma-separated record (RFC 4180) found in bytes already read: fields
// may be quoted, a quote inside quotes is doubled, quoted fields may hold
// commas and line breaks; a record ends with CR LF, LF or CR alone (old
// spreadsheet exports end lines with CR). A record may be at most a fixed
// number of bytes long; a longer one, or a malformed one, is passed over up
// to the next line end, so that one bad line never takes the rest with it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// The longest record read, line end not counted. No real trade comes near.
constexpr size_t CsvRecordLimit = 64 * 1024;

enum class CsvProblem : unsigned char {
    None,
    QuoteInUnquotedField,  // ab"c
    TextAfterClosingQuote, // "abc"d
    QuoteNotClosed,        // "abc and no closing quote within the record
    RecordTooLong,         // more than the limit's bytes before the line end
};

// What is wrong, for a message ("a quoted field is not closed").
std::string CsvProblemText(CsvProblem problem, size_t limit);

struct CsvScan {
    enum Kind : unsigned char {
        Record,    // a record, ending just before `end`
        Malformed, // a bad record: it is passed over from `end` to just past the next line end
        NeedMore,  // the bytes given end before the record can be told
    };
    Kind kind = NeedMore;
    CsvProblem problem = CsvProblem::None;
    size_t end = 0;
    long lines = 0; // line ends from the record's start up to `end`
};

// Where the fields of a record go: views into the bytes read, or into
// `scratch` for a quoted field that held a doubled quote. scratch must have
// room for limit + 2 bytes; its contents stay until the next record.
struct CsvFields {
    std::vector<std::string_view> &fields;
    char *scratch;
};

// The record of data[start, size): at most limit + 2 of those bytes are
// looked at. `ended` says that the input ends at size (otherwise a record
// that runs to size gives NeedMore). With fields, its fields are stored
// (also, meaningless, for a malformed record).
CsvScan ScanCsvRecord(const char *data, size_t start, size_t size, bool ended, size_t limit);
CsvScan ReadCsvRecord(const char *data, size_t start, size_t size, bool ended, size_t limit, CsvFields fields);

// Where reading resumes after a malformed record: just past the first line
// end at or after `from` (the end of input when there is none). Found is
// false when the bytes end before that can be told (no line end yet, or a CR
// as the last byte) and more input may follow.
struct CsvLineSkip {
    bool found = false;
    size_t resume = 0;
    long lines = 0; // 1, or 0 at the end of input
};
CsvLineSkip SkipCsvLine(const char *data, size_t from, size_t size, bool ended);

// The line ends in data[begin, end), CR LF counted once; a CR as the last
// byte counts as one.
long CountCsvLineEnds(const char *data, size_t begin, size_t end);

} // namespace zv
