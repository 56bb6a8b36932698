// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "core/profile_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include "core/directory_lock.h"
#include "core/profile_edit.h"
#include "core/profile_reader.h"
#include "core/profile_syntax.h"
#include "core/profile_text.h"

namespace zv {

using profile::Trim;

namespace {

// How long a save waits for another save into the same directory.
constexpr std::chrono::milliseconds LockPatience{3000};

std::string ErrorText(int error)
{
    return std::strerror(error);
}

bool Fail(std::string *reason, std::string text)
{
    if (reason)
        *reason = std::move(text);
    return false;
}

std::string LimitText()
{
    return std::to_string(ProfileFileLimit >> 20) + " MiB";
}

std::string TooLargeText(std::uint64_t size)
{
    return "The file is " + std::to_string(size) + " bytes long, too large for a settings file (at most " + LimitText()
        + "); it is left as it is.";
}

// Reads as much as the buffer holds, or to the end of the file; -1 on error.
ssize_t ReadFully(int fd, char *buffer, size_t size)
{
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, buffer + got, size - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        got += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(got);
}

// Opens a file for reading if it is a regular file; anything else (a
// directory, a pipe, a device) counts as no file, and a pipe is never
// waited on. Returns the descriptor, or -1 with *error set.
int OpenRegular(const std::string &path, struct stat &st, int *error, int flags = 0)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | flags);
    if (fd < 0) {
        *error = errno;
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *error = EISDIR;
        return -1;
    }
    return fd;
}

// Reads the file into the read, in pieces of fixed size.
ProfileFileInfo ReadSection(ProfileRead &read, const std::string &path)
{
    ProfileFileInfo info;
    struct stat st {};
    int error = 0;
    const int fd = OpenRegular(path, st, &error);
    if (fd < 0)
        return info;
    info.size = static_cast<std::uint64_t>(st.st_size);
    if (info.size > ProfileFileLimit) {
        ::close(fd);
        info.state = ProfileFileState::TooLarge;
        return info;
    }
    std::vector<char> buffer(ProfileReadChunk);
    std::uint64_t total = 0;
    bool more = true;
    while (more) {
        const ssize_t n = ReadFully(fd, buffer.data(), buffer.size());
        if (n < 0) {
            ::close(fd);
            return info; // unreadable: as if missing
        }
        if (n == 0)
            break;
        total += static_cast<std::uint64_t>(n);
        if (total > ProfileFileLimit) {
            // Grown while being read.
            ::close(fd);
            info.state = ProfileFileState::TooLarge;
            info.size = total;
            return info;
        }
        more = read.Feed(std::string_view(buffer.data(), static_cast<size_t>(n)));
    }
    ::close(fd);
    info.state = ProfileFileState::Read;
    return info;
}

enum class ReadResult { Ok, Failed, TooLarge };

