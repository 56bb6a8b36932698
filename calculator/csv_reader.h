#pragma once
// A streaming reader of comma-separated records (RFC 4180): fields may be
// quoted, a quote inside quotes is doubled, quoted fields may hold commas and
// line breaks; records end with CR LF or LF. The input is read a buffer at a
// time, and a record's fields are handed out as views into that buffer, so a
// file of any length reads in constant memory and without copying.
#include <cstdio>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

class CsvReader {
public:
    // bufferSize is how many bytes are read from the input at a time (the
    // buffer grows only for a record longer than that).
    explicit CsvReader(std::FILE *input, size_t bufferSize = size_t{1} << 20);

    // Reads the next record. Returns false at the end of the input, or on a
    // malformed record, which Error() then describes; reading can go on with
    // the next record. The views stay valid until the next call.
    bool Next(std::vector<std::string_view> &fields);
    // The same, with the fields copied into strings.
    bool Next(std::vector<std::string> &fields);

    const std::string &Error() const { return error_; }
    // The errno of a failed read (the input then counts as ended), or 0.
    int ReadError() const { return readError_; }
    // The line on which the last record began (1 for the first line).
    long RecordLine() const { return recordLine_; }
    bool AtEnd() const { return atEnd_; }

private:
    enum class Outcome { Record, Malformed, NeedMore };

    // Parses the record at pos_ if the buffer holds all of it; on Record or
    // Malformed, end and lines say how far it reached and how many line ends
    // it held.
    Outcome Parse(std::vector<std::string_view> &fields, size_t &end, long &lines);
    // Outcome of a malformed record: it runs to the end of its line.
    Outcome SkipToLineEnd(size_t from, size_t &end, long &lines, const char *why);
    // Keeps the unparsed rest, reads more after it; false when nothing came.
    bool Fill();

    std::FILE *input_;
    std::vector<char> buffer_;
    size_t pos_ = 0;
    size_t size_ = 0;
    bool inputEnded_ = false;
    long line_ = 1;
    long recordLine_ = 0;
    bool atEnd_ = false;
    int readError_ = 0;
    std::string error_;
    // Quoted fields that held a doubled quote (a deque, so that growing it
    // leaves the fields already handed out in place).
    std::deque<std::string> unescaped_;
    std::vector<std::string_view> views_;
};

} // namespace zv
