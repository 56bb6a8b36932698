// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "account/dialer.h"

#include <thread>

#include "platform/comm_port.h"

namespace zv {

namespace {

// Writes the command and returns whether the line took all of it.
bool Write(CommId port, const std::string &command)
{
    const int length = static_cast<int>(command.size());
    return WriteComm(port, command.data(), length) == length;
}

void Tell(const DialerHooks &hooks, const std::string &text)
{
    if (hooks.ShowMessage)
        hooks.ShowMessage(text);
}

// Auto-answer off and a reset, whatever became of the dial. A modem that
// takes neither leaves nothing more to do: the port is closed as usual. After
// a write that ran out of its time limit, these two and the close wait only
// for the port's short grace time (see WriteComm), so a held line does not
// keep the window frozen once the user has been told.
void HangUpAndClose(CommId port, const DialerHooks &hooks)
{
    std::string modemCommand = "+++~~~ATS0=0" + LineEnd;
    Write(port, modemCommand);
    modemCommand = "ATZ" + LineEnd;
    Write(port, modemCommand);

    if (CloseComm(port) < 0)
        Tell(hooks, NotClosedText);
}

} // namespace

void UnresponsivePause(std::chrono::milliseconds duration)
{
    std::this_thread::sleep_for(duration);
}

void DialBroker(const DialRequest &request, const DialerHooks &hooks)
{
    const CommId portId = OpenComm(request.PortName.c_str(), 128, 64);
    if (portId < 0) {
        Tell(hooks, OpenFailedText);
        return;
    }

    // The whole command goes out, however long the number is. A line that
    // does not take all of it within the write time limit has not dialled:
    // the user is told so instead of being asked to pick up the phone.
    const std::string dialCommand = "ATDT" + request.PhoneNumber + LineEnd;
    if (!Write(portId, dialCommand)) {
        Tell(hooks, DialFailedText(request.PortName));
        HangUpAndClose(portId, hooks);
        return;
    }

    if (hooks.Pause)
        hooks.Pause();
    else
        UnresponsivePause(DialPause);
    Tell(hooks, PickUpText);

    HangUpAndClose(portId, hooks);
}

} // namespace zv
