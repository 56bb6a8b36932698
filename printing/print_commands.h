// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// File > Print: the printout, filled from the trade the main window last
// calculated, goes to the default printer. File > Printer Setup: the default
// printer's set-up, owned by the main window.
class QWidget;

namespace zv {

struct Trade;

void PrintCommand(const Trade &trade);
void PrinterSetupCommand(QWidget *mainWindow);

} // namespace zv
