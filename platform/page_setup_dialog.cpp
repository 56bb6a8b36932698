// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The set-up library's function (platform/setup_library.h): Qt's page set-up
// dialog for the named printer. Built as the module zvpagesetup.so, the one
// part of the program that links the toolkit's print support.
#include <QPageSetupDialog>
#include <QPrinter>

#include "platform/setup_library.h"

extern "C" bool zv_page_setup(const zv::PageSetupRequest &request, QPageLayout &chosen)
{
    // Qt's print support asks the server about the printer for the dialog,
    // once the server has just answered the program's own questions; its
    // requests wait as long as the print library lets them.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(request.device);
    if (request.kept)
        printer.setPageLayout(*request.kept); // refused, and the printer's own kept, when not supported
    bool ok = false;
    if (request.step && *request.step) {
        ok = (*request.step)(request.owner, printer, request.device, request.driverFile, request.port);
    } else {
        QPageSetupDialog dialog(&printer, request.owner);
        dialog.setWindowTitle(QStringLiteral("%1 on %2").arg(request.device, request.port));
        ok = dialog.exec() == QDialog::Accepted;
    }
    if (ok)
        chosen = printer.pageLayout();
    return ok;
}
