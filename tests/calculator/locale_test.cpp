// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// Numbers are read and shown with "." as the decimal point and "," between
// thousands whatever the user's locale; the desktop program runs under the
// user's locale, so a comma-decimal one must change nothing.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "core/display_format.h"
#include "core/val.h"
#include "schedule/number_text.h"
#include "tests/quote/plain_text.h"

namespace zv {
namespace {

class CommaLocaleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Build a German locale privately (no root needed) and switch to it.
        char dir[] = "/tmp/zv-locale-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        dir_ = dir;
        const std::string command = "localedef -i de_DE -f UTF-8 " + dir_ + "/de_DE.UTF-8 >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0 && std::system(("test -d " + dir_ + "/de_DE.UTF-8").c_str()) != 0)
            GTEST_SKIP() << "localedef cannot build de_DE here";
        setenv("LOCPATH", dir_.c_str(), 1);
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            GTEST_SKIP() << "de_DE.UTF-8 not usable";
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }

    void TearDown() override
    {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
        std::system(("rm -rf " + dir_).c_str());
    }

    std::string dir_;
};

TEST_F(CommaLocaleTest, ReadsAndShowsNumbersTheSameWay)
{
    EXPECT_DOUBLE_EQ(Val("0.5"), 0.5);
    EXPECT_DOUBLE_EQ(Val("37.50"), 37.5);
    EXPECT_DOUBLE_EQ(Val("2,500"), 2);
    // Exponents and blanks inside the number take the general reading.
    EXPECT_DOUBLE_EQ(Val("2.5E1"), 25);
    EXPECT_DOUBLE_EQ(Val("1 2.5"), 12.5);
    EXPECT_DOUBLE_EQ(Val(".5D-1"), 0.05);
    EXPECT_EQ(Format(2500.5, "###,##0.00"), "2,500.50");
    EXPECT_EQ(Format(0.014f, ".00000"), ".01400");
    EXPECT_EQ(NumberText(37.5f), " 37.5");
    EXPECT_EQ(NumberText(0.00085f), " .00085");
    std::string plain;
    test::AppendPlainMoney(plain, 1234.5f);
    EXPECT_EQ(plain, "1234.50");
}

} // namespace
} // namespace zv
