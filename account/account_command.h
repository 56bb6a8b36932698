// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The Account menu command: a fresh account window each time, shown modally;
// it reads and writes the account data in the settings file itself, through
// the store it is given.
#include <chrono>

namespace zv {

class SettingsStore;

void ShowAccount(SettingsStore &settings, std::chrono::milliseconds dialPause);

} // namespace zv
