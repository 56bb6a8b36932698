// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// A pseudo-terminal playing the modem: the program opens its device side
// through a "comN" link in the settings directory, and the test reads what
// the program sent from the other side. The device side is put in raw mode
// first, as an administrator sets up a real port.
#include <string>

namespace zv::test {

class PtyModem {
public:
    PtyModem();
    ~PtyModem();
    PtyModem(const PtyModem &) = delete;
    PtyModem &operator=(const PtyModem &) = delete;

    bool IsOpen() const { return master_ >= 0 && device_ >= 0; }
    const std::string &DevicePath() const { return devicePath_; }

    // Links settingsDir/comN to the device side (creating the directory).
    bool MapAs(const std::string &settingsDir, int portNumber);

    // Reads until `count` bytes have come or the wait is over; returns what came.
    std::string Read(size_t count, int waitMs = 5000);
    // Whatever else arrives within a short quiet spell.
    std::string ReadRest(int quietMs = 200);

    // The modem side goes away: the device side is hung up.
    void HangUp();

private:
    int master_ = -1;
    int device_ = -1; // the test's own hold on the device side
    std::string devicePath_;
};

// Links settingsDir/comN to `target` (which need not exist).
bool MapPort(const std::string &settingsDir, int portNumber, const std::string &target);

} // namespace zv::test
