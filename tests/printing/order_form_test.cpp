// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The order form through its real widgets: the Enter cycle, each field's key
// filter, the amounts computed as quantity fields are left, and CANCEL.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

#include "platform/beep.h"
#include "platform/text_conversion.h"
#include "shell/order_form.h"
#include "tests/support/controls.h"
#include "tests/support/gui_test.h"
#include "widgets/controls.h"
#include "widgets/text_box.h"

namespace zv::test {
namespace {

// Drives a loaded order form with real clicks and key strokes, then compares what its fields and
// labels show with what State().Order holds. The form takes over a field's text when the focus
// leaves it, not while it is typed, so the helpers finish an entry by clicking another field
// before anything is checked. SetUp gives each test a shown and active form. The two tests about
// reopening unload that one and go through app_->ShowOrderForm(), which returns once the form is
// closed; their input is therefore queued on a zero timer before the call and runs while the form
// is open.
class OrderFormTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        form_ = ref_.Load(State().Order);
        ShowAndActivate(form_);
    }

    // Types into a field and leaves it by clicking the next one.
    void Fill(TextBox *box, const QString &text, TextBox *next)
    {
        ClickInto(box);
        Type(box, text);
        ClickInto(next);
    }

    // Empties a field with the keyboard, as a user does.
    static void Erase(TextBox *box)
    {
        ClickInto(box);
        // The click may put the cursor anywhere in the text; End moves it behind the last
        // character, so that each Backspace takes one off the end.
        Key(box, Qt::Key_End);
        for (int i = box->text().size(); i > 0; --i)
            Key(box, Qt::Key_Backspace);
    }

    // Retypes both quantities and leaves them by clicking the name field.
    void EnterQuantities(const char *single, const char *site)
    {
        Erase(test::Control<TextBox>(form_, "ONum"));
        Type(test::Control<TextBox>(form_, "ONum"), QString::fromLatin1(single));
        // Erase clicks into OSite, and that click is what leaves ONum and works out its amount,
        // even for an empty text. OSite's amount follows with the click on OName, so the total is
        // final only after both.
        Erase(test::Control<TextBox>(form_, "OSite"));
        Type(test::Control<TextBox>(form_, "OSite"), QString::fromLatin1(site));
        ClickInto(test::Control<TextBox>(form_, "OName"));
    }

    FormRef<OrderForm> ref_;
    // Belongs to ref_: after ref_.Unload() this pointer must not be used, which is why the tests
    // that unload look up the active form instead.
    OrderForm *form_ = nullptr;
};

TEST_F(OrderFormTest, EnterMovesAroundTheCycleWithABeep)
{
    const auto fields = form_->Fields();
    const char *expected[] = {"OName",  "OAddress", "OCity",  "OState", "OZip",
                              "OPhone", "OFax",     "OWhere", "ONum",   "OSite"};
    for (size_t i = 0; i < fields.size(); ++i)
        ASSERT_EQ(fields[i]->objectName(), QString::fromLatin1(expected[i]));
    ClickInto(fields[0]);
    for (size_t i = 0; i < fields.size(); ++i) {
        QWidget *current = QApplication::focusWidget();
        ASSERT_EQ(current, fields[i]);
        const int beeps = BeepCount();
        Key(current, Qt::Key_Return);
        // The modulo closes the cycle: from OSite, index 9 of ten, (9 + 1) % 10 gives 0, which is
        // OName.
        EXPECT_EQ(QApplication::focusWidget(), fields[(i + 1) % fields.size()]) << expected[i];
        EXPECT_EQ(BeepCount(), beeps + 1) << expected[i];
        EXPECT_TRUE(fields[i]->text().isEmpty()) << "Enter is not typed";
    }
}

