#include "shell/print_image.h"

#include <QPainter>
#include <QPrinter>

#include "platform/print_job_status.h"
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

} // namespace

bool PrintPage(const QString &documentName, const PagePaint &paint)
{
    const QString printerName = DefaultPrinterName();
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
