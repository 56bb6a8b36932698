// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The keyboard outside the text boxes, through the windows' own key events:
// Enter on a focused command button presses it, F10 and the arrows walk the
// whole menu bar (the menu-less Account item included), F1 shows the help
// topic of the window it is pressed in (the index in the main window) and Esc
// closes the help window.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "account/account_command.h"
#include "account/zvacc_form.h"
#include "calculator/main_form.h"
#include "platform/beep.h"
#include "platform/help_commands.h"
#include "platform/help_engine.h"
#include "platform/help_window.h"
#include "schedule/configure_form.h"
#include "shell/credit_form.h"
#include "shell/order_form.h"
#include "tests/shell/shell_test_support.h"
#include "tests/support/controls.h"
#include "tests/support/gui_test.h"
#include "widgets/text_box.h"

namespace zv {
namespace {

// A key pressed and released on the window, as the window system delivers it
// (to the focus widget, a popup menu, or a shortcut).
void Press(QWidget *window, Qt::Key key)
{
    QTest::keyClick(window->windowHandle(), key);
}

class KeyboardTest : public test::WithHelpFile {
protected:
    void SetUp() override
    {
        WithHelpFile::SetUp();
        main_ = app_->Load();
        test::ShowAndActivate(main_);
    }
    void TearDown() override
    {
        CloseHelp(main_);
        app_->UnloadConfigure();
        WithHelpFile::TearDown();
    }

    // The help window once it is up, or nullptr.
    static HelpWindow *ShownHelp()
    {
        if (!test::WaitFor([] { return OpenHelpWindow() && OpenHelpWindow()->isVisible(); }))
            return nullptr;
        return OpenHelpWindow();
    }

    // The help window once it is up with its index, or nullptr.
    static HelpWindow *ShownIndex()
    {
        HelpWindow *help = ShownHelp();
        return help && help->CurrentTopic() == QLatin1String("index") ? help : nullptr;
    }

    // Esc in the help window closes it: true when it is gone.
    static bool EscapeClosesHelp(HelpWindow *help)
    {
        QPointer<HelpWindow> watched(help);
        EXPECT_TRUE(QTest::qWaitForWindowActive(help));
        Press(help, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !watched && !OpenHelpWindow();
    }

    // Follows the first link of the help window's index, as a click does.
    static void FollowFirstLink(HelpWindow *help)
    {
        QTextBrowser *browser = help->Browser();
        for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().isAnchor()) {
                    QTextCursor middle(browser->document());
                    middle.setPosition(it.fragment().position() + it.fragment().length() / 2);
                    QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier,
                                      browser->cursorRect(middle).center());
                    return;
                }
            }
        }
        ADD_FAILURE() << "the index has no link";
    }

    MainForm *main_ = nullptr;
};

// --- Enter on a focused command button --------------------------------------

class EnterOnButtonTest : public KeyboardTest, public ::testing::WithParamInterface<Qt::Key> {
protected:
    // Gives the button the focus as Tab does, then presses the key on its window.
    void PressOn(QPushButton *button)
    {
        QWidget *window = button->window();
        test::ShowAndActivate(window);
        button->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), button);
        Press(window, GetParam());
    }
};

TEST_P(EnterOnButtonTest, PressesTheScheduleEditorsButtons)
{
    app_->LoadConfigureHidden();
    Configure *form = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        form = form ? form : qobject_cast<Configure *>(w);
    ASSERT_NE(form, nullptr);
    // UPDATE and CANCEL hide the editor.
    for (QPushButton *button :
         {test::Control<QPushButton>(form, "UpdateButton"), test::Control<QPushButton>(form, "Cancel")}) {
        SCOPED_TRACE(button->text().toStdString());
        PressOn(button);
        EXPECT_FALSE(form->isVisible()) << "the editor is still up";
    }
    // RESTORE puts the built-in values back into the boxes.
    const QString builtIn = form->Text(1)->text();
    test::ShowAndActivate(form);
    test::ClickInto(form->Text(1));
    test::Type(form->Text(1), QStringLiteral("77"));
    form->Text(2)->setFocus(Qt::TabFocusReason);
    ASSERT_NE(form->Text(1)->text(), builtIn);
    PressOn(test::Control<QPushButton>(form, "RestoreButton"));
    EXPECT_EQ(form->Text(1)->text(), builtIn);
    EXPECT_TRUE(form->isVisible());
    form->hide();
}