TEST_F(OrderFormTest, EachFieldTakesOnlyItsKeys)
{
    struct Case {
        const char *field;
        const char *accepted;
        const char *refused;
    };
    // The keys are samples, and one in neither list is not tested here: ONum also takes a minus
    // sign, as the label test below types -3276.8 into it. The two quantities differ, since ONum
    // accepts a point while OSite refuses it.
    const Case cases[] = {
        {"OName", "aZ 09!,.-@", "[\\]^_`{~"}, {"OAddress", "aZ 09#/", "[\\]^_`|"}, {"OCity", "aZ 09:?", "[\\]^_`}"},
        {"OState", "aZ 09!/", "[\\]^_`:@?"},  {"OWhere", "aZ 09(", "[\\]^_`;<"},   {"OPhone", " 09()-+", "aZ[\\]^_`:"},
        {"OFax", " 09()-+", "aZ[\\]^_`:"},    {"ONum", " 09.,", "aZ[\\]^_`:"},     {"OZip", " 09", "aZ[\\]^_`-.!"},
        {"OSite", " 09", "aZ[\\]^_`-.!"},
    };
    for (const Case &c : cases) {
        TextBox *box = test::Control<TextBox>(form_, c.field);
        ClickInto(box);
        const QString name = box->objectName();
        for (const char *key = c.accepted; *key; ++key) {
            // Each key starts from an empty box, so the text afterwards is either that one
            // character or nothing, and a key let through earlier cannot hide a later refusal.
            box->clear();
            const int beeps = BeepCount();
            Type(box, QString(QLatin1Char(*key)));
            EXPECT_EQ(box->text(), QString(QLatin1Char(*key))) << name.toStdString() << " refused " << *key;
            EXPECT_EQ(BeepCount(), beeps) << name.toStdString() << " " << *key;
        }
        for (const char *key = c.refused; *key; ++key) {
            box->clear();
            const int beeps = BeepCount();
            Type(box, QString(QLatin1Char(*key)));
            EXPECT_TRUE(box->text().isEmpty()) << name.toStdString() << " took " << *key;
            EXPECT_EQ(BeepCount(), beeps + 1) << name.toStdString() << " " << *key;
        }
        // Backspace always passes.
        box->setText(QStringLiteral("12"));
        Key(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text(), QStringLiteral("1")) << name.toStdString();
    }
}

TEST_F(OrderFormTest, LeavingQuantitiesShowsAmountsAndTotal)
{
    EXPECT_TRUE(test::Control<QLabel>(form_, "Osub1")->text().isEmpty());
    EXPECT_TRUE(test::Control<QLabel>(form_, "OSub2")->text().isEmpty());
    EXPECT_TRUE(test::Control<QLabel>(form_, "OTotal")->text().isEmpty());

    Fill(test::Control<TextBox>(form_, "ONum"), QStringLiteral("3"), test::Control<TextBox>(form_, "OSite"));
    EXPECT_EQ(test::Control<QLabel>(form_, "Osub1")->text(), QStringLiteral("$30.00"));
    // The total is worked out as soon as one quantity is left: 3 copies at $10 give $30, and the
    // site amount, not worked out yet, adds nothing.
    EXPECT_EQ(test::Control<QLabel>(form_, "OTotal")->text(), QStringLiteral("$30.00"));
    EXPECT_TRUE(test::Control<QLabel>(form_, "OSub2")->text().isEmpty()) << "OSite was not left yet";

    Type(test::Control<TextBox>(form_, "OSite"), QStringLiteral("2"));
    ClickInto(test::Control<TextBox>(form_, "OName"));
    EXPECT_EQ(test::Control<QLabel>(form_, "OSub2")->text(), QStringLiteral("$80.00"));
    EXPECT_EQ(test::Control<QLabel>(form_, "OTotal")->text(), QStringLiteral("$110.00"));
    EXPECT_EQ(State().Order.OrdNum, "3");
    EXPECT_EQ(State().Order.OrdSite, "2");
    EXPECT_EQ(State().Order.OrdSub1, OrderAmount(30));
    EXPECT_EQ(State().Order.OrdSub2, OrderAmount(80));
}

// The amounts are red figures in a black border.
TEST_F(OrderFormTest, AmountsAreRedInsideABlackBorder)
{
    Fill(test::Control<TextBox>(form_, "ONum"), QStringLiteral("3"), test::Control<TextBox>(form_, "OSite"));
    Type(test::Control<TextBox>(form_, "OSite"), QStringLiteral("2"));
    ClickInto(test::Control<TextBox>(form_, "OName"));
    for (QLabel *amount : {test::Control<QLabel>(form_, "Osub1"), test::Control<QLabel>(form_, "OSub2"),
                           test::Control<QLabel>(form_, "OTotal")}) {
        SCOPED_TRACE(amount->objectName().toStdString());
        const QImage image = Grab(amount);
        // The edge must be black and nothing else, while inside it is enough that pure red occurs,
        // because the background is there too.
        EXPECT_EQ(EdgeColours(image), QSet<QRgb>{qRgb(0, 0, 0)});
        EXPECT_TRUE(InnerColours(image).contains(qRgb(255, 0, 0)));
    }
}

