// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// Start-up and shut-down through the real window model: every way of ending
// the program runs the same sequence, leaves no window and ends the loop.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <ostream>

#include "platform/help_engine.h"
#include "platform/help_window.h"
#include "platform/message_box.h"
#include "shell/application.h"
#include "tests/shell/shell_test_support.h"
#include "tests/support/controls.h"
#include "tests/support/gui_test.h"

namespace zv {
namespace {

struct EndCase {
    const char *name;
    std::function<void(MainForm *)> end;
};

std::ostream &operator<<(std::ostream &os, const EndCase &c)
{
    return os << c.name;
}

const EndCase EndCases[] = {
    {"FileExit", [](MainForm *form) { test::Control<QAction>(form, "ExitProgram")->trigger(); }},
    {"WindowManagerClose",
     [](MainForm *form) {
         // What the platform hands the window when the window manager closes it.
         QCloseEvent close;
         QCoreApplication::sendEvent(form->windowHandle(), &close);
     }},
    {"WindowClose", [](MainForm *form) { form->windowHandle()->close(); }},
    {"WidgetClose", [](MainForm *form) { form->close(); }},
    {"Sigterm", [](MainForm *) { std::raise(SIGTERM); }},
};

class ShutDownTest : public test::WithHelpFile, public ::testing::WithParamInterface<EndCase> {};
using StartupTest = test::WithHelpFile;

TEST_P(ShutDownTest, LeavesNoWindowAndEndsTheLoop)
{
    QPointer<MainForm> main;
    const int result = test::RunEventLoop([&] {
        app_->Start();
        main = app_->Main();
        ASSERT_TRUE(main);
        EXPECT_TRUE(main->isVisible());
        EXPECT_THAT(test::LoadedForms(), ::testing::Contains(QStringLiteral("MainForm")));
        GetParam().end(main);
    });
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(main) << "the main window was not destroyed";
    EXPECT_EQ(app_->Main(), nullptr);
    EXPECT_THAT(test::VisibleWindows(), ::testing::IsEmpty());
    EXPECT_THAT(test::LoadedForms(), ::testing::IsEmpty());
}

TEST_P(ShutDownTest, ClosesTheHelpWindowToo)
{
    QPointer<HelpWindow> help;
    const int result = test::RunEventLoop([&] {
        app_->Start();
        test::Control<QAction>(app_->Main(), "IndexMenu")->trigger();
        help = OpenHelpWindow();
        ASSERT_TRUE(help);
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(help->CurrentTopic(), QStringLiteral("index"));
        GetParam().end(app_->Main());
    });
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(help) << "the help window was left behind";
    EXPECT_EQ(OpenHelpWindow(), nullptr);
    EXPECT_THAT(test::VisibleWindows(), ::testing::IsEmpty());
}

TEST_F(StartupTest, SigtermWhileTheAboutBoxIsOpenStillEndsEverything)
{
    bool sawBox = false;
    const int result = test::RunEventLoop([&] {
        app_->Start();
        QTimer::singleShot(0, [&] {
            test::WaitFor([] { return QApplication::activeModalWidget() != nullptr; });
            QWidget *modal = QApplication::activeModalWidget();
            sawBox = modal && modal->objectName() == QStringLiteral("Credit") && modal->isVisible();
            std::raise(SIGTERM);
        });
        // Returns once the shut-down has ended the modal loop.
        test::Control<QAction>(app_->Main(), "AboutMenu")->trigger();
    });
    EXPECT_TRUE(sawBox);
    EXPECT_EQ(result, 0);
    EXPECT_THAT(test::VisibleWindows(), ::testing::IsEmpty());
    EXPECT_THAT(test::LoadedForms(), ::testing::IsEmpty());
}

TEST_F(StartupTest, DesktopEntryKnowsTheProgramByItsTitle)
{
    QFile entry(QStringLiteral(ZV_DESKTOP_ENTRY));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("Name=") + AppTitle));
    EXPECT_TRUE(lines.contains(QStringLiteral("Exec=zvcalc")));
    // The entry is the one the running program points the desktop to, and
    // its icon carries the same application id.
    EXPECT_EQ(QFileInfo(entry.fileName()).completeBaseName(), QGuiApplication::desktopFileName());
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("com.zvsoftware.CommissionCalculator"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Icon=") + QGuiApplication::desktopFileName()));
    EXPECT_TRUE(lines.contains(QStringLiteral("StartupWMClass=") + QCoreApplication::applicationName()));
}

INSTANTIATE_TEST_SUITE_P(Ways, ShutDownTest, ::testing::ValuesIn(EndCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(StartupTest, StartShowsTheMainWindowCentredWithTheSchedule)
{
    app_->Start();
    MainForm *main = app_->Main();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(main));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Commission Calculator"));
    // The application title is not folded into the window captions.
    EXPECT_TRUE(QGuiApplication::applicationDisplayName().isEmpty()
                || QGuiApplication::applicationDisplayName() == QCoreApplication::applicationName());
    EXPECT_EQ(main->windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    EXPECT_EQ(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    // Centred from its designed outer size, in both directions.
    const QRect screen = main->screen()->geometry();
    const int outerWidth = std::max(TwipsToPixelsX(6015), main->width() + 2);
    EXPECT_NEAR(main->x(), screen.left() + (screen.width() - outerWidth) / 2, 1);
    EXPECT_GT(main->y(), screen.top());
    EXPECT_LT(std::abs((main->y() + main->height() / 2) - screen.center().y()), 25);
    EXPECT_TRUE(test::Control<QTimer>(main, "Timer1")->isActive());
    EXPECT_EQ(test::Control<QTimer>(main, "Timer1")->interval(), 500);
    // Ending the loop needs a running one.
    EXPECT_EQ(test::RunEventLoop([&] { app_->ShutDown(); }), 0);
}

// The main window shows first; the schedule editor, hidden, is loaded right
// after its first paint and reads the schedule from the settings file then.
TEST_F(StartupTest, TheScheduleEditorIsLoadedRightAfterTheFirstPaint)
{
    ASSERT_TRUE(QDir().mkpath(ConfigDir() + QStringLiteral("/zvcalc")));
    QFile ini(IniFile());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Schedule]\r\nValue38=40\r\n");
    ini.close();
    app_->Start();
    ASSERT_NE(app_->Main(), nullptr);
    EXPECT_TRUE(app_->Main()->isVisible());
    EXPECT_THAT(test::LoadedForms(), ::testing::Not(::testing::Contains(QStringLiteral("Configure"))));
    EXPECT_EQ(State().Schedule.Value(38), 0.0f) << "nothing read yet";
    EXPECT_TRUE(test::WaitFor([] { return test::LoadedForms().contains(QStringLiteral("Configure")); }));
    EXPECT_EQ(State().Schedule.Value(38), 40.0f);
    EXPECT_THAT(test::VisibleWindows(), ::testing::ElementsAre(QStringLiteral("MainForm")));
    EXPECT_EQ(test::RunEventLoop([&] { app_->ShutDown(); }), 0);
}

// Without a settings directory, the editor's load tells the user so before
// the main window shows, and the program goes on with the fallback.
TEST_F(StartupTest, WithoutASettingsDirectoryTheSystemErrorComesBeforeTheMainWindow)
{
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("HOME");
    qputenv("TMPDIR", ConfigDir().toLocal8Bit());
    QStringList visibleAtTheBox = {QStringLiteral("<no box>")};
    boxes_->OnBox = [&](const test::SeenBox &) { visibleAtTheBox = test::VisibleWindows(); };
    app_->Start();
    const std::vector<test::SeenBox> seen = boxes_->Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, QStringLiteral("System Error"));
    EXPECT_THAT(visibleAtTheBox, ::testing::Not(::testing::Contains(QStringLiteral("MainForm"))));
    EXPECT_THAT(test::LoadedForms(), ::testing::Contains(QStringLiteral("Configure")));
    EXPECT_TRUE(app_->Main()->isVisible());
    EXPECT_EQ(test::RunEventLoop([&] { app_->ShutDown(); }), 0);
    qunsetenv("TMPDIR");
}

} // namespace
} // namespace zv
