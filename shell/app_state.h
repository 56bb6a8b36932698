// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// What the windows hand each other for the whole run: the trade the main
// window last calculated (read by the printout), the schedule (read from the
// settings file by the editor, read by the rules), the order entered on the
// order form (read by its printed page), and the store through which the
// editor and the account window find the settings file. The application
// owns one of each and gives every window the part it needs.
#include "calculator/trade.h"
#include "core/order_record.h"
#include "schedule/schedule_values.h"
#include "schedule/settings_store.h"

namespace zv {

struct AppState {
    Trade CurrentTrade;
    CommissionSchedule Schedule;
    OrderRecord Order;
    SettingsStore Settings;
};

} // namespace zv
