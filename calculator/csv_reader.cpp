/*
 * Splits comma-separated input into records, one chunk at a time, and goes on after malformed
 * ones. CsvReader takes chunks from its chunker and starts CsvChunkRecords on each, then asks it
 * for records until it answers End. A chunk with no quotes and no stray carriage returns is split
 * by plain byte searches; others go through ReadCsvRecord. Line ends counted within a chunk are
 * added to a running total when the chunk is used up, which turns a record's place in its chunk
 * into a line of the input.
 */
#include "calculator/csv_reader.h"

#include <cstring>

namespace zv {

namespace {

// True when every CR in data[begin, end) has an LF after it.
bool CarriageReturnsEndLines(const char *data, size_t begin, size_t end)
{
    for (size_t at = begin; at < end;) {
        const void *cr = std::memchr(data + at, '\r', end - at);
        if (!cr)
            return true;
        at = static_cast<size_t>(static_cast<const char *>(cr) - data) + 1;
        // A CR as the last byte of the range counts as stray, since no LF follows it there.
        if (at == end || data[at] != '\n')
            return false;
    }
    return true;
}

} // namespace

CsvChunkRecords::CsvChunkRecords(size_t limit)
    : limit_(limit)
    , scratch_(limit + 2)
{
}

void CsvChunkRecords::Start(const CsvChunk &chunk, size_t from)
{
    data_ = chunk.bytes.data();
    pos_ = from;
    // A skipped chunk gets an empty range, so after its one Malformed outcome the next call
    // answers End.
    end_ = chunk.skipped == CsvProblem::None ? chunk.end : from;
    skipped_ = chunk.skipped;
    skippedLines_ = chunk.skippedLines;
    // Without quotes every comma and LF is a separator, so searching for those bytes is enough.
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
    // The last record may lack its LF; it then runs to the end of the chunk and adds no line.
    const char *const lineEnd = lf ? static_cast<const char *>(lf) : data + end_;
    const char *contentEnd = lineEnd;
    if (contentEnd > begin && contentEnd[-1] == '\r')
        --contentEnd;
    // Moved on before the length check, so a record that is too long is already passed when
    // Malformed is returned.
    pos_ = static_cast<size_t>(lineEnd - data) + (lf ? 1 : 0);
    if (static_cast<size_t>(contentEnd - begin) > limit_) {
        problem_ = CsvProblem::RecordTooLong;
        lines_ += lf ? 1 : 0;
        return Malformed;
    }
    size_t count = 0;
    // Runs once more after a final comma: "a," gives "a" and an empty field, and an empty line
    // gives one empty field.
    for (const char *field = begin;;) {
        const void *comma = std::memchr(field, ',', static_cast<size_t>(contentEnd - field));
        const char *const fieldEnd = comma ? static_cast<const char *>(comma) : contentEnd;
        const std::string_view text(field, static_cast<size_t>(fieldEnd - field));
        if (count == fields.size())
            fields.push_back(text);
        else
            fields[count] = text;
        ++count;
        if (!comma)
            break;
        field = fieldEnd + 1;
    }
    // Drops fields left over from a longer record before this one.
    fields.resize(count);
    lines_ += lf ? 1 : 0;
    return Record;
}

CsvChunkRecords::Outcome CsvChunkRecords::Next(std::vector<std::string_view> &fields)
{
    // Taken before lines_ moves, so it holds the line ends ahead of this record.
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
    // After a failed read views_ is empty, so the strings are cleared too.
    fields.resize(views_.size());
    for (size_t k = 0; k < views_.size(); ++k)
        fields[k].assign(views_[k]);
    return ok;
}

} // namespace zv
