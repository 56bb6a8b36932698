// The CSV reader of zvquote on any byte stream: it never crashes, never
// stops making progress, and every record it reads, written back with RFC
// 4180 quoting, reads back to the same fields in the same order. The first
// byte picks a small read buffer, so records cross buffer boundaries.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "calculator/csv_reader.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using Records = std::vector<std::vector<std::string>>;

// Reads every well-formed record; malformed ones are skipped as zvquote does.
Records ReadAll(const std::string &bytes, size_t bufferSize)
{
    Records records;
    std::FILE *stream = bytes.empty() ? std::tmpfile()
                                      : fmemopen(const_cast<char *>(bytes.data()), bytes.size(), "rb");
    ZV_FUZZ_CHECK(stream != nullptr, "cannot open a memory stream");
    zv::CsvReader reader(stream, bufferSize);
    std::vector<std::string> fields;
    size_t calls = 0;
    for (;;) {
        ++calls;
        // Every call that does not end the input consumes at least one byte.
        ZV_FUZZ_CHECK(calls <= bytes.size() + 1, "no progress after %zu calls", calls);
        if (reader.Next(fields)) {
            ZV_FUZZ_CHECK(!fields.empty(), "a record without fields");
            ZV_FUZZ_CHECK(reader.Error().empty(), "a record read with an error");
            records.push_back(fields);
        } else if (reader.AtEnd()) {
            break;
        } else {
            ZV_FUZZ_CHECK(!reader.Error().empty(), "a record refused without a reason");
        }
    }
    std::fclose(stream);
    return records;
}

std::string Write(const Records &records, bool bareWhenPlain)
{
    std::string out;
    for (const auto &record : records) {
        for (size_t i = 0; i < record.size(); ++i) {
            if (i != 0)
                out += ',';
            const std::string &field = record[i];
            const bool plain = field.find_first_of(",\"\r\n") == std::string::npos && !field.empty();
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t bufferSize = 1 + data[0] % 16;
    const std::string input(reinterpret_cast<const char *>(data) + 1, size - 1);
    const Records records = ReadAll(input, bufferSize);
    // Read with a buffer larger than the whole input, the records are the same.
    ZV_FUZZ_CHECK(ReadAll(input, input.size() + 1) == records, "the records depend on the buffer size");
    for (bool bare : {false, true}) {
        const Records again = ReadAll(Write(records, bare), bufferSize);
        ZV_FUZZ_CHECK(again == records, "%zu records read, %zu after writing them back (%s quoting)",
                      records.size(), again.size(), bare ? "minimal" : "full");
    }
    return 0;
}
