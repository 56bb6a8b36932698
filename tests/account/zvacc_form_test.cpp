// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The account card window through its real widgets: what it reads from and
// writes to the settings file, its COM Port menu, its key filters, and DIAL.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <tuple>
#include <vector>

#include "account/account_card.h"
#include "account/account_command.h"
#include "account/zvacc_form.h"
#include "platform/beep.h"
#include "platform/message_box.h"
#include "tests/account/pty_modem.h"
#include "tests/support/controls.h"
#include "tests/support/gui_test.h"
#include "widgets/controls.h"
#include "widgets/text_box.h"

namespace zv {
namespace {

class ZVAccTest : public test::GuiTest {
protected:
    std::string SettingsDir() const { return (ConfigDir() + QStringLiteral("/zvcalc")).toStdString(); }

    void WriteSettings(const QByteArray &lines)
    {
        QDir().mkpath(ConfigDir() + QStringLiteral("/zvcalc"));
        QFile file(IniFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines);
    }

    QByteArray SettingsText() const
    {
        QFile file(IniFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The value of a key as the file holds it, or nothing when the line is missing.
    std::optional<QByteArray> StoredValue(const QByteArray &key) const
    {
        for (QByteArray line : SettingsText().split('\n')) {
            if (line.endsWith('\r'))
                line.chop(1);
            if (line.startsWith(key + '='))
                return line.mid(key.size() + 1);
        }
        return std::nullopt;
    }

    // A card as the old program wrote it, in its Windows code page: E9 is
    // an e with an acute accent, 80 the euro sign, 96 an en dash, 9F a
    // capital Y with diaeresis; 81 and 8D stand for no character. The phone
    // number is UTF-8, with a no-break space.
    static QByteArray CodePageCard(const QByteArray &end = "\r\n")
    {
        return "[Schedule]" + end + "Value1=0" + end + "CusName=Jos\xE9 \x80\x81\x8D\x9F" + end + "AccNum=12 \x96 34"
            + end + "ZVPhone=555\xC2\xA0-1234" + end + "ComPort=Com\x80" + end;
    }

    ZVAcc *Open()
    {
        ZVAcc *form = window_.Load(State().Settings, std::chrono::milliseconds(10));
        test::ShowAndActivate(form);
        return form;
    }

    // Item k of the COM Port menu (1 to 4).
    static QAction *PortItem(ZVAcc *form, int k)
    {
        return test::Control<QAction>(form, QByteArray("ComMenu" + QByteArray::number(k)).constData());
    }

    // The items of the COM Port menu that carry the check mark (1 to 4).
    static std::vector<int> Checked(ZVAcc *form)
    {
        std::vector<int> checked;
        for (int k = 1; k <= 4; ++k) {
            if (PortItem(form, k)->isChecked())
                checked.push_back(k);
        }
        return checked;
    }

    // Opens the COM Port menu from the menu bar and clicks item k.
    static void ChoosePort(ZVAcc *form, int k)
    {
        QMenuBar *bar = form->MenuBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                          bar->actionGeometry(test::Control<QMenu>(form, "ComMenu")->menuAction()).center());
        ASSERT_TRUE(test::WaitFor([&] { return test::Control<QMenu>(form, "ComMenu")->isVisible(); }));
        QAction *item = PortItem(form, k);
        QTest::mouseClick(test::Control<QMenu>(form, "ComMenu"), Qt::LeftButton, Qt::NoModifier,
                          test::Control<QMenu>(form, "ComMenu")->actionGeometry(item).center());
        ASSERT_TRUE(test::WaitFor([&] { return !test::Control<QMenu>(form, "ComMenu")->isVisible(); }));
    }

    void PressDone(ZVAcc *form)
    {
        QTest::mouseClick(test::Control<QPushButton>(form, "Done"), Qt::LeftButton);
        EXPECT_FALSE(window_.IsLoaded());
    }

    FormRef<ZVAcc> window_;
};

TEST_F(ZVAccTest, StoredPortMarksItsMenuItemAndIsWrittenBackByDone)
{
    struct Case {
        QByteArray stored;
        std::vector<int> checked;
        QByteArray written;
    };
    const std::vector<Case> cases = {
        {"COM3", {3}, "COM3"},
        {"COM10", {1}, "COM1"},
        {"Com5", {}, "Com5"},
        {"Com4", {4}, "Com4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        WriteSettings("[Schedule]\r\nValue1=0\r\nCusName=Ann Lee\r\nComPort=" + c.stored + "\r\n");
        ZVAcc *form = Open();
        EXPECT_EQ(Checked(form), c.checked);
        EXPECT_EQ(test::Control<TextBox>(form, "CusName")->text(), QStringLiteral("Ann Lee"));
        PressDone(form);
        EXPECT_EQ(StoredValue("ComPort"), c.written);
        EXPECT_EQ(StoredValue("CusName"), QByteArray("Ann Lee"));
        EXPECT_EQ(StoredValue("Value1"), QByteArray("0"));
    }
}

// What the open COM Port menu shows left of each item's caption, read from
// the menu as it paints itself.
struct CheckColumn {
    bool empty = true;    // nothing but the item's background
    bool boxed = false;   // the mark's outline runs along its top or left side
    bool darkInk = false; // the mark is drawn in a dark text colour
};

std::vector<CheckColumn> ReadCheckColumns(ZVAcc *form)
{
    QMenu *menu = test::Control<QMenu>(form, "ComMenu");
    QMenuBar *bar = form->MenuBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
    EXPECT_TRUE(test::WaitFor([&] { return menu->isVisible(); }));
    const QImage image = test::Grab(menu);
    menu->hide();

    // Nothing follows a caption, so an item's rightmost ink ends its caption,
    // and the caption's width in the menu's font gives where it starts; the
    // check column is what lies left of that, less a pixel's side bearing.
    const QFontMetrics metrics(menu->font());
    std::vector<CheckColumn> columns;
    for (QAction *item : test::Control<QMenu>(form, "ComMenu")->actions()) {
        const QRect row = menu->actionGeometry(item).adjusted(1, 1, -1, -1);
        const QRgb back = image.pixel(row.right() - 1, row.center().y());
        auto inked = [&](int x, int y) { return image.pixel(x, y) != back; };
        int right = row.left();
        for (int x = row.left(); x <= row.right(); ++x) {
            for (int y = row.top(); y <= row.bottom(); ++y)
                right = inked(x, y) ? x : right;
        }
        const int captionLeft = right - metrics.horizontalAdvance(item->text()) - 1;
        QRect mark;
        for (int x = row.left(); x < captionLeft; ++x) {
            for (int y = row.top(); y <= row.bottom(); ++y)
                if (inked(x, y))
                    mark |= QRect(x, y, 1, 1);
        }
        CheckColumn column;
        column.empty = mark.isEmpty();
        if (!column.empty) {
            int top = 0, left = 0;
            for (int x = mark.left(); x <= mark.right(); ++x)
                top += inked(x, mark.top()) ? 1 : 0;
            for (int y = mark.top(); y <= mark.bottom(); ++y)
                left += inked(mark.left(), y) ? 1 : 0;
            column.boxed = 2 * top > mark.width() || 2 * left > mark.height();
            for (int x = mark.left(); x <= mark.right(); ++x) {
                for (int y = mark.top(); y <= mark.bottom(); ++y)
                    column.darkInk = column.darkInk || QColor(image.pixel(x, y)).lightness() < 80;
            }
        }
        columns.push_back(column);
    }
    return columns;
}

// Only the checked item shows a mark, and that mark is a check mark, not a
// box; the others show nothing beside their captions.
TEST_F(ZVAccTest, ThePortMenuShowsOneCheckMarkAndNoEmptyBoxes)
{
    for (const QByteArray &stored : {QByteArray("Com3"), QByteArray("Com5"), QByteArray("Com1")}) {
        SCOPED_TRACE(stored.toStdString());
        WriteSettings("[Schedule]\r\nComPort=" + stored + "\r\n");
        ZVAcc *form = Open();
        const std::vector<int> checked = Checked(form);
        const std::vector<CheckColumn> columns = ReadCheckColumns(form);
        ASSERT_EQ(columns.size(), 4u);
        for (int k = 1; k <= 4; ++k) {
            const CheckColumn &column = columns[static_cast<size_t>(k - 1)];
            const bool isChecked = std::find(checked.begin(), checked.end(), k) != checked.end();
            EXPECT_EQ(column.empty, !isChecked) << "COM " << k;
            if (isChecked) {
                EXPECT_FALSE(column.boxed) << "COM " << k;
                EXPECT_TRUE(column.darkInk) << "COM " << k;
            }
        }
        PressDone(form);
    }
}

// The keys DONE adds end as the file's lines do.
TEST_F(ZVAccTest, AFileWithoutTheKeysOpensAnEmptyCardAndDoneWritesAllFour)
{
    for (const QByteArray &end : {QByteArray("\r\n"), QByteArray("\n"), QByteArray("\r")}) {
        SCOPED_TRACE(end.toHex().toStdString());
        WriteSettings("[Schedule]" + end + "Value1=0" + end);
        ZVAcc *form = Open();
        EXPECT_EQ(test::Control<TextBox>(form, "CusName")->text(), QString());
        EXPECT_EQ(test::Control<TextBox>(form, "AccNum")->text(), QString());
        EXPECT_EQ(test::Control<TextBox>(form, "ZVPhone")->text(), QString());
        EXPECT_EQ(Checked(form), std::vector<int>{});
        PressDone(form);
        EXPECT_EQ(SettingsText().toStdString(),
                  ("[Schedule]" + end + "Value1=0" + end + "CusName=" + end + "AccNum=" + end + "ZVPhone=" + end
                   + "ComPort=    " + end)
                      .toStdString());
    }
}

// What each box shows of a card the old program wrote, and the file's bytes
// kept for every box the user leaves as it is. A value that is UTF-8 reads
// as UTF-8, and one the read cut inside a letter still does.
TEST_F(ZVAccTest, ACodePageCardShowsItsLettersAndDoneKeepsItsBytes)
{
    struct Case {
        QByteArray file;
        QString name;
        QString account;
        QString phone;
    };
    const QString cutName = QString(253, QLatin1Char('a')) + QChar(0xFFFD);
    const std::vector<Case> cases = {
        {CodePageCard(), QStringLiteral("Jos\u00E9 \u20AC\uFFFD\uFFFD\u0178"), QStringLiteral("12 \u2013 34"),
         QStringLiteral("555\u00A0-1234")},
        {CodePageCard("\n"), QStringLiteral("Jos\u00E9 \u20AC\uFFFD\uFFFD\u0178"), QStringLiteral("12 \u2013 34"),
         QStringLiteral("555\u00A0-1234")},
        {"[Schedule]\r\nCusName=" + QByteArray(253, 'a') + "\xC3\xA9\r\nAccNum=\xC3\xA9\r\nZVPhone=\xE9\r\n", cutName,
         QStringLiteral("\u00E9"), QStringLiteral("\u00E9")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.left(40).toHex().toStdString());
        WriteSettings(c.file);
        ZVAcc *form = Open();
        EXPECT_EQ(test::Control<TextBox>(form, "CusName")->text(), c.name);
        EXPECT_EQ(test::Control<TextBox>(form, "AccNum")->text(), c.account);
        EXPECT_EQ(test::Control<TextBox>(form, "ZVPhone")->text(), c.phone);
        EXPECT_EQ(Checked(form), std::vector<int>{});
        // Through every box and out again, typing nothing.
        for (const char *name : {"CusName", "AccNum", "ZVPhone"})
            test::ClickInto(test::Control<TextBox>(form, name));
        PressDone(form);
        QByteArray expected = c.file;
        if (!expected.contains("ComPort="))
            expected += "ComPort=    \r\n";
        // The read keeps 254 bytes of a value: the cut name goes back cut.
        expected.replace("a\xC3\xA9\r\n", "a\xC3\r\n");
        EXPECT_EQ(SettingsText().toStdString(), expected.toStdString());
    }
}

// The box the user changed is written as typed, in UTF-8; every other value
// keeps the file's bytes.
TEST_F(ZVAccTest, AChangedBoxIsWrittenAsTypedAndTheOthersKeepTheirBytes)
{
    WriteSettings(CodePageCard());
    ZVAcc *form = Open();
    test::ClickInto(test::Control<TextBox>(form, "AccNum"));
    test::Type(test::Control<TextBox>(form, "AccNum"), QStringLiteral("5"));
    test::ClickInto(test::Control<TextBox>(form, "CusName"));
    // A letter typed and taken back leaves the box as it was shown.
    test::Type(test::Control<TextBox>(form, "CusName"), QStringLiteral("x"));
    test::Key(test::Control<TextBox>(form, "CusName"), Qt::Key_Backspace);
    PressDone(form);
    QByteArray expected = CodePageCard();
    expected.replace("AccNum=12 \x96 34", "AccNum=12 \xE2\x80\x93 345");
    EXPECT_EQ(SettingsText().toStdString(), expected.toStdString());

    form = Open();
    EXPECT_EQ(test::Control<TextBox>(form, "AccNum")->text(), QStringLiteral("12 \u2013 345"));
    EXPECT_EQ(test::Control<TextBox>(form, "CusName")->text(), QStringLiteral("Jos\u00E9 \u20AC\uFFFD\uFFFD\u0178"));
    test::ClickInto(test::Control<TextBox>(form, "CusName"));
    test::Key(test::Control<TextBox>(form, "CusName"), Qt::Key_Backspace);
    ChoosePort(form, 2);
    PressDone(form);
    expected.replace("CusName=Jos\xE9 \x80\x81\x8D\x9F", "CusName=Jos\xC3\xA9 \xE2\x82\xAC\xEF\xBF\xBD\xEF\xBF\xBD");
    expected.replace("ComPort=Com\x80", "ComPort=Com2");
    EXPECT_EQ(SettingsText().toStdString(), expected.toStdString());
}

TEST_F(ZVAccTest, TypedTextAndAChosenPortAreSavedByDone)
{
    ZVAcc *form = Open();
    test::ClickInto(test::Control<TextBox>(form, "CusName"));
    test::Type(test::Control<TextBox>(form, "CusName"), QStringLiteral("Ann Lee"));
    test::ClickInto(test::Control<TextBox>(form, "AccNum"));
    test::Type(test::Control<TextBox>(form, "AccNum"), QStringLiteral("12-345/6"));
    test::ClickInto(test::Control<TextBox>(form, "ZVPhone"));
    test::Type(test::Control<TextBox>(form, "ZVPhone"), QStringLiteral("(212)555-1234"));
    ChoosePort(form, 3);
    ChoosePort(form, 2);
    EXPECT_EQ(Checked(form), std::vector<int>{2});
    EXPECT_FALSE(QFile::exists(IniFile()));
    PressDone(form);
    EXPECT_EQ(StoredValue("CusName"), QByteArray("Ann Lee"));
    EXPECT_EQ(StoredValue("AccNum"), QByteArray("12-345/6"));
    EXPECT_EQ(StoredValue("ZVPhone"), QByteArray("(212)555-1234"));
    EXPECT_EQ(StoredValue("ComPort"), QByteArray("Com2"));
}

TEST_F(ZVAccTest, AFailedSaveIsToldOnceAndDoneStillCloses)
{
    WriteSettings("[Schedule]\r\nCusName=Ann Lee\r\n");
    ASSERT_TRUE(QFile::setPermissions(IniFile(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const QByteArray before = SettingsText();
    ZVAcc *form = Open();
    test::ClickInto(test::Control<TextBox>(form, "AccNum"));
    test::Type(test::Control<TextBox>(form, "AccNum"), QStringLiteral("12"));
    ChoosePort(form, 1);
    PressDone(form);
    const std::vector<test::SeenBox> seen = boxes_->Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text,
              QStringLiteral("The settings could not be saved in the file\n") + IniFile()
                  + QStringLiteral("\n\nThe file is read-only."));
    EXPECT_EQ(seen[0].title, AppTitle);
    EXPECT_EQ(SettingsText(), before);
}

TEST_F(ZVAccTest, EachBoxRefusesWhatItsFilterDoesNotTake)
{
    ZVAcc *form = Open();
    struct Case {
        TextBox *box;
        QString typed;
        QString kept;
        int beeps;
    };
    const std::vector<Case> cases = {
        {test::Control<TextBox>(form, "AccNum"), QStringLiteral("12a-b/3.4"), QStringLiteral("12-/3.4"), 2},
        {test::Control<TextBox>(form, "ZVPhone"), QStringLiteral("(212) 555-x1"), QStringLiteral("(212)555-1"), 2},
        {test::Control<TextBox>(form, "CusName"), QStringLiteral("Ann [Lee]"), QStringLiteral("Ann Lee"), 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        test::ClickInto(c.box);
        const int before = BeepCount();
        test::Type(c.box, c.typed);
        EXPECT_EQ(c.box->text(), c.kept);
        EXPECT_EQ(BeepCount() - before, c.beeps);
        test::Key(c.box, Qt::Key_Backspace);
        EXPECT_EQ(c.box->text(), c.kept.chopped(1));
        EXPECT_EQ(BeepCount() - before, c.beeps);
    }
}

// What a box takes is what the settings file gives back whole: 254
// characters. A key past that beeps like any refused key; text typed over a
// selection is measured as it will stand.
TEST_F(ZVAccTest, EachBoxTakesNoMoreThanTheSettingsFileGivesBack)
{
    ZVAcc *form = Open();
    const std::vector<std::pair<TextBox *, QChar>> boxes = {
        {test::Control<TextBox>(form, "CusName"), QLatin1Char('n')},
        {test::Control<TextBox>(form, "AccNum"), QLatin1Char('7')},
        {test::Control<TextBox>(form, "ZVPhone"), QLatin1Char('5')}};
    const int longest = 254;
    for (const auto &[box, c] : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        test::ClickInto(box);
        int before = BeepCount();
        test::Type(box, QString(300, c));
        EXPECT_EQ(box->text(), QString(longest, c));
        EXPECT_EQ(BeepCount() - before, 300 - longest);

        before = BeepCount();
        test::Key(box, Qt::Key_Backspace);
        test::Type(box, QString(2, c));
        EXPECT_EQ(box->text(), QString(longest, c));
        EXPECT_EQ(BeepCount() - before, 1);

        // Three characters over three selected ones fit; four do not.
        test::Key(box, Qt::Key_Left, Qt::ShiftModifier);
        test::Key(box, Qt::Key_Left, Qt::ShiftModifier);
        test::Key(box, Qt::Key_Left, Qt::ShiftModifier);
        before = BeepCount();
        test::Type(box, QString(1, c));
        EXPECT_EQ(box->text(), QString(longest - 2, c));
        EXPECT_EQ(BeepCount() - before, 0);
    }
    for (const auto &[box, c] : boxes) {
        test::ClickInto(box);
        test::Type(box, QString(2, c));
        EXPECT_EQ(box->text(), QString(longest, c));
    }
    PressDone(form);
    EXPECT_EQ(StoredValue("CusName"), QByteArray(longest, 'n'));
    EXPECT_EQ(StoredValue("AccNum"), QByteArray(longest, '7'));
    EXPECT_EQ(StoredValue("ZVPhone"), QByteArray(longest, '5'));

    // Read back whole the next time, and saved again unchanged.
    const QByteArray saved = SettingsText();
    form = Open();
    EXPECT_EQ(test::Control<TextBox>(form, "CusName")->text(), QString(longest, QLatin1Char('n')));
    EXPECT_EQ(test::Control<TextBox>(form, "AccNum")->text(), QString(longest, QLatin1Char('7')));
    EXPECT_EQ(test::Control<TextBox>(form, "ZVPhone")->text(), QString(longest, QLatin1Char('5')));
    PressDone(form);
    EXPECT_EQ(SettingsText(), saved);
}

// Walking the card's table: each field with a box has it, named by its key,
// where the table places it, its caption beside it and read out as its name;
// the box takes exactly its key set's characters; Enter and Tab go through
// the boxes in the table's order; and what is typed into each is saved under
// its key by DONE.
TEST_F(ZVAccTest, EveryCardFieldHasItsBoxAndDoneSavesWhatWasTypedThere)
{
    ZVAcc *form = Open();
    std::vector<const CardField *> boxed;
    for (const CardField &field : CardFields()) {
        if (field.HasBox())
            boxed.push_back(&field);
    }
    ASSERT_EQ(form->findChildren<TextBox *>().size(), boxed.size());
    std::vector<QWidget *> tab;
    for (const CardField *field : boxed) {
        SCOPED_TRACE(field->key);
        TextBox *box = test::Control<TextBox>(form, field->key);
        const auto *label = test::Control<QLabel>(form, field->labelName);
        ASSERT_NE(box, nullptr);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(field->caption));
        EXPECT_EQ(label->buddy(), box);
        EXPECT_EQ(box->accessibleName(), QString::fromUtf8(field->caption));
        const TwipsRect placed = DesignedRect(box), captioned = DesignedRect(label);
        EXPECT_EQ(std::make_tuple(placed.left, placed.top, placed.width, placed.height),
                  std::make_tuple(field->box.left, field->box.top, field->box.width, field->box.height));
        EXPECT_EQ(std::make_tuple(captioned.left, captioned.top, captioned.width, captioned.height),
                  std::make_tuple(field->captionRect.left, field->captionRect.top, field->captionRect.width,
                                  field->captionRect.height));
        test::ClickInto(box);
        for (int code = 32; code < 127; ++code) {
            const int before = BeepCount();
            test::Type(box, QString(QChar(code)));
            const bool taken = BeepCount() == before;
            EXPECT_EQ(taken, field->keys.Contains(code)) << "code " << code;
            if (taken)
                test::Key(box, Qt::Key_Backspace);
        }
        EXPECT_EQ(box->text(), QString());
        tab.push_back(box);
    }
    tab.push_back(test::Control<QPushButton>(form, "Done"));
    tab.push_back(test::Control<QPushButton>(form, "Dial_01"));
    for (size_t i = 0; i < boxed.size(); ++i) {
        TextBox *box = test::Control<TextBox>(form, boxed[i]->key);
        box->setFocus(Qt::OtherFocusReason);
        test::Key(box, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), tab[(i + 1) % boxed.size()]) << "Enter in " << boxed[i]->key;
    }
    tab.front()->setFocus(Qt::OtherFocusReason);
    for (size_t i = 1; i < tab.size(); ++i) {
        test::Key(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), tab[i]) << "Tab step " << i;
    }

    // Digits pass every box's filter: the n-th box gets n repeated n + 1 times.
    for (size_t i = 0; i < boxed.size(); ++i) {
        TextBox *box = test::Control<TextBox>(form, boxed[i]->key);
        test::ClickInto(box);
        test::Type(box, QString(int(i) + 2, QChar('1' + int(i))));
    }
    PressDone(form);
    for (size_t i = 0; i < boxed.size(); ++i)
        EXPECT_EQ(StoredValue(boxed[i]->key), QByteArray(int(i) + 2, char('1' + i))) << boxed[i]->key;
    EXPECT_EQ(StoredValue("ComPort"), QByteArray("    "));
}

TEST_F(ZVAccTest, EnterMovesAlongTheChainWithABeep)
{
    ZVAcc *form = Open();
    const std::vector<std::pair<TextBox *, QWidget *>> chain = {
        {test::Control<TextBox>(form, "CusName"), test::Control<TextBox>(form, "AccNum")},
        {test::Control<TextBox>(form, "AccNum"), test::Control<TextBox>(form, "ZVPhone")},
        {test::Control<TextBox>(form, "ZVPhone"), test::Control<TextBox>(form, "CusName")}};
    for (const auto &[from, to] : chain) {
        SCOPED_TRACE(from->objectName().toStdString());
        test::ClickInto(from);
        test::Type(from, QStringLiteral("1"));
        const int before = BeepCount();
        test::Key(from, Qt::Key_Return);
        EXPECT_TRUE(to->hasFocus());
        EXPECT_EQ(BeepCount() - before, 1);
        EXPECT_EQ(from->text(), QStringLiteral("1"));
    }
}

TEST_F(ZVAccTest, DoneIsTheOnlyWayOut)
{
    ZVAcc *form = Open();
    EXPECT_FALSE(form->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(form->close());
    test::ClickInto(test::Control<TextBox>(form, "CusName"));
    const int before = BeepCount();
    test::Key(test::Control<TextBox>(form, "CusName"), Qt::Key_Escape);
    test::Key(test::Control<QPushButton>(form, "Done"), Qt::Key_Escape);
    EXPECT_EQ(BeepCount() - before, 1);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(QFile::exists(IniFile()));
    EXPECT_EQ(test::Control<TextBox>(form, "CusName")->accessibleName(), QStringLiteral("Name"));
    EXPECT_EQ(test::Control<TextBox>(form, "AccNum")->accessibleName(), QStringLiteral("Account Number"));
    EXPECT_EQ(test::Control<TextBox>(form, "ZVPhone")->accessibleName(), QStringLiteral("Phone Number"));
}

TEST_F(ZVAccTest, DialUsesTheChosenPortAndTheTypedNumberWithoutSaving)
{
    WriteSettings("[Schedule]\r\nZVPhone=555-0000\r\nComPort=Com1\r\n");
    const QByteArray before = SettingsText();
    // Port 1 leads nowhere, so a dial on the wrong port shows the open failure.
    ASSERT_TRUE(test::MapPort(SettingsDir(), 1, SettingsDir() + "/unplugged"));
    test::PtyModem modem;
    ASSERT_TRUE(modem.MapAs(SettingsDir(), 2));

    ZVAcc *form = Open();
    EXPECT_EQ(Checked(form), std::vector<int>{1});
    ChoosePort(form, 2);
    // Edit the stored number in place: 555-0000 becomes 555-1234.
    test::ClickInto(test::Control<TextBox>(form, "ZVPhone"));
    test::Key(test::Control<TextBox>(form, "ZVPhone"), Qt::Key_End);
    for (int i = 0; i < 4; ++i)
        test::Key(test::Control<TextBox>(form, "ZVPhone"), Qt::Key_Backspace);
    test::Type(test::Control<TextBox>(form, "ZVPhone"), QStringLiteral("1234"));
    std::string duringPrompt;
    boxes_->OnBox = [&](const test::SeenBox &) {
        duringPrompt = modem.Read(14);
        duringPrompt += modem.ReadRest();
    };
    QTest::mouseClick(test::Control<QPushButton>(form, "Dial_01"), Qt::LeftButton);
    boxes_->OnBox = nullptr;

    const std::vector<test::SeenBox> seen = boxes_->Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, QStringLiteral("Pick up the phone and press Enter"));
    EXPECT_EQ(duringPrompt, "ATDT555-1234\r\n");
    EXPECT_EQ(modem.ReadRest(), "+++~~~ATS0=0\r\nATZ\r\n");
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Checked(form), std::vector<int>{2});
    EXPECT_EQ(SettingsText(), before);
}

// Runs `step` on the account window once the Account command has it up.
void WhenAccountShown(const std::function<void(ZVAcc *)> &step)
{
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, step] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *form = qobject_cast<ZVAcc *>(widget);
            if (form && form->isVisible() && !form->IsUnloaded()) {
                poll->stop();
                poll->deleteLater();
                step(form);
                return;
            }
        }
    });
    poll->start();
}

TEST_F(ZVAccTest, TheAccountCommandOpensAFreshCardEachTime)
{
    WhenAccountShown([](ZVAcc *form) {
        EXPECT_TRUE(form->isModal());
        test::ClickInto(test::Control<TextBox>(form, "CusName"));
        test::Type(test::Control<TextBox>(form, "CusName"), QStringLiteral("Ann Lee"));
        QTest::mouseClick(test::Control<QPushButton>(form, "Done"), Qt::LeftButton);
    });
    app_->ShowAccount();
    EXPECT_EQ(StoredValue("CusName"), QByteArray("Ann Lee"));

    QString shown;
    WhenAccountShown([&](ZVAcc *form) {
        shown = test::Control<TextBox>(form, "CusName")->text();
        QTest::mouseClick(test::Control<QPushButton>(form, "Done"), Qt::LeftButton);
    });
    app_->ShowAccount();
    EXPECT_EQ(shown, QStringLiteral("Ann Lee"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *widget : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<ZVAcc *>(widget), nullptr);
}

} // namespace
} // namespace zv
