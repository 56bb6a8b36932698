// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The print server failing File > Print: stopped before it, refusing the
// job, or hanging and then dying while the print runs. The user is told
// that nothing was printed, the program does not hang, it goes on taking
// trades, and a job the server made for the failed print is cancelled. A
// server that stops answering, or is not running, is named as such by every
// command that uses the print system, within the print system's time limit.
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include "calculator/main_form.h"
#include "platform/message_box.h"
#include "platform/print_server.h"
#include "platform/printer_setup.h"
#include "shell/order_form.h"
#include "tests/fault/stalling_proxy.h"
#include "tests/support/controls.h"
#include "tests/support/gui_test.h"
#include "widgets/text_box.h"

#include <cups/cups.h>

namespace zv {
namespace {

// The server this program's print system talks to (ZV_PRINT_DIR, see
// print_server_env.cpp); each test starts it afresh and stops it.
class PrintFault : public test::GuiTest {
protected:
    std::string serverBefore_; // the print server this thread talked to before a go-between

    void SetUp() override
    {
        test::GuiTest::SetUp();
        ASSERT_EQ(Server("start"), 0) << "the private print server did not start";
    }
    void TearDown() override
    {
        if (!serverBefore_.empty())
            cupsSetServer(serverBefore_.c_str());
        Server("stop");
        test::GuiTest::TearDown();
    }

    static int Server(const char *action)
    {
        QStringList args{QStringLiteral(ZV_PRINT_SERVER_SCRIPT), QString::fromLatin1(action),
                         qEnvironmentVariable("ZV_PRINT_DIR")};
        if (QString::fromLatin1(action) == QLatin1String("start"))
            args << QStringLiteral("default");
        QProcess script;
        script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        script.start(QStringLiteral("sh"), args);
        if (!script.waitForFinished(60000))
            return -1;
        return script.exitCode();
    }

    static pid_t ServerPid()
    {
        QFile file(qEnvironmentVariable("ZV_PRINT_DIR") + QStringLiteral("/cupsd.pid"));
        return file.open(QIODevice::ReadOnly) ? static_cast<pid_t>(file.readAll().trimmed().toInt()) : 0;
    }

    // The jobs of the test queue the server itself knows (asked on its own
    // socket, not through a go-between), each id with its state.
    static std::map<int, ipp_jstate_t> ServerJobs()
    {
        std::map<int, ipp_jstate_t> states;
        const std::string socket = (qEnvironmentVariable("ZV_PRINT_DIR") + QStringLiteral("/cups.sock")).toStdString();
        http_t *http = httpConnect2(socket.c_str(), ippPort(), nullptr, AF_UNSPEC, HTTP_ENCRYPTION_IF_REQUESTED, 1,
                                    30000, nullptr);
        if (!http) {
            ADD_FAILURE() << "the private print server cannot be asked for its jobs";
            return states;
        }
        cups_job_t *jobs = nullptr;
        const int count = cupsGetJobs2(http, &jobs, "ZVTest", 0, CUPS_WHICHJOBS_ALL);
        for (int i = 0; i < count; ++i)
            states[jobs[i].id] = jobs[i].state;
        cupsFreeJobs(count, jobs);
        httpClose(http);
        return states;
    }

    // A go-between on the private server's socket that this thread's
    // requests go to until the test ends, passing everything at first; and
    // how many requests one print makes through it.
    std::unique_ptr<test::StallingProxy> ProxyForThisThread(MainForm *form, int &requests)
    {
        const QString dir = qEnvironmentVariable("ZV_PRINT_DIR");
        auto proxy = std::make_unique<test::StallingProxy>((dir + QStringLiteral("/proxy.sock")).toStdString(),
                                                           (dir + QStringLiteral("/cups.sock")).toStdString());
        if (!proxy->Listening())
            return nullptr;
        serverBefore_ = cupsServer();
        cupsSetServer(proxy->Path().c_str());
        proxy->StallAfter(-1);
        test::Control<QAction>(form, "PrintFrm")->trigger();
        requests = boxes_->Take().empty() ? proxy->Requests() : 0;
        return proxy;
    }

