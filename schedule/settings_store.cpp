// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "schedule/settings_store.h"

#include <QStringList>
#include <cstdint>

#include "core/profile_file.h"
#include "platform/beep.h"
#include "platform/message_box.h"

namespace zv {

namespace {

// The "System Error" message shown when the directory cannot be determined.
QString WindowsDirectoryErrorText()
{
    // Joined with LineBreak, each empty string leaves a blank line between the paragraphs.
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

} // namespace

SettingsStore::File SettingsStore::Find()
{
    const WindowsDirectoryResult found = FindWindowsDirectory();
    // An assumed directory does not stop the caller: after the message the path is built from
    // found.directory just the same.
    if (found.assumed) {
        SystemBeep();
        MsgBox(WindowsDirectoryErrorText(), MsgIcon::Stop, QStringLiteral("System Error"));
    }
    // The File keeps a reference to this store, so the store must outlive it.
    return File(*this, IniPathIn(found.directory));
}

void SettingsStore::File::Report(const WriteOutcome &outcome) const
{
    if (!outcome.Failed())
        return;
    const QString text = QStringLiteral("The settings could not be saved in the file") + LineBreak
        + QString::fromStdString(path_) + LineBreak + LineBreak + QString::fromStdString(outcome.reason);
    MsgBox(text, MsgIcon::Exclamation);
}

namespace {

QString TooLargeText(const std::string &iniPath, std::uint64_t size)
{
    // The arg calls bind to the sentence with %1 and %2 alone, so a percent sign in the path stays
    // as it is. The shift turns bytes into whole MiB, rounding down: 4194304 >> 20 gives 4.
    return QStringLiteral("The settings file") + LineBreak + QString::fromStdString(iniPath) + LineBreak
        + QStringLiteral("is %1 bytes long, too large to be a settings file (at most %2 MiB).")
              .arg(size)
              .arg(ProfileFileLimit >> 20)
        + LineBreak + LineBreak
        + QStringLiteral("The program does not read it: it uses the default schedule and an empty account card, "
                         "and it saves nothing into that file.");
}

} // namespace

void SettingsStore::File::Report(const ReadOutcome &outcome) const
{
    // The order of the tests matters: a file that is not too large returns before insert, so its
    // path is not marked as told. insert(...).second is true only for a path not yet in the set.
    if (!outcome.tooLarge || !store_.toldTooLarge_.insert(path_).second)
        return;
    MsgBox(TooLargeText(path_, outcome.size), MsgIcon::Exclamation);
}

} // namespace zv
