// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The page settings chosen in Printer Setup for the default printer (the
// print system's default destination), which every later print of the run
// uses. Nothing is stored beyond the run.
#include <QPageLayout>
#include <optional>

namespace zv {

// Remembers the page settings chosen for the rest of the run.
void KeepSettings(const QPageLayout &layout);
// The page settings last chosen, if any.
std::optional<QPageLayout> KeptPageLayout();
// Forgets them again (a fresh run).
void ForgetKeptSettings();

} // namespace zv
