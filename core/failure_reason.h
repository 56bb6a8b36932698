// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// How the base's file functions say why they failed: a sentence into the
// caller's reason, when one is asked for.
#include <cstring>
#include <string>

namespace zv {

// Sets *reason (when given) to text; returns false, for `return Fail(...)`.
inline bool Fail(std::string *reason, std::string text)
{
    if (reason)
        *reason = std::move(text);
    return false;
}

// The system's words for an errno value ("No space left on device").
inline std::string ErrorText(int error)
{
    return std::strerror(error);
}

} // namespace zv
