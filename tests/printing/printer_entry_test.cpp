// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The default-printer entry's splitting and the Printer Setup command's
// steps, against a recording stand-in for the system functions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/printer_entry.h"

namespace zv {
namespace {

// Checks how a default-printer entry is cut into device, driver and port, and which system calls
// the Printer Setup command makes for it. The command reaches the system through an interface; the
// implementation here writes every call with its arguments into one list and answers with values
// the test has set. Each case fills in those answers, runs the command once and compares the whole
// list, so a missing, extra or misplaced call fails. The splitting is tested directly, without the
// interface.
class RecordingSystem : public PrinterSetupSystem {
public:
    std::string entry;
    // Written in decimal in the list, so 0x2000 appears as 8192.
    int libraryHandle = 0x2000;
    // -1 is the answer for success here; the table shows 0 and 1 both ending in the failure
    // message.
    int setupResult = -1;
    std::vector<std::string> calls;

    std::string GetProfileString(const std::string &section, const std::string &key, const std::string &defaultText,
                                 int size) override
    {
        calls.push_back("GetProfileString(" + section + "," + key + "," + defaultText + "," + std::to_string(size)
                        + ")");
        return entry;
    }
    int LoadLibrary(const std::string &name) override
    {
        calls.push_back("LoadLibrary(" + name + ")");
        return libraryHandle;
    }
    void FreeLibrary(int handle) override { calls.push_back("FreeLibrary(" + std::to_string(handle) + ")"); }
    int DoPrinterSetup(const std::string &device, const std::string &driverFile, const std::string &port) override
    {
        // Brackets instead of commas keep the three arguments apart even when one holds a comma,
        // and make a leading blank visible.
        calls.push_back("DoPrinterSetup[" + device + "][" + driverFile + "][" + port + "]");
        return setupResult;
    }
    void ShowMessage(const std::string &text) override { calls.push_back("Message(" + text + ")"); }
};

struct SplitCase {
    const char *name;
    std::string entry;
    const char *device, *driver, *port;
};

// A device needs a comma after it and a driver a second one: "Office Laser" alone gives three
// empty parts, and "Office Laser,OFCLASER" gives the device but no driver. Everything after the
// second comma is the port, further commas included.
TEST(PrinterEntry, SplitsAtTheFirstTwoCommasKeepingBlanks)
{
    const SplitCase cases[] = {
        {"plain", "Office Laser,OFCLASER,LPT1:", "Office Laser", "OFCLASER", "LPT1:"},
        {"blanks after the commas", "Office Laser, OFCLASER, LPT1:", "Office Laser", " OFCLASER", " LPT1:"},
        {"empty", "", "", "", ""},
        {"no comma", "Office Laser", "", "", ""},
        {"no second comma", "Office Laser,OFCLASER", "Office Laser", "", ""},
        {"empty port", "Office Laser,OFCLASER,", "Office Laser", "OFCLASER", ""},
        {"empty driver", "Office Laser,,LPT1:", "Office Laser", "", "LPT1:"},
        {"commas in the port", "Laser,DRV,LPT1:,x,y", "Laser", "DRV", "LPT1:,x,y"},
        {"leading comma", ",DRV,LPT1:", "", "DRV", "LPT1:"},
    };
    for (const SplitCase &c : cases) {
        const PrinterEntryParts parts = SplitPrinterEntry(c.entry);
        EXPECT_EQ(parts.PrinterDevice, c.device) << c.name;
        EXPECT_EQ(parts.PrinterDriver, c.driver) << c.name;
        EXPECT_EQ(parts.PrinterPort, c.port) << c.name;
    }
}

struct CommandCase {
    const char *name;
    std::string entry;
    int libraryHandle;
    int setupResult;
    std::vector<std::string> calls;
};

// Covers the ways the command can end: no usable entry, a library that does not load, a set-up
// that fails and one that succeeds.
TEST(PrinterSetupCommand, RunsItsStepsInOrder)
{
    // The empty place before 256 is the default text, which is an empty string.
    const std::string read = "GetProfileString(windows,device,,256)";
    const std::string load = "LoadLibrary(PSETUP.DLL)";
    const std::string free = "FreeLibrary(8192)";
    const std::string noPrinter = "Message(No default printer selected.\r\nPlease check your installation.)";
    const std::string failed = "Message(Can't run Printer Setup\r\nPlease check your installation)";
    // An entry with any part empty ends in the message before the library is loaded. Handles below
    // 32 mean it did not load: 31 ends silently with nothing to free, while 32 goes on and is
    // freed. The library is freed before a failure is reported. The entry with a zero character is
    // built with its length, 28, because the string would otherwise stop at the zero; the command
    // ignores what follows it and so finds no comma.
    const CommandCase cases[] = {
        {"a full entry",
         "Office Laser,OFCLASER,LPT1:",
         0x2000,
         -1,
         {read, load, "DoPrinterSetup[Office Laser][OFCLASER.drv][LPT1:]", free}},
        {"blanks kept",
         "Office Laser, OFCLASER, LPT1:",
         0x2000,
         -1,
         {read, load, "DoPrinterSetup[Office Laser][ OFCLASER.drv][ LPT1:]", free}},
        {"empty entry", "", 0x2000, -1, {read, noPrinter}},
        {"no second comma", "Office Laser,OFCLASER", 0x2000, -1, {read, noPrinter}},
        {"empty port", "Office Laser,OFCLASER,", 0x2000, -1, {read, noPrinter}},
        {"empty driver", "Office Laser,,LPT1:", 0x2000, -1, {read, noPrinter}},
        {"empty device", ",OFCLASER,LPT1:", 0x2000, -1, {read, noPrinter}},
        {"text after a zero character",
         std::string("Office Laser\0,OFCLASER,LPT1:", 28),
         0x2000,
         -1,
         {read, noPrinter}},
        {"library not loaded", "Office Laser,OFCLASER,LPT1:", 31, -1, {read, "LoadLibrary(PSETUP.DLL)"}},
        {"library handle 32 is loaded",
         "Office Laser,OFCLASER,LPT1:",
         32,
         -1,
         {read, load, "DoPrinterSetup[Office Laser][OFCLASER.drv][LPT1:]", "FreeLibrary(32)"}},
        {"result 1 fails",
         "Office Laser,OFCLASER,LPT1:",
         0x2000,
         1,
         {read, load, "DoPrinterSetup[Office Laser][OFCLASER.drv][LPT1:]", free, failed}},
        {"result 0 fails",
         "Office Laser,OFCLASER,LPT1:",
         0x2000,
         0,
         {read, load, "DoPrinterSetup[Office Laser][OFCLASER.drv][LPT1:]", free, failed}},
    };
    for (const CommandCase &c : cases) {
        // A new system for each case, so that its list of calls starts empty.
        RecordingSystem system;
        system.entry = c.entry;
        system.libraryHandle = c.libraryHandle;
        system.setupResult = c.setupResult;
        RunPrinterSetup(system);
        EXPECT_EQ(system.calls, c.calls) << c.name;
    }
}

} // namespace
} // namespace zv