    // How long the proxy held each request of a command that ended at end,
    // until the next one came or the command ended. The first waits the
    // library's second and the limit; each later one, the server being known
    // not to answer, only the library's second.
    static void ExpectHeldBriefly(const test::StallingProxy &proxy, std::chrono::steady_clock::time_point end)
    {
        constexpr auto slack = std::chrono::milliseconds(900);
        const auto first = std::chrono::milliseconds(1000 + PrintServerLimitMs) + slack;
        const auto later = std::chrono::milliseconds(1000) + slack;
        const std::vector<test::StallingProxy::Held> held = proxy.HeldRequests();
        ASSERT_FALSE(held.empty());
        for (size_t i = 0; i < held.size(); ++i) {
            const auto until = i + 1 < held.size() ? held[i + 1].at : end;
            EXPECT_LT(until - held[i].at, i == 0 ? first : later)
                << "held request " << i + 1 << " of " << held.size() << ", on connection " << held[i].connection;
        }
    }

    MainForm *OpenWithTrade()
    {
        MainForm *form = app_->Load();
        test::ShowAndActivate(form);
        test::ClickInto(test::Control<TextBox>(form, "NumShareText"));
        test::Type(test::Control<TextBox>(form, "NumShareText"), QStringLiteral("100"));
        test::Key(test::Control<TextBox>(form, "NumShareText"), Qt::Key_Return);
        test::Type(test::Control<TextBox>(form, "StkPriceText"), QStringLiteral("25.8"));
        test::Key(test::Control<TextBox>(form, "StkPriceText"), Qt::Key_Return);
        return form;
    }

