// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "schedule/configure_form.h"

#include "calculator/main_form.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <sys/stat.h>

#include "platform/beep.h"
#include "platform/look.h"
#include "schedule/settings_file.h"
#include "tests/support/controls.h"
#include "tests/support/gui_test.h"
#include "widgets/controls.h"
#include "widgets/text_box.h"

namespace zv::test {
namespace {

// Drives the schedule editor with simulated clicks and keys, then compares three places where a
// value lives: the text in its box, the schedule in State(), and the settings file on disk. A test
// that needs a settings file writes it first, because loading the window is what brings the file's
// values into the schedule. Typing changes the box alone, leaving the box moves its number to the
// schedule, and UPDATE carries the schedule to the file. Message boxes and beeps are collected
// along the way and checked as results too.
class ConfigureTest : public GuiTest {
protected:
    // Loads the window as the main window does at start-up, and shows it.
    Configure *Open()
    {
        form_ = new Configure(State().Schedule, State().Settings);
        // Reads the settings file into State().Schedule, so WriteIni has no effect on the boxes
        // unless it runs before this.
        form_->OnLoad();
        ShowAndActivate(form_);
        // Focus arrives through the event loop after the window is shown. Tests that Tab or leave
        // Text1 straight away rely on it being there. EXPECT is used since an ASSERT cannot stand
        // in a function that returns a value.
        EXPECT_TRUE(WaitFor([this] { return QApplication::focusWidget() == form_->Text(1); }));
        return form_;
    }

