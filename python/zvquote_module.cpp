// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The Python module zvquote: the commission calculator's figures for one
// trade or for arrays of them, from the same Qt-free code as the window and
// zvquote.
#include <pybind11/pybind11.h>

#include "python/quote_binding.h"
#include "python/quote_many_binding.h"
#include "python/schedule_binding.h"

namespace {

constexpr const char *ModuleDoc = R"doc(The Z&V Commission Calculator's figures from Python.

The same code as the desktop calculator and zvquote gives, for a stock trade
and an option trade, the cost of each position, the broker's commission, the
investment (cost plus commission) and the return (cost less commission), bit
for bit as the window shows them: every number a single-precision value.

    quote(shares, price, contracts, premium, schedule=None, company="")
        one trade, a Quote
    quote_many(shares, price, contracts, premium, schedule=None, jobs=None)
        columns of trades (NumPy arrays, pandas Series), a dict of arrays
    Schedule.defaults(), Schedule.from_file(path=None)
        the commission schedule, built in or from a settings file

Prices and premiums are read as the window reads them, in dollars.sixteenths:
the text "25.8" is 25 8/16, 25 1/2 dollars; as numbers they are dollars that
are a whole number of sixteenths (25.5). A value the window's boxes would
refuse raises ValueError in zvquote's words.)doc";

} // namespace

PYBIND11_MODULE(zvquote, module)
{
    module.doc() = ModuleDoc;
    module.attr("__version__") = ZV_VERSION;
    zv::BindSchedule(module);
    zv::BindQuote(module);
    zv::BindQuoteMany(module);
}
