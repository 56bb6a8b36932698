// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// For a target whose inputs differ a hundredfold in cost (a file filled to
// its size limit, a record read at the real sizes, against short texts read
// in memory): called from LLVMFuzzerInitialize, it has libFuzzer give inputs
// their turns by their speed (-entropic_scale_per_exec_time=1), so that the
// slow few do not starve the rest. The flag goes first, so that one given on
// the command line still decides.
#include <vector>

namespace zv::fuzz {

inline void ScheduleBySpeed(int *argc, char ***argv)
{
    static char flag[] = "-entropic_scale_per_exec_time=1";
    static std::vector<char *> args;
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + (args.empty() ? 0 : 1), flag);
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
}

} // namespace zv::fuzz
