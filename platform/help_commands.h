// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Help > Index (and F1 in any window, whose window is the owner), and
// closing the help window at shut-down.
#include <QString>

class QWidget;

namespace zv {

void ShowHelpIndex(QWidget *owner);
void CloseHelp(QWidget *mainWindow);
// Where the help engine finds the help file that Help > Index shows, or empty.
QString HelpFileLocation();

} // namespace zv
