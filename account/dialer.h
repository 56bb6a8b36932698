// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// DialBroker: places a voice call through a Hayes-command modem. It opens the
// port, sends the dial command for the account card's phone number, pauses,
// asks the user to pick up the handset, then turns auto-answer off, resets
// the modem and closes the port. A dial command the line does not take is
// reported instead of the prompt, and the modem is still reset. The window
// hands it the card's values and two hooks for what the user sees; the bytes
// go through the comm layer.
#include <chrono>
#include <functional>
#include <string>

namespace zv {

// What the account window hands over when DIAL is pressed.
struct DialRequest {
    std::string PhoneNumber;
    std::string PortName; // four characters, normally "Com1" to "Com4"
};

struct DialerHooks {
    // Shows a message box (lines separated by CR LF, no icon, the
    // application title) and returns when the user has closed it.
    std::function<void(const std::string &text)> ShowMessage;
    // The pause between dialling and the prompt, during which the program
    // does not respond.
    std::function<void()> Pause;
};

inline const std::string LineEnd = "\r\n";
inline const std::string OpenFailedText = "Couldn't open Com Port" + LineEnd + "Check configuration!!";
inline const std::string PickUpText = "Pick up the phone and press Enter";
inline const std::string NotClosedText = "Com port not closed";
// The line did not take the whole dial command.
inline std::string DialFailedText(const std::string &portName)
{
    return "Couldn't send the number to " + portName + LineEnd + "Check the modem!!";
}

// The pause of a dial when nothing shorter is asked for.
constexpr std::chrono::milliseconds DialPause{1000};

// Waits on the calling thread without handling anything meanwhile.
void UnresponsivePause(std::chrono::milliseconds duration);

void DialBroker(const DialRequest &request, const DialerHooks &hooks);

} // namespace zv
