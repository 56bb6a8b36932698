// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// zvquote --printout FILE: the calculation printout of the quoted trade
// written as a one-page PDF, the page File > Print sends to the printer.
// The drawing lives in the printout module, opened only now, so that the
// other uses of zvquote never load the toolkit.
#include "calculator/trade.h"

namespace zv {

// 0 when the file was written; otherwise the reason goes to standard error
// (after "zvquote: ") and the result is QuoteIoError.
int WriteQuotePrintOut(const Trade &trade, const char *path);

} // namespace zv
