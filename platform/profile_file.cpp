#include "platform/profile_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace zv {

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";
constexpr std::string_view LineEnd = "\r\n";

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

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    }
    return true;
}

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
    std::string_view name;  // section or key name, trimmed
    std::string_view value; // key value, trimmed, quotes still on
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
    parsed.value = Trim(line.substr(equals + 1));
    return parsed;
}

// Where a section and a key stand in the text.
struct Location {
    bool section = false;
    Line anchor;          // the section's last key line, or its header line
    bool key = false;
    Line keyLine;
    std::string_view keyName; // the key as spelled in the file
    std::string_view value;
};

size_t ContentStart(std::string_view text)
{
    return text.substr(0, Bom.size()) == Bom ? Bom.size() : 0;
}

Location Locate(std::string_view text, std::string_view section, std::string_view key)
{
    Location where;
    LineReader lines(text, ContentStart(text));
    Line line;
    while (lines.Next(line)) {
        const Parsed parsed = Classify(text.substr(line.begin, line.end - line.begin));
        if (!where.section) {
            if (parsed.kind == Kind::Section && SameName(parsed.name, section)) {
                where.section = true;
                where.anchor = line;
            }
            continue;
        }
        if (parsed.kind == Kind::Section)
            break; // only the first section of the name counts
        if (parsed.kind == Kind::Key) {
            where.anchor = line;
            if (SameName(parsed.name, key)) {
                where.key = true;
                where.keyLine = line;
                where.keyName = parsed.name;
                where.value = parsed.value;
                break;
            }
        }
    }
    return where;
}

std::string_view StripQuotes(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::string ErrorText(int error)
{
    return std::strerror(error);
}

enum class ReadResult { Ok, Missing, Failed };

// Reads a whole regular file. Anything else (a directory, a pipe, a device)
// counts as no file, and a pipe is never waited on.
ReadResult ReadWholeFile(const std::string &path, std::string &text, int *error = nullptr)
{
    text.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (error)
            *error = errno;
        return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (error)
            *error = EISDIR;
        return ReadResult::Failed;
    }
    // One byte more than the file holds, so the read that finds its end needs
    // no larger buffer.
    text.resize(static_cast<size_t>(st.st_size) + 1);
    size_t got = 0;
    for (;;) {
        if (got == text.size())
            text.resize(std::max<size_t>(text.size() * 2, 4096));
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (error)
                *error = errno;
            ::close(fd);
            text.clear();
            return ReadResult::Failed;
        }
        if (n == 0)
            break;
        got += static_cast<size_t>(n);
    }
    text.resize(got);
    ::close(fd);
    return ReadResult::Ok;
}

bool Fail(std::string *reason, std::string text)
{
    if (reason)
        *reason = std::move(text);
    return false;
}

std::string DirectoryOf(const std::string &path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string BaseNameOf(const std::string &path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Creates each missing directory of the path with mode 0700.
bool MakeDirectories(const std::string &dir, std::string *reason)
{
    struct stat st {};
    if (::stat(dir.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return true;
        return Fail(reason, dir + " is not a directory.");
    }
    if (errno != ENOENT)
        return Fail(reason, dir + ": " + ErrorText(errno) + ".");
    const std::string parent = DirectoryOf(dir);
    if (parent != dir && !MakeDirectories(parent, reason))
        return false;
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        return Fail(reason, "The directory " + dir + " could not be created: " + ErrorText(errno) + ".");
    return true;
}

// Read-only means what the permission bits say: a file or directory that
// grants nobody write access is not written, not even by the superuser.
bool IsWritable(const std::string &path, const struct stat &st, int mode)
{
    return (st.st_mode & 0222) != 0 && ::access(path.c_str(), mode) == 0;
}

bool WriteAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::string TempName(const std::string &dir, const std::string &base)
{
    static std::mt19937 random{std::random_device{}()};
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string name = dir + "/." + base + ".";
    for (int i = 0; i < 8; ++i)
        name += Letters[random() % (sizeof Letters - 1)];
    return name;
}

// Puts the new text in place of the file: written to a new file beside it,
// flushed, given the old file's permissions and renamed over it.
bool ReplaceFile(const std::string &path, bool exists, const struct stat &old, std::string_view text,
                 std::string *reason)
{
    const std::string dir = DirectoryOf(path);
    const std::string base = BaseNameOf(path);
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = TempName(dir, base);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, exists ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            return Fail(reason, "A new file could not be made in " + dir + ": " + ErrorText(errno) + ".");
    }
    if (fd < 0)
        return Fail(reason, "A new file could not be made in " + dir + ".");

    auto abandon = [&](int error) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temp.c_str());
        return Fail(reason, ErrorText(error) + ".");
    };
    if (exists) {
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            return abandon(errno);
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            // Only the superuser can give the file back its owner; others keep
            // the mode, which is what matters to them.
            [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
        }
    }
    if (!WriteAll(fd, text) || ::fsync(fd) != 0)
        return abandon(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return abandon(errno);
    if (::rename(temp.c_str(), path.c_str()) != 0)
        return abandon(errno);
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

bool HasAny(std::string_view text, std::string_view chars)
{
    return text.find_first_of(chars) != std::string_view::npos;
}

bool CheckNames(std::string_view section, std::string_view key, std::string_view value, std::string *reason)
{
    using namespace std::string_view_literals;
    const std::string_view breaks = "\r\n\0"sv;
    if (Trim(section).empty() || Trim(key).empty())
        return Fail(reason, "A section and a key name are needed.");
    if (HasAny(section, breaks) || HasAny(key, breaks) || HasAny(value, breaks))
        return Fail(reason, "A name or value contains a line break.");
    if (section.find(']') != std::string_view::npos || key.find('=') != std::string_view::npos
        || Trim(key).front() == ';' || Trim(key).front() == '[')
        return Fail(reason, "The name \"" + std::string(key) + "\" cannot be stored.");
    return true;
}

std::string EditedText(std::string_view text, std::string_view section, std::string_view key, std::string_view value)
{
    const Location where = Locate(text, section, key);
    std::string edited;
    edited.reserve(text.size() + section.size() + key.size() + value.size() + 8);
    if (where.key) {
        edited.append(text.substr(0, where.keyLine.begin));
        edited.append(where.keyName).append("=").append(value);
        edited.append(text.substr(where.keyLine.end));
        return edited;
    }
    if (where.section) {
        const Line &anchor = where.anchor;
        edited.append(text.substr(0, anchor.next));
        if (anchor.next == anchor.end)
            edited.append(LineEnd); // the section's last line ends the file without a line end
        edited.append(key).append("=").append(value).append(LineEnd);
        edited.append(text.substr(anchor.next));
        return edited;
    }
    edited.append(text);
    if (text.size() > ContentStart(text) && text.back() != '\n' && text.back() != '\r')
        edited.append(LineEnd);
    edited.append("[").append(section).append("]").append(LineEnd);
    edited.append(key).append("=").append(value).append(LineEnd);
    return edited;
}

std::string EnvironmentPath(const char *name)
{
    const char *value = std::getenv(name);
    if (!value || value[0] != '/')
        return {};
    return value;
}

// A directory that only this user can reach: a real directory (not a link),
// owned by the user, with no access for group or others.
bool IsPrivateDirectory(const std::string &dir)
{
    struct stat st {};
    return ::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
        && (st.st_mode & 077) == 0;
}

} // namespace

std::size_t GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultText,
                                    char *buffer, std::size_t size, const std::string &fileName)
{
    std::string text;
    std::string_view result = defaultText;
    if (!Trim(section).empty() && !Trim(key).empty() && ReadWholeFile(fileName, text) == ReadResult::Ok) {
        const Location where = Locate(text, Trim(section), Trim(key));
        if (where.key)
            result = StripQuotes(where.value);
    }
    result = result.substr(0, result.find('\0'));
    if (!buffer || size == 0)
        return 0;
    const size_t n = std::min(result.size(), size - 1);
    std::memcpy(buffer, result.data(), n);
    buffer[n] = '\0';
    return n;
}

int WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                              const std::string &fileName, std::string *reason)
{
    if (!CheckNames(section, key, value, reason))
        return 0;
    section = Trim(section);
    key = Trim(key);
    if (fileName.empty())
        return Fail(reason, "No file name.");

    // A link is followed, so the file it points to is the one edited.
    std::string path = fileName;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char *real = ::realpath(fileName.c_str(), nullptr);
        if (!real)
            return Fail(reason, "The link " + fileName + " leads nowhere: " + ErrorText(errno) + ".");
        path = real;
        std::free(real);
    }

    const std::string dir = DirectoryOf(path);
    if (!MakeDirectories(dir, reason))
        return 0;
    struct stat dirStat {};
    if (::stat(dir.c_str(), &dirStat) != 0)
        return Fail(reason, dir + ": " + ErrorText(errno) + ".");

    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (!exists && errno != ENOENT)
        return Fail(reason, ErrorText(errno) + ".");
    std::string text;
    if (exists) {
        if (S_ISDIR(st.st_mode))
            return Fail(reason, "It is a directory, not a file.");
        if (!S_ISREG(st.st_mode))
            return Fail(reason, "It is not a regular file.");
        if (!IsWritable(path, st, W_OK))
            return Fail(reason, "The file is read-only.");
        int error = 0;
        if (ReadWholeFile(path, text, &error) != ReadResult::Ok)
            return Fail(reason, "It could not be read: " + ErrorText(error) + ".");
    }
    if (!IsWritable(dir, dirStat, W_OK | X_OK))
        return Fail(reason, "The directory " + dir + " is read-only.");

    const std::string edited = EditedText(text, section, key, value);
    if (exists && edited == text)
        return 1;
    return ReplaceFile(path, exists, st, edited, reason) ? 1 : 0;
}

std::size_t GetWindowsDirectory(char *buffer, std::size_t size)
{
    std::string dir = EnvironmentPath("XDG_CONFIG_HOME");
    if (!dir.empty()) {
        dir += "/zvcalc";
    } else {
        dir = EnvironmentPath("HOME");
        if (dir.empty())
            return 0;
        if (dir.back() != '/')
            dir += '/';
        dir += ".config/zvcalc";
    }
    if (!buffer || size < dir.size() + 1)
        return dir.size() + 1;
    std::memcpy(buffer, dir.data(), dir.size());
    buffer[dir.size()] = '\0';
    return dir.size();
}

std::string FallbackDirectory()
{
    std::string base = EnvironmentPath("TMPDIR");
    if (base.empty())
        base = "/tmp";
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    if (base != "/")
        base += '/';
    const std::string dir = base + "zvcalc-" + std::to_string(::geteuid());
    if (::mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST) {
        if (IsPrivateDirectory(dir))
            return dir;
    }
    // The name is taken by someone else's file or an open directory: use a
    // directory of our own for the rest of the run.
    static std::string runDir;
    if (runDir.empty() || !IsPrivateDirectory(runDir)) {
        std::string pattern = dir + "-XXXXXX";
        if (::mkdtemp(pattern.data()))
            runDir = pattern;
        else
            runDir.clear();
    }
    return runDir;
}

} // namespace zv
