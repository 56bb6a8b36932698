// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The CSV reader of zvquote on any byte stream: it never crashes, never
// stops making progress, reads the same records whatever the size of the
// chunks it reads at a time, and every record it reads, written back with
// RFC 4180 quoting, reads back to the same fields in the same order.
//
// The first byte picks the way: a small chunk size (records then cross chunk
// ends), and a small record limit or the real one; or, with its top three
// bits set, a stream of the rest repeated to one line of up to 64 MB (or
// 256 kB of many lines), read in constant memory (the fuzzer's memory
// ceiling catches a reader whose memory follows the longest record).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/csv_reader.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using Records = std::vector<std::vector<std::string>>;

struct Read {
    Records records;
    std::vector<std::string> errors; // "line: problem", in order
};

std::FILE *OpenBytes(const std::string &bytes)
{
    // fmemopen refuses an empty buffer.
    std::FILE *stream = bytes.empty() ? std::tmpfile() : fmemopen(const_cast<char *>(bytes.data()), bytes.size(), "rb");
    ZV_FUZZ_CHECK(stream != nullptr, "cannot open a memory stream");
    return stream;
}

// Reads every record; malformed ones are skipped as zvquote does.
Read ReadAll(const std::string &bytes, size_t chunkSize, size_t limit)
{
    Read read;
    std::FILE *stream = OpenBytes(bytes);
    zv::CsvReader reader(stream, chunkSize, limit);
    std::vector<std::string> fields;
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
            for (const std::string &field : fields)
                length += field.size();
            ZV_FUZZ_CHECK(length <= limit, "a record of %zu bytes read past the limit of %zu", length, limit);
            read.records.push_back(fields);
        } else if (reader.AtEnd()) {
            break;
        } else {
            ZV_FUZZ_CHECK(!reader.Error().empty(), "a record refused without a reason");
            read.errors.push_back(std::to_string(line) + ": " + reader.Error());
        }
    }
    std::fclose(stream);
    return read;
}

std::string Write(const Records &records, bool bareWhenPlain)
{
    std::string out;
    for (const auto &record : records) {
        for (size_t i = 0; i < record.size(); ++i) {
            if (i != 0)
                out += ',';
            const std::string &field = record[i];
            // A byte-order mark at the very start would be taken for one.
            const bool plain = field.find_first_of(",\"\r\n") == std::string::npos && !field.empty()
                && field.compare(0, 3, "\xEF\xBB\xBF") != 0;
            if (bareWhenPlain && plain) {
                out += field;
                continue;
            }
            out += '"';
            for (char c : field) {
                if (c == '"')
                    out += '"';
                out += c;
            }
            out += '"';
        }
        out += "\r\n";
    }
    return out;
}

// A stream of a pattern repeated up to a length, made as it is read.
struct Repeated {
    std::string_view pattern;
    size_t left;
    size_t at = 0;
};

ssize_t ReadRepeated(void *cookie, char *to, size_t size)
{
    auto &r = *static_cast<Repeated *>(cookie);
    size_t done = 0;
    while (done < size && r.left > 0) {
        const size_t n = std::min<size_t>({size - done, r.pattern.size() - r.at, r.left});
        std::memcpy(to + done, r.pattern.data() + r.at, n);
        done += n;
        r.left -= n;
        r.at = (r.at + n) % r.pattern.size();
    }
    return static_cast<ssize_t>(done);
}

// Reads the pattern repeated to `length` bytes; a digest of what was read.
std::string ReadStream(std::string_view pattern, size_t length, size_t chunkSize)
{
    // The pattern repeated to some 64 kB, so that it is copied out in large pieces.
    std::string block(pattern);
    while (block.size() < (size_t{64} << 10))
        block += block;
    Repeated source{block, length};
    std::FILE *stream = fopencookie(&source, "rb", {ReadRepeated, nullptr, nullptr, nullptr});
    ZV_FUZZ_CHECK(stream != nullptr, "cannot open a generated stream");
    zv::CsvReader reader(stream, chunkSize);
    std::vector<std::string_view> fields;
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
    std::fclose(stream);
    return std::to_string(records) + ":" + std::to_string(hash);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string input(reinterpret_cast<const char *>(data) + 1, size - 1);
    if ((data[0] & 0xE0) == 0xE0) {
        if (input.empty())
            return 0;
        // One line of up to 64 MB, or up to 256 kB of many lines; read a
        // megabyte at a time and some 32 kB at a time.
        const bool lines = input.find_first_of("\r\n") != std::string::npos;
        const size_t most = lines ? size_t{256} << 10 : size_t{64} << 20;
        const size_t length = std::min<size_t>(input.size() << (data[0] & 0x1F), most);
        const std::string whole = ReadStream(input, length, size_t{1} << 20);
        ZV_FUZZ_CHECK(ReadStream(input, length, (size_t{32} << 10) + data[0] % 7) == whole,
                      "the records of a stream depend on the chunk size");
        return 0;
    }
    const size_t chunkSize = 1 + data[0] % 16;
    const size_t limits[] = {zv::CsvRecordLimit, 4, 16, 64};
    const size_t limit = limits[(data[0] >> 4) % 4];
    const Read read = ReadAll(input, chunkSize, limit);
    // Read in one chunk larger than the whole input, the records are the same.
    const Read whole = ReadAll(input, input.size() + 1, limit);
    ZV_FUZZ_CHECK(whole.records == read.records && whole.errors == read.errors, "the records depend on the chunk size");
    // Written back, every record reads back as it was (with room for the quotes).
    for (bool bare : {false, true}) {
        const Read again = ReadAll(Write(read.records, bare), chunkSize, 5 * limit + 8);
        ZV_FUZZ_CHECK(again.records == read.records && again.errors.empty(),
                      "%zu records read, %zu after writing them back (%s quoting)", read.records.size(),
                      again.records.size(), bare ? "minimal" : "full");
    }
    return 0;
}
