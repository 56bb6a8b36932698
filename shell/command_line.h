// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// zvcalc's command line, read before the toolkit starts: --help and
// --version are answered without a display, Qt's standard options (-platform,
// -style, -qwindowtitle, ...) are left in place for QApplication to take, and
// anything else ends the program with a message and exit status 2.

namespace zv {

inline constexpr int ExitUsage = 2; // a command line the program does not take

struct CommandLineChoice {
    // -1: go on and start the program; else the status to exit with at once.
    int exitStatus = -1;
    // The user named a widget style (-style), which then replaces the program's own.
    bool styleChosen = false;
};

// Reads argv without changing it; prints help, the version or the problem.
CommandLineChoice ReadCommandLine(int argc, char **argv);

} // namespace zv
