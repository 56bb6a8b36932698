// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "core/profile_text.h"

#include <algorithm>

#include "core/failure_reason.h"
#include "core/profile_syntax.h"

namespace zv {

using profile::SameName;
using profile::Trim;

namespace {

// Reads and edits profile text held in memory. A read gathers the distinct keys, streams the text
// through a SectionReader piece by piece, and only in Finish gives each value its found text or
// its default, so Feed calls must come before Finish. A save runs the other way: names and values
// are checked first, then turned into edits, then applied to the whole text, and the result is
// measured against the size limit.
constexpr std::string_view Bom = "\xEF\xBB\xBF";

bool HasAny(std::string_view text, std::string_view chars)
{
    return text.find_first_of(chars) != std::string_view::npos;
}

bool CheckNames(std::string_view section, std::string_view key, std::string_view value, std::string *reason)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the NUL in the set; built from a plain literal, the view would stop
    // before it.
    const std::string_view breaks = "\r\n\0"sv;
    if (Trim(section).empty() || Trim(key).empty())
        return Fail(reason, "A section and a key name are needed.");
    if (HasAny(section, breaks) || HasAny(key, breaks) || HasAny(value, breaks))
        return Fail(reason, "A name or value contains a line break.");
    // The reader ends a name at the first "=", skips lines starting with ";" and takes "[" as a
    // header, so such a key could not be found again.
    if (section.find(']') != std::string_view::npos || key.find('=') != std::string_view::npos
        || Trim(key).front() == ';' || Trim(key).front() == '[')
        return Fail(reason, "The name \"" + std::string(key) + "\" cannot be stored.");
    return true;
}

} // namespace

// One byte of `size` is kept for the terminating NUL: 5 allows 4 bytes of text, and 0 is handled
// apart so the subtraction cannot wrap round.
ProfileRead::ProfileRead(std::string_view section, std::vector<ProfileValue> &values, std::size_t size)
    : values_(values)
    , longest_(size == 0 ? 0 : size - 1)
{
    wanted_.reserve(values.size());
    asked_.reserve(values.size());
    for (const ProfileValue &value : values) {
        const std::string_view key = Trim(value.key);
        if (key.empty())
            continue;
        // Keys differing only in case or outer blanks share one wanted entry: "A", " a ", "B" give
        // two wanted keys and asked_ 0, 0, 1.
        const auto same = std::find_if(wanted_.begin(), wanted_.end(),
                                       [&](const SectionReader::Wanted &w) { return SameName(w.key, key); });
        asked_.push_back(same == wanted_.end() ? wanted_.size() : static_cast<std::size_t>(same - wanted_.begin()));
        if (same == wanted_.end())
            wanted_.emplace_back(key);
    }
    // The reader keeps a reference to wanted_, so it is made only once that list is complete.
    section = Trim(section);
    if (!section.empty() && !wanted_.empty())
        reader_.emplace(section, wanted_, longest_);
}

bool ProfileRead::Feed(std::string_view piece)
{
    if (!reader_ || !more_)
        return false;
    // The mark is recognised only when it lies whole in the first piece.
    if (first_ && piece.substr(0, Bom.size()) == Bom)
        piece.remove_prefix(Bom.size());
    first_ = false;
    more_ = reader_->Feed(piece.data(), piece.size());
    return more_;
}

void ProfileRead::Finish(bool fileRead)
{
    fileRead = fileRead && reader_;
    // A last line without a line break is still pending here, unless the reader already stopped.
    if (fileRead && more_)
        reader_->Finish();
    std::size_t next = 0;
    for (ProfileValue &value : values_) {
        std::string_view text = value.defaultText;
        // Blank keys have no place in asked_, so `next` moves only past named ones, in the
        // constructor's order.
        if (!Trim(value.key).empty()) {
            const SectionReader::Wanted &found = wanted_[asked_[next++]];
            if (fileRead && found.found)
                text = found.value;
        }
        // Defaults are cut by the same two rules as values found in the file.
        text = text.substr(0, text.find('\0'));
        text = text.substr(0, longest_);
        value.text.assign(text.data(), text.size());
    }
}

ProfileFileInfo GetProfileStringsOfText(std::string_view section, std::vector<ProfileValue> &values, std::size_t size,
                                        std::string_view text)
{
    ProfileRead read(section, values, size);
    ProfileFileInfo info;
    if (read.Asks()) {
        info.size = text.size();
        if (text.size() > ProfileFileLimit) {
            info.state = ProfileFileState::TooLarge;
        } else {
            // substr shortens the last piece: 150000 bytes are fed as 65536, 65536 and 18928.
            for (std::size_t at = 0; at < text.size() && read.Feed(text.substr(at, ProfileReadChunk));)
                at += ProfileReadChunk;
            info.state = ProfileFileState::Read;
        }
    }
    // Runs in every case, since this is what fills in the defaults.
    read.Finish(info.state == ProfileFileState::Read);
    return info;
}

bool CheckProfileEntries(std::string_view section, const std::vector<ProfileEntry> &entries,
                         std::vector<ProfileEdit> &edits, std::string *reason)
{
    edits.clear();
    edits.reserve(entries.size());
    for (const ProfileEntry &entry : entries) {
        if (!CheckNames(section, entry.key, entry.value, reason))
            return false;
        edits.push_back({Trim(entry.key), entry.value});
    }
    return true;
}

bool EditProfileText(std::string_view text, std::string_view section, const std::vector<ProfileEdit> &edits,
                     std::string &edited, std::string *reason)
{
    edited = EditedProfileText(text, section, edits);
    if (edited.size() > ProfileFileLimit)
        return Fail(reason,
                    "The file would grow beyond " + std::to_string(ProfileFileLimit >> 20)
                        + " MiB, too large for a settings file; it is left as it is.");
    return true;
}

bool SaveProfileText(std::string_view section, const std::vector<ProfileEntry> &entries, std::string_view text,
                     std::string &edited, std::string *reason)
{
    std::vector<ProfileEdit> edits;
    if (!CheckProfileEntries(section, entries, edits, reason))
        return false;
    // With no entries the section name goes unchecked too, as the checks run once per entry.
    if (edits.empty()) {
        edited.assign(text);
        return true;
    }
    return EditProfileText(text, Trim(section), edits, edited, reason);
}

} // namespace zv
