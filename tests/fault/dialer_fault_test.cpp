// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The modem going away or stalling while DialBroker runs: its side of the
// line closed before the port is opened, closed between the dial command and
// the prompt, or a line that stops taking bytes for good or for a moment.
// Each time the dial sequence ends with its own messages (the open failure,
// the prompt, or the failure of a dial command not taken), a held line costs
// the user one write limit and no more; the port is let go of afterwards.
#include <QFile>
#include <QPushButton>
#include <QString>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "account/dial_hooks.h"
#include "account/dialer.h"
#include "account/zvacc_form.h"
#include "platform/comm_port.h"
#include "platform/message_box.h"
#include "tests/account/pty_modem.h"
#include "tests/support/controls.h"
#include "tests/support/gui_test.h"
#include "widgets/text_box.h"

namespace zv {
namespace {

const QString PromptText = QStringLiteral("Pick up the phone and press Enter");
const std::string ResetCommands = "+++~~~ATS0=0\r\nATZ\r\n";
const QString OpenFailedShown = QStringLiteral("Couldn't open Com Port\nCheck configuration!!");

class DialerFault : public test::GuiTest {
protected:
    std::string SettingsDir() const { return (ConfigDir() + QStringLiteral("/zvcalc")).toStdString(); }

    std::vector<QString> Texts()
    {
        std::vector<QString> texts;
        for (const test::SeenBox &box : boxes_->Take()) {
            EXPECT_EQ(box.title, AppTitle);
            texts.push_back(box.text);
        }
        return texts;
    }