TEST_F(OrderFormTest, QuantitiesAreReadAsNumbers)
{
    struct Case {
        const char *single, *site;
        const char *sub1, *sub2, *total;
    };
    // A number ends at the first character that cannot belong to it, and blanks are skipped:
    // "1,000" is read as 1 and gives $10.00, "1 0" as 10 and gives $100.00. A total can overflow
    // though both amounts fit: 30,000 + 4,000 = 34,000 is above 32,767.
    const Case cases[] = {
        {"2.5", "", "$25.00", "$0.00", "$25.00"},
        {"1,000", "", "$10.00", "$0.00", "$10.00"},
        {"1 0", "", "$100.00", "$0.00", "$100.00"},
        {"", "", "$0.00", "$0.00", "$0.00"},
        // Past 16 bits the amount is not wrapped: it shows Overflow, and so
        // does the total; amounts that fit stay exact.
        {"3276", "", "$32,760.00", "$0.00", "$32,760.00"},
        {"3277", "1", "Overflow", "$40.00", "Overflow"},
        {"", "819", "$0.00", "$32,760.00", "$32,760.00"},
        {"", "820", "$0.00", "Overflow", "Overflow"},
        {"3000", "100", "$30,000.00", "$4,000.00", "Overflow"},
        {"99999999999", "1", "Overflow", "$40.00", "Overflow"},
    };
    for (const Case &c : cases) {
        EnterQuantities(c.single, c.site);
        EXPECT_EQ(test::Control<QLabel>(form_, "Osub1")->text(), QString::fromLatin1(c.sub1))
            << c.single << " / " << c.site;
        EXPECT_EQ(test::Control<QLabel>(form_, "OSub2")->text(), QString::fromLatin1(c.sub2))
            << c.single << " / " << c.site;
        EXPECT_EQ(test::Control<QLabel>(form_, "OTotal")->text(), QString::fromLatin1(c.total))
            << c.single << " / " << c.site;
        EXPECT_TRUE(form_->isVisible());
    }
}

// The columns of the image, inside its one-pixel border, that hold
// anything but the white background: first and last.
std::pair<int, int> InkColumns(const QImage &image)
{
    // -1 stands for no ink found; the caller has to rule it out before it compares widths.
    int first = -1, last = -1;
    for (int x = 1; x < image.width() - 1; ++x) {
        for (int y = 1; y < image.height() - 1; ++y) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                // Columns are visited from left to right, so first is set once and last is
                // overwritten until the rightmost column with ink. Any shade other than pure white
                // counts, the soft edges of smoothed letters included.
                first = first < 0 ? x : first;
                last = x;
            }
        }
    }
    return {first, last};
}

