// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "platform/beep.h"

#include <QApplication>

namespace zv {

namespace {
int beeps = 0;
}

void SystemBeep()
{
    ++beeps;
    QApplication::beep();
}

int BeepCount()
{
    return beeps;
}

} // namespace zv
