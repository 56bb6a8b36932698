// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "account/dial_hooks.h"

#include <QString>

#include "platform/message_box.h"

namespace zv {

DialerHooks WindowDialerHooks(std::chrono::milliseconds pause)
{
    DialerHooks hooks;
    hooks.ShowMessage = [](const std::string &text) { MsgBox(QString::fromStdString(text)); };
    hooks.Pause = [pause] { UnresponsivePause(pause); };
    return hooks;
}

} // namespace zv
