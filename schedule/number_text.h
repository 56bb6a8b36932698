// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// NumberText: the general number text in which the schedule is saved. A
// blank (or "-" for a negative value), then the shortest digits that Val
// reads back to the same single-precision value, with no trailing zeros, no
// point for whole numbers and no zero before the point: 2500 is " 2500",
// 0.014 " .014", 37.5 " 37.5", 0 " 0". Values from 0.00001 up to ten
// million are written plainly; beyond, the shorter of the plain and the
// exponent form (" 1E+07", " 1.5E-06").
#include <string>

#include "core/single.h"

namespace zv {

std::string NumberText(Single value);

} // namespace zv