    // After a failed print: one warning that nothing was printed, and the
    // main window takes the next trade.
    void ExpectToldAndGoingOn(MainForm *form)
    {
        const std::vector<test::SeenBox> seen = boxes_->Take();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(seen[0].text.startsWith(QStringLiteral("Nothing was printed"))) << seen[0].text.toStdString();
        test::ShowAndActivate(form);
        test::ClickInto(test::Control<TextBox>(form, "NumShareText"));
        test::Type(test::Control<TextBox>(form, "NumShareText"), QStringLiteral("200"));
        test::Key(test::Control<TextBox>(form, "NumShareText"), Qt::Key_Return);
        EXPECT_EQ(State().CurrentTrade.NumShares, 200.0f);
        EXPECT_EQ(test::Control<QLabel>(form, "StkCostCap")->text(), QStringLiteral("5,100.00"));
    }
};

TEST_F(PrintFault, ServerStoppedBeforeThePrint)
{
    MainForm *form = OpenWithTrade();
    ASSERT_EQ(Server("stop"), 0);
    test::Control<QAction>(form, "PrintFrm")->trigger();
    ExpectToldAndGoingOn(form);
}

TEST_F(PrintFault, QueueThatRefusesThePage)
{
    MainForm *form = OpenWithTrade();
    // The queue stops accepting jobs (the print server's own command).
    const QString command = QStandardPaths::findExecutable(QStringLiteral("cupsreject"),
                                                           qEnvironmentVariable("PATH").split(QLatin1Char(':'))
                                                               << QStringLiteral("/usr/sbin"));
    ASSERT_FALSE(command.isEmpty());
    QProcess reject;
    reject.start(command, {QStringLiteral("ZVTest")});
    ASSERT_TRUE(reject.waitForFinished(30000));
    ASSERT_EQ(reject.exitCode(), 0) << reject.readAllStandardError().toStdString();
    test::Control<QAction>(form, "PrintFrm")->trigger();
    ExpectToldAndGoingOn(form);
}

TEST_F(PrintFault, ServerHangsThenDiesDuringThePrint)
{
    MainForm *form = OpenWithTrade();
    // The server stops answering as the print begins; a moment later it is
    // gone for good.
    const pid_t server = ServerPid();
    ASSERT_GT(server, 0);
    ASSERT_EQ(::kill(server, SIGSTOP), 0);
    std::thread killer([server] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        ::kill(server, SIGKILL);
    });
    test::Control<QAction>(form, "PrintFrm")->trigger();
    killer.join();
    ExpectToldAndGoingOn(form);
}

// Each command that asks the print system something, against a server that
// takes requests but never answers (stopped) and one that is not running:
// one message naming the server's fault, within the time limit of the one
// request that finds it, never "no default printer"; no set-up dialog; and
// once the server is back, the command works again.
TEST_F(PrintFault, AServerThatDoesNotAnswerOrIsGoneIsNamed)
{
    MainForm *form = OpenWithTrade();
    int dialogs = 0;
    SetSetupDialogStep([&](QWidget *, QPrinter &, const QString &, const QString &, const QString &) {
        ++dialogs;
        return false;
    });
    struct Command {
        const char *name;
        std::function<void()> run;
        QString title;
    };
    FormRef<OrderForm> order;
    const Command commands[] = {
        {"File > Print", [&] { test::Control<QAction>(form, "PrintFrm")->trigger(); }, AppTitle},
        {"the order form's PRINT",
         [&] {
             OrderForm *orderForm = order.Load(State().Order);
             test::ShowAndActivate(orderForm);
             QTest::mouseClick(test::Control<QPushButton>(orderForm, "OrdPrint"), Qt::LeftButton);
             order.Unload();
         },
         AppTitle},
        {"File > Printer Setup", [&] { test::Control<QAction>(form, "PSetupMNU")->trigger(); },
         QStringLiteral("Printer Setup")},
    };
    const pid_t server = ServerPid();
    ASSERT_GT(server, 0);
    struct Fault {
        const char *name;
        std::function<void()> begin, end;
        QString said;
    };
    const Fault faults[] = {
        {"stopped", [&] { ASSERT_EQ(::kill(server, SIGSTOP), 0); }, [&] { ASSERT_EQ(::kill(server, SIGCONT), 0); },
         QStringLiteral("the print server did not answer within %1 seconds").arg(PrintServerLimitMs / 1000)},
        {"not running", [&] { ASSERT_EQ(Server("stop"), 0); }, [&] { ASSERT_EQ(Server("start"), 0); },
         QStringLiteral("the print server cannot be reached")},
    };
    // The one request that finds the fault: the library's own second of
    // waiting, the limit, and a few seconds to spare.
    const auto limit = std::chrono::milliseconds(1000 + PrintServerLimitMs + 3000);
    for (const Fault &fault : faults) {
        for (const Command &command : commands) {
            SCOPED_TRACE(std::string(fault.name) + ", " + command.name);
            fault.begin();
            const auto start = std::chrono::steady_clock::now();
            command.run();
            EXPECT_LT(std::chrono::steady_clock::now() - start, limit);
            const std::vector<test::SeenBox> seen = boxes_->Take();
            fault.end();
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_EQ(seen[0].title, command.title);
            EXPECT_TRUE(seen[0].text.contains(fault.said, Qt::CaseInsensitive)) << seen[0].text.toStdString();
            EXPECT_FALSE(seen[0].text.contains(QStringLiteral("default printer"))) << seen[0].text.toStdString();
            // The server answers again: the command does its work, silently.
            command.run();
            EXPECT_TRUE(boxes_->Take().empty());
        }
    }
    EXPECT_EQ(dialogs, static_cast<int>(std::size(faults)));
    SetSetupDialogStep({});

    test::ShowAndActivate(form);
    test::ClickInto(test::Control<TextBox>(form, "NumShareText"));
    test::Type(test::Control<TextBox>(form, "NumShareText"), QStringLiteral("200"));
    test::Key(test::Control<TextBox>(form, "NumShareText"), Qt::Key_Return);
    EXPECT_EQ(test::Control<QLabel>(form, "StkCostCap")->text(), QStringLiteral("5,100.00"));
}

// The server stops answering in the middle of File > Print: after the
// question the command starts with, or at any later request of the print
// (through a go-between that passes the first requests on and then
// nothing). Every request waits at most its limit, the command names the
// server, and once the server answers again printing works.
TEST_F(PrintFault, AServerThatStopsAnsweringMidwayIsNamed)
{
    MainForm *form = OpenWithTrade();
    // Passing everything: the print works, and shows how many requests it makes.
    int requests = 0;
    const std::unique_ptr<test::StallingProxy> held = ProxyForThisThread(form, requests);
    ASSERT_NE(held, nullptr);
    test::StallingProxy &proxy = *held;
    ASSERT_GE(requests, 3);

    // The first stalled request waits the library's second and the limit;
    // each later one of the command only the library's second.
    const auto limit = std::chrono::milliseconds(1000 + PrintServerLimitMs + 1100 * requests + 3000);
    for (int passed = 1; passed < requests; ++passed) {
        SCOPED_TRACE("stalled after " + std::to_string(passed) + " of " + std::to_string(requests) + " requests");
        proxy.StallAfter(passed);
        const auto start = std::chrono::steady_clock::now();
        test::Control<QAction>(form, "PrintFrm")->trigger();
        const auto end = std::chrono::steady_clock::now();
        EXPECT_LT(end - start, limit);
        ExpectHeldBriefly(proxy, end);
        const std::vector<test::SeenBox> seen = boxes_->Take();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(seen[0].text.startsWith(
            QStringLiteral("Nothing was printed: the print server did not answer within %1 seconds.")
                .arg(PrintServerLimitMs / 1000)))
            << seen[0].text.toStdString();
    }
    proxy.StallAfter(-1);
    test::Control<QAction>(form, "PrintFrm")->trigger();
    EXPECT_TRUE(boxes_->Take().empty());
}

// The server stops answering the print after it made the job, as the page
// goes: the job is cancelled, not left on the server waiting for its page.
// When a new connection is answered (only the print's own one hangs), the
// print cancels it on one; when none is, the next print's connection does.
TEST_F(PrintFault, AJobThatNeverGetsItsPageIsCancelled)
{
    MainForm *form = OpenWithTrade();
    // Passing everything: one job. The print's last request sends the page,
    // the one before it makes the job.
    int requests = 0;
    const std::unique_ptr<test::StallingProxy> held = ProxyForThisThread(form, requests);
    ASSERT_NE(held, nullptr);
    test::StallingProxy &proxy = *held;
    ASSERT_GE(requests, 3);
    std::map<int, ipp_jstate_t> jobs = ServerJobs();
    ASSERT_EQ(jobs.size(), 1u);

    struct Stall {
        const char *name;
        test::StallingProxy::Holds holds;
        ipp_jstate_t afterThePrint; // the state the print leaves its job in
    };
    const Stall stalls[] = {
        {"a new connection is answered", test::StallingProxy::Holds::OpenConnections, IPP_JSTATE_CANCELED},
        {"no connection is answered", test::StallingProxy::Holds::Everything, IPP_JSTATE_HELD},
    };
    // The stalled request and a cancel that cannot reach the server: each
    // the library's second and the limit; and a few seconds to spare.
    const auto limit = std::chrono::milliseconds(2 * (1000 + PrintServerLimitMs) + 3000);
    for (const Stall &stall : stalls) {
        SCOPED_TRACE(stall.name);
        proxy.StallAfter(requests - 1, stall.holds);
        const auto start = std::chrono::steady_clock::now();
        test::Control<QAction>(form, "PrintFrm")->trigger();
        const auto end = std::chrono::steady_clock::now();
        EXPECT_LT(end - start, limit);
        ExpectHeldBriefly(proxy, end);
        const std::vector<test::SeenBox> seen = boxes_->Take();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(seen[0].text.startsWith(
            QStringLiteral("Nothing was printed: the print server did not answer within %1 seconds.")
                .arg(PrintServerLimitMs / 1000)))
            << seen[0].text.toStdString();

        // The print made one job, which is not waiting for its page.
        const std::map<int, ipp_jstate_t> after = ServerJobs();
        ASSERT_EQ(after.size(), jobs.size() + 1);
        const int job = after.rbegin()->first;
        ASSERT_EQ(jobs.count(job), 0u);
        EXPECT_EQ(after.at(job), stall.afterThePrint);

        // The server answers again: the next print prints, and no job of the
        // failed print is left anything but cancelled.
        proxy.StallAfter(-1);
        test::Control<QAction>(form, "PrintFrm")->trigger();
        EXPECT_TRUE(boxes_->Take().empty());
        jobs = ServerJobs();
        ASSERT_EQ(jobs.size(), after.size() + 1);
        EXPECT_EQ(jobs.at(job), IPP_JSTATE_CANCELED);
    }
}

} // namespace
} // namespace zv
