// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// SectionReader: the keys asked for in one section of a profile file, found
// in one pass over the file's bytes as they stream past, in memory bounded by
// the longest key name and value asked for, whatever the length of the
// file's lines. It reads by the same rules as the rest of the profile-file
// functions (platform/profile_file.h): names without regard to case, blanks
// around names and values dropped, one pair of matching quotes removed, ";"
// lines skipped, only the first section of the name and in it the first key
// of a name. The caller strips a byte-order mark from the start.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

class SectionReader {
public:
    struct Wanted {
        explicit Wanted(std::string_view name)
            : key(name)
        {
        }
        std::string_view key; // trimmed, not empty
        bool found = false;
        std::string value; // the key's value, at most `longestValue` bytes, up to its first NUL
    };

    SectionReader(std::string_view section, std::vector<Wanted> &keys, std::size_t longestValue);

    // Hands over the next bytes of the file. False once nothing more can
    // change the result (the section has ended, or every key was found).
    bool Feed(const char *data, std::size_t size);
    // The end of the file, which ends its last line.
    void Finish();

private:
    enum class Phase { Seeking, Inside, Done };
    enum class Mode { Leading, Skip, Name, Value, WatchBracket, Header };

    void StartLine();
    void EndLine();
    void NameByte(char c);
    void NameEnds();
    void ValueByte(char c);
    void HeaderByte(char c);
    void HeaderEnds();
    void CommitValue();
    bool Finished() const;

    std::string_view section_;
    std::vector<Wanted> &keys_;
    std::size_t longestValue_;
    std::size_t longestKey_ = 0;
    std::size_t unfound_;
    Phase phase_ = Phase::Seeking;

    // The line being read.
    Mode mode_ = Mode::Leading;
    bool bracketLine_ = false; // its first non-blank character is "["

    // Key name: the bytes from the first non-blank to "=", trailing blanks
    // held back until a non-blank follows them.
    std::string name_;
    std::string nameBlanks_;
    bool nameTooLong_ = false;

    // Value of a wanted key: its first bytes after the leading blanks, its
    // length up to the last non-blank, and the first and last non-blanks.
    Wanted *target_ = nullptr;
    std::string value_;
    std::size_t valueLength_ = 0;
    std::size_t valueTrimmed_ = 0;
    char valueFirst_ = 0;
    char valueLast_ = 0;

    // Section header: the text after "[" and its blanks, up to the last "]".
    bool headerLeading_ = true;
    std::string header_;
    std::size_t headerLength_ = 0;
    std::size_t headerTrimmed_ = 0;
    std::size_t headerNameEnd_ = 0;
    bool headerBracket_ = false;
};

} // namespace zv
