// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The CSV reader of zvquote on any byte stream: it never crashes, never
// stops making progress, reads the same records whatever the size of the
// chunks it reads at a time or whether it reads ahead on a thread of its
// own, and the same records, problems and lines as the record parser alone
// gives record by record on the whole input (so the reader's shortcuts, its
// plain lines and its chunks' edges, change nothing); and every record it reads, written back with RFC 4180 quoting,
// reads back to the same fields in the same order, also with the longest
// record written as the limit.
//
// The first byte picks the way. Its bits 4 and 5 pick the record limit: the
// real one, read in zvquote's chunks; or 4, 16 or 64 bytes, read in chunks of
// 1 to 16 bytes (the low four bits), so that records cross chunk ends
// everywhere (on the first kilobyte of the rest: more would only be more of
// the same). With its top three bits set, the rest repeated makes a stream of
// one line of up to 2 MiB (or up to 72 KiB of many lines), read in zvquote's
// chunks and in some 32 KiB at a time: the memory the reader holds, counted by
// the replaced operator new (allocation_meter.h), stays within its buffers,
// a quarter of the longest line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include "quote/csv_reader.h"
#include "quote/quote_csv.h"
#include "tests/fuzz/allocation_meter.h"
#include "tests/fuzz/fuzz_by_speed.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// The records and problems read, kept flat (a few allocations, not some for
// each field).
struct Read {
    std::string fields;             // every field's bytes, one after another
    std::vector<size_t> fieldEnds;  // where each field ends in fields
    std::vector<size_t> recordEnds; // where each record's fields end in fieldEnds
    std::string errors;             // "line: problem\n" for each record refused, in order

    bool SameRecords(const Read &other) const
    {
        return fields == other.fields && fieldEnds == other.fieldEnds && recordEnds == other.recordEnds;
    }
};

// A stream of a pattern repeated up to a length, made as it is read (the
// pattern once: its bytes as they are, the empty one too). Its buffer is its
// own, so that no memory is taken for it.
class PatternStream {
public:
    PatternStream(std::string_view pattern, size_t length)
        : pattern_(pattern)
        , left_(length)
    {
        file_ = fopencookie(this, "rb", {ReadSome, nullptr, nullptr, nullptr});
        ZV_FUZZ_CHECK(file_ != nullptr, "cannot open a memory stream");
        ZV_FUZZ_CHECK(std::setvbuf(file_, buffer_, _IOFBF, sizeof buffer_) == 0, "cannot buffer a memory stream");
    }
    ~PatternStream() { std::fclose(file_); }
    PatternStream(const PatternStream &) = delete;
    PatternStream &operator=(const PatternStream &) = delete;

    std::FILE *File() const { return file_; }

private:
    static ssize_t ReadSome(void *cookie, char *to, size_t size)
    {
        auto &r = *static_cast<PatternStream *>(cookie);
        size_t done = 0;
        while (done < size && r.left_ > 0) {
            const size_t n = std::min<size_t>({size - done, r.pattern_.size() - r.at_, r.left_});
            std::memcpy(to + done, r.pattern_.data() + r.at_, n);
            done += n;
            r.left_ -= n;
            r.at_ = (r.at_ + n) % r.pattern_.size();
        }
        return static_cast<ssize_t>(done);
    }

    std::string_view pattern_;
    size_t left_;
    size_t at_ = 0;
    char buffer_[BUFSIZ];
    std::FILE *file_ = nullptr;
};

// The bytes as a regular file in memory, which reading ahead reads at its
// places, on two threads.
class MemoryFile {
public:
    explicit MemoryFile(const std::string &bytes)
    {
        const int fd = memfd_create("fuzz_csv", MFD_CLOEXEC);
        ZV_FUZZ_CHECK(fd >= 0, "cannot make a file in memory");
        for (size_t done = 0; done < bytes.size();) {
            const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
            ZV_FUZZ_CHECK(n > 0, "cannot write a file in memory");
            done += static_cast<size_t>(n);
        }
        ZV_FUZZ_CHECK(lseek(fd, 0, SEEK_SET) == 0, "cannot rewind a file in memory");
        file_ = fdopen(fd, "rb");
        ZV_FUZZ_CHECK(file_ != nullptr, "cannot open a file in memory");
    }
    ~MemoryFile() { std::fclose(file_); }
    MemoryFile(const MemoryFile &) = delete;
    MemoryFile &operator=(const MemoryFile &) = delete;

