// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/print_page.h"

#include <QBuffer>

#include "platform/message_box.h"
#include "platform/print_server.h"
#include "platform/printer_settings.h"

namespace zv {

namespace {

void Tell(const QString &first, const QString &second)
{
    MsgBox(first + LineBreak + second, MsgIcon::Exclamation);
}

// Says what is wrong with the print server, if anything is; true then.
bool ToldServerProblem(const PrintServer &server)
{
    const QString problem = PrintServerProblem(server.State());
    if (problem.isEmpty())
        return false;
    Tell(QStringLiteral("Nothing was printed: %1.").arg(problem), PrintServerAdvice());
    return true;
}

} // namespace

bool PrintPage(const QString &documentName, const PagePaint &paint)
{
    // One connection for the whole print, each request on it with its time
    // limit; a server that is not there or does not answer is named.
    PrintServer server;
    const QString printerName = server.DefaultDestination();
    if (ToldServerProblem(server))
        return false;
    if (printerName.isEmpty()) {
        Tell(QStringLiteral("Nothing was printed: there is no default printer."),
             QStringLiteral("Please set up a default printer and try again."));
        return false;
    }

    // The page as chosen in Printer Setup, else on the printer's own paper.
    QPageLayout layout;
    if (const std::optional<QPageLayout> kept = KeptPageLayout())
        layout = *kept;
    else
        layout = StandardPageLayout(server.DefaultPaper(printerName).value_or(LocalePaper()));
    QByteArray document;
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    const bool drawn = WritePagePdf(buffer, layout, documentName, AppTitle, paint);
    buffer.close();
    if (drawn && server.Print(printerName, documentName, document))
        return true;
    if (ToldServerProblem(server))
        return false;
    Tell(QStringLiteral("Nothing was printed: the printer \"%1\" did not take the page.").arg(printerName),
         QStringLiteral("Please check the printer and try again."));
    return false;
}

} // namespace zv