    void WriteIni(const QByteArray &text)
    {
        // QFile::open creates a file but not its directories, so the path has to exist first.
        QDir().mkpath(ConfigDir() + QStringLiteral("/zvcalc"));
        QFile file(IniFile());
        // Opened without the Text flag, so the \r\n in the argument reaches the disk unchanged. A
        // failed ASSERT returns from this helper, not from the test that called it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // A file that cannot be opened gives the same empty array as an empty file, so a test about
    // the file's existence has to ask QFile::exists.
    QByteArray IniText() const
    {
        QFile file(IniFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Clicks into the box, removes its text with Backspace and types anew.
    void Retype(TextBox *box, const QString &text)
    {
        ClickInto(box);
        ASSERT_TRUE(box->hasFocus());
        Key(box, Qt::Key_End);
        // The length is taken once, before the first deletion, and commas count as characters:
        // "2,500" takes five Backspaces. An empty box takes none.
        for (int i = box->text().size(); i > 0; --i)
            Key(box, Qt::Key_Backspace);
        Type(box, text);
    }

    // Moves the focus on with Tab, which is the moment an edited box's number is put into the
    // schedule. Checks of Value() after typing need this step first.
    void Leave(TextBox *box)
    {
        Key(box, Qt::Key_Tab);
        ASSERT_FALSE(box->hasFocus());
    }

    // Gives the number held in the schedule, not the one shown. The two can differ: 22.4 is shown
    // as "22". Keys start at 1.
    Single Value(int n) const { return State().Schedule.Value(n); }

    Configure *form_ = nullptr;
};

TEST_F(ConfigureTest, LooksAsDesigned)
{
    Configure *form = Open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Configure Table"));
    EXPECT_FALSE(form->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // 635 x 460 pixels grown by a border, a caption and a menu bar.
    EXPECT_EQ(form->DesignedSize().widthTwips, PixelsToTwipsX(635 + 2 * 1 + 1));
    // The sum is 500 pixels: the 460 of the client area, 2 for the border, 19 for the caption, 18
    // for the menu bar and 1 more.
    EXPECT_EQ(form->DesignedSize().heightTwips, PixelsToTwipsY(460 + 2 * 1 + 19 + 18 + 1));

    const QList<QLabel *> labels = form->Client()->findChildren<QLabel *>();
    EXPECT_EQ(labels.size(), 48);
    QStringList captions;
    for (const QLabel *label : labels)
        captions << label->text();
    // QStringList::contains compares whole strings, so the trailing spaces in the first two
    // captions are part of what is checked.
    for (const char *caption : {"for each of the first ", "per share thereafter. All stock ", "Stock and Warrants",
                                "Stocks Priced Less Than $ 1", "contracts, plus $"})
        EXPECT_TRUE(captions.contains(QString::fromLatin1(caption))) << caption;
    const auto *label = form->Client()->findChild<QLabel *>(QStringLiteral("Label1"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), Colour::Green);
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 13.5);
    EXPECT_EQ(DesignedRect(form->Text(27)).left, 8880);
    EXPECT_EQ(DesignedRect(form->Text(27)).height, 285);
    EXPECT_EQ(DesignedRect(form->Text(38)).height, 255);
    EXPECT_EQ(form->Text(1)->accessibleName(), QStringLiteral("Stock tier 1 From"));
    EXPECT_EQ(form->Text(34)->accessibleName(), QStringLiteral("Option tier 3 Fixed"));
    EXPECT_FALSE(form->Text(5)->hasFrame());
    EXPECT_EQ(form->Text(5)->palette().color(QPalette::Text), Colour::Blue);
    EXPECT_EQ(form->Text(5)->palette().color(QPalette::Base), Colour::LightYellow);
    EXPECT_EQ(test::Control<QPushButton>(form, "UpdateButton")->font().pointSizeF(), 9.75);
    EXPECT_TRUE(test::Control<QPushButton>(form, "UpdateButton")->font().bold());
}

TEST_F(ConfigureTest, ShowsEachValueInItsFormat)
{
    // Three ways a stored value can be unusual: 22.4 has more digits than its box shows, an empty
    // entry reads as 0, and "2,500" is read up to the comma and gives 2. Keys absent from the
    // file, such as 5 and 38, show their defaults.
    WriteIni("[Schedule]\r\nValue4=22.4\r\nValue7=\r\nValue2=2,500\r\n");
    Configure *form = Open();
    const std::pair<int, const char *> shown[] = {{1, "0"},     {2, "2"},       {3, ".01400"}, {4, "22"},
                                                  {5, "2,501"}, {7, ".00000"},  {38, "37.50"}, {35, ".06"},
                                                  {43, "1.75"}, {21, "500,001"}};
    for (const auto &[n, text] : shown)
        EXPECT_EQ(form->Text(n)->text(), QString::fromLatin1(text)) << "Text" << n;
    // Showing the value rounded does not change it; the schedule still has the fraction until the
    // box has been entered and left.
    EXPECT_EQ(Value(4), 22.4f);
    // Once its box has had the focus, the value is the rounded number shown.
    ClickInto(form->Text(4));
    Leave(form->Text(4));
    EXPECT_EQ(Value(4), 22.0f);
}

TEST_F(ConfigureTest, PassingThroughABoxThatShowsOverflowKeepsItsValue)
{
    // Values past the single range show "Overflow", which reads as 0: a box
    // the user only passes through keeps its value, one the user edits takes
    // what it then reads.
    WriteIni("[Schedule]\r\nValue1=1E+39\r\nValue38=-1E+39\r\nValue39=1E+39\r\n");
    Configure *form = Open();
    for (int n : {1, 38, 39})
        EXPECT_EQ(form->Text(n)->text(), QStringLiteral("Overflow")) << "Text" << n;
    // Text1 already has the focus from Open(), so leaving it is enough to pass through it, while
    // Text38 has to be clicked first.
    Leave(form->Text(1));
    ClickInto(form->Text(38));
    Leave(form->Text(38));
    Retype(form->Text(39), QStringLiteral("45"));
    Leave(form->Text(39));
    // 1E+39 is beyond the largest single, about 3.4E+38, so the load turns it into infinity. Had
    // the pass through the box read "Overflow" back, this would be 0.
    EXPECT_EQ(Value(1), INFINITY);
    EXPECT_EQ(Value(38), -INFINITY);
    EXPECT_EQ(Value(39), 45.0f);
    ClickInto(test::Control<QPushButton>(form, "UpdateButton"));
    EXPECT_FALSE(form->isVisible());
    // Infinity is written back as 1E+39. A number that is not negative gets a space where the
    // minus sign would stand, hence "= 1E+39" here and "=-1E+39" for key 38.
    EXPECT_TRUE(IniText().startsWith("[Schedule]\r\nValue1= 1E+39\r\n")) << IniText().toStdString();
    EXPECT_TRUE(IniText().contains("\r\nValue38=-1E+39\r\n")) << IniText().toStdString();
    EXPECT_TRUE(IniText().contains("\r\nValue39= 45\r\n")) << IniText().toStdString();
}

TEST_F(ConfigureTest, BoxesChangeColourWithTheFocus)
{
    Configure *form = Open();
    EXPECT_EQ(form->Text(1)->palette().color(QPalette::Base), Colour::Cyan);
    Leave(form->Text(1));
    EXPECT_EQ(form->Text(1)->palette().color(QPalette::Base), QColor(255, 255, 220));
    EXPECT_EQ(form->Text(2)->palette().color(QPalette::Base), Colour::Cyan);
}

// The order follows the keys except in two places: 46 and 47 come between 34 and 35, and 48 comes
// between the Restore and Cancel buttons. After Cancel it wraps round to Text1.
TEST_F(ConfigureTest, TabGoesThroughTheDesignedOrder)
{
    Configure *form = Open();
    std::vector<QWidget *> expected;
    for (int n = 1; n <= 34; ++n)
        expected.push_back(form->Text(n));
    expected.push_back(form->Text(46));
    expected.push_back(form->Text(47));
    for (int n = 35; n <= 45; ++n)
        expected.push_back(form->Text(n));
    expected.push_back(test::Control<QPushButton>(form, "UpdateButton"));
    expected.push_back(test::Control<QPushButton>(form, "RestoreButton"));
    expected.push_back(form->Text(48));
    expected.push_back(test::Control<QPushButton>(form, "Cancel"));
    expected.push_back(form->Text(1));
    // Starts at 1 because Open() has already put the focus on expected[0]. The last entry is Text1
    // again, which proves the wrap.
    for (size_t i = 1; i < expected.size(); ++i) {
        Key(QApplication::focusWidget(), Qt::Key_Tab);
        // ASSERT stops at the first wrong step, since each later step starts from wherever this
        // one ended.
        ASSERT_EQ(QApplication::focusWidget(), expected[i]) << "step " << i << " from " << i - 1;
    }
    // Tabbing through every box changed nothing, though Text2 shows 2,500.
    EXPECT_EQ(form->Text(2)->text(), QStringLiteral("2,500"));
    // Each box has been entered and left by now, so "2,500" must have been read as 2500. Unlike
    // the settings file, a box's text is read with its commas dropped.
    EXPECT_EQ(State().Schedule.Values(), CommissionSchedule::Defaults().Values());
    ClickInto(test::Control<QPushButton>(form, "UpdateButton"));
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(State().Schedule.Values(), CommissionSchedule::Defaults().Values());
    EXPECT_TRUE(IniText().contains("\r\nValue2= 2500\r\n"));
    EXPECT_TRUE(IniText().contains("\r\nValue38= 37.5\r\n"));
}

TEST_F(ConfigureTest, EnterMovesAlongTheChainAndBeeps)
{
    Configure *form = Open();
    // The expected chain is 1 to 44, then 48, 45, 46, 47 and back to 1. Key 46 needs no case of
    // its own, as its successor is 47.
    for (int n = 1; n <= ScheduleSize; ++n) {
        int next = n + 1;
        if (n == 44)
            next = 48;
        else if (n == 48)
            next = 45;
        else if (n == 45)
            next = 46;
        else if (n == 47)
            next = 1;
        // The focus is set directly for each box, so one wrong successor does not spoil the checks
        // that follow.
        form->Text(n)->setFocus(Qt::OtherFocusReason);
        const int beeps = BeepCount();
        Key(form->Text(n), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), form->Text(next)) << "Enter in Text" << n;
        EXPECT_EQ(BeepCount(), beeps + 1);
    }
}

// One run of typing into Text5. The text shown has to be the same before and after the box is
// left, and the value is compared exactly, so fractions need the f suffix.
struct TypedCase {
    const char *typed;
    const char *shown;
    Single value;
    // One beep for each refused character: "12a-b 3" loses a, the minus sign, b and the space,
    // which makes 4 beeps and leaves "123".
    int beeps;
};

class TypingIntoText5 : public ConfigureTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypingIntoText5, GivesTheValueWithoutCommas)
{
    Configure *form = Open();
    // Counted before Retype, so the Backspaces that clear the box must be silent as well. The
    // check comes before Leave, which keeps the Tab out of the count.
    const int beeps = BeepCount();
    Retype(form->Text(5), QString::fromLatin1(GetParam().typed));
    EXPECT_EQ(form->Text(5)->text(), QString::fromLatin1(GetParam().shown));
    EXPECT_EQ(BeepCount(), beeps + GetParam().beeps);
    Leave(form->Text(5));
    EXPECT_EQ(Value(5), GetParam().value);
    EXPECT_EQ(form->Text(5)->text(), QString::fromLatin1(GetParam().shown)) << "not reformatted on leaving";
}

// Commas are dropped before reading, so ",,," gives 0 like an empty box, and reading stops at a
// second point, so "1.2.3" gives 1.2.
INSTANTIATE_TEST_SUITE_P(Typed, TypingIntoText5,
                         ::testing::Values(TypedCase{"2,501", "2,501", 2501, 0}, TypedCase{"2.501", "2.501", 2.501f, 0},
                                           TypedCase{"1.2.3", "1.2.3", 1.2f, 0}, TypedCase{"", "", 0, 0},
                                           TypedCase{"12a-b 3", "123", 123, 4}, TypedCase{",,,", ",,,", 0, 0}));

TEST_F(ConfigureTest, RestoreThenCancelKeepsTheDefaults)
{
    WriteIni("[Schedule]\r\nValue2=3000\r\nValue38=40\r\n");
    Configure *form = Open();
    EXPECT_EQ(Value(2), 3000.0f);
    EXPECT_EQ(form->Text(2)->text(), QStringLiteral("3,000"));
    // Restore acts at once: it writes the defaults to the file, loads them into the schedule and
    // the boxes, and leaves the window open.
    ClickInto(test::Control<QPushButton>(form, "RestoreButton"));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->Text(2)->text(), QStringLiteral("2,500"));
    EXPECT_EQ(State().Schedule.Values(), CommissionSchedule::Defaults().Values());
    // Restore writes the defaults as "37.50" with no space after the equals sign, whereas UPDATE
    // writes the same number as " 37.5".
    EXPECT_TRUE(IniText().contains("\r\nValue38=37.50\r\n"));
    EXPECT_TRUE(IniText().contains("\r\nValue2=2500\r\n"));
    Retype(form->Text(2), QStringLiteral("9"));
    Leave(form->Text(2));
    EXPECT_EQ(Value(2), 9.0f);
    // Cancel drops the 9 although it had already reached the schedule. The file now holds the
    // defaults, so those come back and not the 3000 it held at the start.
    ClickInto(test::Control<QPushButton>(form, "Cancel"));
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(State().Schedule.Values(), CommissionSchedule::Defaults().Values());
    EXPECT_EQ(form->Text(2)->text(), QStringLiteral("2,500"));
}

TEST_F(ConfigureTest, CancelCreatesNoFileAndUpdateDoes)
{
    Configure *form = Open();
    ClickInto(test::Control<QPushButton>(form, "Cancel"));
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(QFile::exists(IniFile()));
    // Neither loading nor cancelling may leave even an empty directory behind; UPDATE creates both
    // directory and file.
    EXPECT_FALSE(QFile::exists(ConfigDir() + QStringLiteral("/zvcalc")));
    ShowAndActivate(form);
    ClickInto(test::Control<QPushButton>(form, "UpdateButton"));
    EXPECT_TRUE(QFile::exists(IniFile()));
    EXPECT_TRUE(IniText().startsWith("[Schedule]\r\nValue1= 0\r\nValue2= 2500\r\n"));
}

TEST_F(ConfigureTest, EscCancelsWithoutReadingTheEditedBox)
{
    WriteIni("[Schedule]\r\nValue2=3000\r\n");
    Configure *form = Open();
    Retype(form->Text(2), QStringLiteral("7"));
    // Escape leaves the focus in the box, so the "7" is never read into the schedule, and the box
    // shows the file's value again.
    Key(form->Text(2), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Value(2), 3000.0f);
    EXPECT_EQ(form->Text(2)->text(), QStringLiteral("3,000"));
    // Asks the window, not QApplication: a hidden window has no application focus but still
    // remembers which child had it.
    EXPECT_EQ(form->focusWidget(), form->Text(2));
}

TEST_F(ConfigureTest, ASecondShowingKeepsTheBoxesAsLeft)
{
    Configure *form = Open();
    // The number equals the default, and only the missing comma tells the typed text from a
    // formatted one. That shows whether UPDATE or a new showing rewrites the box.
    Retype(form->Text(2), QStringLiteral("2500"));
    ClickInto(test::Control<QPushButton>(form, "UpdateButton"));
    ASSERT_FALSE(form->isVisible());
    ShowAndActivate(form);
    EXPECT_EQ(form->Text(2)->text(), QStringLiteral("2500"));

    Retype(form->Text(2), QStringLiteral("2500"));
    Leave(form->Text(2));
    ClickInto(test::Control<QPushButton>(form, "Cancel"));
    ShowAndActivate(form);
    // Cancel does reformat the boxes, so the comma is back at the next showing.
    EXPECT_EQ(form->Text(2)->text(), QStringLiteral("2,500"));
}

TEST_F(ConfigureTest, AFailedUpdateSaysSoOnceAndKeepsTheValues)
{
    WriteIni("[Schedule]\r\nValue2=3000\r\n");
    const QByteArray before = IniText();
    ASSERT_EQ(::chmod(IniFile().toLocal8Bit().constData(), 0444), 0);
    Configure *form = Open();
    Retype(form->Text(2), QStringLiteral("4000"));
    // The click takes the focus from Text2, so 4000 is in the schedule before the save is tried
    // and stays there when the save fails.
    ClickInto(test::Control<QPushButton>(form, "UpdateButton"));
    const std::vector<SeenBox> seen = boxes_->Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, QStringLiteral("Z&V Commission Calculator"));
    EXPECT_TRUE(seen[0].text.contains(IniFile())) << seen[0].text.toStdString();
    EXPECT_TRUE(seen[0].text.contains(QStringLiteral("read-only"))) << seen[0].text.toStdString();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Value(2), 4000.0f);
    EXPECT_EQ(IniText(), before);