TEST_P(EnterOnButtonTest, PressesTheAccountCardsButtons)
{
    // DIAL on a card without a port says the port cannot be opened.
    FormRef<ZVAcc> account;
    ZVAcc *form = account.Load(State().Settings, DialPause);
    PressOn(test::Control<QPushButton>(form, "Dial_01"));
    const std::vector<test::SeenBox> seen = boxes_->Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, QStringLiteral("Couldn't open Com Port\nCheck configuration!!"));
    EXPECT_TRUE(form->isVisible());
    // DONE saves the card and unloads the window.
    PressOn(test::Control<QPushButton>(form, "Done"));
    EXPECT_FALSE(account.IsLoaded());
    QFile ini(IniFile());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly)) << "DONE wrote no settings file";
    EXPECT_TRUE(ini.readAll().contains("ComPort="));
}

TEST_P(EnterOnButtonTest, PressesTheOrderFormsCancel)
{
    FormRef<OrderForm> order;
    PressOn(test::Control<QPushButton>(order.Load(State().Order), "OrdCancel"));
    EXPECT_FALSE(order.IsLoaded());
}

TEST_P(EnterOnButtonTest, PressesTheHelpWindowsButtons)
{
    test::Control<QAction>(main_, "IndexMenu")->trigger();
    HelpWindow *help = ShownIndex();
    ASSERT_NE(help, nullptr);
    auto *contents = help->findChild<QPushButton *>(QStringLiteral("HelpContents"));
    auto *back = help->findChild<QPushButton *>(QStringLiteral("HelpBack"));
    FollowFirstLink(help);
    const QString topic = help->CurrentTopic();
    ASSERT_NE(topic, QStringLiteral("index"));
    PressOn(contents);
    EXPECT_EQ(help->CurrentTopic(), QStringLiteral("index"));
    PressOn(back);
    EXPECT_EQ(help->CurrentTopic(), topic);
}

INSTANTIATE_TEST_SUITE_P(Keys, EnterOnButtonTest, ::testing::Values(Qt::Key_Return, Qt::Key_Enter),
                         [](const auto &info) { return info.param == Qt::Key_Return ? "Return" : "Enter"; });

// --- Buttons are never drawn as the default ---------------------------------

// While a box has the focus, or a button, no button of any window is the
// dialog's default (which the style draws with the heavier frame), so the
// window looks as designed whatever has the focus.
TEST_F(KeyboardTest, NoButtonOfAnyWindowIsTheDefault)
{
    app_->LoadConfigureHidden();
    Configure *configure = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        configure = configure ? configure : qobject_cast<Configure *>(w);
    ASSERT_NE(configure, nullptr);
    FormRef<ZVAcc> account;
    FormRef<OrderForm> order;
    FormRef<Credit> credit;
    for (Form *form : std::initializer_list<Form *>{configure, account.Load(State().Settings, DialPause),
                                                    order.Load(State().Order), credit.Load()}) {
        SCOPED_TRACE(form->objectName().toStdString());
        test::ShowAndActivate(form);
        const QList<TextBox *> boxes = form->findChildren<TextBox *>();
        const QList<QPushButton *> buttons = form->findChildren<QPushButton *>();
        ASSERT_FALSE(buttons.isEmpty());
        std::vector<QWidget *> focused(boxes.begin(), boxes.end());
        focused.push_back(buttons.front());
        for (QWidget *widget : focused) {
            widget->setFocus(Qt::TabFocusReason);
            for (QPushButton *button : buttons)
                EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString() << " with the focus on "
                                                  << widget->objectName().toStdString();
        }
        form->hide();
    }
}

// --- Ctrl+H and Ctrl+M ------------------------------------------------------

// Ctrl+H is the code 8 and Ctrl+M the code 13, as Backspace and Enter are:
// each does in a box what those keys do, beep included.
TEST_F(KeyboardTest, CtrlHIsBackspaceAndCtrlMIsEnter)
{
    struct Case {
        const char *name;
        Qt::Key control; // with Ctrl
        Qt::Key same;    // the key it stands for
    } cases[] = {{"Ctrl+H", Qt::Key_H, Qt::Key_Backspace}, {"Ctrl+M", Qt::Key_M, Qt::Key_Return}};
    auto *shares = test::Control<TextBox>(main_, "NumShareText");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        struct Outcome {
            QString text;
            QWidget *focus;
            int beeps;
        };
        auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            // Entered afresh: blanked, then "12" typed after the blank.
            test::ClickInto(test::Control<TextBox>(main_, "CompNameText"));
            test::ClickInto(shares);
            test::Type(shares, QStringLiteral("12"));
            const int beeps = BeepCount();
            QTest::keyClick(main_->windowHandle(), key, modifiers);
            return Outcome{shares->text(), QApplication::focusWidget(), BeepCount() - beeps};
        };
        const Outcome same = press(c.same, Qt::NoModifier);
        const Outcome control = press(c.control, Qt::ControlModifier);
        EXPECT_EQ(control.text, same.text);
        EXPECT_EQ(control.focus, same.focus);
        EXPECT_EQ(control.beeps, same.beeps);
        EXPECT_EQ(same.text, c.same == Qt::Key_Backspace ? QStringLiteral(" 1") : QStringLiteral(" 12"));
    }
}

