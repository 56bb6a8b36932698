// The print server failing File > Print: stopped before it, refusing the
// job, or hanging and then dying while the print runs. The user is told that nothing was printed, the
// program does not hang, and it goes on taking trades.
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "calculator/main_form.h"
#include "shell/text_box.h"
#include "tests/support/gui_test.h"

namespace zv {
namespace {

// The server this program's print system talks to (ZV_PRINT_DIR, see
// print_server_env.cpp); each test starts it afresh and stops it.
class PrintFault : public test::GuiTest {
protected:
    void SetUp() override
    {
        test::GuiTest::SetUp();
        ASSERT_EQ(Server("start"), 0) << "the private print server did not start";
    }
    void TearDown() override
    {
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

    MainForm *OpenWithTrade()
    {
        MainForm *form = app_->Load();
        test::ShowAndActivate(form);
        test::ClickInto(form->NumShareText);
        test::Type(form->NumShareText, QStringLiteral("100"));
        test::Key(form->NumShareText, Qt::Key_Return);
        test::Type(form->StkPriceText, QStringLiteral("25.8"));
        test::Key(form->StkPriceText, Qt::Key_Return);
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
        test::ClickInto(form->NumShareText);
        test::Type(form->NumShareText, QStringLiteral("200"));
        test::Key(form->NumShareText, Qt::Key_Return);
        EXPECT_EQ(State().CurrentTrade.NumShares, 200.0f);
        EXPECT_EQ(form->StkCostCap->text(), QStringLiteral("5,100.00"));
    }
};

TEST_F(PrintFault, ServerStoppedBeforeThePrint)
{
    MainForm *form = OpenWithTrade();
    ASSERT_EQ(Server("stop"), 0);
    form->PrintFrm->trigger();
    ExpectToldAndGoingOn(form);
}

TEST_F(PrintFault, QueueThatRefusesThePage)
{
    MainForm *form = OpenWithTrade();
    // The queue stops accepting jobs (the print server's own command).
    const QString command = QStandardPaths::findExecutable(
        QStringLiteral("cupsreject"),
        qEnvironmentVariable("PATH").split(QLatin1Char(':')) << QStringLiteral("/usr/sbin"));
    ASSERT_FALSE(command.isEmpty());
    QProcess reject;
    reject.start(command, {QStringLiteral("ZVTest")});
    ASSERT_TRUE(reject.waitForFinished(30000));
    ASSERT_EQ(reject.exitCode(), 0) << reject.readAllStandardError().toStdString();
    form->PrintFrm->trigger();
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
    form->PrintFrm->trigger();
    killer.join();
    ExpectToldAndGoingOn(form);
}

} // namespace
} // namespace zv
