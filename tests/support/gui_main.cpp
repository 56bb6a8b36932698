// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// main() of the widget tests: the offscreen platform unless the caller chose
// another, the application set up as the program sets itself up, and the
// build tree's set-up library (the tests are not beside it, as the program is).
#include <QApplication>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/setup_library.h"
#include "shell/startup.h"

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zv::InitialiseApplication();
    zv::SetSetupLibraryPath(ZV_SETUP_LIBRARY_PATH);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
