#pragma once
// The commands of the main window's menus and its start-up and shut-down
// steps, each carried out by the module that owns the window it opens.
#include <QString>

class QWidget;

namespace zv {

class Form;

// Schedule editor: loaded hidden at start-up, shown by File > Configure,
// unloaded at shut-down.
void LoadConfigureHidden();
// At the program's start: loaded hidden right after the main window's first
// paint, and before the program handles any input.
void LoadConfigureAfterFirstPaint(Form *mainWindow);
void ShowConfigure();
void UnloadConfigure();

// File > Print and File > Printer Setup.
void PrintCommand();
void PrinterSetupCommand(QWidget *mainWindow);

// Account, Help > About, Help > Registration Form.
void ShowAccount();
void ShowAbout();
void ShowOrderForm();

// Help > Index, and closing the help window at shut-down.
void ShowHelpIndex(QWidget *mainWindow);
void CloseHelp(QWidget *mainWindow);
// Where the help engine finds the help file that Help > Index shows, or empty.
QString HelpFileLocation();

} // namespace zv
