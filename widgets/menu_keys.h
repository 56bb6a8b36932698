// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The keyboard on a window's menu bar as on the classic desktop. F10 gives
// the bar the keyboard, as Alt pressed and released alone does, and opens its
// first menu; the arrows then move along the whole bar, over items with a
// menu and items without one alike, and Enter, Down or Up on an item without
// a menu carries out its command. Esc, or that command, gives the keyboard
// back to the box it came from.
class QMenuBar;

namespace zv {

void UseMenuKeys(QMenuBar *bar);

} // namespace zv
