// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// What is wrong with a trade's field, in zvquote's words ("price: more than
// 15 sixteenths after the \".\""), with the rule the price boxes read by
// named where those words do not name it: the module's ValueError messages.
#include <string>

#include "quote/quote.h"

namespace zv {

std::string ProblemText(const QuoteProblem &problem);

} // namespace zv
