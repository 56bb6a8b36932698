#include "calculator/csv_reader.h"

namespace zv {

CsvReader::CsvReader(std::FILE *input, size_t bufferSize)
    : input_(input)
    , buffer_(bufferSize == 0 ? 1 : bufferSize)
{
}

int CsvReader::Peek()
{
    if (pos_ == size_) {
        size_ = std::fread(buffer_.data(), 1, buffer_.size(), input_);
        pos_ = 0;
        if (size_ == 0)
            return EOF;
    }
    return static_cast<unsigned char>(buffer_[pos_]);
}

int CsvReader::Get()
{
    const int c = Peek();
    if (c != EOF) {
        ++pos_;
        if (c == '\n')
            ++line_;
    }
    return c;
}

void CsvReader::SkipRestOfRecord()
{
    for (int c = Get(); c != EOF && c != '\n'; c = Get()) {
    }
}

bool CsvReader::Next(std::vector<std::string> &fields)
{
    error_.clear();
    size_t count = 0;
    auto field = [&]() -> std::string & {
        if (count == fields.size())
            fields.emplace_back();
        std::string &f = fields[count];
        return f;
    };

    if (Peek() == EOF) {
        atEnd_ = true;
        fields.clear();
        return false;
    }
    recordLine_ = line_;
    for (;;) {
        std::string &f = field();
        f.clear();
        ++count;
        int c = Get();
        if (c == '"') {
            // A quoted field: up to the closing quote; "" is one quote.
            for (;;) {
                c = Get();
                if (c == EOF) {
                    error_ = "a quoted field is not closed";
                    fields.resize(count);
                    return false;
                }
                if (c == '"') {
                    if (Peek() == '"') {
                        Get();
                        f += '"';
                        continue;
                    }
                    break;
                }
                f += static_cast<char>(c);
            }
            c = Get();
            if (c == '\r' && Peek() == '\n')
                c = Get();
            if (c != ',' && c != '\n' && c != EOF) {
                error_ = "text after the closing quote of a field";
                if (c != '\n')
                    SkipRestOfRecord();
                fields.resize(count);
                return false;
            }
        } else {
            while (c != ',' && c != '\n' && c != EOF) {
                if (c == '\r' && Peek() == '\n') {
                    c = Get();
                    break;
                }
                if (c == '"') {
                    error_ = "a quote inside an unquoted field";
                    SkipRestOfRecord();
                    fields.resize(count);
                    return false;
                }
                // This character and the run of ordinary ones after it, straight
                // from the buffer (no line end in it, so the line count stands).
                if (c == '\r')
                    f += '\r'; // a CR alone is text
                else
                    --pos_;     // c is still in the buffer, just before pos_
                const char *const run = buffer_.data() + pos_;
                const char *const end = buffer_.data() + size_;
                const char *stop = run;
                while (stop != end && *stop != ',' && *stop != '\n' && *stop != '\r' && *stop != '"')
                    ++stop;
                f.append(run, static_cast<size_t>(stop - run));
                pos_ += static_cast<size_t>(stop - run);
                c = Get();
            }
        }
        if (c != ',')
            break;
    }
    fields.resize(count);
    return true;
}

} // namespace zv
