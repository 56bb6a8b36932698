// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "platform/printer_settings.h"

#include <QPageLayout>
#include <QPrinter>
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

void UseKeptSettings(QPrinter &printer, const QString &printerName)
{
    printer.setPrinterName(printerName);
    if (const std::optional<QPageLayout> &layout = KeptLayout())
        printer.setPageLayout(*layout); // refused, and the printer's own kept, when not supported
}

void KeepSettings(const QPrinter &printer)
{
    KeptLayout() = printer.pageLayout();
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