// --- The menu bar from F10 --------------------------------------------------

TEST_F(KeyboardTest, F10AndTheArrowsWalkTheWholeMenuBar)
{
    QMenuBar *bar = main_->menuBar();
    test::ClickInto(test::Control<TextBox>(main_, "NumShareText"));
    test::Type(test::Control<TextBox>(main_, "NumShareText"), QStringLiteral("12"));
    Press(main_, Qt::Key_F10);
    ASSERT_TRUE(test::WaitFor([&] { return test::Control<QMenu>(main_, "FileMenu")->isVisible(); }));

    // Right and Left pass over the item without a menu in both directions,
    // opening each menu on the way.
    const struct {
        Qt::Key key;
        QAction *current;
        QMenu *open; // nullptr: no menu is open
    } steps[] = {
        {Qt::Key_Right, test::Control<QAction>(main_, "AccMenu"), nullptr},
        {Qt::Key_Right, test::Control<QMenu>(main_, "HelpMenu")->menuAction(), test::Control<QMenu>(main_, "HelpMenu")},
        {Qt::Key_Left, test::Control<QAction>(main_, "AccMenu"), nullptr},
        {Qt::Key_Left, test::Control<QMenu>(main_, "FileMenu")->menuAction(), test::Control<QMenu>(main_, "FileMenu")},
        {Qt::Key_Right, test::Control<QAction>(main_, "AccMenu"), nullptr},
        {Qt::Key_Right, test::Control<QMenu>(main_, "HelpMenu")->menuAction(), test::Control<QMenu>(main_, "HelpMenu")},
        {Qt::Key_Right, test::Control<QMenu>(main_, "FileMenu")->menuAction(), test::Control<QMenu>(main_, "FileMenu")},
        {Qt::Key_Left, test::Control<QMenu>(main_, "HelpMenu")->menuAction(), test::Control<QMenu>(main_, "HelpMenu")},
        {Qt::Key_Left, test::Control<QAction>(main_, "AccMenu"), nullptr},
    };
    int i = 0;
    for (const auto &step : steps) {
        SCOPED_TRACE(i++);
        Press(main_, step.key);
        ASSERT_TRUE(test::WaitFor([&] {
            return bar->activeAction() == step.current && (!step.open || step.open->isVisible());
        })) << "on "
            << (bar->activeAction() ? bar->activeAction()->text().toStdString() : "nothing");
        for (QMenu *menu : {test::Control<QMenu>(main_, "FileMenu"), test::Control<QMenu>(main_, "HelpMenu")})
            EXPECT_EQ(menu->isVisible(), menu == step.open) << menu->title().toStdString();
    }

    // Esc leaves the bar; the box has the keyboard again, as it was.
    Press(main_, Qt::Key_Escape);
    EXPECT_TRUE(test::WaitFor([&] { return !bar->activeAction(); }));
    EXPECT_EQ(QApplication::focusWidget(), test::Control<TextBox>(main_, "NumShareText"));
    Press(main_, Qt::Key_3);
    EXPECT_EQ(test::Control<TextBox>(main_, "NumShareText")->text(), QStringLiteral(" 123"));
}

class AccountFromTheBarTest : public KeyboardTest, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(AccountFromTheBarTest, OpensTheAccountWindow)
{
    test::ClickInto(test::Control<TextBox>(main_, "NumShareText"));
    Press(main_, Qt::Key_F10);
    ASSERT_TRUE(test::WaitFor([&] { return test::Control<QMenu>(main_, "FileMenu")->isVisible(); }));
    Press(main_, Qt::Key_Right);
    ASSERT_EQ(main_->menuBar()->activeAction(), test::Control<QAction>(main_, "AccMenu"));
    bool shown = false;
    test::WhileModal([&] { Press(main_, GetParam()); },
                     [&](Form *modal) {
                         auto *account = qobject_cast<ZVAcc *>(modal);
                         ASSERT_NE(account, nullptr) << modal->objectName().toStdString();
                         shown = true;
                         test::Control<QPushButton>(account, "Done")->click();
                     });
    EXPECT_TRUE(shown);
    // Back from the window, the keyboard is in the box again.
    EXPECT_TRUE(test::WaitFor([&] { return !main_->menuBar()->activeAction(); }));
    test::ShowAndActivate(main_);
    EXPECT_EQ(QApplication::focusWidget(), test::Control<TextBox>(main_, "NumShareText"));
}

INSTANTIATE_TEST_SUITE_P(Keys, AccountFromTheBarTest,
                         ::testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Down, Qt::Key_Up),
                         [](const auto &info) {
                             return info.param == Qt::Key_Return ? "Return"
                                 : info.param == Qt::Key_Enter   ? "Enter"
                                 : info.param == Qt::Key_Down    ? "Down"
                                                                 : "Up";
                         });