// Reads a whole regular file of at most ProfileFileLimit bytes (a save needs
// all of it). *size is the file's size.
ReadResult ReadWholeFile(const std::string &path, std::string &text, std::uint64_t *size, int *error)
{
    text.clear();
    struct stat st {};
    const int fd = OpenRegular(path, st, error, O_NOFOLLOW);
    if (fd < 0)
        return ReadResult::Failed;
    *size = static_cast<std::uint64_t>(st.st_size);
    if (*size > ProfileFileLimit) {
        ::close(fd);
        return ReadResult::TooLarge;
    }
    // One byte more than the file holds, so the read that finds its end needs
    // no larger buffer; one byte more than the limit shows a file that grew
    // past it.
    const size_t most = static_cast<size_t>(ProfileFileLimit) + 1;
    text.resize(static_cast<size_t>(*size) + 1);
    size_t got = 0;
    for (;;) {
        const ssize_t n = ReadFully(fd, text.data() + got, text.size() - got);
        if (n < 0) {
            *error = errno;
            ::close(fd);
            text.clear();
            return ReadResult::Failed;
        }
        got += static_cast<size_t>(n);
        if (got < text.size() || text.size() == most)
            break;
        text.resize(std::min(most, text.size() * 2));
    }
    ::close(fd);
    text.resize(got);
    if (got > ProfileFileLimit) {
        *size = got;
        text.clear();
        return ReadResult::TooLarge;
    }
    return ReadResult::Ok;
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

// A save's new file: "." + the file's name + "." + eight letters or digits.
constexpr size_t TempLetters = 8;

std::string TempName(const std::string &dir, const std::string &base)
{
    static std::mt19937 random{std::random_device{}()};
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string name = dir + "/." + base + ".";
    for (size_t i = 0; i < TempLetters; ++i)
        name += Letters[random() % (sizeof Letters - 1)];
    return name;
}

bool IsTempName(std::string_view name, std::string_view base)
{
    if (name.size() != base.size() + 2 + TempLetters || name[0] != '.' || name.substr(1, base.size()) != base
        || name[base.size() + 1] != '.')
        return false;
    for (const char c : name.substr(base.size() + 2)) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// Removes the new files of earlier saves of the file that never got renamed
// (a save killed half-way): regular files of the user's own with the name a
// save gives them. Called with the directory locked, so no save is using one.
void RemoveLeftovers(int dirFd, const std::string &base)
{
    const int listFd = ::fcntl(dirFd, F_DUPFD_CLOEXEC, 0);
    if (listFd < 0)
        return;
    DIR *list = ::fdopendir(listFd);
    if (!list) {
        ::close(listFd);
        return;
    }
    ::rewinddir(list);
    std::vector<std::string> leftovers;
    while (const dirent *entry = ::readdir(list)) {
        if (IsTempName(entry->d_name, base))
            leftovers.emplace_back(entry->d_name);
    }
    ::closedir(list);
    for (const std::string &name : leftovers) {
        struct stat st {};
        if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
            && st.st_uid == ::geteuid())
            ::unlinkat(dirFd, name.c_str(), 0);
    }
}

// Puts the new text in place of the file: written to a new file beside it,
// flushed, given the old file's permissions and renamed over it; then the
// directory (dirFd) is flushed. One pair of flushes a save.
bool ReplaceFile(const std::string &path, int dirFd, bool exists, const struct stat &old, std::string_view text,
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
    ::fsync(dirFd);
    return true;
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
    return ::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

// The file a save edits: the settings file itself, or the file a link leads
// to when that is a regular file of the user's own. A link to anything else
// is refused: the save would otherwise replace another user's file, or turn
// a device or a directory's name into a file of ours.
bool SaveTarget(const std::string &fileName, std::string &path, bool &viaLink, std::string *reason)
{
    path = fileName;
    viaLink = false;
    struct stat st {};
    if (::lstat(fileName.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return true;
    char *real = ::realpath(fileName.c_str(), nullptr);
    if (!real) {
        const int error = errno;
        std::string target(4096, '\0');
        const ssize_t n = ::readlink(fileName.c_str(), target.data(), target.size());
        target.resize(n > 0 ? static_cast<size_t>(n) : 0);
        return Fail(reason,
                    "It is a link to " + target + ", which leads nowhere (" + ErrorText(error)
                        + "); nothing was written.");
    }
    path = real;
    std::free(real);
    viaLink = true;
    if (::stat(path.c_str(), &st) != 0)
        return Fail(reason, "It is a link to " + path + ", which cannot be reached: " + ErrorText(errno) + ".");
    if (!S_ISREG(st.st_mode))
        return Fail(reason, "It is a link to " + path + ", which is not a regular file; nothing was written to it.");
    if (st.st_uid != ::geteuid())
        return Fail(reason,
                    "It is a link to " + path + ", a file that belongs to another user; nothing was written to it.");
    return true;
}

// One save of several keys, with the edits' names and values already checked.
bool Save(std::string_view section, const std::vector<ProfileEdit> &edits, const std::string &fileName,
          std::string *reason)
{
    std::string path;
    bool viaLink = false;
    if (!SaveTarget(fileName, path, viaLink, reason))
        return false;

    const std::string dir = DirectoryOf(path);
    if (!MakeDirectories(dir, reason))
        return false;
    struct stat dirStat {};
    if (::stat(dir.c_str(), &dirStat) != 0)
        return Fail(reason, dir + ": " + ErrorText(errno) + ".");

    // From here to the rename, no other save reads or replaces the file.
    DirectoryLock lock;
    if (!lock.Acquire(dir, LockPatience, reason))
        return false;
    const std::string base = BaseNameOf(path);
    RemoveLeftovers(lock.Descriptor(), base);

    struct stat st {};
    const bool exists = ::lstat(path.c_str(), &st) == 0;
    if (!exists && errno != ENOENT)
        return Fail(reason, ErrorText(errno) + ".");
    if (!exists && viaLink)
        return Fail(reason, "The file the link leads to, " + path + ", went away while saving.");
    std::string text;
    if (exists) {
        if (S_ISLNK(st.st_mode))
            return Fail(reason, "The file became a link while saving; nothing was written.");
        if (S_ISDIR(st.st_mode))
            return Fail(reason, "It is a directory, not a file.");
        if (!S_ISREG(st.st_mode))
            return Fail(reason, "It is not a regular file.");
        if (viaLink && st.st_uid != ::geteuid())
            return Fail(reason,
                        "It is a link to " + path
                            + ", a file that belongs to another user; nothing was written to it.");
        if (!IsWritable(path, st, W_OK))
            return Fail(reason, "The file is read-only.");
        std::uint64_t size = 0;
        int error = 0;
        switch (ReadWholeFile(path, text, &size, &error)) {
        case ReadResult::Ok: break;
        case ReadResult::TooLarge: return Fail(reason, TooLargeText(size));
        case ReadResult::Failed: return Fail(reason, "It could not be read: " + ErrorText(error) + ".");
        }
    }
    if (!IsWritable(dir, dirStat, W_OK | X_OK))
        return Fail(reason, "The directory " + dir + " is read-only.");

    std::string edited;
    if (!EditProfileText(text, section, edits, edited, reason))
        return false;
    if (exists && edited == text)
        return true;
    return ReplaceFile(path, lock.Descriptor(), exists, st, edited, reason);
}

} // namespace

std::size_t GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultText,
                                    char *buffer, std::size_t size, const std::string &fileName)
{
    std::vector<ProfileValue> values{{std::string(key), std::string(defaultText), {}}};
    GetPrivateProfileStrings(section, values, size, fileName);
    if (!buffer || size == 0)
        return 0;
    const std::string &result = values.front().text;
    std::memcpy(buffer, result.data(), result.size());
    buffer[result.size()] = '\0';
    return result.size();
}

ProfileFileInfo GetPrivateProfileStrings(std::string_view section, std::vector<ProfileValue> &values, std::size_t size,
                                         const std::string &fileName)
{
    ProfileRead read(section, values, size);
    const ProfileFileInfo info = read.Asks() ? ReadSection(read, fileName) : ProfileFileInfo{};
    read.Finish(info.state == ProfileFileState::Read);
    return info;
}

int WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                              const std::string &fileName, std::string *reason)
{
    return WritePrivateProfileStrings(section, {{std::string(key), std::string(value)}}, fileName, reason);
}

int WritePrivateProfileStrings(std::string_view section, const std::vector<ProfileEntry> &entries,
                               const std::string &fileName, std::string *reason)
{
    std::vector<ProfileEdit> edits;
    if (!CheckProfileEntries(section, entries, edits, reason))
        return 0;
    if (fileName.empty())
        return Fail(reason, "No file name.");
    if (edits.empty())
        return 1;
    return Save(Trim(section), edits, fileName, reason) ? 1 : 0;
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
