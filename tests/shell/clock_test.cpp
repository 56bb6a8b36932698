// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The clock line of the main window, in the system locale (English here).
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <gtest/gtest.h>

#include <ostream>

#include "calculator/main_form.h"
#include "tests/support/controls.h"
#include "tests/support/gui_test.h"

namespace zv {
namespace {

// Checks the clock line in two ways: fixed moments are turned into text by MainForm::ClockText and
// compared with the exact wording, and the label of a loaded main window is watched until it
// fills. The fixed cases need an English system locale; the live one compares with ClockText
// itself.
struct ClockCase {
    QDateTime moment;
    const char *text;
};

std::ostream &operator<<(std::ostream &os, const ClockCase &c)
{
    return os << c.text;
}

class ClockText : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockText, FollowsThePattern)
{
    // Qt numbers the days from Monday as 1, so 5 is Friday. Under another language the test stops
    // here with a clear reason.
    ASSERT_EQ(QLocale::system().dayName(5), QStringLiteral("Friday")) << "the test needs an English system locale";
    EXPECT_EQ(MainForm::ClockText(GetParam().moment), QString::fromLatin1(GetParam().text));
}

// The cases sit at the edges of the 12-hour clock: 00:30 is 12:30 AM, 12:00 is 12:00 PM, and
// 23:59:59 stays 11:59 PM, its seconds dropped and not rounded. Test names come from the moment,
// as in 20250103_0907, and must be unique, so two cases cannot share a minute.
INSTANTIATE_TEST_SUITE_P(
    Moments, ClockText,
    ::testing::Values(
        ClockCase{QDateTime(QDate(2025, 1, 3), QTime(9, 7)), "Friday    January 03 2025    09:07 AM"},
        ClockCase{QDateTime(QDate(2024, 12, 26), QTime(15, 5)), "Thursday    December 26 2024    03:05 PM"},
        ClockCase{QDateTime(QDate(2025, 1, 3), QTime(0, 30)), "Friday    January 03 2025    12:30 AM"},
        ClockCase{QDateTime(QDate(2025, 1, 3), QTime(12, 0)), "Friday    January 03 2025    12:00 PM"},
        ClockCase{QDateTime(QDate(2025, 1, 3), QTime(23, 59, 59)), "Friday    January 03 2025    11:59 PM"}),
    [](const auto &info) { return info.param.moment.toString(QStringLiteral("yyyyMMdd_HHmm")).toStdString(); });

class ClockTick : public test::GuiTest {};

TEST_F(ClockTick, EmptyUntilTheFirstTickThenTheCurrentTime)
{
    MainForm *form = app_->Load();
    QLabel *clock = test::Control<QLabel>(form, "lblTime");
    // Timers fire through the event loop, so the empty label has to be checked before the wait
    // below.
    EXPECT_TRUE(clock->text().isEmpty());
    EXPECT_EQ(test::Control<QTimer>(form, "Timer1")->interval(), 500);
    ASSERT_TRUE(test::WaitFor([&] { return !clock->text().isEmpty(); }));
    const QDateTime now = QDateTime::currentDateTime();
    // The tick shows this minute or, at a minute's turn, the one before.
    EXPECT_TRUE(clock->text() == MainForm::ClockText(now) || clock->text() == MainForm::ClockText(now.addSecs(-60)))
        << clock->text().toStdString();
}

} // namespace
} // namespace zv
