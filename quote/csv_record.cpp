// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "quote/csv_record.h"

#include <array>
#include <cstring>

namespace zv {

namespace {

// The bytes that end an unquoted field.
constexpr std::array<bool, 256> FieldEnds = [] {
    std::array<bool, 256> ends{};
    for (const unsigned char c : {',', '"', '\r', '\n'})
        ends[c] = true;
    return ends;
}();

// The first CR or LF in data[begin, end), or end.
size_t FirstLineEnd(const char *data, size_t begin, size_t end)
{
    if (begin >= end)
        return end;
    const void *lf = std::memchr(data + begin, '\n', end - begin);
    const size_t stop = lf ? static_cast<size_t>(static_cast<const char *>(lf) - data) : end;
    const void *cr = stop > begin ? std::memchr(data + begin, '\r', stop - begin) : nullptr;
    return cr ? static_cast<size_t>(static_cast<const char *>(cr) - data) : stop;
}

// Copies a quoted field's text with each doubled quote made one; returns its length.
size_t Unescape(const char *from, size_t length, char *to)
{
    char *out = to;
    for (size_t k = 0; k < length; ++k) {
        *out++ = from[k];
        if (from[k] == '"')
            ++k; // the second of the pair
    }
    return static_cast<size_t>(out - to);
}

// The record parser, with or without storing fields. Only data[start, stop)
// is looked at, stop being limit + 2 bytes on (a full window: a record that
// reaches it is too long whatever follows) or the end of the bytes given.
template <bool Keep>
CsvScan Scan(const char *data, size_t start, size_t size, bool ended, size_t limit, CsvFields *out)
{
    const size_t window = limit + 2;
    const bool full = size - start >= window;
    const size_t stop = full ? start + window : size;
    long lines = 0;
    size_t count = 0;
    char *scratch = Keep ? out->scratch : nullptr;

    auto add = [&](const char *text, size_t length) {
        if constexpr (Keep) {
            std::vector<std::string_view> &fields = out->fields;
            if (count == fields.size())
                fields.emplace_back(text, length);
            else
                fields[count] = std::string_view(text, length);
            ++count;
        }
    };
    auto malformed = [&](CsvProblem problem, size_t from) { return CsvScan{CsvScan::Malformed, problem, from, lines}; };
    // The record's text ends at contentEnd, the next record begins at next.
    auto record = [&](size_t contentEnd, size_t next) {
        if (contentEnd - start > limit)
            return malformed(CsvProblem::RecordTooLong, contentEnd);
        if constexpr (Keep)
            out->fields.resize(count);
        return CsvScan{CsvScan::Record, CsvProblem::None, next, lines + (next > contentEnd ? 1 : 0)};
    };
    // A CR at i ends the record, alone or with an LF after it.
    auto carriageReturn = [&](size_t i) {
        if (i + 1 == stop) {
            if (full)
                return malformed(CsvProblem::RecordTooLong, i);
            if (!ended)
                return CsvScan{};
            return record(i, i + 1);
        }
        return record(i, data[i + 1] == '\n' ? i + 2 : i + 1);
    };

    size_t i = start;
    for (;;) {
        if (i < stop && data[i] == '"') {
            // A quoted field: up to the closing quote; "" stands for one quote.
            const size_t text = i + 1;
            bool doubled = false;
            size_t close = 0;
            for (i = text;;) {
                const void *quote = i < stop ? std::memchr(data + i, '"', stop - i) : nullptr;
                const size_t q = quote ? static_cast<size_t>(static_cast<const char *>(quote) - data) : stop;
                if (q + 1 >= stop && !(q + 1 == stop && !full && ended)) {
                    // No closing quote before the window's end (a quote as
                    // the last byte of a full window is not told apart from
                    // the first of a pair).
                    if (!full && !ended)
                        return CsvScan{};
                    // Reading resumes at the line end after the opening
                    // quote; a field without one is a record too long.
                    const bool lineEnd = FirstLineEnd(data, text, stop) < stop;
                    return malformed(lineEnd || !full ? CsvProblem::QuoteNotClosed : CsvProblem::RecordTooLong, text);
                }
                if (q + 1 < stop && data[q + 1] == '"') {
                    doubled = true;
                    i = q + 2;
                    continue;
                }
                close = q;
                i = q + 1;
                break;
            }
            lines += CountCsvLineEnds(data, text, close);
            if constexpr (Keep) {
                if (doubled) {
                    const size_t length = Unescape(data + text, close - text, scratch);
                    add(scratch, length);
                    scratch += length;
                } else {
                    add(data + text, close - text);
                }
            }
            // After the closing quote: a comma, a line end or the end of input.
            if (i == stop) {
                if (!ended)
                    return CsvScan{};
                return record(i, i);
            }
            const char c = data[i];
            if (c == ',') {
                ++i;
                continue;
            }
            if (c == '\n')
                return record(i, i + 1);
            if (c == '\r')
                return carriageReturn(i);
            return malformed(CsvProblem::TextAfterClosingQuote, i);
        }

        // An unquoted field: up to a comma or a line end.
        const size_t field = i;
        while (i < stop && !FieldEnds[static_cast<unsigned char>(data[i])])
            ++i;
        if (i == stop) {
            if (full)
                return malformed(CsvProblem::RecordTooLong, i);
            if (!ended)
                return CsvScan{};
            add(data + field, i - field);
            return record(i, i);
        }
        const char c = data[i];
        if (c == '"')
            return malformed(CsvProblem::QuoteInUnquotedField, i);
        add(data + field, i - field);
        if (c == ',') {
            ++i;
            continue;
        }
        if (c == '\n')
            return record(i, i + 1);
        return carriageReturn(i);
    }
}

} // namespace

std::string CsvProblemText(CsvProblem problem, size_t limit)
{
    switch (problem) {
    case CsvProblem::None: break;
    case CsvProblem::QuoteInUnquotedField: return "a quote inside an unquoted field";
    case CsvProblem::TextAfterClosingQuote: return "text after the closing quote of a field";
    case CsvProblem::QuoteNotClosed: return "a quoted field is not closed";
    case CsvProblem::RecordTooLong: return "the record is longer than " + std::to_string(limit) + " bytes";
    }
    return {};
}

CsvScan ScanCsvRecord(const char *data, size_t start, size_t size, bool ended, size_t limit)
{
    return Scan<false>(data, start, size, ended, limit, nullptr);
}

CsvScan ReadCsvRecord(const char *data, size_t start, size_t size, bool ended, size_t limit, CsvFields fields)
{
    return Scan<true>(data, start, size, ended, limit, &fields);
}

CsvLineSkip SkipCsvLine(const char *data, size_t from, size_t size, bool ended)
{
    const size_t at = FirstLineEnd(data, from, size);
    if (at == size)
        return ended ? CsvLineSkip{true, size, 0} : CsvLineSkip{};
    if (data[at] == '\n')
        return {true, at + 1, 1};
    if (at + 1 < size)
        return {true, data[at + 1] == '\n' ? at + 2 : at + 1, 1};
    return ended ? CsvLineSkip{true, at + 1, 1} : CsvLineSkip{};
}

long CountCsvLineEnds(const char *data, size_t begin, size_t end)
{
    long lines = 0;
    for (size_t k = begin; k < end; ++k) {
        if (data[k] == '\n')
            ++lines;
        else if (data[k] == '\r' && (k + 1 == end || data[k + 1] != '\n'))
            ++lines;
    }
    return lines;
}

} // namespace zv
