// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "tests/schedule/scratch_dir.h"

#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <ftw.h>
#include <iterator>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace zv::test {

namespace {

// First pass of the destructor. Directories get full owner access so that their entries can be
// unlinked, and files gain owner write, 0444 becoming 0644. Returning 0 keeps the walk going.
int OpenUp(const char *path, const struct stat *st, int type, struct FTW *)
{
    if (type == FTW_D || type == FTW_DNR)
        ::chmod(path, 0700);
    else if (type == FTW_F)
        ::chmod(path, (st->st_mode & 07777) | 0200);
    return 0;
}

// remove() takes an empty directory as well as a file, so this needs the walk that visits contents
// before their directory.
int RemoveOne(const char *path, const struct stat *, int, struct FTW *)
{
    ::remove(path);
    return 0;
}

} // namespace

ScratchDir::ScratchDir()
{
    std::string pattern = "/tmp/zvtest-XXXXXX";
    // mkdtemp writes the chosen name over the X characters, so the pattern has to be a writable
    // string.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

ScratchDir::~ScratchDir()
{
    ::nftw(path_.c_str(), OpenUp, 16, FTW_PHYS);
    ::nftw(path_.c_str(), RemoveOne, 16, FTW_DEPTH | FTW_PHYS);
}

void WriteBytes(const std::string &path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadBytes(const std::string &path)
{
    struct stat st {};
    // A missing path, a directory and an empty file all read as empty text; check Exists where a
    // missing file matters.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool Exists(const std::string &path)
{
    struct stat st {};
    // lstat doesn't follow links, so a dangling symbolic link counts as existing.
    return ::lstat(path.c_str(), &st) == 0;
}

int ModeOf(const std::string &path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

std::vector<std::string> Entries(const std::string &dir)
{
    std::vector<std::string> names;
    if (DIR *d = ::opendir(dir.c_str())) {
        while (const dirent *e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        ::closedir(d);
    }
    return names;
}

ScopedEnv::ScopedEnv(const char *name, const char *value)
    : name_(name)
{
    // The old value is copied because setenv may invalidate getenv's pointer; had_ tells an unset
    // variable from an empty one.
    if (const char *old = std::getenv(name)) {
        had_ = true;
        old_ = old;
    }
    if (value)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
}

ScopedEnv::~ScopedEnv()
{
    if (had_)
        ::setenv(name_.c_str(), old_.c_str(), 1);
    else
        ::unsetenv(name_.c_str());
}

} // namespace zv::test
