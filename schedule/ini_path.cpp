// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "schedule/ini_path.h"

#include <QStringList>
#include <cstdint>
#include <set>

#include "core/profile_file.h"
#include "platform/beep.h"
#include "platform/message_box.h"

namespace zv {

QString WindowsDirectoryErrorText()
{
    // Joining with LineBreak turns each empty QString() into a blank line, which sets the error
    // number and the advice apart as paragraphs.
    return QStringList{
        QStringLiteral("SYSTEM ERROR: Unable to determine Windows Directory."),
        QString(),
        QStringLiteral("Error Number Unknown."),
        QStringLiteral("Assuming Windows Directory to be C:\\WINDOWS."),
        QString(),
        QStringLiteral("It is STRONGLY RECOMMENDED that you save your work "),
        QStringLiteral("and SHUT DOWN this application."),
    }
        .join(LineBreak);
}

std::string WindowsDirectory()
{
    const WindowsDirectoryResult found = FindWindowsDirectory();
    // When assumed is set, directory already holds the fallback, so the one return below serves
    // both cases and the caller gets no sign that the lookup failed.
    if (found.assumed) {
        SystemBeep();
        MsgBox(WindowsDirectoryErrorText(), MsgIcon::Stop, QStringLiteral("System Error"));
    }
    return found.directory;
}

std::string SettingsPath()
{
    // The directory is looked up again on each call, with nothing kept between calls, so a lookup
    // that goes on failing shows the message again each time.
    return IniPathIn(WindowsDirectory());
}

void ReportWriteFailure(const std::string &iniPath, const WriteOutcome &outcome)
{
    if (!outcome.Failed())
        return;
    const QString text = QStringLiteral("The settings could not be saved in the file") + LineBreak
        + QString::fromStdString(iniPath) + LineBreak + LineBreak + QString::fromStdString(outcome.reason);
    MsgBox(text, MsgIcon::Exclamation);
}

namespace {

QString TooLargeText(const std::string &iniPath, std::uint64_t size)
{
    // Shifting ProfileFileLimit right by 20 bits divides it by 1048576, turning bytes into whole
    // MiB; the file's own size stays in bytes.
    return QStringLiteral("The settings file") + LineBreak + QString::fromStdString(iniPath) + LineBreak
        + QStringLiteral("is %1 bytes long, too large to be a settings file (at most %2 MiB).")
              .arg(size)
              .arg(ProfileFileLimit >> 20)
        + LineBreak + LineBreak
        + QStringLiteral("The program does not read it: it uses the default schedule and an empty account card, "
                         "and it saves nothing into that file.");
}

} // namespace

void ReportReadProblem(const std::string &iniPath, const ReadOutcome &outcome)
{
    static std::set<std::string> told;
    // The order of the two tests matters: insert runs only for a file that is too large, so an
    // ordinary load does not use up the path's one report. On a repeat, insert finds the path
    // already in told and second is false. Paths are compared as text.
    if (!outcome.tooLarge || !told.insert(iniPath).second)
        return;
    MsgBox(TooLargeText(iniPath, outcome.size), MsgIcon::Exclamation);
}

} // namespace zv