    void ExpectPortFree(const char *name)
    {
        const CommId again = OpenComm(name, 128, 64);
        EXPECT_GE(again, 0) << "the port was not let go of";
        if (again >= 0) {
            EXPECT_EQ(CloseComm(again), 0);
        }
    }
};

TEST_F(DialerFault, ModemGoneBeforeTheDial)
{
    // The link still names the device, but its other side has closed.
    test::PtyModem modem;
    ASSERT_TRUE(modem.MapAs(SettingsDir(), 1));
    modem.HangUp();
    DialBroker({"555-1234", "Com1"}, WindowDialerHooks(std::chrono::milliseconds(10)));
    EXPECT_EQ(Texts(), std::vector<QString>{OpenFailedShown});
}

TEST_F(DialerFault, ModemGoneBetweenTheDialAndThePrompt)
{
    test::PtyModem modem;
    ASSERT_TRUE(modem.MapAs(SettingsDir(), 2));
    DialerHooks hooks = WindowDialerHooks(std::chrono::milliseconds(10));
    std::string dialled;
    hooks.Pause = [&] {
        dialled = modem.Read(14);
        modem.HangUp();
    };
    DialBroker({"555-1234", "Com2"}, hooks);
    EXPECT_EQ(dialled, "ATDT555-1234\r\n");
    EXPECT_EQ(Texts(), std::vector<QString>{PromptText});

    test::PtyModem next;
    ASSERT_TRUE(next.MapAs(SettingsDir(), 2));
    ExpectPortFree("Com2");
}

TEST_F(DialerFault, ALineThatStopsTakingBytesFailsInOneShortStep)
{
    // The line's output is suspended (as by a modem holding flow control):
    // nothing the program writes can leave. DIAL in the account window gives
    // up on the dial command at the write limit and says so; the hang-up
    // commands and the close that follow do not wait that long again, so the
    // window takes the keyboard back soon after the message, and nothing
    // the program gave up on reaches the modem later.
    test::PtyModem modem;
    ASSERT_TRUE(modem.MapAs(SettingsDir(), 3));
    QFile ini(QString::fromStdString(SettingsDir()) + QStringLiteral("/ZV.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Schedule]\r\nZVPhone=555-1234\r\nComPort=Com3\r\n");
    ini.close();
    const int device = ::open(modem.DevicePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(device, 0);
    ASSERT_EQ(::tcflow(device, TCOOFF), 0);

    FormRef<ZVAcc> window;
    ZVAcc *form = window.Load(State().Settings, std::chrono::milliseconds(10));
    test::ShowAndActivate(form);
    TextBox *phone = test::Control<TextBox>(form, "ZVPhone");
    // Milliseconds since DIAL was pressed.
    const auto start = std::chrono::steady_clock::now();
    auto sinceDial = [start] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    };
    std::optional<long long> told;
    boxes_->OnBox = [&](const test::SeenBox &) {
        if (!told)
            told = sinceDial();
    };
    QTest::mouseClick(test::Control<QPushButton>(form, "Dial_01"), Qt::LeftButton);
    test::ClickInto(phone);
    test::Type(phone, QStringLiteral("9"));
    const long long answered = sinceDial();
    boxes_->OnBox = nullptr;

    EXPECT_EQ(Texts(), std::vector<QString>{QStringLiteral("Couldn't send the number to Com3\nCheck the modem!!")});
    EXPECT_EQ(phone->text(), QStringLiteral("555-12349"));
    // The message after the write limit, and the window back well before a
    // second limit would have passed.
    ASSERT_TRUE(told.has_value());
    EXPECT_LT(*told, 3000);
    EXPECT_LT(answered, 3000);
    window.Unload();

    ::tcflow(device, TCOON);
    EXPECT_EQ(modem.ReadRest(), "");
    ::close(device);
    ExpectPortFree("Com3");
}

TEST_F(DialerFault, ADialCommandNotTakenIsAFailureAndTheModemIsStillHungUp)
{
    // The line is held until the user has been told; then it takes bytes
    // again, and what follows is the hang-up sequence, never the number.
    test::PtyModem modem;
    ASSERT_TRUE(modem.MapAs(SettingsDir(), 2));
    const int device = ::open(modem.DevicePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(device, 0);
    ASSERT_EQ(::tcflow(device, TCOOFF), 0);
    DialerHooks hooks = WindowDialerHooks(std::chrono::milliseconds(10));
    bool paused = false;
    hooks.Pause = [&] { paused = true; };
    std::string whileTold = "(no message)";
    boxes_->OnBox = [&](const test::SeenBox &) {
        whileTold = modem.ReadRest();
        ::tcflow(device, TCOON);
    };
    DialBroker({"555-1234", "COM2"}, hooks);
    boxes_->OnBox = nullptr;
    EXPECT_EQ(Texts(), std::vector<QString>{QStringLiteral("Couldn't send the number to COM2\nCheck the modem!!")});
    EXPECT_FALSE(paused) << "nothing was dialled, so there is nothing to wait for";
    EXPECT_EQ(whileTold, "");
    EXPECT_EQ(modem.Read(ResetCommands.size()), ResetCommands);
    EXPECT_EQ(modem.ReadRest(), "");
    ::close(device);
    ExpectPortFree("COM2");
}

TEST_F(DialerFault, ALineThatTakesTheDialLateStillDials)
{
    // Flow held for a moment only, well within the write time limit: the
    // dial goes out whole and the call goes on as usual.
    test::PtyModem modem;
    ASSERT_TRUE(modem.MapAs(SettingsDir(), 4));
    const int device = ::open(modem.DevicePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(device, 0);
    ASSERT_EQ(::tcflow(device, TCOOFF), 0);
    DialerHooks hooks = WindowDialerHooks(std::chrono::milliseconds(10));
    std::string dialled;
    hooks.Pause = [&] { dialled = modem.Read(14); };
    std::thread release([device] {
        std::this_thread::sleep_for(std::chrono::milliseconds(CommWriteLimitMs / 5));
        ::tcflow(device, TCOON);
    });
    DialBroker({"555-1234", "Com4"}, hooks);
    release.join();
    EXPECT_EQ(dialled, "ATDT555-1234\r\n");
    EXPECT_EQ(Texts(), std::vector<QString>{PromptText});
    EXPECT_EQ(modem.Read(ResetCommands.size()), ResetCommands);
    EXPECT_EQ(modem.ReadRest(), "");
    ::close(device);
    ExpectPortFree("Com4");
}

} // namespace
} // namespace zv
