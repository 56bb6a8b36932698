// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The help engine, in place of the old system's WinHelp. The program names
// its help file without a directory; the engine looks for it in the program's
// own directory and in the installed data directory (never the current
// directory), and shows it in one help window of the application.
#include <QString>
#include <QStringList>
#include <cstdint>

class QWidget;

namespace zv {

class HelpWindow;

inline constexpr int HelpQuit = 2;  // close the application's help window
inline constexpr int HelpIndex = 3; // show the help file's index

// Other commands are ignored; data is unused by both commands.
void WinHelp(QWidget *owner, const QString &helpFile, int command, std::uint32_t data);
// Shows the help file as HelpIndex does, at the topic with the given id; the
// index stays one Back away. An empty id, or one the file has no topic for,
// shows the index.
void WinHelpTopic(QWidget *owner, const QString &helpFile, const QString &topicId);

// The directories searched, in order.
QStringList HelpDirectories();
// Tests point the engine at their own directories; Reset restores the above.
void SetHelpDirectories(const QStringList &directories);
void ResetHelpDirectories();
// The full path of a help file, or empty when none is found.
QString FindHelpFile(const QString &helpFile);

// The help window the engine has open, or nullptr.
HelpWindow *OpenHelpWindow();

} // namespace zv
