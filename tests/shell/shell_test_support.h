// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Helpers of the shell's widget tests: running the program's event loop the
// way main() does, looking at what windows are left, and acting inside a
// modal window while the command that showed it waits.
#include <QString>
#include <functional>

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

} // namespace zv::test
