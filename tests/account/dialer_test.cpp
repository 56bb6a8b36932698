// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// DialBroker against a pseudo-terminal playing the modem: the bytes the
// modem receives, when it receives them (the dial command before the pause,
// the pause before the prompt, nothing more while the prompt is up), and the
// messages the user sees.
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "account/dial_hooks.h"
#include "account/dialer.h"
#include "platform/comm_port.h"
#include "platform/message_box.h"
#include "tests/account/pty_modem.h"
#include "tests/support/gui_test.h"

namespace zv {
namespace {

const std::string ResetCommands = "+++~~~ATS0=0\r\nATZ\r\n";
const QString PromptText = QStringLiteral("Pick up the phone and press Enter");
const QString OpenFailedShown = QStringLiteral("Couldn't open Com Port\nCheck configuration!!");

class DialerTest : public test::GuiTest {
protected:
    std::string SettingsDir() const { return (ConfigDir() + QStringLiteral("/zvcalc")).toStdString(); }

    // Dials and returns the steps as the modem and the user met them, in
    // order: what the modem had received when the pause began, the pause,
    // each message box, and whatever the modem received while a box was up.
    std::vector<std::string> DialInSteps(test::PtyModem &modem, const DialRequest &request, size_t dialLength)
    {
        std::vector<std::string> steps;
        DialerHooks hooks = WindowDialerHooks(std::chrono::milliseconds(10));
        const std::function<void()> pause = hooks.Pause;
        hooks.Pause = [&] {
            steps.push_back("received " + modem.Read(dialLength));
            steps.push_back("pause");
            pause();
        };
        boxes_->OnBox = [&](const test::SeenBox &box) {
            steps.push_back("box " + box.text.toStdString());
            const std::string more = modem.ReadRest();
            if (!more.empty())
                steps.push_back("received " + more);
        };
        DialBroker(request, hooks);
        boxes_->OnBox = nullptr;
        return steps;
    }

    // The steps of a dial that went out whole.
    static std::vector<std::string> Dialled(const std::string &dialCommand)
    {
        return {"received " + dialCommand, "pause", "box " + PromptText.toStdString()};
    }

    void ExpectOneBox(const QString &text)
    {
        const std::vector<test::SeenBox> seen = boxes_->Take();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].text, text);
        EXPECT_EQ(seen[0].title, AppTitle);
        EXPECT_EQ(seen[0].icon, QMessageBox::NoIcon);
    }
};

TEST_F(DialerTest, DialsThenPromptsThenResetsTheModemAndClosesThePort)
{
    test::PtyModem modem;
    ASSERT_TRUE(modem.MapAs(SettingsDir(), 1));
    EXPECT_EQ(DialInSteps(modem, {"555-1234", "Com1"}, 14), Dialled("ATDT555-1234\r\n"));
    EXPECT_EQ(modem.Read(ResetCommands.size()), ResetCommands);
    EXPECT_EQ(modem.ReadRest(), "");
    ExpectOneBox(PromptText);

    // Closed: the port can be opened again.
    const CommId again = OpenComm("Com1", 128, 64);
    EXPECT_GE(again, 0);
    EXPECT_EQ(CloseComm(again), 0);
}

TEST_F(DialerTest, NumbersOfAnyLengthAreSentWhole)
{
    const std::vector<std::string> numbers = {
        "",
        "(212)555-12345",                 // 14: a dial command of 20 bytes
        "(212)555-123456",                // 15
        "(212)555-1234567",               // 16
        "1-(212)-555-1234-5678-90123456", // 30
    };
    for (const std::string &number : numbers) {
        SCOPED_TRACE("number \"" + number + "\"");
        test::PtyModem modem;
        ASSERT_TRUE(modem.MapAs(SettingsDir(), 2));
        const std::string dial = "ATDT" + number + "\r\n";
        EXPECT_EQ(DialInSteps(modem, {number, "Com2"}, dial.size()), Dialled(dial));
        EXPECT_EQ(modem.Read(ResetCommands.size()), ResetCommands);
        EXPECT_EQ(modem.ReadRest(), "");
        ExpectOneBox(PromptText);
    }
}

TEST_F(DialerTest, APortThatCannotBeOpenedIsReportedAndNothingIsSent)
{
    test::PtyModem modem;
    ASSERT_TRUE(modem.MapAs(SettingsDir(), 1));
    ASSERT_TRUE(test::MapPort(SettingsDir(), 3, SettingsDir() + "/unplugged"));
    struct Case {
        const char *what;
        std::string portName;
    };
    const std::vector<Case> cases = {
        {"no port chosen", "    "},
        {"a missing device", "Com3"},
        {"a name outside the map", "LPT1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DialBroker({"555-1234", c.portName}, WindowDialerHooks(std::chrono::milliseconds(10)));
        ExpectOneBox(OpenFailedShown);
    }
    EXPECT_EQ(modem.ReadRest(), "");
}

TEST_F(DialerTest, TheModemHangingUpMidDialEndsTheSequenceQuietly)
{
    test::PtyModem modem;
    ASSERT_TRUE(modem.MapAs(SettingsDir(), 4));
    boxes_->OnBox = [&](const test::SeenBox &box) {
        if (box.text == PromptText) {
            EXPECT_EQ(modem.Read(14), "ATDT555-1234\r\n");
            modem.HangUp();
        }
    };
    DialBroker({"555-1234", "COM4"}, WindowDialerHooks(std::chrono::milliseconds(10)));
    boxes_->OnBox = nullptr;
    ExpectOneBox(PromptText);

    // The port was let go of even so.
    test::PtyModem next;
    ASSERT_TRUE(next.MapAs(SettingsDir(), 4));
    const CommId again = OpenComm("COM4", 128, 64);
    EXPECT_GE(again, 0);
    EXPECT_EQ(CloseComm(again), 0);
}

} // namespace
} // namespace zv
