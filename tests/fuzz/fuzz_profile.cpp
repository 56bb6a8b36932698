// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The profile-file functions on any file and any section, key and value,
// checked for every input on the file's bytes in memory (core/profile_text.h,
// on which the file functions are built): a write that succeeds reads back as
// what was written (blanks around it and one pair of quotes dropped, as every
// read does), every other key reads as before, and the text changed in one
// place only: one old line replaced or new lines put in at one point. A write
// that fails says why. Several keys saved at once give the text that saving
// them one by one gives (or, when one of them is refused, are refused with a
// reason), and several keys read in one pass read as each read alone.
// Nothing crashes.
//
// One input in FileShare (by a hash of its bytes) also goes through a real
// file: the real reads, in one pass and of one key into a buffer (the rest of
// the buffer left as it was), read what the text in memory reads; after a
// real save the file's bytes are the text edited in memory, and after a
// refused one its old bytes, with the same reason.
//
// Input: three bytes giving the lengths of the section, key and value, those
// texts, then the file's bytes. A third byte of 0xFF also fills the file up
// with a comment line to one byte short of the size limit, to the limit or
// one byte past it (the second byte, modulo 3), and only the size rules are
// checked, on a real file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "core/profile_file.h"
#include "core/profile_text.h"
#include "tests/fuzz/fuzz_by_speed.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// One input in this many goes through a real file.
constexpr std::uint64_t FileShare = 32;

// What a read gives for a key that is not there.
constexpr std::string_view Missing = "\x01missing";
// The buffer a read is given.
constexpr size_t ReadSize = 8192;

// A scratch directory for the whole run, on a memory file system where
// there is one (every write is flushed to disk), and a file in it.
std::string MakeScratchFile()
{
    std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string dir = base + "/zvfuzz-profile-XXXXXX";
    ZV_FUZZ_CHECK(mkdtemp(dir.data()) != nullptr, "no scratch directory");
    return dir + "/ZV.INI";
}

void RemoveScratchFile(const std::string &file)
{
    unlink(file.c_str());
    rmdir(file.substr(0, file.rfind('/')).c_str());
}

const std::string &ScratchFile()
{
    static const std::string file = MakeScratchFile();
    static const bool registered = [] {
        std::atexit([] { RemoveScratchFile(file); });
        return true;
    }();
    (void)registered;
    return file;
}

