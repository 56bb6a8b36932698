#include "calculator/quote_schedule.h"

namespace zv {

bool LoadQuoteSchedule(CommissionSchedule &schedule, bool /*defaults*/)
{
    schedule.InitialiseFromDefaults();
    return true;
}

} // namespace zv
