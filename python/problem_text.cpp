// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "python/problem_text.h"

#include <cstring>
#include <string_view>

namespace zv {

namespace {

// The name zvquote gives the price boxes' reading.
constexpr std::string_view PriceRule = "dollars.sixteenths";

} // namespace

std::string ProblemText(const QuoteProblem &problem)
{
    std::string text = std::string(problem.field) + ": " + problem.message;
    const bool price = std::strcmp(problem.field, "price") == 0 || std::strcmp(problem.field, "premium") == 0;
    if (price && text.find(PriceRule) == std::string::npos)
        text.append(" (").append(PriceRule).append(")");
    return text;
}

} // namespace zv
