// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "platform/help_commands.h"

#include "platform/help_engine.h"

namespace zv {

namespace {
// Named without a directory: the help engine finds it by its own rules.
const QString HelpFileName = QStringLiteral("ZVHELP.HLP");
} // namespace

void ShowHelpIndex(QWidget *owner)
{
    WinHelp(owner, HelpFileName, HelpIndex, 0);
}

void ShowHelpTopic(QWidget *owner, const QString &topicId)
{
    WinHelpTopic(owner, HelpFileName, topicId);
}

void CloseHelp(QWidget *mainWindow)
{
    WinHelp(mainWindow, HelpFileName, HelpQuit, 0);
}

QString HelpFileLocation()
{
    return FindHelpFile(HelpFileName);
}

} // namespace zv
