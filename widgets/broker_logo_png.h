// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The banner logo as a PNG picture, drawn when the program is built
// (zvcalc-artwork writes the source file that defines these).
#include <cstddef>

namespace zv {

extern const unsigned char BrokerLogoPng[];
extern const size_t BrokerLogoPngSize;

} // namespace zv
