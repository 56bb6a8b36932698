// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "core/order_amounts.h"

#include <cmath>
#include <limits>

#include "core/display_format.h"
#include "core/val.h"

namespace zv {

namespace {

// Works out order amounts as whole dollars in 16 bits. A result out of range becomes nullopt,
// which OrderTotal passes on and AmountText shows as "Overflow".
OrderAmount Fit(double dollars)
{
    if (!(dollars >= std::numeric_limits<int16_t>::min() && dollars <= std::numeric_limits<int16_t>::max()))
        return std::nullopt; // also NaN
    return static_cast<int16_t>(dollars);
}

} // namespace

OrderAmount QuantityAmount(std::string_view quantity, double unitPrice)
{
    // Rounding comes before the range test, so 32767.4 still fits; in the default mode halves go
    // to even, 2.5 to 2.
    return Fit(std::nearbyint(Val(quantity) * unitPrice));
}

OrderAmount OrderTotal(OrderAmount first, OrderAmount second)
{
    if (!first || !second)
        return std::nullopt;
    // Added as doubles, 32767 + 1 reaches Fit as 32768 and is refused.
    return Fit(static_cast<double>(*first) + *second);
}

std::string AmountText(OrderAmount amount)
{
    if (!amount)
        return "Overflow";
    return Format(*amount, AmountPattern);
}

std::array<std::string, 3> WidestAmountTexts()
{
    return {AmountText(std::numeric_limits<int16_t>::min()), AmountText(std::numeric_limits<int16_t>::max()),
            AmountText(std::nullopt)};
}

} // namespace zv
