// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Check marks in a menu as the old desktop drew them: an item that is not
// checked shows nothing beside its caption, a checked one a plain check
// mark in the item's text colour, without the box the widget style draws
// around a check box. Everything else is drawn by the application's style.
class QMenu;

namespace zv {

// Gives the menu (and the menu alone) that way of drawing its check marks.
void UsePlainCheckMarks(QMenu *menu);

} // namespace zv
