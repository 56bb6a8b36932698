// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// One real save of one key: profile_save FILE SECTION KEY VALUE. Run by the
// profile file tests under strace, to see the system calls a save makes.
#include <cstdio>
#include <string>

#include "core/profile_file.h"

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: profile_save FILE SECTION KEY VALUE\n");
        return 2;
    }
    std::string reason;
    if (!zv::WritePrivateProfileString(argv[2], argv[3], argv[4], argv[1], &reason)) {
        std::fprintf(stderr, "profile_save: %s\n", reason.c_str());
        return 1;
    }
    return 0;
}
