// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Window-frame metrics in place of the old window-rectangle function. The
// program lays its windows out in the sizes of a classic desktop: a thin
// border, a caption bar and a menu bar of fixed pixel heights.

namespace zv {

struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

constexpr int BorderPixels = 1;
constexpr int CaptionPixels = 19;
constexpr int MenuBarPixels = 18;

// Grows a client rectangle to the outer rectangle of a captioned window,
// with room for a menu bar when hasMenu is set.
void AdjustWindowRect(PixelRect &rect, bool hasMenu);

} // namespace zv
