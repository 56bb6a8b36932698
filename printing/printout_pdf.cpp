// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "printing/printout_pdf.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <memory>

#include "printing/printout_page.h"
#include "widgets/page_pdf.h"

namespace {

QtMessageHandler passedOn = nullptr;

// The toolkit looks for the session's runtime directory as it starts, and
// says so when none is set or the one set is not private. Drawing a page
// into a file needs none: those notes are dropped, every other message goes
// where it went.
void DropRuntimeDirectoryNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("QStandardPaths: "))
        && (message.contains(QLatin1String("XDG_RUNTIME_DIR")) || message.contains(QLatin1String("runtime directory"))))
        return;
    passedOn(type, context, message);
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
    passedOn = qInstallMessageHandler(DropRuntimeDirectoryNotes);
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(passedOn);
    return application;
}

} // namespace

extern "C" bool zv_draw_printout_pdf(const zv::PrintOutFields &fields, std::string &pdf, std::string &error)
{
    const std::unique_ptr<QGuiApplication> application = OffscreenApplication();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The paper a printer without a page size of its own gets.
    const bool drawn =
        zv::WritePagePdf(buffer, zv::StandardPageLayout(zv::LocalePaper()), QString::fromLatin1(zv::PrintOutName),
                         QStringLiteral("zvquote"), [&fields](QPainter &painter, double dpiX, double dpiY) {
                             zv::PaintPrintOut(painter, fields, dpiX, dpiY);
                         });
    if (!drawn) {
        error = "the page cannot be drawn";
        return false;
    }
    pdf.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    return true;
}
