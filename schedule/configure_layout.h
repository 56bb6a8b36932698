// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The schedule editor's layout, worded as the broker's price list: the two
// tier tables side by side (a tier a row, a value a column, the rows a fixed
// pitch apart), the rule for stocks under a dollar below the option table,
// and the minimum and maximum sentences below the taller of the two. Every
// box is a value of the schedule's table (schedule/schedule_table.h), named
// here by its field, so a new tier is new rows of that table and of
// CommissionSchedule: its boxes, captions and places in the chains follow.
// Tab and Enter go through the boxes as they are read, a table row by row,
// with the price list's exceptions (see EditorLayout).
#include <vector>

#include "widgets/control_row.h"

namespace zv {

struct ConfigureLayout {
    // Label1 .. LabelN, numbered as they are read: from the top, left to right.
    std::vector<ControlRow> captions;
    // Text1 .. TextN: boxes[n - 1] edits the value whose key is n.
    std::vector<ControlRow> boxes;
    // UPDATE, CANCEL and RESTORE.
    std::vector<ControlRow> buttons;
    // The keys in Enter order; Enter in the last goes back to the first.
    std::vector<int> enterChain;
    // The boxes and buttons by name, in Tab order; Tab from the last goes
    // back to the first.
    std::vector<const char *> tabChain;
};

// Computed once; the names in its rows live for the run.
const ConfigureLayout &EditorLayout();

} // namespace zv
