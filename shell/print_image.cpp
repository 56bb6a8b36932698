#include "shell/print_image.h"

#include <QPainter>
#include <QPrinter>

#include "platform/print_job_status.h"
#include "platform/print_server.h"
#include "platform/printer_settings.h"
#include "shell/message_box.h"
#include "shell/page_painter.h"
#include "shell/window_model.h"

namespace zv {

namespace {

void Tell(const QString &first, const QString &second)
{
    MsgBox(first + LineBreak + second, MsgIcon::Exclamation);
}

// Says what is wrong with the print server, if anything is; true then.
bool ToldServerProblem(const PrintServerSession &server)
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
    // Every request to the print system from here on waits a few seconds
    // at most; a server that is not there or does not answer is named.
    const PrintServerSession server;
    if (ToldServerProblem(server))
        return false;
    const QString printerName = DefaultPrinterName();
    if (ToldServerProblem(server))
        return false;
    if (printerName.isEmpty()) {
        Tell(QStringLiteral("Nothing was printed: there is no default printer."),
             QStringLiteral("Please set up a default printer and try again."));
        return false;
    }

    QPrinter printer(QPrinter::HighResolution);
    UseKeptSettings(printer, printerName);
    printer.setDocName(documentName);
    printer.setCopyCount(1);
    // Colour output whatever the queue's default: the program's pages carry
    // red amounts and coloured pictures, which a grey default would print grey.
    printer.setColorMode(QPrinter::Color);

    QPainter painter;
    bool printed = painter.begin(&printer);
    if (printed) {
        paint(painter, printer.logicalDpiX(), printer.logicalDpiY());
        printed = painter.end();
    }
    // The engine does not report a job the print system refused; ask it.
    if (!printed || printer.printerState() == QPrinter::Error || !LastPrintJobAccepted()) {
        if (ToldServerProblem(server))
            return false;
        Tell(QStringLiteral("Nothing was printed: the printer \"%1\" did not take the page.").arg(printerName),
             QStringLiteral("Please check the printer and try again."));
        return false;
    }
    return true;
}

bool PrintImage(const Form *form)
{
    if (!form || form->IsUnloaded())
        return false;
    const QWidget *client = form->Client();
    return PrintPage(form->windowTitle(),
                     [client](QPainter &painter, double dpiX, double dpiY) { PaintClient(painter, client, dpiX, dpiY); });
}

} // namespace zv
