// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// A printed page drawn from layout rows: each frame, label and text box at
// its place (a row inside a frame at the frame's place plus its own) in its
// row's look. A label shows its caption, or the text the page gives for it
// where it has none; a text box shows the text the page gives for it. A
// page holds no buttons and these pages no pictures, so neither is drawn.
#include <QString>
#include <cstddef>
#include <functional>

#include "widgets/control_row.h"

namespace zv {

class PageCanvas;

void PaintRows(PageCanvas &canvas, const ControlRow *rows, std::size_t count,
               const std::function<QString(const ControlRow &)> &textOf);

} // namespace zv
