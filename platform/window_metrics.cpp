// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "platform/window_metrics.h"

namespace zv {

void AdjustWindowRect(PixelRect &rect, bool hasMenu)
{
    rect.left -= BorderPixels;
    rect.right += BorderPixels;
    rect.top -= BorderPixels + CaptionPixels + (hasMenu ? MenuBarPixels : 0);
    rect.bottom += BorderPixels;
}

} // namespace zv
