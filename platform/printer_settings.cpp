// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "platform/printer_settings.h"

#include <QPageLayout>
#include <optional>

namespace zv {

namespace {

// Page size, orientation and margins, as the set-up dialog leaves them.
std::optional<QPageLayout> &KeptLayout()
{
    static std::optional<QPageLayout> layout;
    return layout;
}

} // namespace

void KeepSettings(const QPageLayout &layout)
{
    KeptLayout() = layout;
}

std::optional<QPageLayout> KeptPageLayout()
{
    return KeptLayout();
}

void ForgetKeptSettings()
{
    KeptLayout().reset();
}

} // namespace zv
