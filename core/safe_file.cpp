// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "core/safe_file.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

#include "core/directory_lock.h"
#include "core/failure_reason.h"

namespace zv {

namespace {

// How long a write waits for another write into the same locked directory.
constexpr std::chrono::milliseconds LockPatience{3000};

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

// Why a file or directory may not be written (`what` names it: "The file",
// "The directory D"), or empty when it may. Read-only means what the
// permission bits say: what grants nobody write access is not written, not
// even by the superuser. A read-only file system is said to be one.
std::string WriteRefusal(const std::string &path, const struct stat &st, int mode, const std::string &what)
{
    if ((st.st_mode & 0222) != 0 && ::access(path.c_str(), mode) == 0)
        return {};
    if ((st.st_mode & 0222) == 0)
        return what + " is read-only.";
    if (errno == EROFS)
        return what + " is on a read-only file system.";
    return what + " cannot be written: " + ErrorText(errno) + ".";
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

// A new file: "." + the file's name + "." + eight letters or digits.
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

// Removes the new files of earlier writes of the file that never got renamed
// (a write killed half-way): regular files of the user's own with the name a
// write gives them. Called with the directory locked, so no write is using one.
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
// flushed, given the old file's permissions and owner and renamed over it;
// then the directory (dirFd) is flushed. One pair of flushes a write.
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
        if (old.st_uid != ::geteuid()) {
            // Only the superuser gets here (others are refused a file of
            // another user): the new file keeps the old owner, or nothing is
            // written.
            if (::fchown(fd, old.st_uid, old.st_gid) != 0)
                return abandon(errno);
        } else if (old.st_gid != ::getegid()) {
            // The user's own file keeps its group where the user may give it.
            [[maybe_unused]] const int ignored = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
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

// The file a write changes: the name itself, or the file a link leads to
// when that is a regular file of the user's own. A link to anything else is
// refused: the write would otherwise replace another user's file, or turn a
// device or a directory's name into a file of ours.
bool WriteTarget(const std::string &fileName, std::string &path, bool &viaLink, std::string *reason)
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

// What a file that is neither a regular file nor a directory is.
std::string KindOf(const struct stat &st)
{
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return "a device";
    if (S_ISFIFO(st.st_mode))
        return "a FIFO (a named pipe)";
    if (S_ISSOCK(st.st_mode))
        return "a socket";
    return "something else";
}

// The directory, open, for flushing it after the rename.
class OpenDirectory {
public:
    ~OpenDirectory()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool Open(const std::string &dir, std::string *reason)
    {
        fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        return fd_ >= 0 || Fail(reason, "The directory " + dir + " could not be opened: " + ErrorText(errno) + ".");
    }
    int Descriptor() const { return fd_; }

private:
    int fd_ = -1;
};

} // namespace

bool WriteFileSafely(const std::string &fileName, const SafeWriteOptions &options, const SafeWriteMaker &make,
                     std::string *reason)
{
    if (fileName.empty())
        return Fail(reason, "No file name.");
    std::string path;
    bool viaLink = false;
    if (!WriteTarget(fileName, path, viaLink, reason))
        return false;

    const std::string dir = DirectoryOf(path);
    if (options.makeDirectories && !MakeDirectories(dir, reason))
        return false;
    struct stat dirStat {};
    if (::stat(dir.c_str(), &dirStat) != 0)
        return Fail(reason, dir + ": " + ErrorText(errno) + ".");
    if (!S_ISDIR(dirStat.st_mode))
        return Fail(reason, dir + " is not a directory.");

    // From here to the rename, no other locked write reads or replaces the file.
    DirectoryLock lock;
    OpenDirectory open;
    int dirFd = -1;
    if (options.lockDirectory) {
        if (!lock.Acquire(dir, LockPatience, reason))
            return false;
        dirFd = lock.Descriptor();
        RemoveLeftovers(dirFd, BaseNameOf(path));
    } else {
        if (!open.Open(dir, reason))
            return false;
        dirFd = open.Descriptor();
    }

    struct stat st {};
    const bool exists = ::lstat(path.c_str(), &st) == 0;
    if (!exists && errno != ENOENT)
        return Fail(reason, ErrorText(errno) + ".");
    if (!exists && viaLink)
        return Fail(reason, "The file the link leads to, " + path + ", went away while saving.");
    if (exists) {
        if (S_ISLNK(st.st_mode))
            return Fail(reason, "The file became a link while saving; nothing was written.");
        if (S_ISDIR(st.st_mode))
            return Fail(reason, "It is a directory, not a file.");
        if (!S_ISREG(st.st_mode))
            return Fail(reason, "It is " + KindOf(st) + ", not a regular file; nothing was written to it.");
        if (viaLink && st.st_uid != ::geteuid())
            return Fail(reason,
                        "It is a link to " + path
                            + ", a file that belongs to another user; nothing was written to it.");
        if (const std::string refusal = WriteRefusal(path, st, W_OK, "The file"); !refusal.empty())
            return Fail(reason, refusal);
        if (st.st_uid != ::geteuid() && ::geteuid() != 0)
            return Fail(reason, "It belongs to another user; nothing was written to it.");
    }

    std::string text;
    const SafeWriteStep step = make(path, exists, text, reason);
    if (step == SafeWriteStep::Failed)
        return false;
    if (const std::string refusal = WriteRefusal(dir, dirStat, W_OK | X_OK, "The directory " + dir); !refusal.empty())
        return Fail(reason, refusal);
    if (step == SafeWriteStep::Unchanged)
        return true;
    return ReplaceFile(path, dirFd, exists, st, text, reason);
}

bool WriteFileSafely(const std::string &fileName, std::string_view bytes, std::string *reason)
{
    return WriteFileSafely(
        fileName, {},
        [bytes](const std::string &, bool, std::string &text, std::string *) {
            text.assign(bytes.data(), bytes.size());
            return SafeWriteStep::Write;
        },
        reason);
}

} // namespace zv
