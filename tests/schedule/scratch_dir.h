// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// A private temporary directory for one test, removed with everything in it
// (permissions restored first), and small file helpers.
#include <string>
#include <string_view>
#include <vector>

namespace zv::test {

class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir &) = delete;
    ScratchDir &operator=(const ScratchDir &) = delete;

    const std::string &Path() const { return path_; }
    std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }

private:
    std::string path_;
};

void WriteBytes(const std::string &path, std::string_view bytes);
std::string ReadBytes(const std::string &path);
bool Exists(const std::string &path);
int ModeOf(const std::string &path); // permission bits
std::vector<std::string> Entries(const std::string &dir);

// Sets (or with nullptr, unsets) an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const char *value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    std::string name_;
    bool had_ = false;
    std::string old_;
};

} // namespace zv::test
