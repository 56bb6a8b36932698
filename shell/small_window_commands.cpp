#include "shell/shell_commands.h"

#include "platform/help_engine.h"
#include "shell/credit_form.h"
#include "shell/window_model.h"

namespace zv {

namespace {
// Named without a directory: the help engine finds it by its own rules.
const QString HelpFileName = QStringLiteral("ZVHELP.HLP");
} // namespace

void ShowAbout()
{
    FormRef<Credit> credit;
    credit.ShowModal();
    // OK has unloaded it; this covers a modal loop ended by the shut-down.
    credit.Unload();
}

void ShowHelpIndex(QWidget *owner)
{
    WinHelp(owner, HelpFileName, HelpIndex, 0);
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
