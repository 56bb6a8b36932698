#pragma once
// The application-wide values that windows exchange data through. They live
// from start-up to exit; ResetAppValues() starts them afresh (tests use it).
#include "calculator/trade.h"
#include "schedule/schedule_values.h"
#include "shell/order_record.h"

namespace zv {

struct AppValues {
    Trade CurrentTrade;
    CommissionSchedule Schedule;
    OrderRecord Order;
};

AppValues &App();
void ResetAppValues();

} // namespace zv
