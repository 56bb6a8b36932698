// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The system functions of the Printer Setup command. The default-printer
// entry is built from the print system's default destination, and the
// set-up dialog is Qt's page set-up dialog for that printer, in the set-up
// library (the module of platform/setup_library.h), which the command loads
// and frees (printing/print_commands.cpp).
#include <QString>
#include <cstdint>
#include <functional>
#include <string>

class QPrinter;
class QWidget;

namespace zv {

// Section "windows", key "device": "device,driver,port" of the default
// destination (empty when there is none); any other key gives the default
// text. At most size - 1 characters are returned.
std::string GetProfileString(const std::string &section, const std::string &key, const std::string &defaultText,
                             int size);

// Shows the set-up dialog of the named destination and returns -1 once it
// has closed, whether by OK or by Cancel; OK keeps its settings for the next
// prints. Returns 0 without a dialog when the device is no destination of
// the print system, the driver is not the one it uses or the set-up library
// cannot be loaded.
int16_t DoPrinterSetup(QWidget *owner, const std::string &device, const std::string &driverFile,
                       const std::string &port);

// The dialog step of DoPrinterSetup: shows the dialog for the printer and
// returns true when the user chose OK. Replaceable, so that a test can see
// what the dialog is asked to show; an empty step restores the real one.
using SetupDialogStep = std::function<bool(QWidget *owner, QPrinter &printer, const QString &device,
                                           const QString &driverFile, const QString &port)>;
void SetSetupDialogStep(SetupDialogStep step);

} // namespace zv
