// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Val: the one routine that turns a text into a number, wherever the program
// reads one (boxes, the settings file, zvquote).
#include <string_view>

namespace zv {

// Blanks anywhere are skipped; then an optional sign, digits with at most one
// decimal point and an optional exponent (E or D, optional sign, digits) are
// read up to the first character that cannot continue the number. A text
// without digits gives 0. A comma ends the number ("2,500" reads as 2).
double Val(std::string_view text);

} // namespace zv