// Every amount the form can show fits whole in its label, right-aligned
// against the designed right edge (Left 5880 + Width 855).
TEST_F(OrderFormTest, EveryAmountShowsWholeAgainstTheDesignedRightEdge)
{
    const int designedRight = 5880 + 855;
    for (QLabel *amount : {test::Control<QLabel>(form_, "Osub1"), test::Control<QLabel>(form_, "OSub2"),
                           test::Control<QLabel>(form_, "OTotal")}) {
        SCOPED_TRACE(amount->objectName().toStdString());
        const TwipsRect placed = DesignedRect(amount);
        EXPECT_EQ(placed.left + placed.width, designedRight);
        // QRect::right() is the last pixel inside the rectangle, left + width - 1, so 1 is added
        // to get the edge that the 6,735 twips convert to.
        EXPECT_EQ(amount->geometry().right() + 1, TwipsToPixelsX(designedRight));
        EXPECT_EQ(amount->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        // The label's own font: the text area, inside the border and the
        // indent, holds every 16-bit amount and Overflow.
        const QFontMetrics metrics = amount->fontMetrics();
        const int textArea = amount->contentsRect().width() - amount->indent();
        int widest = metrics.horizontalAdvance(QStringLiteral("Overflow"));
        // The counter is an int because an int16_t could not pass 32,767 to end the loop. All
        // 65,536 amounts are measured, since digits may differ in width and the longest number
        // need not be the widest.
        for (int dollars = std::numeric_limits<int16_t>::min(); dollars <= std::numeric_limits<int16_t>::max();
             ++dollars)
            widest = std::max(widest, metrics.horizontalAdvance(ToQ(AmountText(static_cast<int16_t>(dollars)))));
        EXPECT_LE(widest, textArea);
    }

    // Painted: the figure's ink is as wide as that of the same text in the
    // same label given room to spare, and ends at the same distance from
    // the right edge.
    struct Case {
        const char *single, *site;
        const char *sub1, *sub2, *total;
    };
    // The amounts lie at the 16-bit limits: 3276.7 at $10 is 32,767 and -3276.8 is -32,768. The
    // latter plus 819 at $40, 32,760, leaves -8, so the total shows -$8.00 beside two wide
    // figures.
    const Case cases[] = {
        {"3000", "0", "$30,000.00", "$0.00", "$30,000.00"},
        {"3276.7", "0", "$32,767.00", "$0.00", "$32,767.00"},
        {"-3276.8", "819", "-$32,768.00", "$32,760.00", "-$8.00"},
        {"3277", "819", "Overflow", "$32,760.00", "Overflow"},
    };
    for (const Case &c : cases) {
        EnterQuantities(c.single, c.site);
        const std::pair<QLabel *, const char *> shown[] = {{test::Control<QLabel>(form_, "Osub1"), c.sub1},
                                                           {test::Control<QLabel>(form_, "OSub2"), c.sub2},
                                                           {test::Control<QLabel>(form_, "OTotal"), c.total}};
        for (const auto &[amount, text] : shown) {
            SCOPED_TRACE(amount->objectName().toStdString() + " " + text);
            ASSERT_EQ(amount->text(), QString::fromLatin1(text));
            const auto [first, last] = InkColumns(Grab(amount));
            const QRect placed = amount->geometry();
            // Moving the left edge out by one full width doubles the label and leaves its right
            // edge in place, so right-aligned text should be painted at the same spot, now with
            // room on the left.
            amount->setGeometry(placed.adjusted(-placed.width(), 0, 0, 0));
            const auto [roomyFirst, roomyLast] = InkColumns(Grab(amount));
            amount->setGeometry(placed);
            // Without ink both pairs are -1, -1, and the width comparison below would hold with 0
            // on both sides.
            ASSERT_GE(roomyFirst, 0);
            EXPECT_EQ(last - first, roomyLast - roomyFirst) << "the figure is cut";
            // The two images have different widths, so distances from the right edge are compared:
            // at width 60 with ink ending in column 55 the gap is 5, and the doubled label has to
            // end its ink in column 115.
            EXPECT_EQ(amount->width() - last, 2 * placed.width() - roomyLast);
            // Column 0 is the border, so ink starting in column 1 would touch it; 2 is the first
            // column that leaves a gap.
            EXPECT_GT(first, 1) << "the figure touches the left border";
        }
    }
}

TEST_F(OrderFormTest, LeavingAFieldKeepsItsText)
{
    struct Case {
        const char *field;
        std::string OrderRecord::*record;
        const char *text;
    };
    const Case cases[] = {
        {"OName", &OrderRecord::OrdName, "Pat Doe"},     {"OAddress", &OrderRecord::OrdAddress, "12 Elm Street"},
        {"OCity", &OrderRecord::OrdCity, "Springfield"}, {"OState", &OrderRecord::OrdState, "IL"},
        {"OZip", &OrderRecord::OrdZip, "62704"},         {"OPhone", &OrderRecord::OrdPhone, "555-0142"},
        {"OFax", &OrderRecord::OrdFax, "555-0143"},      {"OWhere", &OrderRecord::OrdWhere, "A BBS 555 0100"},
        {"ONum", &OrderRecord::OrdNum, "1 0"},           {"OSite", &OrderRecord::OrdSite, "4"},
    };
    for (const Case &c : cases) {
        TextBox *box = test::Control<TextBox>(form_, c.field);
        ClickInto(box);
        Type(box, QString::fromLatin1(c.text));
        EXPECT_EQ(State().Order.*c.record, "") << "taken over only when left";
        // The click goes to OName to leave the field; for OName itself it has to go to OAddress,
        // as a click into the box that already has the focus leaves nothing.
        ClickInto(box == test::Control<TextBox>(form_, "OName") ? test::Control<TextBox>(form_, "OAddress")
                                                                : test::Control<TextBox>(form_, "OName"));
        EXPECT_EQ(State().Order.*c.record, c.text);
    }
}

TEST_F(OrderFormTest, CancelKeepsTheOrderAndANewFormOpensEmpty)
{
    // The fixture's form goes first, so that the form found by activeOrderForm is the one
    // ShowOrderForm opens.
    ref_.Unload();
    // Objects given to deleteLater() go when their DeferredDelete event is handled; sending these
    // events now keeps such an object from lingering into the next opening.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    auto activeOrderForm = [] { return qobject_cast<OrderForm *>(QApplication::activeWindow()); };
    // First opening: fill in two fields and cancel.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(WaitFor([&] { return activeOrderForm() != nullptr; }));
        OrderForm *form = activeOrderForm();
        ClickInto(test::Control<TextBox>(form, "OName"));
        Type(test::Control<TextBox>(form, "OName"), QStringLiteral("Pat Doe"));
        ClickInto(test::Control<TextBox>(form, "ONum"));
        Type(test::Control<TextBox>(form, "ONum"), QStringLiteral("3"));
        // This click closes the form and lets ShowOrderForm return. ONum had the focus until then,
        // so the checks below also show that CANCEL takes over the field being edited.
        QTest::mouseClick(test::Control<QPushButton>(form, "OrdCancel"), Qt::LeftButton);
    });
    app_->ShowOrderForm();
    EXPECT_EQ(State().Order.OrdName, "Pat Doe");
    EXPECT_EQ(State().Order.OrdNum, "3");
    EXPECT_EQ(State().Order.OrdSub1, OrderAmount(30));

    // Esc, from a field just typed into, is CANCEL too: what was typed is kept.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(WaitFor([&] { return activeOrderForm() != nullptr; }));
        OrderForm *form = activeOrderForm();
        ClickInto(test::Control<TextBox>(form, "OCity"));
        Type(test::Control<TextBox>(form, "OCity"), QStringLiteral("Reno"));
        // No other field is clicked before Esc, so OCity's text has to reach the record as the
        // form closes.
        Key(test::Control<TextBox>(form, "OCity"), Qt::Key_Escape);
    });
    app_->ShowOrderForm();
    EXPECT_EQ(State().Order.OrdCity, "Reno");
    EXPECT_EQ(State().Order.OrdName, "Pat Doe");

    // Next opening: every field and amount starts empty; the order is kept.
    QStringList texts;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(WaitFor([&] { return activeOrderForm() != nullptr; }));
        OrderForm *form = activeOrderForm();
        for (TextBox *box : form->Fields())
            texts << box->text();
        texts << test::Control<QLabel>(form, "Osub1")->text() << test::Control<QLabel>(form, "OSub2")->text()
              << test::Control<QLabel>(form, "OTotal")->text();
        QTest::mouseClick(test::Control<QPushButton>(form, "OrdCancel"), Qt::LeftButton);
    });
    app_->ShowOrderForm();
    // Ten fields and three amounts make 13; the count also proves that the queued step ran, since
    // an empty list would pass the loop below.
    EXPECT_EQ(texts.size(), 13);
    for (const QString &text : texts)
        EXPECT_TRUE(text.isEmpty()) << text.toStdString();
    EXPECT_EQ(State().Order.OrdName, "Pat Doe");
    EXPECT_EQ(State().Order.OrdSub1, OrderAmount(30));
}

