// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "core/profile_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include "core/failure_reason.h"
#include "core/profile_edit.h"
#include "core/profile_reader.h"
#include "core/profile_syntax.h"
#include "core/profile_text.h"
#include "core/safe_file.h"

namespace zv {

using profile::Trim;

namespace {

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

// One save of several keys, with the edits' names and values already checked:
// the file read, edited and replaced as one write under the directory's lock.
bool Save(std::string_view section, const std::vector<ProfileEdit> &edits, const std::string &fileName,
          std::string *reason)
{
    SafeWriteOptions options;
    options.makeDirectories = true;
    options.lockDirectory = true;
    auto edit = [&](const std::string &path, bool exists, std::string &edited, std::string *why) {
        std::string text;
        if (exists) {
            std::uint64_t size = 0;
            int error = 0;
            switch (ReadWholeFile(path, text, &size, &error)) {
            case ReadResult::Ok: break;
            case ReadResult::TooLarge: Fail(why, TooLargeText(size)); return SafeWriteStep::Failed;
            case ReadResult::Failed:
                Fail(why, "It could not be read: " + ErrorText(error) + ".");
                return SafeWriteStep::Failed;
            }
        }
        if (!EditProfileText(text, section, edits, edited, why))
            return SafeWriteStep::Failed;
        return exists && edited == text ? SafeWriteStep::Unchanged : SafeWriteStep::Write;
    };
    return WriteFileSafely(fileName, options, edit, reason);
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
