// File > Print and File > Printer Setup.
#include "shell/shell_commands.h"

#include "platform/printer_setup.h"
#include "printing/printer_entry.h"
#include "printing/printout_page.h"
#include "shell/app_values.h"
#include "shell/message_box.h"
#include "shell/print_image.h"

namespace zv {

namespace {

// The Printer Setup command's system functions, for the given main window.
class PlatformPrinterSetup : public PrinterSetupSystem {
public:
    explicit PlatformPrinterSetup(QWidget *mainWindow)
        : mainWindow_(mainWindow)
    {
    }

    std::string GetProfileString(const std::string &section, const std::string &key, const std::string &defaultText,
                                 int size) override
    {
        return zv::GetProfileString(section, key, defaultText, size);
    }
    int LoadLibrary(const std::string &name) override { return zv::LoadLibrary(name); }
    void FreeLibrary(int handle) override { zv::FreeLibrary(handle); }
    int DoPrinterSetup(const std::string &device, const std::string &driverFile, const std::string &port) override
    {
        return zv::DoPrinterSetup(mainWindow_, device, driverFile, port);
    }
    void ShowMessage(const std::string &text) override
    {
        MsgBox(QString::fromStdString(text), MsgIcon::Information, QStringLiteral("Printer Setup"));
    }

private:
    QWidget *mainWindow_;
};

} // namespace

void PrintCommand()
{
    // The page is filled from the last calculation at this moment and
    // forgotten once printed.
    const PrintOutFields fields = LoadPrintOut(App().CurrentTrade);
    PrintPage(QString::fromLatin1(PrintOutName), [&fields](QPainter &painter, double dpiX, double dpiY) {
        PaintPrintOut(painter, fields, dpiX, dpiY);
    });
}

void PrinterSetupCommand(QWidget *mainWindow)
{
    PlatformPrinterSetup system(mainWindow);
    RunPrinterSetup(system);
}

} // namespace zv