void WriteFile(const std::string &path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

std::uint64_t Hash(const uint8_t *data, size_t size)
{
    std::uint64_t hash = 1469598103934665603ULL;
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 1099511628211ULL;
    return hash;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string_view Unquote(std::string_view s)
{
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

bool SameName(std::string_view a, std::string_view b)
{
    a = Trim(a);
    b = Trim(b);
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// One key read alone from a text.
std::string ReadText(std::string_view section, std::string_view key, std::string_view text)
{
    std::vector<zv::ProfileValue> values{{std::string(key), std::string(Missing), {}}};
    zv::GetProfileStringsOfText(section, values, ReadSize, text);
    return values[0].text;
}

// One key read from a file into a buffer, whose bytes after the value's NUL
// stay as they were.
std::string ReadFileKey(std::string_view section, std::string_view key, const std::string &file)
{
    std::vector<char> buffer(ReadSize, '\x7f');
    const size_t n = zv::GetPrivateProfileString(section, key, Missing, buffer.data(), buffer.size(), file);
    ZV_FUZZ_CHECK(n < buffer.size() && buffer[n] == '\0', "a value of %zu bytes not ended by a NUL", n);
    ZV_FUZZ_CHECK(std::all_of(buffer.begin() + static_cast<std::ptrdiff_t>(n) + 1, buffer.end(),
                              [](char c) { return c == '\x7f'; }),
                  "a read changed the buffer after its value");
    return std::string(buffer.data(), n);
}

// Names that may stand in the file: the texts before "=" and inside "[...]".
void Names(std::string_view text, std::vector<std::string> &sections, std::vector<std::string> &keys)
{
    size_t start = 0;
    while (start <= text.size() && (sections.size() < 6 || keys.size() < 12)) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = Trim(text.substr(start, end - start));
        if (!line.empty() && line.front() == '[' && line.find(']') != std::string_view::npos && sections.size() < 6)
            sections.emplace_back(line.substr(1, line.rfind(']') - 1));
        else if (const size_t eq = line.find('='); eq != std::string_view::npos && keys.size() < 12)
            keys.emplace_back(line.substr(0, eq));
        start = end + 1;
    }
}

// The keys of each section read in one pass a section, from a text or (when
// file is given) from the file.
std::vector<std::string> ReadOnePass(const std::vector<std::string> &sections, const std::vector<std::string> &keys,
                                     std::string_view text, const std::string *file = nullptr)
{
    std::vector<std::string> read;
    for (const auto &s : sections) {
        std::vector<zv::ProfileValue> values;
        for (const auto &k : keys)
            values.push_back({k, std::string(Missing), {}});
        if (file)
            zv::GetPrivateProfileStrings(s, values, ReadSize, *file);
        else
            zv::GetProfileStringsOfText(s, values, ReadSize, text);
        for (const zv::ProfileValue &value : values)
            read.push_back(value.text);
    }
    return read;
}

// The keys read from the file as from the text in memory (read alone).
void CheckFileReads(const std::vector<std::string> &sections, const std::vector<std::string> &keys,
                    const std::vector<std::string> &alone, const std::string &file)
{
    const std::vector<std::string> fromFile = ReadOnePass(sections, keys, {}, &file);
    for (size_t i = 0; i < fromFile.size(); ++i) {
        const std::string &s = sections[i / keys.size()];
        const std::string &k = keys[i % keys.size()];
        ZV_FUZZ_CHECK(fromFile[i] == alone[i], "[%s] %s read \"%s\" from the file, \"%s\" in memory", s.c_str(),
                      k.c_str(), fromFile[i].c_str(), alone[i].c_str());
    }
    const std::string one = ReadFileKey(sections[0], keys[0], file);
    ZV_FUZZ_CHECK(one == alone[0], "[%s] %s read \"%s\" from the file alone, \"%s\" in memory", sections[0].c_str(),
                  keys[0].c_str(), one.c_str(), alone[0].c_str());
}

// A real save of the entries into a file of `before` does what the save in
// memory did: the same text, or (refused) the old bytes and the same reason.
void CheckFileSave(std::string_view section, const std::vector<zv::ProfileEntry> &entries, std::string_view before,
                   bool saved, const std::string &edited, const std::string &reason)
{
    const std::string &file = ScratchFile();
    WriteFile(file, before);
    std::string fileReason;
    const int written = zv::WritePrivateProfileStrings(section, entries, file, &fileReason);
    const std::string after = ReadFile(file);
    if (!saved) {
        ZV_FUZZ_CHECK(written == 0, "a save refused in memory succeeded on the file");
        ZV_FUZZ_CHECK(fileReason == reason, "a save refused in memory (%s) failed on the file: %s", reason.c_str(),
                      fileReason.c_str());
        ZV_FUZZ_CHECK(after == before, "a failed write changed the file");
        return;
    }
    ZV_FUZZ_CHECK(written != 0, "a save made in memory failed on the file: %s", fileReason.c_str());
    ZV_FUZZ_CHECK(after == edited, "the file saved differs from the text saved in memory");
}

// Several keys read in one pass read as each key read alone.
void CheckOnePassRead(const std::vector<std::string> &sections, const std::vector<std::string> &keys,
                      const std::vector<std::string> &alone, std::string_view text)
{
    const std::vector<std::string> read = ReadOnePass(sections, keys, text);
    for (size_t i = 0; i < read.size(); ++i) {
        const std::string &s = sections[i / keys.size()];
        const std::string &k = keys[i % keys.size()];
        ZV_FUZZ_CHECK(read[i] == alone[i], "[%s] %s read \"%s\" among others, \"%s\" alone", s.c_str(), k.c_str(),
                      read[i].c_str(), alone[i].c_str());
    }
}

// Keys saved at once against the same keys saved one by one; true when the
// save succeeded, with the text in *once (else the reason in *reason).
bool CheckOneSave(std::string_view section, const std::vector<zv::ProfileEntry> &entries, std::string_view before,
                  std::string *once, std::string *reason)
{
    std::string each(before);
    bool allWritten = true;
    for (const zv::ProfileEntry &entry : entries) {
        std::string edited;
        if (zv::SaveProfileText(section, {entry}, each, edited))
            each = std::move(edited);
        else
            allWritten = false;
    }
    const bool written = zv::SaveProfileText(section, entries, before, *once, reason);
    if (!allWritten) {
        ZV_FUZZ_CHECK(!written, "a save with a refused key succeeded");
        ZV_FUZZ_CHECK(!reason->empty(), "a refused save without a reason");
        return false;
    }
    ZV_FUZZ_CHECK(written, "the save failed where one by one succeeded: %s", reason->c_str());
    ZV_FUZZ_CHECK(*once == each, "one save and saves one by one differ");
    return true;
}

// The file filled up to about the size limit: past it, the file reads as
// missing and is never written; up to it, a write succeeds only into a file
// that stays within it. The filling is a comment line of NUL bytes left as a
// hole in the file, so that a file that was not rewritten is known by its
// size, its first bytes and its few blocks.
void CheckSizeLimit(std::string_view section, std::string_view key, std::string_view value, std::string before,
                    size_t target)
{
    before += "\n;";
    if (before.size() > target)
        return;
    const std::string &file = ScratchFile();
    WriteFile(file, before);
    ZV_FUZZ_CHECK(truncate(file.c_str(), static_cast<off_t>(target)) == 0, "the file could not be filled up");
    struct stat filled {};
    ZV_FUZZ_CHECK(stat(file.c_str(), &filled) == 0, "the file went away");

    std::vector<zv::ProfileValue> values = {{std::string(key), "\x01missing", {}}};
    const zv::ProfileFileInfo info = zv::GetPrivateProfileStrings(section, values, 8192, file);
    const bool tooLarge = target > zv::ProfileFileLimit;
    // A blank section or key name asks for nothing, and the file is not
    // opened at all.
    const bool asked = !Trim(section).empty() && !Trim(key).empty();
    if (asked)
        ZV_FUZZ_CHECK((info.state == zv::ProfileFileState::TooLarge) == tooLarge, "a file of %zu bytes read as %d",
                      target, static_cast<int>(info.state));
    else
        ZV_FUZZ_CHECK(info.state == zv::ProfileFileState::Missing, "a blank name read the file (%d)",
                      static_cast<int>(info.state));
    if (tooLarge)
        ZV_FUZZ_CHECK(values[0].text == "\x01missing", "a file past the limit was read");

    std::string reason;
    const int written = zv::WritePrivateProfileString(section, key, value, file, &reason);
    struct stat st {};
    ZV_FUZZ_CHECK(stat(file.c_str(), &st) == 0, "the file went away");
    if (!written) {
        ZV_FUZZ_CHECK(!reason.empty(), "a failed write without a reason");
        std::ifstream in(file, std::ios::binary);
        std::string start(before.size(), '\0');
        in.read(start.data(), static_cast<std::streamsize>(start.size()));
        ZV_FUZZ_CHECK(st.st_ino == filled.st_ino && st.st_size == filled.st_size && st.st_blocks == filled.st_blocks
                          && start == before,
                      "a failed write changed the file");
        return;
    }
    ZV_FUZZ_CHECK(!tooLarge, "a file past the limit was written");
    ZV_FUZZ_CHECK(static_cast<std::uint64_t>(st.st_size) <= zv::ProfileFileLimit, "a write went past the limit");
    values = {{std::string(key), "\x01missing", {}}};
    zv::GetPrivateProfileStrings(section, values, 8192, file);
    ZV_FUZZ_CHECK(values[0].text == Unquote(Trim(value)), "wrote \"%.*s\", read back \"%s\"",
                  static_cast<int>(value.size()), value.data(), values[0].text.c_str());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    zv::fuzz::ScheduleBySpeed(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    const bool fillUp = data[2] == 0xFF;
    const size_t fillTo = static_cast<size_t>(zv::ProfileFileLimit) - 1 + data[1] % 3u;
    size_t lengths[3] = {data[0] % 24u, data[1] % 24u, data[2] % 48u};
    std::string_view rest(reinterpret_cast<const char *>(data) + 3, size - 3);
    std::string_view parts[3];
    for (int i = 0; i < 3; ++i) {
        parts[i] = rest.substr(0, std::min(lengths[i], rest.size()));
        rest.remove_prefix(parts[i].size());
    }
    const std::string_view section = parts[0], key = parts[1], value = parts[2];
    const std::string_view before = rest;
    if (fillUp) {
        CheckSizeLimit(section, key, value, std::string(before), fillTo);
        return 0;
    }
    const bool onFile = Hash(data, size) % FileShare == 0;
    const std::string &file = ScratchFile();

    std::vector<std::string> sections{std::string(section)};
    std::vector<std::string> keys{std::string(key)};
    Names(before, sections, keys);
    std::vector<std::string> readBefore;
    for (const auto &s : sections)
        for (const auto &k : keys)
            readBefore.push_back(ReadText(s, k, before));

    CheckOnePassRead(sections, keys, readBefore, before);
    if (onFile) {
        WriteFile(file, before);
        chmod(file.c_str(), 0600);
        CheckFileReads(sections, keys, readBefore, file);
    }

    const std::vector<zv::ProfileEntry> entry{{std::string(key), std::string(value)}};
    std::string after;
    std::string reason;
    const bool written = zv::SaveProfileText(section, entry, before, after, &reason);
    if (onFile)
        CheckFileSave(section, entry, before, written, after, reason);
    if (!written) {
        ZV_FUZZ_CHECK(!reason.empty(), "a failed write without a reason");
        return 0;
    }

    const std::string expected(Unquote(Trim(value)));
    const std::string got = ReadText(section, key, after);
    ZV_FUZZ_CHECK(got == expected, "wrote \"%.*s\", read back \"%s\"", static_cast<int>(value.size()), value.data(),
                  got.c_str());

    // Every other key reads as before (read in one pass a section, which
    // reads as each key alone, as checked above).
    const std::vector<std::string> readAfter = ReadOnePass(sections, keys, after);
    for (size_t i = 0; i < readAfter.size(); ++i) {
        const std::string &s = sections[i / keys.size()];
        const std::string &k = keys[i % keys.size()];
        if (!(SameName(s, section) && SameName(k, key)))
            ZV_FUZZ_CHECK(readAfter[i] == readBefore[i], "[%s] %s read \"%s\", before the write \"%s\"", s.c_str(),
                          k.c_str(), readAfter[i].c_str(), readBefore[i].c_str());
    }
    if (onFile)
        CheckFileReads(sections, keys, readAfter, file);

    // The bytes outside one changed place are the old ones: the old part that
    // changed lies within one line, and the text only grew around it.
    size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix
           && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const std::string_view removed = before.substr(prefix, before.size() - prefix - suffix);
    ZV_FUZZ_CHECK(removed.find_first_of("\r\n") == std::string_view::npos,
                  "the write changed more than one line of the old file");

    // The key and the file's own keys in one save, the key again last with
    // its value turned round, and a key the file does not have.
    std::vector<zv::ProfileEntry> entries{{std::string(key), std::string(value)}};
    for (size_t k = 1; k < keys.size() && entries.size() < 4; ++k)
        entries.push_back({keys[k], std::string(value) + "+" + std::to_string(k)});
    entries.push_back({std::string(key) + "New", "n"});
    entries.push_back({std::string(key), std::string(value.rbegin(), value.rend())});
    std::string once;
    std::string onceReason;
    const bool saved = CheckOneSave(section, entries, before, &once, &onceReason);
    if (onFile)
        CheckFileSave(section, entries, before, saved, once, onceReason);
    return 0;
}