// --- F1 and Esc -------------------------------------------------------------

TEST_F(KeyboardTest, F1ShowsTheHelpIndexFromTheMainWindowAndEscClosesIt)
{
    test::ClickInto(test::Control<TextBox>(main_, "PremText"));
    Press(main_, Qt::Key_F1);
    HelpWindow *help = ShownIndex();
    ASSERT_NE(help, nullptr);
    // In the help window too, after following a link.
    FollowFirstLink(help);
    ASSERT_NE(help->CurrentTopic(), QStringLiteral("index"));
    Press(help, Qt::Key_F1);
    EXPECT_EQ(help->CurrentTopic(), QStringLiteral("index"));
    EXPECT_TRUE(EscapeClosesHelp(help));
    // Nothing was typed into the box meanwhile.
    EXPECT_EQ(test::Control<TextBox>(main_, "PremText")->text(), QStringLiteral(" "));
}

TEST_F(KeyboardTest, F1ShowsTheTopicOfEachModalWindow)
{
    // Each window as its command shows it, modal. F1 there shows the help
    // topic on that window, which names it by its caption (the about box,
    // which has no topic of its own, the index); the help window takes the
    // keyboard (Esc) even so, and the window closes as usual.
    const struct {
        const char *name;
        std::function<void()> open;
        void (*close)(Form *);
        const char *topic;
        const char *title; // the heading the help window shows
    } windows[] = {
        {"Configure", [this] { app_->ShowConfigure(); },
         [](Form *f) { test::Control<QPushButton>(f, "Cancel")->click(); }, "schedule", "The commission schedule"},
        {"ZVAcc", [this] { app_->ShowAccount(); }, [](Form *f) { test::Control<QPushButton>(f, "Done")->click(); },
         "account", "Your account card and dialing the broker"},
        {"OrderForm", [this] { app_->ShowOrderForm(); },
         [](Form *f) { test::Control<QPushButton>(f, "OrdCancel")->click(); }, "registration",
         "Ordering your own copy"},
        {"Credit", [] { ShowAbout(); }, [](Form *f) { test::Control<QPushButton>(f, "Command1")->click(); }, "index",
         "Contents"},
    };
    app_->LoadConfigureHidden();
    for (const auto &w : windows) {
        SCOPED_TRACE(w.name);
        test::WhileModal(w.open, [&](Form *modal) {
            ASSERT_EQ(modal->objectName(), QString::fromLatin1(w.name));
            ASSERT_TRUE(QTest::qWaitForWindowActive(modal));
            Press(modal, Qt::Key_F1);
            HelpWindow *help = ShownHelp();
            EXPECT_NE(help, nullptr);
            if (help) {
                EXPECT_EQ(help->CurrentTopic(), QString::fromLatin1(w.topic));
                const QTextDocument *shown = help->Browser()->document();
                EXPECT_EQ(shown->firstBlock().text(), QString::fromLatin1(w.title));
                if (std::string(w.topic) != "index") {
                    EXPECT_TRUE(shown->toPlainText().contains(modal->windowTitle()))
                        << "the topic does not name the window " << modal->windowTitle().toStdString();
                    // The index is one Back away.
                    QTest::mouseClick(help->findChild<QPushButton *>(QStringLiteral("HelpBack")), Qt::LeftButton);
                    EXPECT_EQ(help->CurrentTopic(), QStringLiteral("index"));
                }
                EXPECT_TRUE(EscapeClosesHelp(help));
            }
            EXPECT_TRUE(modal->isVisible());
            w.close(modal);
        });
    }
}

TEST_F(KeyboardTest, HelpOpenedFromAModalWindowOutlivesIt)
{
    // The help window stays when the account card that asked for it goes,
    // and the main window and the help window both take the keyboard again.
    QPointer<HelpWindow> help;
    test::WhileModal([this] { app_->ShowAccount(); },
                     [&](Form *modal) {
                         ASSERT_TRUE(QTest::qWaitForWindowActive(modal));
                         Press(modal, Qt::Key_F1);
                         help = ShownHelp();
                         ASSERT_TRUE(help);
                         test::Control<QPushButton>(modal, "Done")->click();
                     });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->isVisible());
    test::ShowAndActivate(main_);
    test::ClickInto(test::Control<TextBox>(main_, "NumShareText"));
    Press(main_, Qt::Key_4);
    EXPECT_EQ(test::Control<TextBox>(main_, "NumShareText")->text(), QStringLiteral(" 4"));
    test::ShowAndActivate(help);
    EXPECT_TRUE(EscapeClosesHelp(help));
}

} // namespace
} // namespace zv
