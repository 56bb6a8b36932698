// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The serial-port layer: which names reach which device, and that a port
// never lets the program hang or write where it should not.
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/comm_port.h"
#include "tests/account/pty_modem.h"

namespace zv {
namespace {

long long MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

class CommPortTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/zvcomm.XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root_ = pattern;
        ::setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
        settings_ = root_ + "/zvcalc";
    }
    void TearDown() override { std::system(("rm -rf '" + root_ + "'").c_str()); }
    std::string root_;
    std::string settings_;
};

TEST_F(CommPortTest, NamesMapToTheLinkOrTheSerialDevice)
{
    ASSERT_TRUE(test::MapPort(settings_, 2, "/nowhere/modem"));
    struct Case {
        const char *name;
        std::string device;
    };
    const std::vector<Case> cases = {
        {"COM1", "/dev/ttyS0"},
        {"com2", settings_ + "/com2"},
        {"Com2   ", settings_ + "/com2"},
        {"cOm9", "/dev/ttyS8"},
        {"COM4 ", "/dev/ttyS3"},
        {"    ", ""},
        {"", ""},
        {"COM0", ""},
        {"COM10", ""},
        {" COM1", ""},
        {"COMa", ""},
        {"COM", ""},
        {"LPT1", ""},
        {"COM1\t", ""},
        {"../com1", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CommDevicePath(c.name), c.device) << "port name \"" << c.name << "\"";
}

TEST_F(CommPortTest, NamesOutsideTheMapAreRefused)
{
    for (const char *name : {"    ", "COM0", "COM10", "LPT1", "/dev/tty"})
        EXPECT_EQ(OpenComm(name, 128, 64), CommBadName) << name;
    EXPECT_EQ(OpenComm(nullptr, 128, 64), CommBadName);
}

TEST_F(CommPortTest, OnlyATerminalIsOpened)
{
    // A link to an ordinary file and one to nothing: neither is a port, and
    // the file is left as it was.
    const std::string file = root_ + "/notes.txt";
    std::ofstream(file) << "keep me";
    ASSERT_TRUE(test::MapPort(settings_, 3, file));
    ASSERT_TRUE(test::MapPort(settings_, 4, root_ + "/gone"));
    EXPECT_EQ(OpenComm("COM3", 128, 64), CommNoDevice);
    EXPECT_EQ(OpenComm("COM4", 128, 64), CommNoDevice);
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "keep me");
}

TEST_F(CommPortTest, WritesReachTheDeviceAndThePortIsHeldUntilClosed)
{
    test::PtyModem modem;
    ASSERT_TRUE(modem.MapAs(settings_, 1));
    const CommId id = OpenComm("com1", 128, 64);
    ASSERT_GE(id, 0);
    EXPECT_EQ(OpenComm("COM1", 128, 64), CommInUse);
    EXPECT_EQ(WriteComm(id, "AT\r\n", 4), 4);
    EXPECT_EQ(modem.Read(4), "AT\r\n");
    EXPECT_EQ(CloseComm(id), 0);
    EXPECT_LT(CloseComm(id), 0);
    EXPECT_LT(WriteComm(id, "AT", 2), 0);

    const CommId again = OpenComm("COM1", 128, 64);
    EXPECT_GE(again, 0);
    EXPECT_EQ(CloseComm(again), 0);
    EXPECT_EQ(modem.ReadRest(), "");
}

TEST_F(CommPortTest, AWriteToAHungUpDeviceFailsAndTheCloseStillWorks)
{
    test::PtyModem modem;
    ASSERT_TRUE(modem.MapAs(settings_, 1));
    const CommId id = OpenComm("COM1", 128, 64);
    ASSERT_GE(id, 0);
    modem.HangUp();
    EXPECT_LT(WriteComm(id, "ATZ\r\n", 5), 0);
    EXPECT_GE(CloseComm(id), 0);
}

TEST_F(CommPortTest, AWriteToADeviceThatTakesNothingGivesUpAndWhatFollowsDoesNotWaitAgain)
{
    // Nobody reads the modem side, so the device's queue fills up; the write
    // returns with part of the bytes instead of waiting for ever.
    test::PtyModem modem;
    ASSERT_TRUE(modem.MapAs(settings_, 1));
    const CommId id = OpenComm("COM1", 128, 64);
    ASSERT_GE(id, 0);
    const std::string lots(4 * 1024 * 1024, 'A');
    const auto start = std::chrono::steady_clock::now();
    const int taken = WriteComm(id, lots.data(), static_cast<int>(lots.size()));
    EXPECT_GT(taken, 0);
    EXPECT_LT(taken, static_cast<int>(lots.size()));
    // The line has stalled: the next command and the close are given up
    // within the short grace time, not after another write limit each.
    const auto gaveUp = std::chrono::steady_clock::now();
    EXPECT_EQ(WriteComm(id, "ATZ\r\n", 5), 0);
    EXPECT_GE(CloseComm(id), 0);
    EXPECT_LT(MillisecondsSince(gaveUp), CommWriteLimitMs / 2);
    // The first write gave up at its limit (with a second to spare).
    EXPECT_LT(MillisecondsSince(start), CommWriteLimitMs + 1000);

    // A port opened afresh has its full write limit again: a line held for
    // longer than the grace time still takes the command.
    test::PtyModem next;
    ASSERT_TRUE(next.MapAs(settings_, 2));
    const int device = ::open(next.DevicePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(device, 0);
    const CommId again = OpenComm("COM2", 128, 64);
    ASSERT_GE(again, 0);
    ASSERT_EQ(::tcflow(device, TCOOFF), 0);
    std::thread release([device] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2 * CommStalledGraceMs));
        ::tcflow(device, TCOON);
    });
    EXPECT_EQ(WriteComm(again, "ATZ\r\n", 5), 5);
    release.join();
    EXPECT_EQ(next.Read(5), "ATZ\r\n");
    EXPECT_EQ(CloseComm(again), 0);
    ::close(device);
}

} // namespace
} // namespace zv
