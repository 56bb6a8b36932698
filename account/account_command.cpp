// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "account/account_command.h"

#include "account/zvacc_form.h"

namespace zv {

// The Account menu command: a fresh account card each time, shown modally
// until DONE unloads it.
void ShowAccount()
{
    FormRef<ZVAcc> account;
    account.ShowModal();
    account.Unload();
}

} // namespace zv
