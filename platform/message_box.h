// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Message boxes: a text of lines separated by CR LF, an optional icon, one OK
// button and a title; without a title the application title is used.
#include <QString>

namespace zv {

inline const QString AppTitle = QStringLiteral("Z&V Commission Calculator");
inline const QString LineBreak = QStringLiteral("\r\n");

enum class MsgIcon { None, Information, Exclamation, Stop };

// Modal; returns when the user has closed the box.
void MsgBox(const QString &text, MsgIcon icon = MsgIcon::None, const QString &title = AppTitle);

} // namespace zv
