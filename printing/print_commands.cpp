// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// File > Print and File > Printer Setup.
#include "printing/print_commands.h"

#include "platform/message_box.h"
#include "platform/print_server.h"
#include "platform/printer_setup.h"
#include "platform/setup_library.h"
#include "printing/printer_entry.h"
#include "printing/printout_page.h"
#include "widgets/print_page.h"

namespace zv {

namespace {

// The handle the command is given for the set-up library (the module opened
// by LoadLibrary), and what it is given when the module cannot be loaded: the
// old system's "file not found".
constexpr int SetupLibraryHandle = 0x2000;
constexpr int SetupLibraryNotFound = 2;

// The Printer Setup command's system functions, for the given main window.
// Every request to the print system waits a few seconds at most, and a
// server that is not there or does not answer is said in place of whatever
// the command would say: an entry it could not read is no missing printer,
// and a dialog it could not set up no failed set-up.
class PlatformPrinterSetup : public PrinterSetupSystem {
public:
    explicit PlatformPrinterSetup(QWidget *mainWindow)
        : mainWindow_(mainWindow)
    {
        ForgetPrintServerFault();
    }

    // True when the server answers; otherwise says what is wrong with it.
    bool ServerAnswers()
    {
        PrintServer server;
        server.DefaultDestination();
        if (server.State() == PrintServerState::Answering)
            return true;
        ShowServerProblem();
        return false;
    }

    std::string GetProfileString(const std::string &section, const std::string &key, const std::string &defaultText,
                                 int size) override
    {
        return zv::GetProfileString(section, key, defaultText, size);
    }
    int LoadLibrary(const std::string &) override
    {
        std::string error;
        library_ = OpenSetupLibrary(error);
        if (!library_) {
            qWarning("zvcalc: the set-up library cannot be loaded: %s", error.c_str());
            return SetupLibraryNotFound;
        }
        return SetupLibraryHandle;
    }
    void FreeLibrary(int) override
    {
        CloseSetupLibrary(library_);
        library_ = nullptr;
    }
    int DoPrinterSetup(const std::string &device, const std::string &driverFile, const std::string &port) override
    {
        return zv::DoPrinterSetup(mainWindow_, device, driverFile, port);
    }
    void ShowMessage(const std::string &text) override
    {
        if (LastPrintServerFault() != PrintServerState::Answering)
            ShowServerProblem();
        else
            MsgBox(QString::fromStdString(text), MsgIcon::Information, Title());
    }

private:
    static QString Title() { return QStringLiteral("Printer Setup"); }
    void ShowServerProblem()
    {
        QString problem = PrintServerProblem(LastPrintServerFault());
        problem[0] = problem[0].toUpper();
        MsgBox(problem + QLatin1Char('.') + LineBreak + PrintServerAdvice(), MsgIcon::Information, Title());
    }

    QWidget *mainWindow_;
    void *library_ = nullptr;
};

} // namespace

void PrintCommand(const Trade &trade)
{
    // The page is filled from the last calculation at this moment and
    // forgotten once printed.
    const PrintOutFields fields = LoadPrintOut(trade);
    PrintPage(QString::fromLatin1(PrintOutName),
              [&fields](QPainter &painter, double dpiX, double dpiY) { PaintPrintOut(painter, fields, dpiX, dpiY); });
}

void PrinterSetupCommand(QWidget *mainWindow)
{
    PlatformPrinterSetup system(mainWindow);
    if (system.ServerAnswers())
        RunPrinterSetup(system);
}

} // namespace zv
