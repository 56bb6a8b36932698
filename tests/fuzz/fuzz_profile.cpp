// The profile-file functions on any file and any section, key and value: a
// write that succeeds reads back as what was written (blanks around it and
// one pair of quotes dropped, as every read does), every other key reads as
// before, and the file changed in one place only: one old line replaced or
// new lines put in at one point. A write that fails leaves the file's bytes
// as they were. Nothing crashes.
// Input: three bytes giving the lengths of the section, key and value, those
// texts, then the file's bytes.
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

#include "platform/profile_file.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// One scratch directory for the whole run, on a memory file system where
// there is one (every write is flushed to disk).
const std::string &ScratchFile()
{
    static const std::string file = [] {
        std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string dir = base + "/zvfuzz-profile-XXXXXX";
        ZV_FUZZ_CHECK(mkdtemp(dir.data()) != nullptr, "no scratch directory");
        static const std::string removeAtExit = dir;
        std::atexit([] {
            unlink((removeAtExit + "/ZV.INI").c_str());
            rmdir(removeAtExit.c_str());
        });
        return dir + "/ZV.INI";
    }();
    return file;
}

void WriteFile(const std::string &path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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

std::string Read(std::string_view section, std::string_view key, const std::string &file)
{
    std::vector<char> buffer(8192, '\x7f');
    const size_t n = zv::GetPrivateProfileString(section, key, "\x01missing", buffer.data(), buffer.size(), file);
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    size_t lengths[3] = {data[0] % 24u, data[1] % 24u, data[2] % 48u};
    std::string_view rest(reinterpret_cast<const char *>(data) + 3, size - 3);
    std::string_view parts[3];
    for (int i = 0; i < 3; ++i) {
        parts[i] = rest.substr(0, std::min(lengths[i], rest.size()));
        rest.remove_prefix(parts[i].size());
    }
    const std::string_view section = parts[0], key = parts[1], value = parts[2];
    const std::string_view before = rest;

    const std::string &file = ScratchFile();
    WriteFile(file, before);
    chmod(file.c_str(), 0600);

    std::vector<std::string> sections{std::string(section)};
    std::vector<std::string> keys{std::string(key)};
    Names(before, sections, keys);
    std::vector<std::string> readBefore;
    for (const auto &s : sections)
        for (const auto &k : keys)
            readBefore.push_back(Read(s, k, file));

    std::string reason;
    const int written = zv::WritePrivateProfileString(section, key, value, file, &reason);
    const std::string after = ReadFile(file);
    if (!written) {
        ZV_FUZZ_CHECK(after == before, "a failed write changed the file");
        ZV_FUZZ_CHECK(!reason.empty(), "a failed write without a reason");
        return 0;
    }

    const std::string expected(Unquote(Trim(value)));
    const std::string got = Read(section, key, file);
    ZV_FUZZ_CHECK(got == expected, "wrote \"%.*s\", read back \"%s\"", static_cast<int>(value.size()),
                  value.data(), got.c_str());

    size_t i = 0;
    for (const auto &s : sections) {
        for (const auto &k : keys) {
            const std::string now = Read(s, k, file);
            if (!(SameName(s, section) && SameName(k, key)))
                ZV_FUZZ_CHECK(now == readBefore[i], "[%s] %s read \"%s\", before the write \"%s\"", s.c_str(),
                              k.c_str(), now.c_str(), readBefore[i].c_str());
            ++i;
        }
    }

    // The bytes outside one changed place are the old ones: the old part that
    // changed lies within one line, and the file only grew around it.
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
    return 0;
}
