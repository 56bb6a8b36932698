// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The about box through Help > About: its layout, its focus and keys, and a
// fresh window at every opening.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <ostream>

#include "calculator/main_form.h"
#include "platform/look.h"
#include "shell/credit_form.h"
#include "tests/shell/shell_test_support.h"
#include "tests/support/controls.h"
#include "tests/support/gui_test.h"
#include "widgets/artwork.h"
#include "widgets/controls.h"
#include "widgets/text_box.h"

namespace zv {
namespace {

// Opens the about box from the main window's menu and checks it while it is modal. SetUp loads and
// activates the main window, and WithAboutBox triggers the menu action, then hands the open box to
// a test's own function. Each such function ends by closing the box, with OK or a key, and what
// must hold after closing is checked once WithAboutBox has returned. The tests cover layout, focus
// order, closing keys, a new window at each opening, and input to the main window during and after
// the box.
class AboutBoxTest : public test::GuiTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first, since app_ on the next line belongs to the base fixture.
        GuiTest::SetUp();
        main_ = app_->Load();
        test::ShowAndActivate(main_);
    }

    // Opens the box from the menu and runs inside() while it is up.
    void WithAboutBox(const std::function<void(Credit *)> &inside)
    {
        test::WhileModal([&] { test::Control<QAction>(main_, "AboutMenu")->trigger(); },
                         [&](Form *modal) {
                             // The cast gives null for any other form. A failed ASSERT leaves only
                             // this lambda: inside() is skipped, but the test goes on after
                             // WithAboutBox.
                             auto *credit = qobject_cast<Credit *>(modal);
                             ASSERT_NE(credit, nullptr);
                             // QApplication::focusWidget() reports a widget only in the active
                             // window, so the focus checks in inside() depend on this wait.
                             ASSERT_TRUE(QTest::qWaitForWindowActive(credit));
                             inside(credit);
                         });
    }

    MainForm *main_ = nullptr;
};

// The expected look of one label. The rectangle is left, top, width and height in twips, not
// pixels.
struct ControlRow {
    const char *name;
    TwipsRect rect;
    // Null leaves the text out of the comparison; Label3, the one such row, is checked after the
    // loop for not being empty.
    const char *text;
    double points;
    bool bold;
    QColor colour;
};

