#include "printing/printout_pdf.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <memory>

#include "printing/printout_page.h"

namespace {

// The printer's resolution and margins for a page of its own: those the
// print system gives a queue without a driver, so the file and the printed
// page match.
constexpr int PageDpi = 1200;
constexpr double MarginPoints = 10;

// Letter where the locale measures in inches, A4 elsewhere.
QPageSize Paper()
{
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

std::unique_ptr<QGuiApplication> OffscreenApplication()
{
    if (QCoreApplication::instance())
        return nullptr;
    // No window is shown, so no display is needed: the offscreen platform,
    // whatever the environment names. The arguments outlive the application.
    static char name[] = "zvquote", option[] = "-platform", platform[] = "offscreen";
    static char *argv[] = {name, option, platform, nullptr};
    static int argc = 3;
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

extern "C" bool zv_write_printout_pdf(const zv::PrintOutFields &fields, const char *path, std::string &error)
{
    const std::unique_ptr<QGuiApplication> application = OffscreenApplication();
    QSaveFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString().toStdString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setResolution(PageDpi);
        writer.setPageLayout(QPageLayout(Paper(), QPageLayout::Portrait,
                                         QMarginsF(MarginPoints, MarginPoints, MarginPoints, MarginPoints),
                                         QPageLayout::Point));
        writer.setTitle(QString::fromLatin1(zv::PrintOutName));
        writer.setCreator(QStringLiteral("zvquote"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            error = "the page cannot be drawn";
            file.cancelWriting();
            return false;
        }
        zv::PaintPrintOut(painter, fields, writer.logicalDpiX(), writer.logicalDpiY());
        if (!painter.end()) {
            error = "the page cannot be drawn";
            file.cancelWriting();
            return false;
        }
    }
    if (!file.commit()) {
        error = file.errorString().toStdString();
        return false;
    }
    return true;
}
