// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The main window's trade entry through real key, mouse and focus events.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "calculator/main_form.h"
#include "platform/beep.h"
#include "platform/look.h"
#include "tests/support/controls.h"
#include "tests/support/main_window_test.h"
#include "widgets/artwork.h"
#include "widgets/controls.h"
#include "widgets/text_box.h"

namespace zv {
namespace {

using test::ClickInto;
using test::Key;
using test::Type;

using MainFormTest = test::MainWindowTest;

// Results() gives the texts of the eight result labels. They start out blank, not "0.00", so a
// test can tell "never calculated" from "calculated as zero".
TEST_F(MainFormTest, StartsEmptyAndFirstCalculationWithoutPriceIsAllZero)
{
    EXPECT_EQ(form_->windowTitle(), "Commission Calculator");
    for (const QString &text : Results())
        EXPECT_TRUE(text.isEmpty());
    Enter(test::Control<TextBox>(form_, "NumShareText"), "100");
    // Leaving the shares box alone fills all eight labels, the option ones too. With no price the
    // commission is zero as well, not a minimum charge.
    EXPECT_EQ(Results(), QStringList(8, "0.00"));
    EXPECT_EQ(State().CurrentTrade.NumShares, 100.0f);
}

// One trade as typed and the label texts it must give, thousands commas and cents included. After
// the point the price counts sixteenths: "6.4" is 6 4/16 = 6.25 and ".8" is 8/16 = 0.50.
struct StockEntry {
    const char *shares;
    const char *price; // dollars.sixteenths as typed
    const char *commission;
    const char *stockReturn = nullptr; // checked where given
};

// googletest prints a parameter with this operator in failure messages and test listings. It has
// to stand in the struct's own namespace to be found; without it the struct's raw bytes are
// printed.
std::ostream &operator<<(std::ostream &os, const StockEntry &c)
{
    return os << c.shares << " " << c.price;
}

// Joins the window fixture to the parameter interface, so each row runs as a test of its own with
// a fresh fixture object.
class StockEntryTest : public MainFormTest, public ::testing::WithParamInterface<StockEntry> {};

TEST_P(StockEntryTest, ShowsTheStockCommission)
{
    const StockEntry &c = GetParam();
    Enter(test::Control<TextBox>(form_, "NumShareText"), c.shares);
    Enter(test::Control<TextBox>(form_, "StkPriceText"), c.price);
    EXPECT_EQ(test::Control<QLabel>(form_, "StkComCap")->text(), c.commission) << c.shares << " at " << c.price;
    // A row without this text holds a null pointer, which must not reach the comparison with the
    // label's text.
    if (c.stockReturn) {
        EXPECT_EQ(test::Control<QLabel>(form_, "StkRetCap")->text(), c.stockReturn) << c.shares << " at " << c.price;
    }
}

// 400 shares at 6.4 cost 2,500.00 and at 6.5 (6 5/16) 2,525.00, yet the commission drops from
// 57.00 to 49.36. A blank price or no shares gives 0.00, not the 37.50 of the smallest trades. In
// the 4459 row the cost 1,060,963.3125 becomes the single 1,060,963.25, singles being 0.125 apart
// there; less 926.46 that is 1,060,036.79, whose nearest single is the expected 1,060,036.75.
INSTANTIATE_TEST_SUITE_P(DefaultSchedule, StockEntryTest,
                         ::testing::Values(StockEntry{"100", "25", "49.00"}, StockEntry{"400", "6.4", "57.00"},
                                           StockEntry{"400", "6.5", "49.36"}, StockEntry{"1000", "25", "119.50"},
                                           StockEntry{"10", "10", "37.50"}, StockEntry{"200", "1", "37.50"},
                                           StockEntry{"1000", "1", "60.00"}, StockEntry{"5000", ".8", "180.00"},
                                           StockEntry{"50", ".8", "37.75"}, StockEntry{"2000", "300", "613.00"},
                                           StockEntry{"100", "", "0.00"}, StockEntry{"0", "25", "0.00"},
                                           // From $100,000 up a cost's double and its single differ
                                           // by cents: the commission and return are of the single.
                                           StockEntry{"4459", "237.15", "926.46", "1,060,036.75"},
                                           StockEntry{"102362", "96.9", "6,926.35", "9,877,405.00"}));

// The premium is typed in sixteenths like a stock price: "2.8" is 2 1/2 dollars a share, and a
// contract covers 100 shares, so 10 contracts come to 2,500.00.
struct OptionEntry {
    const char *contracts;
    const char *premium;
    const char *commission;
};

std::ostream &operator<<(std::ostream &os, const OptionEntry &c)
{
    return os << c.contracts << " " << c.premium;
}

class OptionEntryTest : public MainFormTest, public ::testing::WithParamInterface<OptionEntry> {};

TEST_P(OptionEntryTest, ShowsTheOptionCommission)
{
    const OptionEntry &c = GetParam();
    Enter(test::Control<TextBox>(form_, "NumOptText"), c.contracts);
    Enter(test::Control<TextBox>(form_, "PremText"), c.premium);
    EXPECT_EQ(test::Control<QLabel>(form_, "OptComCap")->text(), c.commission) << c.contracts << " at " << c.premium;
}

// In the rows with a premium of 2 or less the commission starts at 39.00 and rises by 1.75 a
// contract: 25 contracts give 39.00 + 24 x 1.75 = 81.00. Unlike a stock price of nothing, a
// premium of 0 is still charged, so 5 contracts give 46.00; only 0 contracts give 0.00.
INSTANTIATE_TEST_SUITE_P(DefaultSchedule, OptionEntryTest,
                         ::testing::Values(OptionEntry{"1", "2", "39.00"}, OptionEntry{"2", "1", "40.75"},
                                           OptionEntry{"3", "1", "42.50"}, OptionEntry{"10", "2.8", "69.00"},
                                           OptionEntry{"25", "1", "81.00"}, OptionEntry{"10", "5", "89.00"},
                                           OptionEntry{"20", "6", "135.00"}, OptionEntry{"100", "10", "399.00"},
                                           OptionEntry{"5", "0", "46.00"}, OptionEntry{"0", "3", "0.00"}));

TEST_F(MainFormTest, ShowsTheBannerLogoAsDrawn)
{
    // The logo kept in the program since it was built is the picture the
    // drawing code makes, pixel for pixel.
    auto *picture = form_->findChild<QLabel *>(QStringLiteral("Picture1"));
    ASSERT_NE(picture, nullptr);
    // The format a pixmap is stored in depends on the platform, so both pictures are brought to
    // the same one before they are compared.
    const QImage shown = picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.size(), QSize(308, 49));
    EXPECT_EQ(shown, BrokerLogoImage().convertToFormat(QImage::Format_RGB32));
}

// The stock figures come from 1500 x 25.50 = 38,250.00: the commission of 142.02 is added for the
// total cost and taken off for the return. The option figures do the same with 10 x 100 x 2.50 =
// 2,500.00 and 69.00.
TEST_F(MainFormTest, ShowsAllEightResultsOfATrade)
{
    // The company goes in first because its text reaches the stored trade only when a later box is
    // left and the trade is calculated.
    Type(test::Control<TextBox>(form_, "CompNameText"), "Acme Corp.");
    EnterTrade("1500", "25.8", "10", "2.8");
    EXPECT_EQ(
        Results(),
        QStringList({"38,250.00", "142.02", "38,392.02", "38,107.98", "2,500.00", "69.00", "2,569.00", "2,431.00"}));
    const Trade &trade = State().CurrentTrade;
    // Typed into the box that has the focus at the start, the company comes
    // before the blank the box was given; a click at the right end of a box
    // puts the caret after it.
    EXPECT_EQ(trade.CompName, "Acme Corp. ");
    EXPECT_EQ(trade.StkPriceStr, " 25 1/2");
    EXPECT_EQ(trade.PremStr, " 2 1/2");
    // OptPrem is the premium of the whole trade, not the 2.50 a share that was typed.
    EXPECT_EQ(trade.OptPrem, 2500.0f);
    // The alignment is a set of flags that can hold a vertical part too, so the right-hand flag is
    // tested by itself instead of comparing the whole value.
    for (QLabel *label : {test::Control<QLabel>(form_, "StkCostCap"), test::Control<QLabel>(form_, "OptRetCap")})
        EXPECT_TRUE(label->alignment() & Qt::AlignRight);
}

// The columns of a label's own pixels that hold ink (not its back colour),
// inside its one-pixel border.
std::vector<int> InkColumns(QLabel *label)
{
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // rgb() gives an opaque value, as pixel() does for an RGB32 image, so the two can be compared
    // directly.
    const QRgb back = label->palette().color(QPalette::Window).rgb();
    std::vector<int> columns;
    // Columns are visited from left to right, so the result is in rising order: front() is the
    // leftmost ink and back() the rightmost. A label with no text gives an empty list.
    for (int x = 1; x < image.width() - 1; ++x) {
        for (int y = 1; y < image.height() - 1; ++y) {
            if (image.pixel(x, y) != back) {
                columns.push_back(x);
                // One inked pixel is enough; going on down the column would list it more than
                // once.
                break;
            }
        }
    }
    return columns;
}

// An amount too long for its box is shown whole on one line, narrowed to
// the box: never broken at a comma onto a cut-off second line, never cut at
// the box's edge. 99,999,999 shares at 999 15/16 cost 99,993,747,456.00.
TEST_F(MainFormTest, AnAmountTooLongForItsBoxIsShownWholeOnOneLine)
{
    EnterTrade("99999999", "999.15", "", "");
    QLabel *cost = test::Control<QLabel>(form_, "StkCostCap");
    // The figure is that of single precision. 99,999,999 becomes the single 100,000,000, and times
    // 999.9375 that is 99,993,750,000; singles of that size are 8,192 apart, and the nearest is
    // 99,993,747,456.
    ASSERT_EQ(cost->text(), QStringLiteral("99,993,747,456.00"));
    ASSERT_GT(cost->fontMetrics().horizontalAdvance(cost->text()), cost->contentsRect().width())
        << "the amount fits its box: the test shows nothing";
    // The box must keep its designed height, so that the amount fits by being narrowed and not
    // because the label grew.
    EXPECT_EQ(DesignedRect(cost).height, 255);
    const std::vector<int> ink = InkColumns(cost);
    // front() and back() on an empty vector are undefined, so the test has to stop here if nothing
    // was drawn.
    ASSERT_FALSE(ink.empty());
    // The text keeps clear of the border on both sides, as a figure that
    // fits does: nothing of it runs into the edge.
    const int indent = cost->indent();
    EXPECT_GE(ink.front(), cost->contentsRect().left() + indent) << "the amount is cut at the box's left edge";
    // QRect::right() is the last column inside the rectangle, not the one after it, so the sum
    // needs no further correction by one.
    EXPECT_LE(ink.back(), cost->contentsRect().right() - indent) << "the amount runs past the box's right edge";
    // A figure that fits is drawn as before, against the right edge.
    EnterTrade("100", "25.8", "", "");
    // The same label is used again, which also shows that the narrowing does not stick once a
    // shorter amount is set.
    ASSERT_EQ(cost->text(), QStringLiteral("2,550.00"));
    const std::vector<int> fits = InkColumns(cost);
    ASSERT_FALSE(fits.empty());
    // Nothing is drawn in the left third, so a short amount is neither stretched nor moved away
    // from the right edge.
    EXPECT_GT(fits.front(), cost->width() / 3);
}

// Inside its border a frame is the window's light yellow, as the captions
// and labels on it are, not the style's darker shade of it; the border stays.
TEST_F(MainFormTest, FramesAreTheWindowsColourInside)
{
    for (const char *name : {"Frame1", "Frame2", "Frame3"}) {
        SCOPED_TRACE(name);
        auto *frame = test::Control<QWidget>(form_, name);
        const QImage image = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Every pixel inside, off the frame's controls, along its middle row.
        const int y = image.height() / 2 + 2;
        int inside = 0, border = 0;
        for (int x = 0; x < image.width(); ++x) {
            // Grabbing the frame draws its child controls too. Columns over a child, widened by
            // one pixel each way, say nothing about the frame's own colour and are skipped. Direct
            // children are enough, since deeper widgets are clipped to them.
            bool onControl = false;
            for (QWidget *child : frame->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                onControl = onControl || child->geometry().adjusted(-1, -1, 1, 1).contains(x, y);
            if (onControl)
                continue;
            const QColor colour = image.pixelColor(x, y);
            // The five columns at either end may hold the border, so there other colours are
            // counted instead of refused.
            if (x > 4 && x < image.width() - 5) {
                EXPECT_EQ(colour, Colour::LightYellow) << "at " << x << ", " << y;
                ++inside;
            } else if (colour != Colour::LightYellow) {
                ++border;
            }
        }
        // Without this count the test would pass unseen if controls covered the whole row and no
        // pixel was compared.
        EXPECT_GT(inside, 10);
        // One line at the left and one at the right make two pixels in this row.
        EXPECT_GE(border, 2) << "the frame has no border line";
    }
}

// What is typed, the text the box is rewritten to, and the value kept. The new text is the box's
// blank, the whole dollars, a blank and the reduced fraction, any of which may be empty: ".4" is
// 4/16 and gives two blanks and "1/4", while "12.05" is 5/16 and gives 12.3125.
struct PriceEntry {
    const char *typed;
    const char *shown;
    float price;
};

std::ostream &operator<<(std::ostream &os, const PriceEntry &c)
{
    return os << c.typed;
}

class PriceEntryTest : public MainFormTest, public ::testing::WithParamInterface<PriceEntry> {};

TEST_P(PriceEntryTest, RewritesThePriceAndTheStoredTexts)
{
    const PriceEntry &c = GetParam();
    Enter(test::Control<TextBox>(form_, "StkPriceText"), c.typed);
    EXPECT_EQ(test::Control<TextBox>(form_, "StkPriceText")->text(), c.shown);
    // Sixteenths are exact in binary, so the prices can be compared for equality with no
    // tolerance.
    EXPECT_EQ(State().CurrentTrade.StkPrice, c.price);
    EXPECT_EQ(State().CurrentTrade.StkPriceStr, c.shown);
    Enter(test::Control<TextBox>(form_, "PremText"), c.typed);
    EXPECT_EQ(test::Control<TextBox>(form_, "PremText")->text(), c.shown);
    EXPECT_EQ(State().CurrentTrade.Prem, c.price);
    EXPECT_EQ(State().CurrentTrade.PremStr, c.shown);
}

// Entering a box blanks it to " ", so the typed text follows a blank.
INSTANTIATE_TEST_SUITE_P(Examples, PriceEntryTest,
                         ::testing::Values(PriceEntry{"25.8", " 25 1/2", 25.5f}, PriceEntry{"25", " 25 ", 25.0f},
                                           PriceEntry{".4", "  1/4", 0.25f}, PriceEntry{"25.0", " 25 ", 25.0f},
                                           PriceEntry{"25.", " 25 ", 25.0f}, PriceEntry{"12.05", " 12 5/16", 12.3125f},
                                           PriceEntry{"", "  ", 0.0f}));

// Entered by Tab or Enter, a box is given one blank with the caret before
// it, so the typed text comes first: "12.8" is read as "12.8 " and shown and
// kept as "12 1/2", the company as typed with the blank after it.
TEST_F(MainFormTest, WhatIsTypedIntoABoxEnteredByKeyComesBeforeItsBlank)
{
    auto *company = test::Control<TextBox>(form_, "CompNameText");
    ASSERT_TRUE(company->hasFocus());
    // Typed without a click first: a click at the right end would put the caret after the blank
    // and change the result.
    Type(company, "Acme Corp.");
    Key(company, Qt::Key_Tab);
    auto *shares = test::Control<TextBox>(form_, "NumShareText");
    ASSERT_TRUE(shares->hasFocus());
    EXPECT_EQ(shares->text(), QStringLiteral(" "));
    Type(shares, "100");
    Key(shares, Qt::Key_Return);
    auto *price = test::Control<TextBox>(form_, "StkPriceText");
    ASSERT_TRUE(price->hasFocus());
    Type(price, "12.8");
    // Checked before the box is left, because leaving it rewrites the text as a fraction.
    EXPECT_EQ(price->text(), QStringLiteral("12.8 "));
    Key(price, Qt::Key_Tab);
    const Trade &trade = State().CurrentTrade;
    EXPECT_EQ(trade.CompName, "Acme Corp. ");
    EXPECT_EQ(trade.NumShares, 100.0f);
    EXPECT_EQ(price->text(), QStringLiteral("12 1/2"));
    EXPECT_EQ(trade.StkPriceStr, "12 1/2");
    EXPECT_EQ(trade.StkPrice, 12.5f);
    // Entered again, the box is blanked again, whatever it held.
    Key(test::Control<TextBox>(form_, "NumOptText"), Qt::Key_Backtab);
    ASSERT_TRUE(price->hasFocus());
    EXPECT_EQ(price->text(), QStringLiteral(" "));
    // The caret must stand before the blank, or the next text typed would follow it.
    EXPECT_EQ(price->cursorPosition(), 0);
}

// "25.16" asks for 16 sixteenths, so the fraction is dropped and the whole dollars are kept and
// calculated: 100 x 25 = 2,500.00. The focus then comes back to the box, which blanks it, while
// the stored text stays " 25 ". In the same way "1.50" counts as 1, and 3 contracts x 100 x 1 =
// 300.00.
TEST_F(MainFormTest, MoreThanFifteenSixteenthsSendsTheFocusBack)
{
    Enter(test::Control<TextBox>(form_, "NumShareText"), "100");
    Enter(test::Control<TextBox>(form_, "StkPriceText"), "25.16");
    EXPECT_TRUE(test::Control<TextBox>(form_, "StkPriceText")->hasFocus());
    EXPECT_EQ(test::Control<TextBox>(form_, "StkPriceText")->text(), " ");
    EXPECT_EQ(State().CurrentTrade.StkPrice, 25.0f);
    EXPECT_EQ(State().CurrentTrade.StkPriceStr, " 25 ");
    EXPECT_EQ(test::Control<QLabel>(form_, "StkCostCap")->text(), "2,500.00");

    // The premium box does the same.
    Enter(test::Control<TextBox>(form_, "NumOptText"), "3");
    Enter(test::Control<TextBox>(form_, "PremText"), "1.50");
    EXPECT_TRUE(test::Control<TextBox>(form_, "PremText")->hasFocus());
    EXPECT_EQ(State().CurrentTrade.Prem, 1.0f);
    EXPECT_EQ(test::Control<QLabel>(form_, "OptPremCap")->text(), "300.00");
    // The box the focus was passing to kept its contents.
    EXPECT_EQ(test::Control<TextBox>(form_, "CompNameText")->text(), " ");
}

TEST_F(MainFormTest, LeavingTheReenteredPriceBlankReadsZero)
{
    Enter(test::Control<TextBox>(form_, "NumShareText"), "100");
    Enter(test::Control<TextBox>(form_, "StkPriceText"), "25");
    EXPECT_EQ(test::Control<QLabel>(form_, "StkCostCap")->text(), "2,500.00");
    // Coming back into the box blanks it at once, but the old price stays in the results until the
    // box is left, which the Tab below does.
    ClickInto(test::Control<TextBox>(form_, "StkPriceText"));
    EXPECT_EQ(test::Control<TextBox>(form_, "StkPriceText")->text(), " ");
    Key(test::Control<TextBox>(form_, "StkPriceText"), Qt::Key_Tab);
    EXPECT_EQ(State().CurrentTrade.StkPrice, 0.0f);
    EXPECT_EQ(test::Control<QLabel>(form_, "StkCostCap")->text(), "0.00");
    EXPECT_EQ(test::Control<QLabel>(form_, "StkComCap")->text(), "0.00");
}

TEST_F(MainFormTest, EnterMovesAlongTheChainAndBeeps)
{
    // The company box stands at both ends, so the last of the five steps checks that the chain
    // closes into a ring.
    TextBox *chain[] = {test::Control<TextBox>(form_, "CompNameText"), test::Control<TextBox>(form_, "NumShareText"),
                        test::Control<TextBox>(form_, "StkPriceText"), test::Control<TextBox>(form_, "NumOptText"),
                        test::Control<TextBox>(form_, "PremText"),     test::Control<TextBox>(form_, "CompNameText")};
    ClickInto(chain[0]);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(chain[i]->hasFocus()) << i;
        // BeepCount() is a running total, so only its difference around the key press is checked.
        const int beeps = BeepCount();
        Key(chain[i], Qt::Key_Return);
        EXPECT_EQ(BeepCount(), beeps + 1);
        EXPECT_TRUE(chain[i + 1]->hasFocus()) << i;
    }
    // The keypad's Enter does the same, and the box keeps no carriage return.
    Key(test::Control<TextBox>(form_, "CompNameText"), Qt::Key_Enter);
    EXPECT_TRUE(test::Control<TextBox>(form_, "NumShareText")->hasFocus());
    EXPECT_FALSE(test::Control<TextBox>(form_, "CompNameText")->text().contains('\r'));
}

TEST_F(MainFormTest, TabFollowsTheSameOrder)
{
    ClickInto(test::Control<TextBox>(form_, "CompNameText"));
    TextBox *order[] = {test::Control<TextBox>(form_, "NumShareText"), test::Control<TextBox>(form_, "StkPriceText"),
                        test::Control<TextBox>(form_, "NumOptText"), test::Control<TextBox>(form_, "PremText")};
    for (TextBox *next : order) {
        // The key goes to whichever widget has the focus, as a real one would, so each step starts
        // from where the last one ended.
        Key(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
}

// A box by its object name, characters it must take, typed in one go, and characters it must
// refuse, tried one at a time.
struct KeyCase {
    const char *box;
    const char *accepted;
    const char *refused;
};

std::ostream &operator<<(std::ostream &os, const KeyCase &c)
{
    return os << c.box;
}

class KeyFilterTest : public MainFormTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyFilterTest, TakesOnlyTheBoxsKeys)
{
    const KeyCase &c = GetParam();
    auto *box = form_->findChild<TextBox *>(c.box);
    ASSERT_NE(box, nullptr);
    ClickInto(box);
    const QString accepted = QString::fromLatin1(c.accepted);
    Type(box, accepted);
    // The click left the caret after the box's blank, so the accepted text follows it.
    EXPECT_EQ(box->text(), " " + accepted);
    for (const QChar ch : QString::fromLatin1(c.refused)) {
        const int beeps = BeepCount();
        // One character at a time ties the unchanged text and the single beep to that character; a
        // whole string could hide one that got in.
        Type(box, QString(ch));
        EXPECT_EQ(box->text(), " " + accepted) << c.box << " took '" << ch.toLatin1() << "'";
        EXPECT_EQ(BeepCount(), beeps + 1);
    }
    // Backspace always works.
    Key(box, Qt::Key_Backspace);
    // The key filter must let this control key through. It takes off the last character: "
    // 0123456789" becomes " 012345678".
    EXPECT_EQ(box->text(), " " + accepted.left(accepted.size() - 1));
}

// For the company, "@", "[", "`" and "{" are the ASCII neighbours of A, Z, a and z, so a letter
// range too wide by one shows up. The price boxes refuse "/", although their rewritten text
// contains one.
INSTANTIATE_TEST_SUITE_P(AllBoxes, KeyFilterTest,
                         ::testing::Values(KeyCase{"CompNameText", "Aa Zz. Mm", "0129,-@[`{&'"},
                                           KeyCase{"NumShareText", "0123456789", ". a,-+eE"},
                                           KeyCase{"StkPriceText", "0123.456789", " a,-+/"},
                                           KeyCase{"NumOptText", "0123456789", ". a,-"},
                                           KeyCase{"PremText", "98.76543210", " x,-/"}));

TEST_F(MainFormTest, ClipboardAndDropDoNotGetPastTheFilter)
{
    // The text mixes refused characters with digits the box would take, so a paste that let only
    // the digits through would be caught as well.
    QApplication::clipboard()->setText("abc,12");
    ClickInto(test::Control<TextBox>(form_, "NumShareText"));
    Type(test::Control<TextBox>(form_, "NumShareText"), "5");
    // Ctrl+V and Shift+Insert are both usual paste keys; each must leave the text alone and beep
    // once.
    for (auto [key, modifiers] :
         {std::pair{Qt::Key_V, Qt::ControlModifier}, std::pair{Qt::Key_Insert, Qt::ShiftModifier}}) {
        const int beeps = BeepCount();
        Key(test::Control<TextBox>(form_, "NumShareText"), key, modifiers);
        EXPECT_EQ(test::Control<TextBox>(form_, "NumShareText")->text(), " 5");
        EXPECT_EQ(BeepCount(), beeps + 1);
    }
    // The standard menu of a text box offers Paste, which would be another way round the key
    // filter.
    EXPECT_EQ(test::Control<TextBox>(form_, "NumShareText")->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_FALSE(test::Control<TextBox>(form_, "NumShareText")->acceptDrops());

    // A drop sent straight to the box is refused too.
    QMimeData mime;
    mime.setText("xyz");
    const QPoint at(5, 5);
    // sendEvent delivers at once and does not take ownership, so the events and their data can
    // live on the stack. The enter event goes first, as in a real drag.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(test::Control<TextBox>(form_, "NumShareText"), &enter);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(test::Control<TextBox>(form_, "NumShareText"), &drop);
    EXPECT_EQ(test::Control<TextBox>(form_, "NumShareText")->text(), " 5");
}

TEST_F(MainFormTest, NegativeReturnIsDarkRedAndZeroIsBlack)
{
    Enter(test::Control<TextBox>(form_, "NumOptText"), "5");
    Enter(test::Control<TextBox>(form_, "PremText"), "0");
    // With no premium the return is the commission alone: 0 - 46.00.
    EXPECT_EQ(test::Control<QLabel>(form_, "OptRetCap")->text(), "-46.00");
    EXPECT_EQ(test::Control<QLabel>(form_, "OptRetCap")->palette().color(QPalette::WindowText), QColor(128, 0, 0));

    // 0 contracts: commission 0, return 0.00 in black.
    Enter(test::Control<TextBox>(form_, "NumOptText"), "0");
    EXPECT_EQ(test::Control<QLabel>(form_, "OptRetCap")->text(), "0.00");
    // The label was dark red a moment ago, so this also checks that the colour is set back.
    EXPECT_EQ(test::Control<QLabel>(form_, "OptRetCap")->palette().color(QPalette::WindowText), QColor(0, 0, 0));

    Enter(test::Control<TextBox>(form_, "NumShareText"), "10");
    Enter(test::Control<TextBox>(form_, "StkPriceText"), "1");
    // 10 shares at 1 dollar bring in 10.00, less a commission of 37.50.
    EXPECT_EQ(test::Control<QLabel>(form_, "StkRetCap")->text(), "-27.50");
    EXPECT_EQ(test::Control<QLabel>(form_, "StkRetCap")->palette().color(QPalette::WindowText), QColor(128, 0, 0));
}

// A negative return turns the figure dark red; the label's border stays
// black, as every result label's does.
TEST_F(MainFormTest, ANegativeReturnColoursTheFigureNotTheBorder)
{
    const QRgb black = qRgb(0, 0, 0);
    const QRgb darkRed = qRgb(128, 0, 0);
    struct Case {
        const char *label;
        const char *shares, *price, *contracts, *premium;
        const char *shown;
        QRgb ink;
    };
    // The order matters: the third row uses a label the first one turned dark red and must find it
    // black again. The last row has a negative return too, but looks at the commission, which must
    // stay black.
    const Case cases[] = {
        {"OptRetCap", "0", "0", "5", "0", "-46.00", darkRed},
        {"StkRetCap", "10", "1", "5", "0", "-27.50", darkRed},
        {"OptRetCap", "0", "0", "0", "0", "0.00", black},
        {"OptComCap", "0", "0", "5", "0", "46.00", black},
    };
    for (const Case &c : cases) {
        EnterTrade(c.shares, c.price, c.contracts, c.premium);
        QLabel *label = test::Control<QLabel>(form_, c.label);
        SCOPED_TRACE(label->objectName().toStdString() + " " + c.shown);
        ASSERT_EQ(label->text(), QString::fromLatin1(c.shown));
        const QImage image = test::Grab(label);
        EXPECT_EQ(test::EdgeColours(image), QSet<QRgb>{black});
        const QSet<QRgb> inside = test::InnerColours(image);
        EXPECT_TRUE(inside.contains(c.ink)) << "the figure is not drawn in its colour";
        // Checked both ways: a black figure must have no dark red pixel inside its label.
        EXPECT_EQ(inside.contains(darkRed), c.ink == darkRed);
    }
}

TEST_F(MainFormTest, LeavingTheCompanyBoxCalculatesNothing)
{
    Enter(test::Control<TextBox>(form_, "CompNameText"), "Acme");
    for (const QString &text : Results())
        EXPECT_TRUE(text.isEmpty());
    // The company is copied into the trade by the calculation, not on leaving its own box, so it
    // is still empty here; leaving the shares box below stores it.
    EXPECT_TRUE(State().CurrentTrade.CompName.empty());
    Enter(test::Control<TextBox>(form_, "NumShareText"), "1");
    EXPECT_EQ(State().CurrentTrade.CompName, " Acme");
}

TEST_F(MainFormTest, HugeTypedNumbersShowADefinedText)
{
    // Forty nines are about 10^40, beyond the largest single of about 3.4 x 10^38, so the cost
    // cannot be held and the label must show a word instead.
    Enter(test::Control<TextBox>(form_, "NumShareText"), QString(40, '9'));
    Enter(test::Control<TextBox>(form_, "StkPriceText"), "2");
    EXPECT_EQ(test::Control<QLabel>(form_, "StkCostCap")->text(), "Overflow");
    EXPECT_TRUE(form_->isVisible());
}

TEST_F(MainFormTest, ZvquoteGivesTheSameFiguresAsTheWindow)
{
    // The trades run one after another in the same window, so each fills in all four boxes and
    // nothing is left over from the one before. They mix fractions, no premium, no shares and
    // large amounts.
    const QStringList trades[] = {
        {"1500", "25.8", "10", "2.8"}, {"400", "6.5", "3", "1"},     {"5000", ".8", "5", "0"},
        {"2000", "300", "100", "10"},  {"77", "13.13", "7", "4.15"}, {"0", "1", "20", "6"},
    };
    QString csv = "company,shares,price,contracts,premium\n";
    QStringList shown;
    for (const QStringList &t : trades) {
        EnterTrade(t[0], t[1], t[2], t[3]);
        csv += QString("X,%1,%2,%3,%4\n").arg(t[0], t[1], t[2], t[3]);
        QStringList figures = Results();
        // The window's thousands commas would be read as field separators: "38,250.00" has to
        // become "38250.00" before the figures are joined with commas.
        figures.replaceInStrings(",", "");
        shown << figures.join(',');
    }
    QProcess quote;
    quote.start(ZVQUOTE_PATH, {"--defaults", "--csv"});
    ASSERT_TRUE(quote.waitForStarted());
    quote.write(csv.toLatin1());
    // This gives the program the end of its input; a reader that waits for it would otherwise not
    // finish, and the wait below would time out.
    quote.closeWriteChannel();
    ASSERT_TRUE(quote.waitForFinished());
    EXPECT_EQ(quote.exitCode(), 0) << quote.readAllStandardError().toStdString();
    QStringList rows = QString::fromLatin1(quote.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // One header row and one row for each trade; the indexing below relies on this count.
    ASSERT_EQ(rows.size(), 1 + int(std::size(trades)));
    // Fields 0 to 4 are the company and the four inputs, so the eight figures start at field 5.
    // Row 0 is the header, hence i + 1.
    for (int i = 0; i < int(std::size(trades)); ++i)
        EXPECT_EQ(rows[i + 1].section(',', 5), shown[i]) << i;
}

} // namespace
} // namespace zv
