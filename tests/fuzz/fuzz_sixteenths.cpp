// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The dollars.sixteenths reader on any box text: it never crashes; the box
// text becomes the whole-dollar text followed by one of the sixteen fraction
// texts (a blank unless 1 to 15 sixteenths were read); the focus goes back to
// the box exactly when more than 15 sixteenths were typed; the value is the
// dollars plus the fraction in single precision, infinite only when the
// dollars themselves are beyond single precision, and never NaN.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calculator/sixteenths.h"
#include "core/single.h"
#include "core/val.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const zv::PriceReading reading = zv::ReadSixteenths(text);

    const size_t dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    const std::string_view sixteenths = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    const std::string box = reading.BoxText();
    ZV_FUZZ_CHECK(box.size() >= whole.size() && std::string_view(box).substr(0, whole.size()) == whole,
                  "box text does not begin with the whole-dollar text");

    const std::string_view fraction = std::string_view(box).substr(whole.size());
    const double n = zv::Val(sixteenths);
    int selected = 0;
    for (int k = 1; k <= 15; ++k)
        if (fraction == zv::FractionText(k))
            selected = k;
    ZV_FUZZ_CHECK(selected != 0 || fraction == " ", "fraction text \"%.*s\" is none of the sixteen",
                  static_cast<int>(fraction.size()), fraction.data());
    ZV_FUZZ_CHECK(selected == (n >= 1 && n <= 15 && n == std::floor(n) ? static_cast<int>(n) : 0),
                  "%g sixteenths selected fraction %d", n, selected);
    ZV_FUZZ_CHECK(reading.refocus == (n > 15), "refocus %d for %g sixteenths", reading.refocus, n);

    const double dollars = zv::Val(whole);
    ZV_FUZZ_CHECK(!std::isnan(reading.value), "NaN price");
    ZV_FUZZ_CHECK(std::isfinite(reading.value) || std::fabs(dollars) >= FLT_MAX, "infinite price from %g dollars",
                  dollars);
    ZV_FUZZ_CHECK(reading.value == zv::ToSingle(dollars + zv::FractionValue(selected)),
                  "price %.9g from %g dollars and %d sixteenths", static_cast<double>(reading.value), dollars,
                  selected);
    return 0;
}
