// File > Print and File > Printer Setup.
#include "printing/print_commands.h"

#include "platform/printer_setup.h"
#include "printing/printer_entry.h"
#include "printing/printout_form.h"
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

void PrintCommand(const Trade &trade)
{
    FormRef<PrintOut> printOut;
    PrintImage(printOut.Load(trade));
    printOut.Unload();
}

void PrinterSetupCommand(QWidget *mainWindow)
{
    PlatformPrinterSetup system(mainWindow);
    RunPrinterSetup(system);
}

} // namespace zv
