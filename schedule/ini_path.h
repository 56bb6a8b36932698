// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The settings file's path as the windows compute it before each use, and
// the messages that tell the user a save failed or that the file is too
// large to be read. When the program's directory cannot be determined, the
// path is computed in the fallback directory after a beep and the "System
// Error" message.
#include <QString>
#include <string>

#include "schedule/settings_file.h"

namespace zv {

// The "System Error" message shown when the directory cannot be determined.
QString WindowsDirectoryErrorText();

// The program's directory (the fallback after the message when it cannot be
// determined).
std::string WindowsDirectory();
// WindowsDirectory() followed by "/ZV.INI": what a window sets IniPath to.
std::string SettingsPath();

// After a save: if it failed, one message naming the file and the reason.
// The caller goes on as if the save had succeeded.
void ReportWriteFailure(const std::string &iniPath, const WriteOutcome &outcome);

// After a load: a file too large to be a settings file is told once in the
// run (it is read as absent, and each save into it fails and says so).
void ReportReadProblem(const std::string &iniPath, const ReadOutcome &outcome);

} // namespace zv
