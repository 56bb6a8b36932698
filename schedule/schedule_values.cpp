/*
 * Keeps the default text and display pattern of the schedule's values in a table ordered by key,
 * and builds the default schedule from it. The two lookups take row n - 1 for key n, with n from 1
 * to 48 and no check. Defaults reads each text through Val and hands the number to SetValue, which
 * decides the field it lands in.
 */
#include "schedule/schedule_values.h"

#include "shell/val.h"

namespace zv {

namespace {

// Holds no key: a row's place in Table is its only tie to a value.
struct Entry {
    std::string_view defaultText;
    std::string_view format;
};

// Rows must stay in key order. Too many rows do not compile, but a missing one would, leaving the
// last entry empty and shifting those after the gap.
constexpr std::array<Entry, ScheduleSize> Table = {{
    {"0", "#0"},          {"2500", "###,##0"},   {".014", ".00000"},   {"22", "###,##0"},
    {"2501", "###,##0"},  {"6000", "###,##0"},   {".0045", ".00000"},  {"38", "###,##0"},
    {"6001", "###,##0"},  {"22000", "###,##0"},  {".0025", ".00000"},  {"59", "###,##0"},
    {"22001", "###,##0"}, {"50000", "###,##0"},  {".0017", ".00000"},  {"77", "###,##0"},
    {"50001", "###,##0"}, {"500000", "###,##0"}, {".00085", ".00000"}, {"120", "###,##0"},
    {"500001", "###,##0"}, {".00068", ".00000"}, {"205", "###,##0"},
    {"0", "#0"},          {"2500", "#,##0"},     {".016", ".000"},     {"29", "#0"},
    {"2501", "##,##0"},   {"10000", "##,##0"},   {".008", ".000"},     {"49", "#0"},
    {"10001", "##,##0"},  {".003", ".000"},      {"99", "##0"},
    {".06", ".00"},       {"1000", "#,##0"},     {".03", ".00"},       {"37.50", "#0.00"},
    {"49", "#0"},         {"100", "##0"},        {".50", ".00"},
    {"37.25", "#0.00"},   {"1.75", "#.00"},      {"40", "#0"},         {"4", "#0"},
    {".03", ".00"},       {"37", "#0"},          {"2", "#0"},
}};

} // namespace

std::string_view DefaultText(int n)
{
    return Table[static_cast<size_t>(n - 1)].defaultText;
}

std::string_view DisplayFormat(int n)
{
    return Table[static_cast<size_t>(n - 1)].format;
}

CommissionSchedule CommissionSchedule::Defaults()
{
    CommissionSchedule schedule;
    // For n = 38 the text "37.50" is stored as 37.5.
    for (int n = 1; n <= ScheduleSize; ++n)
        schedule.SetValue(n, Val(DefaultText(n)));
    return schedule;
}

} // namespace zv
