// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "shell/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <cstdio>

#include "platform/help_commands.h"
#include "platform/help_engine.h"
#include "shell/app_identity.h"

namespace zv {

namespace {

// Qt's standard options, which QApplication takes out of argv itself. They
// are known here only so that they are not refused as unknown; the toolkit
// reads their values. equalsForm: the toolkit also takes "-name=value".
struct QtOption {
    const char *name;
    const char *valueName; // nullptr: the option takes no value
    bool equalsForm;
    const char *description;
};

constexpr QtOption QtOptions[] = {
    {"platform", "platformName[:options]", false, "Platform plugin: xcb, wayland, offscreen, ..."},
    {"platformpluginpath", "path", false, "Directory of the platform plugins."},
    {"platformtheme", "theme", false, "Platform theme."},
    {"plugin", "plugin", false, "Additional plugin to load; may be given more than once."},
    {"qwindowgeometry", "geometry", false, "Geometry of the main window, as 100x100+50+50."},
    {"qwindowicon", "icon", false, "Default window icon."},
    {"qwindowtitle", "title", false, "Title of the first window."},
    {"reverse", nullptr, false, "Lays out right to left."},
    {"session", "session", false, "Restores the application from an earlier session."},
    {"style", "style", true, "Widget style (Fusion, Windows), in place of the program's own."},
    {"stylesheet", "file", true, "Style sheet to apply."},
    {"widgetcount", nullptr, false, "Prints the number of widgets left at the end."},
    {"testability", nullptr, false, "Loads the testability plugin."},
    {"qmljsdebugger", "options", true, "QML debugger options."},
    // The X11 platform's own options and aliases.
    {"display", "display", false, "X display to use in place of $DISPLAY."},
    {"name", "name", false, "Instance name of the window class."},
    {"geometry", "geometry", false, "Same as --qwindowgeometry."},
    {"title", "title", false, "Same as --qwindowtitle."},
    {"icon", "icon", false, "Same as --qwindowicon."},
    {"visual", "id", false, "X visual to use."},
    {"nograb", nullptr, false, "Never grabs the mouse."},
    {"dograb", nullptr, false, "Grabs the mouse even in a debugger."},
    {"sync", nullptr, false, "Synchronous X calls."},
};

void SetUp(QCommandLineParser &parser, bool listQtOptions)
{
    // -platform is one option, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Z&V Commission Calculator: cost, commission, investment and return of a\n"
                       "stock trade and an option trade by the broker's commission schedule."));
    parser.addHelpOption();
    parser.addVersionOption();
    for (const QtOption &qt : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name), QString::fromLatin1(qt.description),
                                  qt.valueName ? QString::fromLatin1(qt.valueName) : QString());
        if (!listQtOptions)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

const QtOption *FindQtOption(QStringView name)
{
    for (const QtOption &qt : QtOptions) {
        if (name == QLatin1String(qt.name))
            return &qt;
    }
    return nullptr;
}

// A Qt option written "-name=value" where the toolkit takes only "-name value":
// the toolkit would leave it unread. Returns the problem, or empty.
QString EqualsFormProblem(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--"))
            break;
        if (!argument.startsWith(QLatin1Char('-')))
            continue;
        const QStringView option = QStringView(argument).mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = option.indexOf(QLatin1Char('='));
        const QtOption *qt = FindQtOption(equals < 0 ? option : option.left(equals));
        if (!qt || !qt->valueName)
            continue;
        if (equals < 0)
            ++i; // the value, whatever it looks like
        else if (!qt->equalsForm)
            return QStringLiteral("Qt's option -%1 takes its value as the next argument: -%1 %2.")
                .arg(QLatin1String(qt->name), QLatin1String(qt->valueName));
    }
    return {};
}

void Print(std::FILE *to, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), to);
}

int Refuse(const QString &problem)
{
    Print(stderr,
          QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(QLatin1String(AppName), problem));
    return ExitUsage;
}

// The help text, with the files the program reads. Needs an application
// object for the program's own directory, so it is made here: a core one,
// which needs no display.
int ShowHelp(int argc, char **argv, bool listQtOptions)
{
    QCoreApplication core(argc, argv);
    QCommandLineParser parser;
    SetUp(parser, listQtOptions);
    QString text = parser.helpText();
    // The parser names the program by the path it was started with
    // (build/zvcalc, /usr/bin/zvcalc); the usage line names it as it is called.
    const QString started = QCoreApplication::arguments().value(0);
    if (const QString usage = QStringLiteral("Usage: "); !started.isEmpty() && text.startsWith(usage + started))
        text.replace(usage.size(), started.size(), QLatin1String(AppName));
    if (!listQtOptions) {
        text += QStringLiteral("\nQt's standard options (-platform, -style, -qwindowtitle, ...) are passed to\n"
                               "the toolkit; --help-all lists them.\n");
    }
    const QString help = HelpFileLocation();
    text += QStringLiteral("\nFiles:\n");
    text += help.isEmpty()
        ? QStringLiteral("  help index  ZVHELP.HLP not found in %1\n").arg(HelpDirectories().join(QStringLiteral(", ")))
        : QStringLiteral("  help index  %1\n").arg(QDir::toNativeSeparators(help));
    text += QStringLiteral("  settings    $XDG_CONFIG_HOME/zvcalc/ZV.INI, else ~/.config/zvcalc/ZV.INI\n");
    Print(stdout, text);
    return 0;
}

} // namespace

CommandLineChoice ReadCommandLine(int argc, char **argv)
{
    CommandLineChoice choice;
    // The usual start, from the desktop: nothing to read.
    if (argc < 2)
        return choice;

    QCoreApplication::setApplicationName(QLatin1String(AppName));
    QCoreApplication::setApplicationVersion(QLatin1String(AppVersion));
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    SetUp(parser, false);
    if (!parser.parse(arguments)) {
        choice.exitStatus = Refuse(parser.errorText());
        return choice;
    }
    if (const QString problem = EqualsFormProblem(arguments); !problem.isEmpty()) {
        choice.exitStatus = Refuse(problem);
        return choice;
    }
    if (!parser.positionalArguments().isEmpty()) {
        choice.exitStatus =
            Refuse(QStringLiteral("Unexpected argument '%1': the program takes no file or other argument.")
                       .arg(parser.positionalArguments().constFirst()));
        return choice;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        Print(stdout, QStringLiteral("%1 %2\n").arg(QLatin1String(AppName), QLatin1String(AppVersion)));
        choice.exitStatus = 0;
        return choice;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        choice.exitStatus = ShowHelp(argc, argv, parser.isSet(QStringLiteral("help-all")));
        return choice;
    }
    choice.styleChosen = parser.isSet(QStringLiteral("style"));
    return choice;
}

} // namespace zv