    std::FILE *File() const { return file_; }

private:
    std::FILE *file_ = nullptr;
};

enum class Ahead { No, Stream, File };

// Reads every record; malformed ones are skipped as zvquote does. Read
// ahead, the input is read on a thread of its own, or from a regular file
// at its places on two.
Read ReadAll(const std::string &bytes, size_t chunkSize, size_t limit, Ahead ahead = Ahead::No)
{
    Read read;
    std::optional<PatternStream> stream;
    std::optional<MemoryFile> file;
    std::FILE *in = nullptr;
    if (ahead == Ahead::File) {
        in = file.emplace(bytes).File();
    } else {
        in = stream.emplace(bytes, bytes.size()).File();
    }
    zv::CsvReader reader(in, chunkSize, limit, ahead != Ahead::No);
    std::vector<std::string_view> fields;
    size_t calls = 0;
    long line = 0;
    for (;;) {
        ++calls;
        // Every call that does not end the input consumes at least one byte.
        ZV_FUZZ_CHECK(calls <= bytes.size() + 1, "no progress after %zu calls", calls);
        const bool ok = reader.Next(fields);
        if (ok || !reader.Error().empty()) {
            ZV_FUZZ_CHECK(reader.RecordLine() > line, "a record on line %ld after one on line %ld", reader.RecordLine(),
                          line);
            line = reader.RecordLine();
        }
        if (ok) {
            ZV_FUZZ_CHECK(!fields.empty(), "a record without fields");
            ZV_FUZZ_CHECK(reader.Error().empty(), "a record read with an error");
            size_t length = fields.size() - 1;
            for (const std::string_view field : fields)
                length += field.size();
            ZV_FUZZ_CHECK(length <= limit, "a record of %zu bytes read past the limit of %zu", length, limit);
            for (const std::string_view field : fields) {
                read.fields += field;
                read.fieldEnds.push_back(read.fields.size());
            }
            read.recordEnds.push_back(read.fieldEnds.size());
        } else if (reader.AtEnd()) {
            break;
        } else {
            ZV_FUZZ_CHECK(!reader.Error().empty(), "a record refused without a reason");
            read.errors += std::to_string(line);
            read.errors += ": ";
            read.errors += reader.Error();
            read.errors += '\n';
        }
    }
    return read;
}

// The records of the whole input told by the record parser alone, one after
// another, a malformed one passed over to its line end, as the format has it
// (a byte-order mark at the start skipped).
Read ParseAll(const std::string &bytes, size_t limit)
{
    Read read;
    std::vector<char> data(bytes.begin(), bytes.end());
    std::vector<char> scratch(limit + 2);
    std::vector<std::string_view> fields;
    size_t pos = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    long line = 1;
    while (pos < data.size()) {
        const zv::CsvScan scan =
            zv::ReadCsvRecord(data.data(), pos, data.size(), true, limit, {fields, scratch.data()});
        ZV_FUZZ_CHECK(scan.kind != zv::CsvScan::NeedMore, "the parser asked for more at the end of the input");
        if (scan.kind == zv::CsvScan::Record) {
            for (const std::string_view field : fields) {
                read.fields += field;
                read.fieldEnds.push_back(read.fields.size());
            }
            read.recordEnds.push_back(read.fieldEnds.size());
            line += scan.lines;
            pos = scan.end;
            continue;
        }
        read.errors += std::to_string(line);
        read.errors += ": ";
        read.errors += zv::CsvProblemText(scan.problem, limit);
        read.errors += '\n';
        const zv::CsvLineSkip skip = zv::SkipCsvLine(data.data(), scan.end, data.size(), true);
        ZV_FUZZ_CHECK(skip.found && skip.resume > pos, "a malformed record at %zu is not passed over", pos);
        line += scan.lines + skip.lines;
        pos = skip.resume;
    }
    return read;
}

