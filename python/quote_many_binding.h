// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// zvquote.quote_many: columns of trades (NumPy arrays, or anything NumPy
// takes for one) quoted by python/array_quoter.h without the interpreter's
// lock, the eight results as arrays of singles; rows that cannot be quoted
// raise zvquote.UnquotableRows, which names them by index.
#include <pybind11/pybind11.h>

namespace zv {

void BindQuoteMany(pybind11::module_ &module);

} // namespace zv
