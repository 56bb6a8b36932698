// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// A rectangle in the layout unit, the twip (1440 to the inch).

namespace zv {

constexpr int TwipsPerInch = 1440;

struct TwipsRect {
    int left = 0, top = 0, width = 0, height = 0;
};

} // namespace zv
