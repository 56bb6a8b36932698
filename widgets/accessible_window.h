// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The program's windows as a screen reader sees them: each is a window (a
// frame on the accessibility bus, named by its caption), not an anonymous
// panel, so that a reader announces the window that comes to the front. The
// help window is one of them.

namespace zv {

// Installs the accessibility factory for the program's windows (once).
void UseAccessibleWindows();

} // namespace zv
