// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The money of the order form: a quantity text becomes whole dollars at a
// unit price, kept in 16 bits, and amounts are shown as "$#,##0.00". An
// amount or a total that does not fit in 16 bits is not wrapped or
// truncated: it is held as "no amount" and shown as "Overflow".
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

using OrderAmount = std::optional<int16_t>; // empty: does not fit in 16 bits

inline constexpr std::string_view AmountPattern = "$#,##0.00";
inline constexpr double SingleCopyPrice = 10.0;
inline constexpr double SiteLicencePrice = 40.0;

// Val of the text times the unit price, rounded to the nearest whole dollar
// (an exact half to the even neighbour).
OrderAmount QuantityAmount(std::string_view quantity, double unitPrice);
// The 16-bit sum of two amounts.
OrderAmount OrderTotal(OrderAmount first, OrderAmount second);
// "$#,##0.00", or "Overflow" for an amount that does not fit.
std::string AmountText(OrderAmount amount);
// The texts of the amounts that take the most room: the two 16-bit extremes
// (-$32,768.00 and $32,767.00) and "Overflow".
std::array<std::string, 3> WidestAmountTexts();

} // namespace zv
