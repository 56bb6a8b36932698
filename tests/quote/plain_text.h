// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// An amount or a count as zvquote writes it (quote/plain_numbers.h),
// appended to a string, for tests that build the text they expect.
#include <string>

#include "core/single.h"
#include "quote/plain_numbers.h"

namespace zv::test {

inline void AppendPlainMoney(std::string &out, Single value)
{
    char text[NumberRoom];
    out.append(text, static_cast<size_t>(WritePlainMoney(text, value) - text));
}

inline void AppendWholeNumber(std::string &out, Single value)
{
    char text[NumberRoom];
    out.append(text, static_cast<size_t>(WriteWholeNumber(text, value) - text));
}

} // namespace zv::test