// Whether text holds any of the bytes (each looked for with memchr, which
// costs far less than a loop of the fuzzer's traced comparisons).
bool HasAny(std::string_view text, std::string_view bytes)
{
    for (const char c : bytes) {
        if (std::memchr(text.data(), c, text.size()))
            return true;
    }
    return false;
}

// The records as CSV, each line ended by CR LF; *longest is the length of the
// longest record, its line end not counted.
std::string Write(const Read &read, bool bareWhenPlain, size_t *longest)
{
    std::string out;
    *longest = 0;
    size_t field = 0;
    for (const size_t recordEnd : read.recordEnds) {
        const size_t start = out.size();
        for (size_t first = field; field < recordEnd; ++field) {
            if (field != first)
                out += ',';
            const size_t begin = field == 0 ? 0 : read.fieldEnds[field - 1];
            const std::string_view text(read.fields.data() + begin, read.fieldEnds[field] - begin);
            // A byte-order mark at the very start would be taken for one.
            const bool plain = !text.empty() && !HasAny(text, ",\"\r\n") && text.substr(0, 3) != "\xEF\xBB\xBF";
            if (bareWhenPlain && plain) {
                out += text;
                continue;
            }
            out += '"';
            for (size_t at = 0;;) {
                const size_t quote = text.find('"', at);
                out += text.substr(at, quote - at);
                if (quote == std::string_view::npos)
                    break;
                out += "\"\"";
                at = quote + 1;
            }
            out += '"';
        }
        *longest = std::max(*longest, out.size() - start);
        out += "\r\n";
    }
    return out;
}

// A stream of one line is up to LongestLine bytes long; one of many lines up
// to ManyLines bytes and MostLineEnds line ends (each record read costs far
// more than its bytes).
constexpr size_t LongestLine = size_t{2} << 20;
constexpr size_t ManyLines = size_t{72} << 10;
constexpr size_t MostLineEnds = 512;

// How much of the input is read with the small limits.
constexpr size_t SmallInput = size_t{1} << 10;

// The most memory a reader may hold whatever the input: its buffer of chunk
// size plus limit, the one it handed over with the last chunk, and the
// scratch of its records (the limit), with room for the allocator's rounding.
constexpr size_t ReaderMemory(size_t chunkSize)
{
    return 2 * (chunkSize + zv::CsvRecordLimit) + zv::CsvRecordLimit + (size_t{16} << 10);
}
// The longest line is several times what the reader may hold, so a reader
// that keeps a whole line fails the check.
static_assert(4 * ReaderMemory(zv::QuoteChunkSize) < LongestLine, "the longest line is too short to tell");

