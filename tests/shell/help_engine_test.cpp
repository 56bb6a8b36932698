// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The help engine through Help > Index: where the file is looked for, the
// help window with the index and its links, and a missing file reported in
// the window itself.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <utility>

#include "calculator/main_form.h"
#include "platform/help_engine.h"
#include "platform/help_window.h"
#include "tests/support/controls.h"
#include "tests/support/gui_test.h"
#include "widgets/text_box.h"

namespace zv {
namespace {

using ::testing::HasSubstr;

// Gives every test a shown main window and two temporary directories, one holding a copy of the
// program's help file as ZVHELP.HLP and one holding nothing. A test picks where the engine looks
// by passing these to SetHelpDirectories before it opens help. That list and the open help window
// are reached through free functions, not through the fixture, so they would last into the next
// test if TearDown did not put them back.
class HelpEngineTest : public test::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // A failed ASSERT here ends SetUp and makes GoogleTest skip the test body, but TearDown
        // still runs.
        ASSERT_TRUE(withFile_.isValid() && empty_.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_HELP_SOURCE), withFile_.filePath(QStringLiteral("ZVHELP.HLP"))));
        main_ = app_->Load();
        test::ShowAndActivate(main_);
    }
    void TearDown() override
    {
        // The help window is closed first, while main_, which comes from the base fixture's app_,
        // is still there to be passed.
        WinHelp(main_, QStringLiteral("ZVHELP.HLP"), HelpQuit, 0);
        ResetHelpDirectories();
        GuiTest::TearDown();
    }

    // Goes through the menu action, then asks the engine for its window, since trigger() hands
    // nothing back. It uses EXPECT because ASSERT needs a function returning void; callers check
    // the pointer themselves.
    HelpWindow *OpenIndex()
    {
        test::Control<QAction>(main_, "IndexMenu")->trigger();
        HelpWindow *help = OpenHelpWindow();
        EXPECT_NE(help, nullptr);
        if (help) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(help));
        }
        return help;
    }

    // Clicks the link whose text is given, as the user does.
    static void ClickLink(QTextBrowser *browser, const QString &text)
    {
        // find() selects the first match from the start of the document, so the text given must
        // not occur earlier on the page outside its link.
        const QTextCursor found = browser->document()->find(text);
        ASSERT_FALSE(found.isNull()) << text.toStdString();
        QTextCursor middle(browser->document());
        // The middle of the selection keeps the click off the link's edges: a match from 40 to 56
        // is clicked at 48.
        middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
        // cursorRect() answers in viewport coordinates, which is why the click goes to the
        // viewport and not to the browser itself.
        const QPoint point = browser->cursorRect(middle).center();
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    }

    QTemporaryDir withFile_;
    QTemporaryDir empty_;
    MainForm *main_ = nullptr;
};

TEST_F(HelpEngineTest, IndexOpensTheHelpWindowWithTheIndex)
{
    // The empty directory comes first, so the search has to pass over a place without the file and
    // go on to the next.
    SetHelpDirectories({empty_.path(), withFile_.path()});
    HelpWindow *help = OpenIndex();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->isModal());
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Z&V Commission Calculator Help"));
    EXPECT_EQ(help->CurrentTopic(), QStringLiteral("index"));
    const QString text = help->Browser()->toPlainText();
    for (const char *subject : {"Quick start", "Using the keyboard", "Entering a trade", "The commission schedule",
                                "Your account card and dialing the broker", "Printing a calculation", "Printer setup"})
        EXPECT_THAT(text.toStdString(), HasSubstr(subject));
    // Where the settings are, and the command-line program.
    EXPECT_THAT(text.toStdString(), HasSubstr("~/.config/zvcalc/ZV.INI"));
    EXPECT_THAT(text.toStdString(), HasSubstr("$XDG_CONFIG_HOME/zvcalc/ZV.INI"));
    EXPECT_THAT(text.toStdString(), HasSubstr("zvquote"));

    // A link shows its topic; Back returns to the index.
    ClickLink(help->Browser(), QStringLiteral("Entering a trade"));
    EXPECT_EQ(help->CurrentTopic(), QStringLiteral("trade"));
    EXPECT_THAT(help->Browser()->toPlainText().toStdString(), HasSubstr("dollars and sixteenths"));
    QTest::mouseClick(help->findChild<QPushButton *>(QStringLiteral("HelpBack")), Qt::LeftButton);
    EXPECT_EQ(help->CurrentTopic(), QStringLiteral("index"));
    // Each pass ends with Back, because the next link is looked for on the index page. In these
    // two topics the first block, the topic's title, reads the same as the link.
    for (const auto &[link, topic] :
         {std::pair{"Quick start", "quickstart"}, std::pair{"Using the keyboard", "keyboard"}}) {
        ClickLink(help->Browser(), QString::fromLatin1(link));
        EXPECT_EQ(help->CurrentTopic(), QString::fromLatin1(topic));
        EXPECT_EQ(help->Browser()->document()->firstBlock().text(), QString::fromLatin1(link));
        QTest::mouseClick(help->findChild<QPushButton *>(QStringLiteral("HelpBack")), Qt::LeftButton);
    }

    // The main window still takes input: the help window is not modal.
    test::ShowAndActivate(main_);
    test::ClickInto(test::Control<TextBox>(main_, "NumShareText"));
    // The key goes to the window and not to the box, so it arrives only if the main window really
    // passes input to the focused box while help is open.
    QTest::keyClick(main_->windowHandle(), Qt::Key_5);
    EXPECT_EQ(test::Control<TextBox>(main_, "NumShareText")->text(), QStringLiteral(" 5"));

    // Index again: the same window, back at the index; command 2 closes it.
    ClickLink(help->Browser(), QStringLiteral("Printer setup"));
    // The window stands at the printer topic now, so this shows both that no second window is made
    // and that the index replaces the topic.
    EXPECT_EQ(OpenIndex(), help);
    EXPECT_EQ(help->CurrentTopic(), QStringLiteral("index"));
    QPointer<HelpWindow> watched(help);
    WinHelp(main_, QStringLiteral("ZVHELP.HLP"), HelpQuit, 0);
    // A deletion put off with deleteLater waits for the event loop; sending those events now lets
    // the QPointer show whether the window is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(watched);
    EXPECT_EQ(OpenHelpWindow(), nullptr);
}

