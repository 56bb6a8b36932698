// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The set-up library: the module zvpagesetup.so, which holds the page set-up
// dialog and with it the toolkit's print support. Only the Printer Setup
// command opens it, so that a start of the program loads neither (the
// library and its dependencies cost a few milliseconds before the first
// window shows). Opened once, it stays in memory: the toolkit's print
// support is not meant to be unloaded.
#include <QPageLayout>
#include <QString>
#include <optional>
#include <string>

#include "platform/printer_setup.h"

class QWidget;

namespace zv {

// What the dialog is asked to show.
struct PageSetupRequest {
    QWidget *owner = nullptr;
    // The printer (the print system's destination), its driver and port.
    QString device, driverFile, port;
    // The page last chosen, applied where the printer supports it.
    std::optional<QPageLayout> kept;
    // A replaced dialog step (SetSetupDialogStep), or null for the dialog.
    const SetupDialogStep *step = nullptr;
};

// The module's one function, looked up by this name: shows the dialog for the
// request's printer and returns true when the user chose OK, with the page
// then chosen in `chosen`.
inline constexpr char PageSetupSymbol[] = "zv_page_setup";
using PageSetupFunction = bool (*)(const PageSetupRequest &request, QPageLayout &chosen);

// The module's file name, beside the program in the build tree and in the
// program's library directory once installed.
inline constexpr char SetupLibraryFile[] = "zvpagesetup.so";

// Opens the module; null when it cannot be loaded, with the reason in error.
void *OpenSetupLibrary(std::string &error);
// Gives back a handle OpenSetupLibrary gave.
void CloseSetupLibrary(void *library);
// The module's function, or null.
PageSetupFunction SetupLibraryFunction(void *library);
// Where the module is looked for instead of the program's places (a test's
// build tree); empty for those.
void SetSetupLibraryPath(const std::string &path);

} // namespace zv
