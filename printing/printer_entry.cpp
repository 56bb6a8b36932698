// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "printing/printer_entry.h"

namespace zv {

PrinterEntryParts SplitPrinterEntry(std::string_view entry)
{
    PrinterEntryParts parts;
    const size_t first = entry.find(',');
    if (first == std::string_view::npos)
        return parts;
    parts.PrinterDevice = std::string(entry.substr(0, first));
    const std::string_view rest = entry.substr(first + 1);
    const size_t second = rest.find(',');
    if (second == std::string_view::npos)
        return parts;
    parts.PrinterDriver = std::string(rest.substr(0, second));
    // The port keeps any further commas: "Laser,pscript,LPT1:,x" gives "Laser", "pscript" and
    // "LPT1:,x".
    parts.PrinterPort = std::string(rest.substr(second + 1));
    return parts;
}

void RunPrinterSetup(PrinterSetupSystem &system)
{
    // The entry's text ends at its first zero character.
    std::string PrinterEntry = system.GetProfileString("windows", "device", "", PrinterEntrySize);
    // Cut before the split: zero characters left after "Laser,pscript," would make the port look
    // non-empty and pass the check below.
    if (const size_t end = PrinterEntry.find('\0'); end != std::string::npos)
        PrinterEntry.resize(end);

    const PrinterEntryParts parts = SplitPrinterEntry(PrinterEntry);
    // One empty part is enough to stop here, before the library is opened.
    if (parts.PrinterDevice.empty() || parts.PrinterDriver.empty() || parts.PrinterPort.empty()) {
        system.ShowMessage(NoPrinterMessage);
        return;
    }

    const int SetupLibrary = system.LoadLibrary(SetupLibraryName);
    // Ends without a message of its own; there is no handle to give back.
    if (SetupLibrary < 32)
        return;
    const int SetupResult = system.DoPrinterSetup(parts.PrinterDevice, parts.PrinterDriver + ".drv", parts.PrinterPort);
    // The handle goes back whatever the dialog returned, and before the message box. Any result
    // but -1, 0 included, counts as a failure.
    system.FreeLibrary(SetupLibrary);
    if (SetupResult != -1)
        system.ShowMessage(SetupFailedMessage);
}

} // namespace zv
