// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The characters the main window's trade boxes accept; zvquote accepts the
// same in its fields.
#include "core/key_set.h"

namespace zv {

// Letters, blanks and ".".
inline const KeySet CompanyKeys{{32, 32}, {46, 46}, {65, 90}, {97, 122}};
// The digits 0-9.
inline const KeySet DigitKeys{{48, 57}};
// Digits and "." (dollars.sixteenths).
inline const KeySet PriceKeys{{46, 46}, {48, 57}};

} // namespace zv