    ShowAndActivate(form);
    ClickInto(test::Control<QPushButton>(form, "RestoreButton"));
    // One box, not two: the first Take() has already removed the message from the failed UPDATE.
    EXPECT_EQ(boxes_->Take().size(), 1u);
    EXPECT_EQ(Value(2), 3000.0f) << "the file still holds the old value";
}

TEST_F(ConfigureTest, NoDirectoryGivesTheSystemErrorAndTheFallback)
{
    // With neither variable set there is no configuration directory to derive, which forces the
    // fallback below the temporary directory.
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("HOME");
    qputenv("TMPDIR", ConfigDir().toLocal8Bit());
    // A settings file in the fallback directory, which is the user's own.
    const QString fallback = ConfigDir() + QStringLiteral("/zvcalc-") + QString::number(::geteuid());
    // mkdir is called directly in order to give the mode, 0700, which keeps the directory to its
    // owner.
    ASSERT_EQ(::mkdir(QFile::encodeName(fallback).constData(), 0700), 0);
    {
        QFile file(fallback + QStringLiteral("/ZV.INI"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The enclosing block closes the file on its way out, so the buffered text is on disk
        // before OnLoad reads it.
        file.write("[Schedule]\r\nValue2=3000\r\n");
    }
    const int beeps = BeepCount();
    // Open() is not used here, so that the message and beep of the load can be checked before the
    // window is shown.
    form_ = new Configure(State().Schedule, State().Settings);
    form_->OnLoad();
    const std::vector<SeenBox> seen = boxes_->Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, QStringLiteral("System Error"));
    EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
    // The system's message as it stands, one line each.
    EXPECT_EQ(seen[0].text,
              QStringLiteral("SYSTEM ERROR: Unable to determine Windows Directory.\n"
                             "\n"
                             "Error Number Unknown.\n"
                             "Assuming Windows Directory to be C:\\WINDOWS.\n"
                             "\n"
                             "It is STRONGLY RECOMMENDED that you save your work \n"
                             "and SHUT DOWN this application."));
    EXPECT_EQ(BeepCount(), beeps + 1);
    // The load read the fallback directory's file.
    EXPECT_EQ(Value(2), 3000.0f);
    // UPDATE finds the file afresh: the message again, and the save there.
    ShowAndActivate(form_);
    Retype(form_->Text(2), QStringLiteral("4000"));
    ClickInto(test::Control<QPushButton>(form_, "UpdateButton"));
    const std::vector<SeenBox> again = boxes_->Take();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].title, QStringLiteral("System Error"));
    EXPECT_EQ(BeepCount(), beeps + 2);
    QFile saved(fallback + QStringLiteral("/ZV.INI"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("\r\nValue2= 4000\r\n"));
    // The environment belongs to the whole process and outlasts the test body.
    qunsetenv("TMPDIR");
}

