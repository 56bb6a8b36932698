// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The Printer Setup command without any window: the default-printer entry
// "device,driver,port" is split into its three parts, and the command's steps
// run in their fixed order against the system functions it is given.
#include <string>
#include <string_view>

namespace zv {

struct PrinterEntryParts {
    std::string PrinterDevice;
    std::string PrinterDriver;
    std::string PrinterPort;
};

// Splits at the first comma and then at the first comma of the remainder;
// without a first comma all three parts are empty, without a second one the
// driver and the port are. Nothing is trimmed.
PrinterEntryParts SplitPrinterEntry(std::string_view entry);

// The system functions the command calls, in place of the old KERNEL and
// set-up library ones.
class PrinterSetupSystem {
public:
    virtual ~PrinterSetupSystem() = default;
    // Fills a buffer of `size` characters with the value of the key, ended
    // by a zero character; at most size - 1 characters are kept.
    virtual std::string GetProfileString(const std::string &section, const std::string &key,
                                         const std::string &defaultText, int size) = 0;
    // A handle of 32 or more, or a value below 32 when it cannot be loaded.
    virtual int LoadLibrary(const std::string &name) = 0;
    virtual void FreeLibrary(int handle) = 0;
    // Shows the set-up dialog; -1 when it ran.
    virtual int DoPrinterSetup(const std::string &device, const std::string &driverFile, const std::string &port) = 0;
    // An information box titled "Printer Setup"; lines separated by CR LF.
    virtual void ShowMessage(const std::string &text) = 0;
};

inline constexpr char NoPrinterMessage[] = "No default printer selected.\r\nPlease check your installation.";
inline constexpr char SetupFailedMessage[] = "Can't run Printer Setup\r\nPlease check your installation";
inline constexpr char SetupLibraryName[] = "PSETUP.DLL";
inline constexpr int PrinterEntrySize = 256;

// The Printer Setup command.
void RunPrinterSetup(PrinterSetupSystem &system);

} // namespace zv
