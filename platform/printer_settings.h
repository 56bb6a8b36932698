// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The page settings chosen in Printer Setup for the default printer (the
// print system's default destination), which every later print of the run
// uses. Nothing is stored beyond the run.
#include <QPageLayout>
#include <QString>
#include <optional>

class QPrinter;

namespace zv {

// Points the printer at the named destination and applies the page
// settings last chosen in Printer Setup, where that printer supports them.
void UseKeptSettings(QPrinter &printer, const QString &printerName);
// Remembers the printer's page settings for the rest of the run.
void KeepSettings(const QPrinter &printer);
// The page settings last chosen, if any.
std::optional<QPageLayout> KeptPageLayout();
// Forgets them again (a fresh run).
void ForgetKeptSettings();

} // namespace zv
