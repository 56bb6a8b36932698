// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "platform/printer_setup.h"

#include <QtGlobal>

#include "platform/print_server.h"
#include "platform/printer_settings.h"
#include "platform/setup_library.h"

namespace zv {

namespace {

constexpr char DriverExtension[] = ".drv";

struct Destination {
    std::string device, driver, port;
};

// The three parts of a destination's entry:
// - device: the destination's name as the print system and Qt know it (the
//   queue name, with "/instance" for an instance);
// - driver: the queue's make-and-model (printer-make-and-model, for example
//   "Local Raw Printer" or "HP LaserJet 4250 Postscript") with its spaces,
//   cut at its first comma, after which some drivers add their own name and
//   version; a comma would split the entry in the wrong place;
// - port: the queue's device URI (device-uri, for example "usb://HP/..." or
//   "file:/dev/null"), or, where the print system does not tell it, the
//   queue's own address (printer-uri-supported). The port is the last part,
//   so a comma in it does no harm.
bool LookUp(PrintServer &server, const QString &name, Destination &out)
{
    PrintServer::Destination dest;
    if (!server.LookUp(name, dest))
        return false;
    out.device = name.toLocal8Bit().toStdString();
    out.driver = dest.makeAndModel;
    if (const size_t comma = out.driver.find(','); comma != std::string::npos)
        out.driver.resize(comma);
    out.port = dest.deviceUri.empty() ? dest.printerUri : dest.deviceUri;
    return true;
}

SetupDialogStep &DialogStep()
{
    static SetupDialogStep step;
    return step;
}

} // namespace

std::string GetProfileString(const std::string &section, const std::string &key, const std::string &defaultText,
                             int size)
{
    std::string value = defaultText;
    const QString s = QString::fromStdString(section), k = QString::fromStdString(key);
    if (s.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0
        && k.compare(QLatin1String("device"), Qt::CaseInsensitive) == 0) {
        PrintServer server;
        Destination dest;
        if (LookUp(server, server.DefaultDestination(), dest))
            value = dest.device + "," + dest.driver + "," + dest.port;
    }
    if (size <= 0)
        return std::string();
    if (value.size() > static_cast<size_t>(size - 1))
        value.resize(static_cast<size_t>(size - 1));
    return value;
}

int16_t DoPrinterSetup(QWidget *owner, const std::string &device, const std::string &driverFile,
                       const std::string &port)
{
    const QString name = QString::fromStdString(device);
    PrintServer server;
    Destination dest;
    if (!LookUp(server, name, dest))
        return 0;
    // The driver named must be the destination's own, as a driver file must
    // exist for its dialog to be shown.
    if (driverFile != dest.driver + DriverExtension)
        return 0;

    // The dialog is the set-up library's.
    std::string error;
    void *library = OpenSetupLibrary(error);
    const PageSetupFunction setUp = SetupLibraryFunction(library);
    if (!setUp) {
        if (library)
            qWarning("zvcalc: the set-up library lacks its function %s", PageSetupSymbol);
        else
            qWarning("zvcalc: the set-up library cannot be loaded: %s", error.c_str());
        CloseSetupLibrary(library);
        return 0;
    }
    PageSetupRequest request;
    request.owner = owner;
    request.device = name;
    request.driverFile = QString::fromStdString(driverFile);
    request.port = QString::fromStdString(port);
    request.kept = KeptPageLayout();
    request.step = DialogStep() ? &DialogStep() : nullptr;
    QPageLayout chosen;
    if (setUp(request, chosen))
        KeepSettings(chosen);
    CloseSetupLibrary(library);
    return -1;
}

void SetSetupDialogStep(SetupDialogStep step)
{
    DialogStep() = std::move(step);
}

} // namespace zv
