// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The dialer's hooks as the account window gives them: its messages in the
// program's message box, its pause on the window thread with nothing handled.
#include <chrono>

#include "account/dialer.h"

namespace zv {

DialerHooks WindowDialerHooks(std::chrono::milliseconds pause = DialPause);

} // namespace zv