TEST_F(ConfigureTest, TheCommandsLoadHiddenShowModallyAndUnload)
{
    WriteIni("[Schedule]\r\nValue38=40\r\n");
    app_->LoadConfigureHidden();
    EXPECT_EQ(Value(38), 40.0f);
    // Shown modally: the command returns once UPDATE has hidden the window.
    QTimer::singleShot(0, [] {
        // This runs inside the event loop of ShowConfigure, possibly before the window is active.
        // In that case the first Configure among the top-level widgets is taken, and the wait
        // below covers the rest.
        auto *form = qobject_cast<Configure *>(QApplication::activeWindow());
        if (!form) {
            for (QWidget *widget : QApplication::topLevelWidgets())
                form = form ? form : qobject_cast<Configure *>(widget);
        }
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(WaitFor([form] { return form->isVisible() && form->isActiveWindow(); }));
        form->Text(38)->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(form->Text(38), QStringLiteral("5"));
        QTest::mouseClick(test::Control<QPushButton>(form, "UpdateButton"), Qt::LeftButton);
    });
    app_->ShowConfigure();
    EXPECT_EQ(Value(38), 40.005f); // "5" typed after the "40.00" shown
    EXPECT_TRUE(IniText().contains("\r\nValue38= 40.005\r\n"));
    app_->UnloadConfigure();
    // Deferred deletion happens when its event is delivered. Sending those events here removes the
    // window before the list of top-level widgets is searched.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *widget : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<Configure *>(widget), nullptr);
}

