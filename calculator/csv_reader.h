#pragma once
// A streaming reader of comma-separated records (RFC 4180): fields may be
// quoted, a quote inside quotes is doubled, quoted fields may hold commas and
// line breaks; records end with CR LF or LF. Only one buffer of the input is
// held at a time, so a file of any length reads in constant memory.
#include <cstdio>
#include <string>
#include <vector>

namespace zv {

class CsvReader {
public:
    explicit CsvReader(std::FILE *input);

    // Reads the next record into fields (reusing their storage). Returns
    // false at the end of the input, or on a malformed record, which
    // Error() then describes; reading can go on with the next record.
    bool Next(std::vector<std::string> &fields);

    const std::string &Error() const { return error_; }
    // The line on which the last record began (1 for the first line).
    long RecordLine() const { return recordLine_; }
    bool AtEnd() const { return atEnd_; }

private:
    int Get();
    int Peek();
    void SkipRestOfRecord();

    std::FILE *input_;
    std::vector<char> buffer_;
    size_t pos_ = 0;
    size_t size_ = 0;
    long line_ = 1;
    long recordLine_ = 0;
    bool atEnd_ = false;
    std::string error_;
};

} // namespace zv
