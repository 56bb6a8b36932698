// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "core/profile_edit.h"

#include <algorithm>
#include <cstring>

#include "core/profile_syntax.h"

namespace zv {

using profile::IsBlank;
using profile::SameName;
using profile::Trim;

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

// One line of the file: [begin, end) is its text, next is where the
// following line starts (after the CR LF, LF or CR that ends this one).
struct Line {
    size_t begin = 0;
    size_t end = 0;
    size_t next = 0;
};

// Walks the lines of a text. The next CR and the next LF are each found with
// memchr and remembered, so even a file of one very long line is read in a
// few passes.
class LineReader {
public:
    LineReader(std::string_view text, size_t start)
        : text_(text)
        , pos_(start)
        , nextCr_(Find('\r'))
        , nextLf_(Find('\n'))
    {
    }

    bool Next(Line &line)
    {
        if (pos_ >= text_.size())
            return false;
        if (nextCr_ < pos_)
            nextCr_ = Find('\r');
        if (nextLf_ < pos_)
            nextLf_ = Find('\n');
        const size_t end = std::min(nextCr_, nextLf_);
        line.begin = pos_;
        line.end = end;
        if (end == text_.size())
            line.next = end;
        else if (text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n')
            line.next = end + 2;
        else
            line.next = end + 1;
        pos_ = line.next;
        return true;
    }

private:
    size_t Find(char c) const
    {
        const void *hit = std::memchr(text_.data() + pos_, c, text_.size() - pos_);
        return hit ? static_cast<size_t>(static_cast<const char *>(hit) - text_.data()) : text_.size();
    }

    std::string_view text_;
    size_t pos_;
    size_t nextCr_;
    size_t nextLf_;
};

enum class Kind { Other, Section, Key };

struct Parsed {
    Kind kind = Kind::Other;
    std::string_view name; // section or key name, trimmed
};

Parsed Classify(std::string_view line)
{
    Parsed parsed;
    size_t first = 0;
    while (first < line.size() && IsBlank(line[first]))
        ++first;
    line.remove_prefix(first);
    if (line.empty() || line.front() == ';')
        return parsed;
    if (line.front() == '[') {
        // The name runs to the last "]"; a "[" line without one is read as
        // an ordinary line.
        const void *close = memrchr(line.data(), ']', line.size());
        if (close) {
            const size_t at = static_cast<size_t>(static_cast<const char *>(close) - line.data());
            parsed.kind = Kind::Section;
            parsed.name = Trim(line.substr(1, at - 1));
            return parsed;
        }
    }
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return parsed;
    parsed.kind = Kind::Key;
    parsed.name = Trim(line.substr(0, equals));
    return parsed;
}

size_t ContentStart(std::string_view text)
{
    return text.substr(0, Bom.size()) == Bom ? Bom.size() : 0;
}

// One key of the edit: its value (the last one given) and, once found, the
// line that holds it and the key as the file spells it.
struct KeyPlace {
    std::string_view key;
    std::string_view value;
    bool found = false;
    Line line;
    std::string_view spelled;
};

// The line end of the lines an edit adds: the file's own, the first one in
// it (CR LF, LF or CR alone), so that a file keeps one kind of line end; CR
// LF in a file that has none yet.
std::string_view FileLineEnd(std::string_view text)
{
    if (text.empty())
        return "\r\n";
    // memchr, as the line reader does: a file of one long line costs two
    // quick passes at most.
    const void *cr = std::memchr(text.data(), '\r', text.size());
    const size_t crAt = cr ? static_cast<size_t>(static_cast<const char *>(cr) - text.data()) : text.size();
    if (std::memchr(text.data(), '\n', crAt))
        return "\n";
    if (crAt == text.size())
        return "\r\n";
    return text.substr(crAt + 1, 1) == "\n" ? "\r\n" : "\r";
}

void AppendKeyLine(std::string &out, std::string_view key, std::string_view value, std::string_view lineEnd)
{
    out.append(key).append("=").append(value).append(lineEnd);
}

} // namespace

std::string EditedProfileText(std::string_view text, std::string_view section, const std::vector<ProfileEdit> &edits)
{
    std::vector<KeyPlace> places;
    for (const ProfileEdit &edit : edits) {
        const auto same = std::find_if(places.begin(), places.end(),
                                       [&](const KeyPlace &place) { return SameName(place.key, edit.key); });
        if (same != places.end())
            same->value = edit.value;
        else
            places.push_back(KeyPlace{edit.key, edit.value, false, Line{}, {}});
    }

    // One pass: the first section of the name, in it the first line of each
    // key, and its last key line (or its header), after which new keys go.
    bool sectionFound = false;
    Line anchor;
    LineReader lines(text, ContentStart(text));
    Line line;
    while (lines.Next(line)) {
        const Parsed parsed = Classify(text.substr(line.begin, line.end - line.begin));
        if (!sectionFound) {
            if (parsed.kind == Kind::Section && SameName(parsed.name, section)) {
                sectionFound = true;
                anchor = line;
            }
            continue;
        }
        if (parsed.kind == Kind::Section)
            break; // only the first section of the name counts
        if (parsed.kind != Kind::Key)
            continue;
        anchor = line;
        for (KeyPlace &place : places) {
            if (!place.found && SameName(parsed.name, place.key)) {
                place.found = true;
                place.line = line;
                place.spelled = parsed.name;
                break;
            }
        }
    }

    const std::string_view lineEnd = FileLineEnd(text);
    size_t added = section.size() + 8;
    for (const KeyPlace &place : places)
        added += place.key.size() + place.value.size() + 3;
    std::string edited;
    edited.reserve(text.size() + added);

    if (!sectionFound) {
        edited.append(text);
        if (text.size() > ContentStart(text) && text.back() != '\n' && text.back() != '\r')
            edited.append(lineEnd);
        edited.append("[").append(section).append("]").append(lineEnd);
        for (const KeyPlace &place : places)
            AppendKeyLine(edited, place.key, place.value, lineEnd);
        return edited;
    }

    // Replaced lines in file order; every one of them lies within the section,
    // at or before its last key line.
    std::vector<const KeyPlace *> replaced;
    bool anyNew = false;
    for (const KeyPlace &place : places) {
        if (place.found)
            replaced.push_back(&place);
        else
            anyNew = true;
    }
    std::sort(replaced.begin(), replaced.end(),
              [](const KeyPlace *a, const KeyPlace *b) { return a->line.begin < b->line.begin; });
    size_t pos = 0;
    for (const KeyPlace *place : replaced) {
        edited.append(text.substr(pos, place->line.begin - pos));
        AppendKeyLine(edited, place->spelled, place->value, {}); // the line keeps its own line end
        pos = place->line.end;
    }
    if (anyNew) {
        edited.append(text.substr(pos, anchor.next - pos));
        pos = anchor.next;
        if (anchor.next == anchor.end)
            edited.append(lineEnd); // the section's last line ends the file without a line end
        // A lone CR put before a line that starts with LF would make one CR LF
        // of the two and swallow that line; the new lines end with CR LF then.
        const std::string_view newLineEnd =
            lineEnd == "\r" && text.substr(pos, 1) == "\n" ? std::string_view("\r\n") : lineEnd;
        for (const KeyPlace &place : places) {
            if (!place.found)
                AppendKeyLine(edited, place.key, place.value, newLineEnd);
        }
    }
    edited.append(text.substr(pos));
    return edited;
}

} // namespace zv
