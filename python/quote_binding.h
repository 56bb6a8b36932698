// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// zvquote.quote: one trade read as the main window reads its boxes and
// calculated as the window calculates it, its results a zvquote.Quote.
#include <pybind11/pybind11.h>

namespace zv {

void BindQuote(pybind11::module_ &module);

} // namespace zv
