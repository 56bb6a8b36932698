// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "core/profile_reader.h"

#include <algorithm>
#include <cstring>

#include "core/profile_syntax.h"

namespace zv {

using profile::IsBlank;
using profile::SameName;

SectionReader::SectionReader(std::string_view section, std::vector<Wanted> &keys, std::size_t longestValue)
    : section_(section)
    , keys_(keys)
    , longestValue_(longestValue)
    , unfound_(keys.size())
{
    for (const Wanted &wanted : keys_)
        longestKey_ = std::max(longestKey_, wanted.key.size());
    StartLine();
}

bool SectionReader::Finished() const
{
    return phase_ == Phase::Done || unfound_ == 0;
}

bool SectionReader::Feed(const char *data, std::size_t size)
{
    if (Finished())
        return false;
    // A line that no longer matters is skipped to its end with memchr; the
    // next CR and the next LF are remembered, so a chunk of many short lines
    // is still searched only once for each.
    const char *nextCr = nullptr;
    const char *nextLf = nullptr;
    auto find = [&](const char *from, char c) {
        const void *hit = std::memchr(from, c, static_cast<size_t>(data + size - from));
        return hit ? static_cast<const char *>(hit) : data + size;
    };
    auto lineEnd = [&](size_t from) {
        if (!nextCr || nextCr < data + from)
            nextCr = find(data + from, '\r');
        if (!nextLf || nextLf < data + from)
            nextLf = find(data + from, '\n');
        return static_cast<size_t>(std::min(nextCr, nextLf) - data);
    };
    size_t i = 0;
    while (i < size) {
        if (mode_ == Mode::Skip) {
            i = lineEnd(i);
            if (i == size)
                break;
        } else if (mode_ == Mode::Value && !bracketLine_ && value_.size() > longestValue_) {
            // All of the value that can be kept is kept: of the rest of the
            // line only its length and its last non-blank count.
            const size_t end = lineEnd(i);
            size_t last = end;
            while (last > i && IsBlank(data[last - 1]))
                --last;
            if (last > i) {
                valueTrimmed_ = valueLength_ + (last - i);
                valueLast_ = data[last - 1];
            }
            valueLength_ += end - i;
            i = end;
            if (i == size)
                break;
        }
        const char c = data[i++];
        if (c == '\r' || c == '\n') {
            // CR LF ends a line and then an empty one, which reads as nothing.
            EndLine();
            if (Finished())
                return false;
            continue;
        }
        switch (mode_) {
        case Mode::Leading:
            if (IsBlank(c))
                break;
            if (c == ';') {
                mode_ = Mode::Skip;
            } else if (c == '[') {
                bracketLine_ = true;
                if (phase_ == Phase::Seeking) {
                    mode_ = Mode::Header;
                } else {
                    // Without a "]" later on, the line is a key whose name
                    // starts with "[".
                    mode_ = Mode::Name;
                    NameByte(c);
                }
            } else if (phase_ == Phase::Seeking) {
                mode_ = Mode::Skip; // keys outside the section do not count
            } else {
                mode_ = Mode::Name;
                NameByte(c);
            }
            break;
        case Mode::Name:
            if (bracketLine_ && c == ']')
                phase_ = Phase::Done; // the next section's header: ours has ended
            else if (c == '=')
                NameEnds();
            else
                NameByte(c);
            break;
        case Mode::Value:
            if (bracketLine_ && c == ']')
                phase_ = Phase::Done;
            else
                ValueByte(c);
            break;
        case Mode::WatchBracket:
            if (c == ']')
                phase_ = Phase::Done;
            break;
        case Mode::Header: HeaderByte(c); break;
        case Mode::Skip: break;
        }
        if (phase_ == Phase::Done)
            return false;
    }
    return !Finished();
}

void SectionReader::Finish()
{
    if (!Finished())
        EndLine();
}

void SectionReader::StartLine()
{
    mode_ = Mode::Leading;
    bracketLine_ = false;
    name_.clear();
    nameBlanks_.clear();
    nameTooLong_ = false;
    target_ = nullptr;
    value_.clear();
    valueLength_ = 0;
    valueTrimmed_ = 0;
    valueFirst_ = 0;
    valueLast_ = 0;
    headerLeading_ = true;
    header_.clear();
    headerLength_ = 0;
    headerTrimmed_ = 0;
    headerNameEnd_ = 0;
    headerBracket_ = false;
}

void SectionReader::EndLine()
{
    if (mode_ == Mode::Header)
        HeaderEnds();
    else if (mode_ == Mode::Value)
        CommitValue();
    StartLine();
}

void SectionReader::NameByte(char c)
{
    if (nameTooLong_)
        return;
    if (IsBlank(c)) {
        // Held back: blanks before "=" are no part of the name.
        if (nameBlanks_.size() <= longestKey_)
            nameBlanks_ += c;
        return;
    }
    if (name_.size() + nameBlanks_.size() + 1 > longestKey_) {
        // Longer than any key asked for: only a "]" of a "[" line still counts.
        nameTooLong_ = true;
        mode_ = bracketLine_ ? Mode::WatchBracket : Mode::Skip;
        return;
    }
    name_ += nameBlanks_;
    nameBlanks_.clear();
    name_ += c;
}

void SectionReader::NameEnds()
{
    if (!nameTooLong_) {
        for (Wanted &wanted : keys_) {
            if (!wanted.found && SameName(name_, wanted.key)) {
                target_ = &wanted;
                mode_ = Mode::Value;
                return;
            }
        }
    }
    // Not a key asked for (or one found before): only a "]" still counts.
    mode_ = bracketLine_ ? Mode::WatchBracket : Mode::Skip;
}

void SectionReader::ValueByte(char c)
{
    if (valueLength_ == 0 && IsBlank(c))
        return; // blanks before the value
    if (valueLength_ == 0)
        valueFirst_ = c;
    // One byte more than the longest value, for an opening quote.
    if (value_.size() <= longestValue_)
        value_ += c;
    ++valueLength_;
    if (!IsBlank(c)) {
        valueTrimmed_ = valueLength_;
        valueLast_ = c;
    }
}

void SectionReader::CommitValue()
{
    size_t begin = 0;
    size_t end = valueTrimmed_;
    if (valueTrimmed_ >= 2 && (valueFirst_ == '"' || valueFirst_ == '\'') && valueLast_ == valueFirst_) {
        begin = 1;
        end = valueTrimmed_ - 1;
    }
    end = std::min(end, value_.size());
    std::string_view value(value_);
    value = value.substr(begin, end > begin ? end - begin : 0);
    value = value.substr(0, value.find('\0'));
    value = value.substr(0, longestValue_);
    target_->value.assign(value.data(), value.size());
    target_->found = true;
    --unfound_;
}

void SectionReader::HeaderByte(char c)
{
    if (headerLeading_) {
        if (IsBlank(c))
            return;
        headerLeading_ = false;
    }
    if (c == ']') {
        // The name runs to the last "]", without the blanks before it.
        headerBracket_ = true;
        headerNameEnd_ = headerTrimmed_;
    }
    if (header_.size() <= section_.size())
        header_ += c;
    ++headerLength_;
    if (!IsBlank(c))
        headerTrimmed_ = headerLength_;
}

void SectionReader::HeaderEnds()
{
    if (headerBracket_ && headerNameEnd_ == section_.size()
        && SameName(std::string_view(header_).substr(0, headerNameEnd_), section_))
        phase_ = Phase::Inside;
}

} // namespace zv
