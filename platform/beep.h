// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The system beep. Every sounded beep is counted, so tests can tell that a
// refused key was answered with one.

namespace zv {

void SystemBeep();
int BeepCount();

} // namespace zv