// Reads the pattern repeated to `length` bytes, checking the reader's memory;
// a digest of what was read.
std::string ReadStream(std::string_view pattern, size_t length, size_t chunkSize)
{
    // The pattern repeated to some 64 kB, so that it is copied out in large pieces.
    std::string block(pattern);
    while (block.size() < (size_t{64} << 10))
        block += block;
    PatternStream stream(block, length);
    // Room for as many fields as a record's window of bytes can hold, so that
    // the caller's vector takes no memory while the reader is metered.
    std::vector<std::string_view> fields;
    fields.reserve(zv::CsvRecordLimit + 3);
    const size_t before = zv::fuzz::AllocatedBytes();
    zv::fuzz::ResetPeakAllocation();
    std::string digest;
    {
        zv::CsvReader reader(stream.File(), chunkSize);
        unsigned long long hash = 1469598103934665603ULL;
        auto mix = [&hash](unsigned long long v) { hash = (hash ^ v) * 1099511628211ULL; };
        size_t records = 0, calls = 0;
        for (;; ++calls) {
            ZV_FUZZ_CHECK(calls <= length + 1, "no progress after %zu calls", calls);
            const bool ok = reader.Next(fields);
            if (!ok && reader.AtEnd())
                break;
            ++records;
            mix(static_cast<unsigned long long>(reader.RecordLine()));
            mix(ok ? fields.size() : reader.Error().size() + (1ULL << 40));
            for (const std::string_view field : fields)
                mix(std::hash<std::string_view>()(field));
        }
        digest = std::to_string(records) + ":" + std::to_string(hash);
    }
    const size_t held = zv::fuzz::PeakAllocatedBytes() - before;
    // The meter sees the reader at all: it holds at least one chunk's buffer.
    ZV_FUZZ_CHECK(held >= chunkSize, "the reader held only %zu bytes with chunks of %zu", held, chunkSize);
    ZV_FUZZ_CHECK(held <= ReaderMemory(chunkSize), "the reader held %zu bytes reading %zu in chunks of %zu", held,
                  length, chunkSize);
    return digest;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    zv::fuzz::ScheduleBySpeed(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    if ((data[0] & 0xE0) == 0xE0) {
        const std::string_view input(reinterpret_cast<const char *>(data) + 1, size - 1);
        if (input.empty())
            return 0;
        const auto lineEnds = static_cast<size_t>(std::count(input.begin(), input.end(), '\n')
                                                  + std::count(input.begin(), input.end(), '\r'));
        const size_t most = lineEnds == 0
            ? LongestLine
            : std::min(ManyLines, input.size() * std::max<size_t>(MostLineEnds / lineEnds, 1));
        const size_t length = std::min<size_t>(input.size() << (data[0] & 0x1F), most);
        const std::string whole = ReadStream(input, length, zv::QuoteChunkSize);
        ZV_FUZZ_CHECK(ReadStream(input, length, (size_t{32} << 10) + data[0] % 7) == whole,
                      "the records of a stream depend on the chunk size");
        return 0;
    }
    // Small limits in small chunks, on the first kilobyte (more would only be
    // more of the same records); the real limit in zvquote's chunks
    // (in small ones, every chunk would move the rest of a buffer of the
    // limit), on all of the input.
    const size_t limits[] = {zv::CsvRecordLimit, 4, 16, 64};
    const size_t limit = limits[(data[0] >> 4) % 4];
    const bool real = limit == zv::CsvRecordLimit;
    const size_t chunkSize = real ? zv::QuoteChunkSize : 1 + data[0] % 16;
    const std::string input(reinterpret_cast<const char *>(data) + 1, real ? size - 1 : std::min(size - 1, SmallInput));
    const Read read = ReadAll(input, chunkSize, limit);
    // The reader gives what the record parser alone gives.
    const Read parsed = ParseAll(input, limit);
    ZV_FUZZ_CHECK(parsed.SameRecords(read) && parsed.errors == read.errors,
                  "the reader's %zu records (problems: %s) are not the parser's %zu (problems: %s)",
                  read.recordEnds.size(), read.errors.c_str(), parsed.recordEnds.size(), parsed.errors.c_str());
    // Read ahead on a thread of its own, or from a file at its places on
    // two, the same.
    const Read ahead = ReadAll(input, chunkSize, limit, Ahead::Stream);
    ZV_FUZZ_CHECK(ahead.SameRecords(read) && ahead.errors == read.errors, "the records depend on reading ahead");
    const Read atPlaces = ReadAll(input, chunkSize, limit, Ahead::File);
    ZV_FUZZ_CHECK(atPlaces.SameRecords(read) && atPlaces.errors == read.errors,
                  "the records depend on reading a file ahead at its places");
    // Read in one chunk larger than the whole input, the records are the same
    // (an input shorter than a chunk was read in one already).
    if (chunkSize <= input.size()) {
        const Read whole = ReadAll(input, input.size() + 1, limit);
        ZV_FUZZ_CHECK(whole.SameRecords(read) && whole.errors == read.errors, "the records depend on the chunk size");
    }
    // Written back, every record reads back as it was, with the longest
    // record just within the limit (in the same chunks, or one that holds the
    // whole text when that is smaller).
    for (bool bare : {false, true}) {
        size_t longest = 0;
        const std::string written = Write(read, bare, &longest);
        const Read again = ReadAll(written, std::min(chunkSize, written.size() + 1), std::max<size_t>(longest, 1));
        ZV_FUZZ_CHECK(again.SameRecords(read) && again.errors.empty(),
                      "%zu records read, %zu after writing them back (%s quoting, limit %zu)", read.recordEnds.size(),
                      again.recordEnds.size(), bare ? "minimal" : "full", longest);
    }
    return 0;
}
