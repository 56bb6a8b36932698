// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// main() of the widget tests: the offscreen platform unless the caller chose
// another, and the application set up as the program sets itself up.
#include <QApplication>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell/startup.h"

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zv::InitialiseApplication();
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
