// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Texts cross between the logic (UTF-8 std::string) and the widgets (QString)
// in one way everywhere; a value of the settings file, which may hold the old
// program's Windows-1252 bytes, through FromSettingsText.
#include <QString>
#include <string>
#include <string_view>

#include "core/settings_text.h"

namespace zv {

inline QString ToQ(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string FromQ(const QString &text)
{
    return text.toStdString();
}

// A settings-file value as its characters read (core/settings_text.h).
inline QString FromSettingsText(std::string_view bytes)
{
    return ToQ(SettingsTextUtf8(bytes));
}

} // namespace zv
