// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The widget style: the program's own unless the command line names one.
#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/command_line.h"
#include "shell/startup.h"

namespace {

TEST(StyleChoiceTest, AStyleNamedOnTheCommandLineReplacesTheProgramsOwn)
{
    struct Case {
        std::vector<std::string> arguments;
        const char *style;
    } cases[] = {
        {{"zvcalc"}, "fusion"},
        {{"zvcalc", "-platform", "offscreen", "-reverse"}, "fusion"},
        {{"zvcalc", "-style", "windows"}, "windows"},
        {{"zvcalc", "--style=windows"}, "windows"},
    };
    for (Case &c : cases) {
        std::vector<char *> argv;
        for (std::string &a : c.arguments)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const zv::CommandLineChoice choice = zv::ReadCommandLine(int(argv.size()) - 1, argv.data());
        ASSERT_EQ(choice.exitStatus, -1) << c.arguments.back();
        // The style the toolkit made from -style, in place when the program sets itself up.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
        zv::InitialiseApplication(choice.styleChosen);
        EXPECT_EQ(QApplication::style()->name().toStdString(), c.style) << c.arguments.back();
    }
    zv::InitialiseApplication();
}

} // namespace