TEST_F(HelpEngineTest, ATopicIsShownByItsIdAndAnUnknownIdShowsTheIndex)
{
    SetHelpDirectories({withFile_.path()});
    // No help window is open yet, so this call has to create one and go straight to the topic.
    WinHelpTopic(main_, QStringLiteral("ZVHELP.HLP"), QStringLiteral("keyboard"));
    HelpWindow *help = OpenHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(help));
    EXPECT_EQ(help->CurrentTopic(), QStringLiteral("keyboard"));
    EXPECT_EQ(help->Browser()->document()->firstBlock().text(), QStringLiteral("Using the keyboard"));
    // The unknown id finds the window at the keyboard topic, so the index can only come from the
    // fallback. The null id must then leave the same window at the index.
    for (const QString &id : {QStringLiteral("no-such-topic"), QString()}) {
        WinHelpTopic(main_, QStringLiteral("ZVHELP.HLP"), id);
        EXPECT_EQ(OpenHelpWindow(), help);
        EXPECT_EQ(help->CurrentTopic(), QStringLiteral("index")) << id.toStdString();
    }
}

TEST_F(HelpEngineTest, MissingFileIsReportedInTheHelpWindow)
{
    SetHelpDirectories({empty_.path()});
    HelpWindow *help = OpenIndex();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    const std::string text = help->Browser()->toPlainText().toStdString();
    EXPECT_THAT(text, HasSubstr("The help file ZVHELP.HLP could not be found."));
    // The message must name the directory searched, so the user can see where the file was
    // expected.
    EXPECT_THAT(text, HasSubstr(QDir::toNativeSeparators(empty_.path()).toStdString()));
    EXPECT_TRUE(help->CurrentTopic().isEmpty());
}

TEST_F(HelpEngineTest, NotAHelpFileIsReportedInTheHelpWindow)
{
    QFile bad(empty_.filePath(QStringLiteral("ZVHELP.HLP")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("<html><script>alert(1)</script></html>");
    // Closing writes the buffered bytes to disk before the engine reads the file. It has the right
    // name but lacks the ZVHELP signature line.
    bad.close();
    SetHelpDirectories({empty_.path()});
    HelpWindow *help = OpenIndex();
    ASSERT_NE(help, nullptr);
    EXPECT_THAT(help->Browser()->toPlainText().toStdString(), HasSubstr("cannot be shown as help"));
}

TEST_F(HelpEngineTest, NeverLooksInTheCurrentDirectory)
{
    // The default places are the program's directory, the data directory
    // beside it, and the installed data directory.
    ResetHelpDirectories();
    const QString own = QCoreApplication::applicationDirPath();
    // cleanPath folds the "..": a program in /opt/zv/bin gives /opt/zv/share/zvcalc. The order
    // matters too, as the lists are compared entry by entry.
    EXPECT_EQ(HelpDirectories(),
              (QStringList{own, QDir::cleanPath(own + "/../share/zvcalc"), QStringLiteral(ZV_DATADIR_FOR_TEST)}));

    const QString before = QDir::currentPath();
    // The current directory now holds a good help file, so a search that fell back to it would
    // succeed and fail the checks below.
    ASSERT_TRUE(QDir::setCurrent(withFile_.path()));
    SetHelpDirectories({empty_.path()});
    EXPECT_TRUE(FindHelpFile(QStringLiteral("ZVHELP.HLP")).isEmpty());
    EXPECT_TRUE(FindHelpFile(QStringLiteral("./ZVHELP.HLP")).isEmpty());
    // A "." or an empty entry would both lead to the current directory, so neither may be searched
    // even when listed.
    SetHelpDirectories({QStringLiteral("."), QString()});
    EXPECT_TRUE(FindHelpFile(QStringLiteral("ZVHELP.HLP")).isEmpty());
    HelpWindow *help = OpenIndex();
    ASSERT_NE(help, nullptr);
    EXPECT_THAT(help->Browser()->toPlainText().toStdString(), HasSubstr("could not be found"));
    // The current directory belongs to the whole process, so it is put back for the tests that
    // follow.
    ASSERT_TRUE(QDir::setCurrent(before));

    // The same file is found once its directory is listed by its full path, so the empty answers
    // above come from the search rule and not from a missing file.
    SetHelpDirectories({withFile_.path()});
    EXPECT_EQ(FindHelpFile(QStringLiteral("ZVHELP.HLP")), withFile_.filePath(QStringLiteral("ZVHELP.HLP")));
}

TEST_F(HelpEngineTest, CloseWithoutAHelpWindowDoesNothing)
{
    EXPECT_EQ(OpenHelpWindow(), nullptr);
    // Quitting must not create a window just to close it, nor touch the main window.
    WinHelp(main_, QStringLiteral("ZVHELP.HLP"), HelpQuit, 0);
    EXPECT_EQ(OpenHelpWindow(), nullptr);
    EXPECT_TRUE(main_->isVisible());
}

} // namespace
} // namespace zv
