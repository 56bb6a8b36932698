// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Texts cross between the logic (UTF-8 std::string) and the widgets (QString)
// in one way everywhere.
#include <QString>
#include <string>
#include <string_view>

namespace zv {

inline QString ToQ(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string FromQ(const QString &text)
{
    return text.toStdString();
}

} // namespace zv
