// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The main window's menus as the floor programs make them: the same kinds
// and number of menus and items, and no logic behind them.
#include <QMenu>
#include <QMenuBar>

namespace zv::bench {

inline void AddFloorMenus(QMenuBar *bar)
{
    QMenu *file = bar->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Print"));
    file->addAction(QStringLiteral("Printer Setup"));
    file->addSeparator();
    file->addAction(QStringLiteral("Configure"));
    file->addSeparator();
    file->addAction(QStringLiteral("Exit"));
    bar->addAction(QStringLiteral("Account"));
    QMenu *help = bar->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("About"));
    help->addAction(QStringLiteral("Index"));
    help->addAction(QStringLiteral("Registration Form"));
}

} // namespace zv::bench
