// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The serial-port functions in place of the old OpenComm, WriteComm and
// CloseComm, on the POSIX terminal interface.
//
// A port name "COM1" to "COM9" (any letter case, trailing blanks ignored)
// names a device: the symbolic link "comN" in the settings directory when one
// exists (a per-installation device map, so that a USB modem can stand in
// for a serial port), otherwise /dev/ttyS0 to /dev/ttyS8. Every other name
// fails, and nothing outside that map is ever opened. The port is opened
// without becoming the controlling terminal, and its line settings (speed,
// framing, handshake) are left as the system has them.
#include <cstdint>
#include <string>

namespace zv {

using CommId = std::int16_t;

// Negative results.
constexpr CommId CommBadName = -1;  // not a name of the map
constexpr CommId CommInUse = -2;    // the device is open elsewhere
constexpr CommId CommNoDevice = -3; // the device cannot be opened, or is no terminal
constexpr CommId CommNoSlot = -4;   // too many ports open
constexpr CommId CommBadId = -5;    // not an id of an open port
constexpr CommId CommIoError = -6;  // the device refused the bytes or hung up

// The device the name maps to, or the empty text when the name is not in
// the map.
std::string CommDevicePath(const std::string &portName);

// Opens the port; returns an id of 0 or more, or a negative value. The queue
// sizes are accepted for the old calling form; the system's own buffers are
// used.
CommId OpenComm(const char *portName, int receiveQueue, int transmitQueue);

// Queues the bytes for the device and returns how many were taken (0 when
// the write time limit passed before the device took any), or a negative
// value when the device failed before taking any. Never waits for the device
// much longer than the write time limit.
//
// A port on which a write has once run out of its time limit is stalled:
// from then on its later writes and the drain of its close share one short
// grace time between them, and what the line does not take within it is
// given up at once, so that a line held by the modem costs the user one
// write limit, not one for every command that follows.
int WriteComm(CommId id, const char *bytes, int length);

// Lets queued bytes go out (within a time limit, after which they are
// dropped) and closes the port: 0 when closed, negative on failure.
CommId CloseComm(CommId id);

// How long WriteComm waits for room and CloseComm for the bytes to drain,
// in milliseconds, and the grace time a stalled port has left for all that
// follows.
constexpr int CommWriteLimitMs = 2000;
constexpr int CommDrainLimitMs = 3000;
constexpr int CommStalledGraceMs = 250;

} // namespace zv
