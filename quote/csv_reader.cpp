// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "quote/csv_reader.h"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zv {

namespace {

// Reads the line at begin as a record when it is a plain one: it holds no
// quote and no CR but one just before its LF, it ends with an LF before end
// or runs to end, and it is at most limit bytes long (its line end not
// counted). Such a line is one record, each comma ending a field, as
// ReadCsvRecord would read it. Returns the start of the next line, or null
// (with fields meaningless) when the line is not plain; lineEnd says whether
// it ended with one. Up to 16 bytes after end may be read.
const char *ReadPlainLine(const char *begin, const char *end, size_t limit, std::vector<std::string_view> &fields,
                          bool &lineEnd)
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
    // A CR or a quote at `at` leaves the line plain only if it is a CR with
    // the line's LF after it (every CR and quote looked at lies before the
    // line's first LF).
    auto lineEndingCr = [end](const char *at) { return *at == '\r' && at + 1 < end && at[1] == '\n'; };
    // Only the bytes a record of the limit can span are looked at (so that
    // no more fields are stored than the record parser would store).
    const char *const stop = static_cast<size_t>(end - begin) > limit + 2 ? begin + limit + 2 : end;
    const char *lf = nullptr;
#if defined(__SSE2__)
    // Sixteen bytes at a time: a bit for each comma, LF, and quote or CR.
    const __m128i comma = _mm_set1_epi8(','), newline = _mm_set1_epi8('\n');
    const __m128i quote = _mm_set1_epi8('"'), cr = _mm_set1_epi8('\r');
    for (const char *block = begin; block < stop; block += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block));
        unsigned inside = 0xFFFF;
        if (const auto left = static_cast<size_t>(stop - block); left < 16)
            inside = (1u << left) - 1;
        const auto lfs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, newline))) & inside;
        const unsigned before = lfs != 0 ? (lfs & (0 - lfs)) - 1 : inside;
        auto odd = static_cast<unsigned>(
                       _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, cr))))
            & before;
        for (; odd != 0; odd &= odd - 1) {
            if (!lineEndingCr(block + __builtin_ctz(odd)))
                return nullptr;
        }
        auto commas = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, comma))) & before;
        for (; commas != 0; commas &= commas - 1)
            put(block + __builtin_ctz(commas));
        if (lfs != 0) {
            lf = block + __builtin_ctz(lfs);
            break;
        }
    }
#else
    lf = static_cast<const char *>(std::memchr(begin, '\n', static_cast<size_t>(stop - begin)));
    const char *const text = lf ? lf : stop;
    for (const char *at = begin; at < text; ++at) {
        if ((*at == '"' || *at == '\r') && !lineEndingCr(at))
            return nullptr;
    }
    for (const void *at; (at = std::memchr(field, ',', static_cast<size_t>(text - field)));)
        put(static_cast<const char *>(at));
#endif
    // No line end within the bytes a record may span: a record too long.
    if (!lf && stop != end)
        return nullptr;
    const char *contentEnd = lf ? lf : end;
    if (lf && lf > begin && lf[-1] == '\r')
        --contentEnd;
    // A CR as the chunk's last byte ends the line alone (and had no LF to
    // be told by above).
    else if (!lf && end > begin && end[-1] == '\r')
        return nullptr;
    if (static_cast<size_t>(contentEnd - begin) > limit)
        return nullptr;
    put(contentEnd);
    fields.resize(count);
    lineEnd = lf != nullptr;
    return lf ? lf + 1 : end;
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
    problem_ = CsvProblem::None;
    recordLines_ = 0;
    lines_ = 0;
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
    // Most lines are plain records; the others are read as the format has it.
    bool lineEnd = false;
    if (const char *next = ReadPlainLine(data_ + pos_, data_ + end_, limit_, fields, lineEnd)) {
        pos_ = static_cast<size_t>(next - data_);
        lines_ += lineEnd ? 1 : 0;
        return Record;
    }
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

CsvReader::CsvReader(std::FILE *input, size_t chunkSize, size_t limit, bool readAhead)
    : chunker_(input, chunkSize, limit)
    , records_(limit)
{
    if (readAhead)
        chunker_.ReadAhead(2, 2);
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
