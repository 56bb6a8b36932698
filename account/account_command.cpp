// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "account/account_command.h"

#include "account/zvacc_form.h"

namespace zv {

// The Account menu command: a fresh account card each time, shown modally
// until DONE unloads it.
void ShowAccount(SettingsStore &settings, std::chrono::milliseconds dialPause)
{
    FormRef<ZVAcc> account;
    ShowModal(account.Load(settings, dialPause));
    account.Unload();
}

} // namespace zv
