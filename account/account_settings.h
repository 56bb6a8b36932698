// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The account card in the settings file: its fields' keys read in one pass
// over the file, and written back in one save.
#include <string>

#include "account/account_card.h"
#include "schedule/settings_file.h"

namespace zv {

// The card as the file holds it (an empty card for a missing file or key).
AccountCard LoadAccountCard(const std::string &iniPath, ReadOutcome *outcome = nullptr);
// Every field's key (CusName, AccNum, ZVPhone, ComPort), in order, as one save.
WriteOutcome SaveAccountCard(const AccountCard &card, const std::string &iniPath);

} // namespace zv