TEST_F(AboutBoxTest, EveryControlAtItsPlace)
{
    const ControlRow rows[] = {
        {"Label4", {360, 600, 2535, 495}, "Zelvane", 18, false, Colour::Green},
        {"Label1", {240, 1080, 2895, 255}, "Commission Calculator", 15, false, Colour::Green},
        {"Label2", {960, 1440, 1455, 375}, "Version 1.0", 15, false, Colour::Green},
        {"Label3", {360, 2040, 1575, 255}, nullptr, 9.75, true, Colour::Red},
    };
    WithAboutBox([&](Credit *credit) {
        EXPECT_EQ(credit->windowTitle(), QStringLiteral("Credits"));
        // Without these title bar buttons, closing is left to OK and the keys that the close tests
        // press.
        EXPECT_FALSE(credit->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(credit->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(credit->DesignedSize().widthTwips, 3270);
        EXPECT_EQ(credit->DesignedSize().heightTwips, 3015);
        EXPECT_EQ(credit->Client()->palette().color(QPalette::Window), Colour::LightYellow);
        for (const ControlRow &row : rows) {
            auto *label = credit->Client()->findChild<QLabel *>(QString::fromLatin1(row.name));
            ASSERT_NE(label, nullptr) << row.name;
            const TwipsRect placed = DesignedRect(label);
            // Tying the four fields compares the whole rectangle in one expectation, in designed
            // twips, so rounding to pixels is no part of it.
            EXPECT_EQ(std::tie(placed.left, placed.top, placed.width, placed.height),
                      std::tie(row.rect.left, row.rect.top, row.rect.width, row.rect.height))
                << row.name;
            if (row.text) {
                EXPECT_EQ(label->text(), QString::fromLatin1(row.text));
            }
            EXPECT_DOUBLE_EQ(label->font().pointSizeF(), row.points) << row.name;
            EXPECT_EQ(label->font().bold(), row.bold) << row.name;
            // Only the family is compared, so the 12 passed here has no bearing on the size, which
            // is checked against the row above.
            EXPECT_EQ(label->font().family(), SerifFont(12).family());
            EXPECT_EQ(label->palette().color(QPalette::WindowText), row.colour) << row.name;
            EXPECT_EQ(label->palette().color(QPalette::Window), Colour::LightYellow) << row.name;
            // One line, and the whole text fits its designed width; no label
            // is lower than that line (Label1 is laid out lower than its font).
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << row.name;
            EXPECT_GE(label->height(), label->fontMetrics().height()) << row.name;
        }
        EXPECT_FALSE(test::Control<QLabel>(credit, "Label3")->text().isEmpty());
        EXPECT_EQ(test::Control<QLabel>(credit, "Image1")->pixmap().size(), QSize(32, 32));
        // QImage's comparison also takes the format into account, so both sides are brought to one
        // format first.
        EXPECT_EQ(test::Control<QLabel>(credit, "Image1")->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                  AppIconImage().convertToFormat(QImage::Format_ARGB32));
        // The maker's logo, whole: scaled into its box with its proportions.
        EXPECT_EQ(MakerLogoImage().size(), QSize(135, 68));
        const QSize logo = test::Control<QLabel>(credit, "Picture1")->pixmap().size();
        const QSize box = test::Control<QLabel>(credit, "Picture1")->size();
        // Fitting inside the box and touching it on at least one side together mean the largest
        // size that fits.
        EXPECT_TRUE(logo.width() <= box.width() && logo.height() <= box.height());
        EXPECT_TRUE(logo.width() == box.width() || logo.height() == box.height());
        // The tolerance allows for whole pixels. In a box of 73 x 33 pixels the height decides: 33
        // x 135 / 68 is about 65.5, and both 65 / 33 = 1.97 and 66 / 33 = 2.0 are within 0.05 of
        // 1.985.
        EXPECT_NEAR(double(logo.width()) / logo.height(), 135.0 / 68.0, 0.05);
        const TwipsRect picture = DesignedRect(test::Control<QLabel>(credit, "Picture1"));
        EXPECT_EQ(std::tie(picture.left, picture.top, picture.width, picture.height),
                  std::make_tuple(2040, 1920, 1095, 495));
        const TwipsRect ok = DesignedRect(test::Control<QPushButton>(credit, "Command1"));
        EXPECT_EQ(std::tie(ok.left, ok.top, ok.width, ok.height), std::make_tuple(1200, 2520, 975, 375));
        EXPECT_EQ(test::Control<QPushButton>(credit, "Command1")->text(), QStringLiteral("OK"));
        EXPECT_DOUBLE_EQ(test::Control<QPushButton>(credit, "Command1")->font().pointSizeF(), 9.75);
        EXPECT_TRUE(test::Control<QPushButton>(credit, "Command1")->font().bold());

        // Centred on the screen, whatever its designed position.
        const QRect screen = credit->screen()->geometry();
        // The larger of the designed width and the actual width plus 2 pixels is what gets
        // centred. At 96 dots to the inch 3270 twips are 218 pixels, so on a screen 800 pixels
        // wide starting at 0, x is (800 - 218) / 2 = 291.
        const int outerWidth = std::max(TwipsToPixelsX(3270), credit->width() + 2);
        EXPECT_NEAR(credit->x(), screen.left() + (screen.width() - outerWidth) / 2, 1);
        // Looser than the horizontal check: the two centres may be up to 14 pixels apart.
        EXPECT_LT(std::abs(credit->y() + credit->height() / 2 - screen.center().y()), 15);

        // OK has the focus; Tab reaches only the picture box and comes back.
        EXPECT_EQ(QApplication::focusWidget(), test::Control<QPushButton>(credit, "Command1"));
        // Keys go to the window rather than to a widget, so Qt itself passes them to whichever
        // control has the focus.
        QTest::keyClick(credit->windowHandle(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), test::Control<QLabel>(credit, "Picture1"));
        QTest::keyClick(credit->windowHandle(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), test::Control<QPushButton>(credit, "Command1"));
        // Closes the box, which ends its modal state.
        test::Control<QPushButton>(credit, "Command1")->click();
    });
}

// One key that must close the box; the name becomes the last part of the test's name.
struct CloseCase {
    const char *name;
    Qt::Key key;
};

// Lets GoogleTest print the key's name for a failing case instead of the raw bytes of the struct.
std::ostream &operator<<(std::ostream &os, const CloseCase &c)
{
    return os << c.name;
}

// AboutBoxTest already derives from the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class AboutBoxCloseTest : public AboutBoxTest, public ::testing::WithParamInterface<CloseCase> {};

// Return, Enter and space on OK close the box, and so does Esc, as OK, from
// OK or from the picture box.
TEST_P(AboutBoxCloseTest, KeyOnOkClosesAndEscIsOk)
{
    // A QPointer turns null when its object is destroyed, so it can still be asked about the box
    // after the key has closed it.
    QPointer<Credit> shown;
    WithAboutBox([&](Credit *credit) {
        shown = credit;
        ASSERT_EQ(QApplication::focusWidget(), test::Control<QPushButton>(credit, "Command1"));
        // Esc is pressed with the focus away from OK, so the key has to work for the box as a
        // whole and not just on the focused button.
        if (GetParam().key == Qt::Key_Escape)
            test::Control<QLabel>(credit, "Picture1")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(credit->windowHandle(), GetParam().key);
        // Unloaded: going, or already gone.
        EXPECT_TRUE(!shown || shown->IsUnloaded());
    });
    // Deferred deletion normally waits for the event loop; delivering it here makes sure a box due
    // for deletion is gone before the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shown) << "the box was not unloaded";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Key_Return is the main key and Key_Enter the one on the keypad, so each needs its own case.
INSTANTIATE_TEST_SUITE_P(Keys, AboutBoxCloseTest,
                         ::testing::Values(CloseCase{"Return", Qt::Key_Return}, CloseCase{"Enter", Qt::Key_Enter},
                                           CloseCase{"Space", Qt::Key_Space}, CloseCase{"Esc", Qt::Key_Escape}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AboutBoxTest, CreatedAfreshEachTime)
{
    WithAboutBox([&](Credit *credit) {
        // Leave marks on the first box: a changed label and the focus moved.
        credit->setProperty("zvSeenBefore", true);
        test::Control<QLabel>(credit, "Label2")->setText(QStringLiteral("changed"));
        test::Control<QLabel>(credit, "Picture1")->setFocus();
        test::Control<QPushButton>(credit, "Command1")->click();
    });
    WithAboutBox([&](Credit *credit) {
        // A dynamic property that was never set reads as an invalid QVariant, so a valid one would
        // mean the marked window came back.
        EXPECT_FALSE(credit->property("zvSeenBefore").isValid()) << "the same window was shown again";
        EXPECT_EQ(test::Control<QLabel>(credit, "Label2")->text(), QStringLiteral("Version 1.0"));
        EXPECT_EQ(QApplication::focusWidget(), test::Control<QPushButton>(credit, "Command1"));
        const QRect screen = credit->screen()->geometry();
        EXPECT_NEAR(credit->x(),
                    screen.left() + (screen.width() - std::max(TwipsToPixelsX(3270), credit->width() + 2)) / 2, 1);
        // Space presses OK because the focus is there again, as just checked.
        QTest::keyClick(credit->windowHandle(), Qt::Key_Space);
    });
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(AboutBoxTest, MainWindowTakesInputAgainAfterOk)
{
    test::ClickInto(test::Control<TextBox>(main_, "NumShareText"));
    WithAboutBox([&](Credit *credit) {
        QTest::keyClick(main_->windowHandle(), Qt::Key_7);
        // The field holds a single space after the click, and it must still hold just that: the 7
        // typed at the main window is kept out while the box is modal.
        EXPECT_EQ(test::Control<TextBox>(main_, "NumShareText")->text(), QStringLiteral(" "));
        QTest::keyClick(credit->windowHandle(), Qt::Key_Return);
    });
    // The main window has to be active again before the same key is sent a second time.
    test::ShowAndActivate(main_);
    QTest::keyClick(main_->windowHandle(), Qt::Key_7);
    // The digit now lands after the space, which also shows that the field kept its focus and
    // caret through the box.
    EXPECT_EQ(test::Control<TextBox>(main_, "NumShareText")->text(), QStringLiteral(" 7"));
}

} // namespace
} // namespace zv
