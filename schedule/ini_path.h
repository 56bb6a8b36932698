#pragma once
// The settings file's path as the windows compute it before each use, and
// the one message that tells the user a save failed. When the program's
// directory cannot be determined, the path is computed in the fallback
// directory after a beep and the "System Error" message.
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

// After a series of writes: if any failed, one message naming the file and
// the reason. The caller goes on as if the writes had succeeded.
void ReportWriteFailure(const std::string &iniPath, const WriteOutcome &outcome);

} // namespace zv
