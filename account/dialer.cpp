#include "account/dialer.h"

#include <thread>

#include "platform/comm_port.h"

namespace zv {

namespace {

void Write(CommId port, const std::string &command)
{
    // The result is not looked at: a modem that takes nothing still leaves
    // the user with the prompt and the port is closed as usual.
    WriteComm(port, command.data(), static_cast<int>(command.size()));
}

void Tell(const DialerHooks &hooks, const std::string &text)
{
    if (hooks.ShowMessage)
        hooks.ShowMessage(text);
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

    // The whole command goes out, however long the number is.
    const std::string dialCommand = "ATDT" + request.PhoneNumber + LineEnd;
    Write(portId, dialCommand);

    if (hooks.Pause)
        hooks.Pause();
    else
        UnresponsivePause(DialPause);
    Tell(hooks, PickUpText);

    std::string modemCommand = "+++~~~ATS0=0" + LineEnd;
    Write(portId, modemCommand);
    modemCommand = "ATZ" + LineEnd;
    Write(portId, modemCommand);

    if (CloseComm(portId) < 0)
        Tell(hooks, NotClosedText);
}

} // namespace zv
