// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Helpers of the shell's widget tests: running the program's event loop the
// way main() does, looking at what windows are left, and acting inside a
// modal window while the command that showed it waits.
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "platform/help_engine.h"
#include "tests/support/gui_test.h"

class QWidget;

namespace zv {
class Form;
}

namespace zv::test {

// Queues start, then runs QApplication::exec() until something ends it; a
// loop still running after a generous limit is ended with 99.
int RunEventLoop(const std::function<void()> &start);

// Visible top-level windows and loaded Forms, by object name.
QStringList VisibleWindows();
QStringList LoadedForms();

// Queues inside() to run once a modal Form is shown, then calls open(), which
// blocks in the modal show. If inside() leaves the window open, it is hidden
// so that the test goes on, and the test fails.
void WhileModal(const std::function<void()> &open, const std::function<void(Form *)> &inside);

// A widget test with the program's help file in a directory of its own, where
// the help engine looks for it.
class WithHelpFile : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        ASSERT_TRUE(help_.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_HELP_SOURCE), help_.filePath(QStringLiteral("ZVHELP.HLP"))));
        SetHelpDirectories({help_.path()});
    }
    void TearDown() override
    {
        ResetHelpDirectories();
        GuiTest::TearDown();
    }
    QTemporaryDir help_;
};

} // namespace zv::test