// On a reopened form the quantity fields are empty: leaving one, typed into
// or not, gives the amount of what it holds. A name passed through keeps the
// earlier entry.
TEST_F(OrderFormTest, AReopenedFormsAmountsFollowItsEmptyFields)
{
    ref_.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    auto activeOrderForm = [] { return qobject_cast<OrderForm *>(QApplication::activeWindow()); };
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(WaitFor([&] { return activeOrderForm() != nullptr; }));
        OrderForm *form = activeOrderForm();
        Type(test::Control<TextBox>(form, "OName"),
             QStringLiteral("Pat Doe")); // the focus is there when the form opens
        ClickInto(test::Control<TextBox>(form, "ONum"));
        Type(test::Control<TextBox>(form, "ONum"), QStringLiteral("3"));
        Key(test::Control<TextBox>(form, "ONum"), Qt::Key_Tab);
        Type(test::Control<TextBox>(form, "OSite"), QStringLiteral("2"));
        Key(test::Control<TextBox>(form, "OSite"), Qt::Key_Tab);
        EXPECT_EQ(test::Control<QLabel>(form, "OTotal")->text(), QStringLiteral("$110.00"));
        QTest::mouseClick(test::Control<QPushButton>(form, "OrdCancel"), Qt::LeftButton);
    });
    app_->ShowOrderForm();

    // The last three members are what the labels show after the step. The steps build on each
    // other: leaving ONum empty turns the order's 30 into 0, while the 80 from the first opening
    // still counts, so the total is $80.00 beside an empty OSub2; leaving OSite empty then brings
    // it to $0.00, and 4 copies make it $40.00.
    struct Step {
        const char *field;
        const char *typed;
        const char *sub1, *sub2, *total;
    };
    // Amounts not yet worked out on this form stay empty; the total adds the
    // order's other amount as it stands.
    const Step steps[] = {
        {"ONum", "", "$0.00", "", "$80.00"},
        {"OSite", "", "$0.00", "$0.00", "$0.00"},
        {"ONum", "4", "$40.00", "$0.00", "$40.00"},
        {"ONum", "", "$0.00", "$0.00", "$0.00"},
    };
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(WaitFor([&] { return activeOrderForm() != nullptr; }));
        OrderForm *form = activeOrderForm();
        for (const Step &step : steps) {
            TextBox *box = test::Control<TextBox>(form, step.field);
            SCOPED_TRACE(box->objectName().toStdString() + " \"" + step.typed + "\"");
            Erase(box); // a click into it, and the keyboard empties it
            Type(box, QString::fromLatin1(step.typed));
            Key(box, Qt::Key_Tab);
            EXPECT_EQ(test::Control<QLabel>(form, "Osub1")->text(), QString::fromLatin1(step.sub1));
            EXPECT_EQ(test::Control<QLabel>(form, "OSub2")->text(), QString::fromLatin1(step.sub2));
            EXPECT_EQ(test::Control<QLabel>(form, "OTotal")->text(), QString::fromLatin1(step.total));
        }
        // Passing through the name field keeps the earlier name.
        ClickInto(test::Control<TextBox>(form, "OName"));
        Key(test::Control<TextBox>(form, "OName"), Qt::Key_Tab);
        QTest::mouseClick(test::Control<QPushButton>(form, "OrdCancel"), Qt::LeftButton);
    });
    app_->ShowOrderForm();
    EXPECT_EQ(State().Order.OrdName, "Pat Doe");
    // An empty quantity replaces the earlier one once its field is left, unlike the name above, so
    // the record's text and amounts agree.
    EXPECT_EQ(State().Order.OrdNum, "");
    EXPECT_EQ(State().Order.OrdSite, "");
    EXPECT_EQ(State().Order.OrdSub1, OrderAmount(0));
    EXPECT_EQ(State().Order.OrdSub2, OrderAmount(0));
}

TEST_F(OrderFormTest, FieldsAreNamedForAssistiveTools)
{
    const char *names[] = {"Name",
                           "Address",
                           "City",
                           "State",
                           "Zip",
                           "Telephone #",
                           "Fax #",
                           "Where did you obtain this copy",
                           "Number of single copies",
                           "Number of site licences"};
    // The names follow the order of Fields(), which the Enter test pins down, so a field moved
    // there has to move in this list too.
    const auto fields = form_->Fields();
    for (size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(fields[i]->accessibleName(), QString::fromLatin1(names[i]));
}

} // namespace
} // namespace zv::test
