#include "calculator/csv_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zv {

CsvReader::CsvReader(std::FILE *input, size_t bufferSize)
    : input_(input)
    , buffer_(bufferSize == 0 ? 1 : bufferSize)
{
}

bool CsvReader::Fill()
{
    if (inputEnded_)
        return false;
    // Keep what is not parsed yet at the front, and grow the buffer only when
    // a single record fills it.
    if (pos_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + pos_, size_ - pos_);
        size_ -= pos_;
        pos_ = 0;
    }
    if (size_ == buffer_.size())
        buffer_.resize(buffer_.size() * 2);
    const size_t got = std::fread(buffer_.data() + size_, 1, buffer_.size() - size_, input_);
    size_ += got;
    if (got == 0) {
        inputEnded_ = true;
        if (std::ferror(input_))
            readError_ = errno != 0 ? errno : EIO;
    }
    return got != 0;
}

CsvReader::Outcome CsvReader::SkipToLineEnd(size_t from, size_t &end, long &lines, const char *why)
{
    const char *data = buffer_.data();
    const void *lineEnd = std::memchr(data + from, '\n', size_ - from);
    if (!lineEnd && !inputEnded_)
        return Outcome::NeedMore;
    error_ = why;
    end = lineEnd ? static_cast<size_t>(static_cast<const char *>(lineEnd) - data) + 1 : size_;
    lines += lineEnd ? 1 : 0;
    return Outcome::Malformed;
}

CsvReader::Outcome CsvReader::Parse(std::vector<std::string_view> &fields, size_t &end, long &lines)
{
    const char *const data = buffer_.data();
    size_t i = pos_;
    size_t count = 0;
    lines = 0;
    auto add = [&](std::string_view field) {
        if (count == fields.size())
            fields.push_back(field);
        else
            fields[count] = field;
        ++count;
    };
    auto finish = [&](size_t at) {
        fields.resize(count);
        end = at;
        return Outcome::Record;
    };

    for (;;) {
        if (i < size_ && data[i] == '"') {
            // A quoted field: up to the closing quote; "" stands for one quote.
            const size_t start = ++i;
            bool doubled = false;
            size_t close;
            for (;;) {
                const void *quote = std::memchr(data + i, '"', size_ - i);
                if (!quote) {
                    if (!inputEnded_)
                        return Outcome::NeedMore;
                    error_ = "a quoted field is not closed";
                    lines += std::count(data + start, data + size_, '\n');
                    end = size_;
                    return Outcome::Malformed;
                }
                const size_t q = static_cast<size_t>(static_cast<const char *>(quote) - data);
                if (q + 1 == size_ && !inputEnded_)
                    return Outcome::NeedMore; // is it "" or the end?
                if (q + 1 < size_ && data[q + 1] == '"') {
                    doubled = true;
                    i = q + 2;
                    continue;
                }
                close = q;
                i = q + 1;
                break;
            }
            lines += std::count(data + start, data + close, '\n');
            if (doubled) {
                if (unescaped_.size() <= count)
                    unescaped_.resize(count + 1);
                std::string &text = unescaped_[count];
                text.clear();
                for (size_t k = start; k < close; ++k) {
                    text += data[k];
                    if (data[k] == '"')
                        ++k; // the second of the pair
                }
                add(text);
            } else {
                add(std::string_view(data + start, close - start));
            }
            // After the closing quote: a comma, a line end or the end of input.
            if (i == size_ && !inputEnded_)
                return Outcome::NeedMore;
            if (i == size_)
                return finish(i);
            if (data[i] == ',') {
                ++i;
                continue;
            }
            if (data[i] == '\n') {
                ++lines;
                return finish(i + 1);
            }
            if (data[i] == '\r') {
                if (i + 1 == size_ && !inputEnded_)
                    return Outcome::NeedMore;
                if (i + 1 < size_ && data[i + 1] == '\n') {
                    ++lines;
                    return finish(i + 2);
                }
            }
            return SkipToLineEnd(i, end, lines, "text after the closing quote of a field");
        }

        // An unquoted field: up to a comma or a line end; a CR alone is text.
        const size_t start = i;
        for (;;) {
            while (i < size_ && data[i] != ',' && data[i] != '\n' && data[i] != '\r' && data[i] != '"')
                ++i;
            if (i == size_) {
                if (!inputEnded_)
                    return Outcome::NeedMore;
                add(std::string_view(data + start, i - start));
                return finish(i);
            }
            if (data[i] == '"')
                return SkipToLineEnd(i, end, lines, "a quote inside an unquoted field");
            if (data[i] == '\r') {
                if (i + 1 == size_ && !inputEnded_)
                    return Outcome::NeedMore;
                if (i + 1 < size_ && data[i + 1] == '\n') {
                    add(std::string_view(data + start, i - start));
                    ++lines;
                    return finish(i + 2);
                }
                ++i;
                continue;
            }
            break;
        }
        add(std::string_view(data + start, i - start));
        if (data[i] == '\n') {
            ++lines;
            return finish(i + 1);
        }
        ++i; // the comma
    }
}

bool CsvReader::Next(std::vector<std::string_view> &fields)
{
    error_.clear();
    if (pos_ == size_ && !Fill()) {
        atEnd_ = true;
        fields.clear();
        return false;
    }
    recordLine_ = line_;
    for (;;) {
        size_t end = 0;
        long lines = 0;
        const Outcome outcome = Parse(fields, end, lines);
        if (outcome == Outcome::NeedMore) {
            Fill();
            continue;
        }
        pos_ = end;
        line_ += lines;
        if (outcome == Outcome::Malformed) {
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
