#include "schedule/ini_path.h"

#include <QStringList>

#include "platform/beep.h"
#include "shell/message_box.h"

namespace zv {

QString WindowsDirectoryErrorText()
{
    return QStringList{
        QStringLiteral("SYSTEM ERROR: Unable to determine Windows Directory."),
        QString(),
        QStringLiteral("Error Number Unknown."),
        QStringLiteral("Assuming Windows Directory to be C:\\WINDOWS."),
        QString(),
        QStringLiteral("It is STRONGLY RECOMMENDED that you save your work "),
        QStringLiteral("and SHUT DOWN this application."),
    }.join(LineBreak);
}

std::string WindowsDirectory()
{
    const WindowsDirectoryResult found = FindWindowsDirectory();
    if (found.assumed) {
        SystemBeep();
        MsgBox(WindowsDirectoryErrorText(), MsgIcon::Stop, QStringLiteral("System Error"));
    }
    return found.directory;
}

std::string SettingsPath()
{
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

} // namespace zv
