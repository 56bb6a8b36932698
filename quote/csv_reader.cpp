// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "quote/csv_reader.h"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zv {

namespace {

// Splits text[begin, end) at every comma into fields; up to 16 bytes after
// end may be read.
void SplitAtCommas(const char *begin, const char *end, std::vector<std::string_view> &fields)
{
    size_t count = 0;
    const char *field = begin;
    auto put = [&](const char *fieldEnd) {
        const std::string_view text(field, static_cast<size_t>(fieldEnd - field));
        if (count < fields.size())
            fields[count] = text;
        else
            fields.push_back(text);
        ++count;
        field = fieldEnd + 1;
    };
#if defined(__SSE2__)
    // Sixteen bytes at a time: a bit for each comma among them.
    const __m128i comma = _mm_set1_epi8(',');
    for (const char *block = begin; block < end; block += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block));
        auto commas = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, comma)));
        if (const auto left = static_cast<size_t>(end - block); left < 16)
            commas &= (1u << left) - 1;
        for (; commas != 0; commas &= commas - 1)
            put(block + __builtin_ctz(commas));
    }
#else
    for (const void *at; (at = std::memchr(field, ',', static_cast<size_t>(end - field)));)
        put(static_cast<const char *>(at));
#endif
    put(end);
    fields.resize(count);
}

// True when every CR in data[begin, end) has an LF after it.
bool CarriageReturnsEndLines(const char *data, size_t begin, size_t end)
{
    for (size_t at = begin; at < end;) {
        const void *cr = std::memchr(data + at, '\r', end - at);
        if (!cr)
            return true;
        at = static_cast<size_t>(static_cast<const char *>(cr) - data) + 1;
        if (at == end || data[at] != '\n')
            return false;
    }
    return true;
}

} // namespace

CsvChunkRecords::CsvChunkRecords(size_t limit)
    : limit_(limit)
    , scratch_(limit + 2 + CsvChunkPadding)
{
}

void CsvChunkRecords::Start(const CsvChunk &chunk, size_t from)
{
    data_ = chunk.bytes.data();
    pos_ = from;
    end_ = chunk.skipped == CsvProblem::None ? chunk.end : from;
    skipped_ = chunk.skipped;
    skippedLines_ = chunk.skippedLines;
    plain_ = skipped_ == CsvProblem::None && !std::memchr(data_ + pos_, '"', end_ - pos_)
        && CarriageReturnsEndLines(data_, pos_, end_);
    problem_ = CsvProblem::None;
    recordLines_ = 0;
    lines_ = 0;
}

CsvChunkRecords::Outcome CsvChunkRecords::NextPlain(std::vector<std::string_view> &fields)
{
    const char *const data = data_;
    const char *const begin = data + pos_;
    const void *lf = std::memchr(begin, '\n', end_ - pos_);
    const char *const lineEnd = lf ? static_cast<const char *>(lf) : data + end_;
    const char *contentEnd = lineEnd;
    if (contentEnd > begin && contentEnd[-1] == '\r')
        --contentEnd;
    pos_ = static_cast<size_t>(lineEnd - data) + (lf ? 1 : 0);
    if (static_cast<size_t>(contentEnd - begin) > limit_) {
        problem_ = CsvProblem::RecordTooLong;
        lines_ += lf ? 1 : 0;
        return Malformed;
    }
    SplitAtCommas(begin, contentEnd, fields);
    lines_ += lf ? 1 : 0;
    return Record;
}

CsvChunkRecords::Outcome CsvChunkRecords::Next(std::vector<std::string_view> &fields)
{
    recordLines_ = lines_;
    problem_ = CsvProblem::None;
    if (skipped_ != CsvProblem::None) {
        problem_ = skipped_;
        lines_ += skippedLines_;
        skipped_ = CsvProblem::None;
        return Malformed;
    }
    if (pos_ == end_)
        return End;
    if (plain_)
        return NextPlain(fields);
    const CsvScan scan = ReadCsvRecord(data_, pos_, end_, true, limit_, {fields, scratch_.data()});
    lines_ += scan.lines;
    if (scan.kind == CsvScan::Record) {
        pos_ = scan.end;
        return Record;
    }
    // The chunk ends after a whole record, so the line end is always there.
    const CsvLineSkip skip = SkipCsvLine(data_, scan.end, end_, true);
    lines_ += skip.lines;
    pos_ = skip.resume;
    problem_ = scan.problem;
    return Malformed;
}

CsvReader::CsvReader(std::FILE *input, size_t chunkSize, size_t limit)
    : chunker_(input, chunkSize, limit)
    , records_(limit)
{
}

bool CsvReader::Next(std::vector<std::string_view> &fields)
{
    error_.clear();
    for (;;) {
        const CsvChunkRecords::Outcome outcome = started_ ? records_.Next(fields) : CsvChunkRecords::End;
        if (outcome == CsvChunkRecords::End) {
            if (started_)
                chunkLine_ += records_.Lines();
            started_ = false;
            if (!chunker_.Next(chunk_)) {
                atEnd_ = true;
                fields.clear();
                return false;
            }
            records_.Start(chunk_, chunk_.begin);
            started_ = true;
            continue;
        }
        recordLine_ = chunkLine_ + records_.RecordLines();
        if (outcome == CsvChunkRecords::Malformed) {
            error_ = CsvProblemText(records_.Problem(), records_.Limit());
            fields.clear();
            return false;
        }
        return true;
    }
}

bool CsvReader::Next(std::vector<std::string> &fields)
{
    const bool ok = Next(views_);
    fields.resize(views_.size());
    for (size_t k = 0; k < views_.size(); ++k)
        fields[k].assign(views_[k]);
    return ok;
}

} // namespace zv