TEST_F(ConfigureTest, TheNextCalculationUsesTheUpdatedSchedule)
{
    MainForm *main = app_->Load(); // loads the editor hidden, which reads the schedule
    ShowAndActivate(main);
    // The last click moves the focus out of PremText, so that its entry is taken before the
    // commission is read.
    auto enterOneContract = [main] {
        ClickInto(test::Control<TextBox>(main, "NumOptText"));
        Type(test::Control<TextBox>(main, "NumOptText"), QStringLiteral("1"));
        ClickInto(test::Control<TextBox>(main, "PremText"));
        Type(test::Control<TextBox>(main, "PremText"), QStringLiteral("1"));
        ClickInto(test::Control<TextBox>(main, "NumShareText"));
    };
    // One contract at $1: premiums 100, the option minimum 37.25 + 1.75.
    enterOneContract();
    EXPECT_EQ(test::Control<QLabel>(main, "OptComCap")->text(), QStringLiteral("39.00"));

    QTimer::singleShot(0, [this] {
        Configure *form = nullptr;
        // The lambda stores the active window in form as it polls, so once the wait succeeds form
        // is set and has the focus needed for typing.
        ASSERT_TRUE(WaitFor([&form] {
            form = qobject_cast<Configure *>(QApplication::activeWindow());
            return form != nullptr;
        }));
        Retype(form->Text(42), QStringLiteral("30"));
        ClickInto(test::Control<QPushButton>(form, "UpdateButton"));
    });
    app_->ShowConfigure();
    EXPECT_EQ(Value(42), 30.0f);
    EXPECT_EQ(test::Control<QLabel>(main, "OptComCap")->text(), QStringLiteral("39.00"))
        << "nothing is recalculated on return";
    ShowAndActivate(main); // the window system gives the main window back the focus
    enterOneContract();
    // Key 42 is now 30 and key 43 is still 1.75, so the option minimum is 30 + 1.75 = 31.75.
    EXPECT_EQ(test::Control<QLabel>(main, "OptComCap")->text(), QStringLiteral("31.75"));
    app_->UnloadConfigure();
}

} // namespace
} // namespace zv::test
