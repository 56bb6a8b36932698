// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// End to end against the private print server: File > Print and the order
// form's PRINT produce one PDF page each whose text is real text and whose
// pictures are lossless; File > Printer Setup asks for the default
// destination's set-up dialog with the entry's three texts, and what is
// chosen there holds for the next prints.
#include <QApplication>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "calculator/main_form.h"
#include "platform/beep.h"
#include "platform/printer_settings.h"
#include "platform/printer_setup.h"
#include "platform/setup_library.h"
#include "shell/order_form.h"
#include "shell/order_page.h"
#include "tests/printing/print_spool.h"
#include "tests/printing/show_recorder.h"
#include "tests/support/controls.h"
#include "tests/support/gui_test.h"
#include "widgets/artwork.h"
#include "widgets/controls.h"
#include "widgets/page_canvas.h"
#include "widgets/print_page.h"
#include "widgets/text_box.h"

namespace zv::test {
namespace {

// Drives the program's windows with clicks, keys and menu actions, lets it print to a private
// server and judges the PDF that lands in the spool. A print follows one path: the spool is
// marked, the print is triggered, and NextPage waits for the new document and turns it into
// PdfFacts, which the test searches for words, positions, pictures and colours. A test that prints
// more than once has to mark the spool again before the next print. The Printer Setup tests put a
// step of their own in place of the dialog, or let the real dialog run and close it from a timer.
// Designed positions are in twips, and one twip is 72 / 1440 = 0.05 point in the PDF.
constexpr double PointsPerTwip = 72.0 / 1440.0;

class PrintTest : public GuiTest {
protected:
    // A failed ASSERT here skips the test body, but TearDown still runs. The spool is marked last,
    // so that whatever lies there from earlier tests is not taken for this test's page.
    void SetUp() override
    {
        GuiTest::SetUp();
        ASSERT_TRUE(spool_.Available()) << "ZV_PRINT_DIR names no print server";
        // What a confirmed set-up dialog chose is kept for later prints, so a landscape choice
        // made by one test would otherwise turn the pages of the next.
        ForgetKeptSettings();
        spool_.Mark();
    }
    void TearDown() override
    {
        // The steps the tests install capture locals of the test body by reference, and those are
        // gone by now. Leaving a step in place would also keep the real dialog from showing in the
        // test that needs it.
        SetSetupDialogStep({});
        ForgetKeptSettings();
        GuiTest::TearDown();
    }

    // Expects rather than asserts, because ASSERT macros cannot be used in a function that returns
    // a value. When no document comes, the caller gets facts with zero pages and empty texts, so
    // its own checks on the page's contents fail as well.
    PdfFacts NextPage()
    {
        const QString document = spool_.NextDocument();
        EXPECT_FALSE(document.isEmpty()) << "nothing reached the print server";
        return document.isEmpty() ? PdfFacts{} : ReadPdf(document);
    }

    MainForm *OpenMainForm()
    {
        MainForm *main = app_->Load();
        ShowAndActivate(main);
        return main;
    }

    // Types a value into a box of the main window and leaves it with Enter.
    static void Enter(TextBox *box, const QString &text)
    {
        // A box that already has the focus gets no extra click, so the text goes in with the caret
        // and selection just as they are.
        if (!box->hasFocus())
            ClickInto(box);
        Type(box, text);
        Key(box, Qt::Key_Return);
    }

    // Marked once in SetUp, which covers the first print of a test; loops that print repeatedly
    // call Mark() before each round.
    PrintSpool spool_;
};

// Compares the page with what the main window shows after the entries, not with amounts worked out
// here, so a change of the commission schedule does not break the test.
TEST_F(PrintTest, FilePrintPutsTheCalculationOnOnePage)
{
    MainForm *main = OpenMainForm();
    Enter(test::Control<TextBox>(main, "CompNameText"), QStringLiteral("Acme Widgets"));
    Enter(test::Control<TextBox>(main, "NumShareText"), QStringLiteral("1500"));
    Enter(test::Control<TextBox>(main, "StkPriceText"), QStringLiteral("12.8"));
    Enter(test::Control<TextBox>(main, "NumOptText"), QStringLiteral("1200"));
    Enter(test::Control<TextBox>(main, "PremText"), QStringLiteral("2.4"));
    // The prices as the main window rewrote them.
    const QString price = test::Control<TextBox>(main, "StkPriceText")->text().simplified();
    const QString premium = test::Control<TextBox>(main, "PremText")->text().simplified();
    // The digit after the point counts sixteenths: 12.8 is 12 8/16, shown as 12 1/2, and 2.4 is 2
    // 4/16, shown as 2 1/4. The page must carry these rewritten forms rather than the typed ones.
    ASSERT_TRUE(price.endsWith(QStringLiteral("12 1/2"))) << price.toStdString();
    ASSERT_TRUE(premium.endsWith(QStringLiteral("2 1/4"))) << premium.toStdString();

    // Created after the main window is up and before the print, so that the names checked below
    // concern the print alone: it must run without showing a window.
    ShowRecorder shown;
    test::Control<QAction>(main, "PrintFrm")->trigger();
    const PdfFacts page = NextPage();

    EXPECT_EQ(page.pages, 1);
    EXPECT_TRUE(shown.Names().isEmpty()) << shown.Names().join(',').toStdString();
    // pdftotext may break a line between two words; with every run of blanks and line ends made
    // one blank, "Stock Position" is found either way.
    const QString text = page.text.simplified();
    for (const QString &expected :
         {QStringLiteral("Acme Widgets"), QStringLiteral("1,500"), QStringLiteral("1,200"), price, premium,
          QStringLiteral("Stock Position"), QStringLiteral("Option Position"), QStringLiteral("Company")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " not in: " << text.toStdString();
    // The eight amounts as the main window shows them.
    for (const QLabel *amount : {test::Control<QLabel>(main, "StkCostCap"), test::Control<QLabel>(main, "StkComCap"),
                                 test::Control<QLabel>(main, "StkInvCap"), test::Control<QLabel>(main, "StkRetCap"),
                                 test::Control<QLabel>(main, "OptPremCap"), test::Control<QLabel>(main, "OptComCap"),
                                 test::Control<QLabel>(main, "OptInvCap"), test::Control<QLabel>(main, "OptRetCap")}) {
        // With an empty label the search below would be for "></word>", which says nothing about
        // an amount.
        ASSERT_FALSE(amount->text().isEmpty());
        // The ">" and "</word>" on either side make the match cover a whole word: "5.00" is not
        // found inside "125.00", and an amount that the page splits or cuts is not found at all.
        EXPECT_TRUE(page.words.contains(QStringLiteral(">%1</word>").arg(amount->text())))
            << amount->objectName().toStdString() << " " << amount->text().toStdString();
    }
    for (const QString &encoding : page.imageEncodings)
        EXPECT_NE(encoding, QStringLiteral("jpeg"));

    // Designed physical size: "Company" (Frame1 960 + 120 twips from the left,
    // 240 + 240 from the top) and "Premiums" (Frame3 3000 + 120, 1920 + 360)
    // are 2040 twips apart across and 1800 down.
    const double across = WordLeft(page, QStringLiteral("Premiums")) - WordLeft(page, QStringLiteral("Company"));
    // Taking the difference of two words cancels the page margin, so only the scale is tested.
    // Company starts at 1080 twips and Premiums at 3120; the 2040 between them are 102 points, and
    // the tolerance of 1.5 points is 30 twips.
    EXPECT_NEAR(across, 2040 * PointsPerTwip, 1.5);
    const double down = WordTop(page, QStringLiteral("Premiums")) - WordTop(page, QStringLiteral("Company"));
    // Downwards it is 2280 - 480 = 1800 twips, or 90 points.
    EXPECT_NEAR(down, 1800 * PointsPerTwip, 1.5);
}

// zvquote --printout writes the very page File > Print sends: the same
// words at the same places.
TEST_F(PrintTest, ZvquotePrintoutIsThePrintedPage)
{
    MainForm *main = OpenMainForm();
    // The same texts for both: a box starts with one blank when entered,
    // which zvquote's options do not have, so it is erased first.
    const std::pair<TextBox *, QString> entries[] = {
        {test::Control<TextBox>(main, "CompNameText"), QStringLiteral("Acme Widgets")},
        {test::Control<TextBox>(main, "NumShareText"), QStringLiteral("1500")},
        {test::Control<TextBox>(main, "StkPriceText"), QStringLiteral("12.8")},
        {test::Control<TextBox>(main, "NumOptText"), QStringLiteral("12")},
        {test::Control<TextBox>(main, "PremText"), QStringLiteral("2.4")},
    };
    for (const auto &[box, text] : entries) {
        ClickInto(box);
        // Backspace erases to the left of the caret, so the caret has to stand at the end for the
        // loop to empty the box.
        Key(box, Qt::Key_End);
        while (!box->text().isEmpty())
            Key(box, Qt::Key_Backspace);
        Type(box, text);
        Key(box, Qt::Key_Return);
    }
    // An exact comparison: a leading blank left in the name would fail here, before the two pages
    // are compared.
    ASSERT_EQ(State().CurrentTrade.CompName, "Acme Widgets");
    test::Control<QAction>(main, "PrintFrm")->trigger();
    const PdfFacts printed = NextPage();

    // The same settings directory, so the same schedule.
    const QString file = home_->filePath(QStringLiteral("quote.pdf"));
    QProcess zvquote;
    // setProcessEnvironment replaces the whole environment of the child, so it starts from a copy
    // of this process's variables and changes just the one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), ConfigDir());
    zvquote.setProcessEnvironment(environment);
    zvquote.start(QStringLiteral(ZVQUOTE_PATH),
                  {QStringLiteral("--company"), QStringLiteral("Acme Widgets"), QStringLiteral("--shares"),
                   QStringLiteral("1500"), QStringLiteral("--price"), QStringLiteral("12.8"),
                   QStringLiteral("--contracts"), QStringLiteral("12"), QStringLiteral("--premium"),
                   QStringLiteral("2.4"), QStringLiteral("--printout"), file});
    // False when the program could not be started or is still running after 30 seconds. The exit
    // code means something only after this has succeeded.
    ASSERT_TRUE(zvquote.waitForFinished(30000));
    ASSERT_EQ(zvquote.exitCode(), 0) << zvquote.readAllStandardError().toStdString();
    const PdfFacts written = ReadPdf(file);

    EXPECT_EQ(written.pages, 1);
    // pdftotext -bbox: one line per word with its box, from the page's top-left.
    auto words = [](const PdfFacts &facts) {
        // Keeps the word lines alone, so differences in the rest of the output, such as the
        // document's title, do not count. Indentation is trimmed for the same reason.
        QStringList lines = facts.words.split(QLatin1Char('\n'));
        lines = lines.filter(QStringLiteral("<word "));
        for (QString &line : lines)
            line = line.trimmed();
        return lines;
    };
    // Two empty lists would be equal too; this makes sure there is a real page to compare.
    ASSERT_GT(words(printed).size(), 30);
    // Each line holds the word together with its box coordinates, so equality covers the text, the
    // place, the size and the order of the words.
    EXPECT_EQ(words(written), words(printed));
}

// Separates the calculated trade from the contents of the boxes: three values are entered and
// calculated, a fourth is typed and left unfinished, and the page must follow the trade.
TEST_F(PrintTest, PrintsTheLastCalculationNotTheBoxBeingTyped)
{
    MainForm *main = OpenMainForm();
    // One share at a sixteenth: the commission is more than the cost.
    Enter(test::Control<TextBox>(main, "CompNameText"), QStringLiteral("Tiny"));
    // 0.1 means 1/16, so one share costs about 6 cents. Selling it brings less than the commission
    // takes, which gives the negative return checked next.
    Enter(test::Control<TextBox>(main, "NumShareText"), QStringLiteral("1"));
    Enter(test::Control<TextBox>(main, "StkPriceText"), QStringLiteral("0.1"));
    // Makes sure the entries really led to a loss, so that the amount searched for on the page is
    // one that this calculation alone would give.
    ASSERT_LT(State().CurrentTrade.StkRet, 0.0f);
    const QString loss = test::Control<QLabel>(main, "StkRetCap")->text();
    ASSERT_TRUE(loss.startsWith(QLatin1Char('-')));

    // A new count typed but not yet left: the menu does not take the focus.
    ClickInto(test::Control<TextBox>(main, "NumShareText"));
    // No Enter follows, so the typed count has not been taken into the calculation when the menu
    // action runs.
    Type(test::Control<TextBox>(main, "NumShareText"), QStringLiteral("987"));
    test::Control<QAction>(main, "PrintFrm")->trigger();
    const PdfFacts page = NextPage();
    EXPECT_TRUE(page.words.contains(QStringLiteral(">%1</word>").arg(loss))) << loss.toStdString();
    // The share count of the last calculation. As a whole word it is not confused with the 1 in
    // 1/16.
    EXPECT_TRUE(page.words.contains(QStringLiteral(">1</word>")));
    EXPECT_FALSE(page.text.contains(QStringLiteral("987")));
}

TEST_F(PrintTest, PrintingBeforeAnyCalculationShowsZeros)
{
    MainForm *main = OpenMainForm();
    test::Control<QAction>(main, "PrintFrm")->trigger();
    const PdfFacts page = NextPage();
    EXPECT_EQ(page.pages, 1);
    // Eight amounts and two counts, each matched as a whole word: the search for ">0</word>" does
    // not count the "0.00" ones.
    EXPECT_EQ(page.words.count(QStringLiteral(">0.00</word>")), 8);
    EXPECT_EQ(page.words.count(QStringLiteral(">0</word>")), 2);
}

// A page of one picture and one label, to see how pictures are printed.
bool PrintPicturePage()
{
    // The callback gets the resolution with the painter, and the canvas uses it to place the
    // designed rectangles. The result of PrintPage is passed on, so a caller can tell a failed
    // print from a page that never reached the server.
    return PrintPage(QStringLiteral("Pictures"), [](QPainter &painter, double dpiX, double dpiY) {
        PageCanvas canvas(painter, dpiX, dpiY);
        // The background has to be painted first, since it would cover the picture and the label
        // otherwise. The rectangles are left, top, width and height: the picture ends at 240 +
        // 1080 = 1320, above the label at 1440.
        canvas.Fill({0, 0, 4000, 3000}, Colour::LightYellow);
        canvas.Picture({240, 240, 2100, 1080}, MakerLogo(), Colour::LightYellow);
        canvas.Label({240, 1440, 2000, 255}, QStringLiteral("Logo below"), LabelStyle{});
    });
}

TEST_F(PrintTest, PicturesArePrintedLossless)
{
    ASSERT_TRUE(PrintPicturePage());
    const PdfFacts page = NextPage();
    EXPECT_EQ(page.pages, 1);
    EXPECT_TRUE(page.text.contains(QStringLiteral("Logo below")));
    // The loop below checks nothing when the list is empty, so a page that lost its picture has to
    // stop here.
    ASSERT_FALSE(page.imageEncodings.isEmpty());
    for (const QString &encoding : page.imageEncodings)
        EXPECT_EQ(encoding, QStringLiteral("image")) << "not stored losslessly";
}

TEST_F(PrintTest, OrderFormPrintCarriesTheLastEntry)
{
    FormRef<OrderForm> ref;
    OrderForm *form = ref.Load(State().Order);
    ShowAndActivate(form);
    // The order matters: OSite comes last, so that its value is still being typed when PRINT is
    // clicked.
    const std::pair<TextBox *, QString> entries[] = {
        {test::Control<TextBox>(form, "OName"), QStringLiteral("Pat Doe")},
        {test::Control<TextBox>(form, "OAddress"), QStringLiteral("12 Elm Street")},
        {test::Control<TextBox>(form, "OCity"), QStringLiteral("Springfield")},
        {test::Control<TextBox>(form, "OState"), QStringLiteral("IL")},
        {test::Control<TextBox>(form, "OZip"), QStringLiteral("62704")},
        {test::Control<TextBox>(form, "OPhone"), QStringLiteral("(217) 555-0142")},
        {test::Control<TextBox>(form, "OFax"), QStringLiteral("(217) 555-0143")},
        {test::Control<TextBox>(form, "OWhere"), QStringLiteral("A friend")},
        {test::Control<TextBox>(form, "ONum"), QStringLiteral("3")},
        {test::Control<TextBox>(form, "OSite"), QStringLiteral("2")},
    };
    for (const auto &[box, text] : entries) {
        // Each click moves the focus away from the box before it, which completes that box's
        // entry.
        ClickInto(box);
        Type(box, text);
    }
    // OSite still has the focus: the click on PRINT takes it, so its amount
    // is on the page.
    ShowRecorder shown;
    QTest::mouseClick(test::Control<QPushButton>(form, "OrdPrint"), Qt::LeftButton);
    const PdfFacts page = NextPage();

    EXPECT_EQ(page.pages, 1);
    EXPECT_TRUE(shown.Names().isEmpty()) << shown.Names().join(',').toStdString();
    // Printing must not close the form.
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(test::Control<QLabel>(form, "OTotal")->text(), QStringLiteral("$110.00"));
    const QString text = page.text.simplified();
    for (const auto &[box, expected] : entries)
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " not in: " << text.toStdString();
    // Single copies are 10 dollars each and site copies 40: 3 x 10 = 30, 2 x 40 = 80, together
    // 110.
    for (const char *expected : {"$30.00", "$80.00", "$110.00", "Number of single copies", "TOTAL =", "Fairhaven"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
    for (const QString &encoding : page.imageEncodings)
        EXPECT_NE(encoding, QStringLiteral("jpeg"));
}

// The widest amounts print whole: each figure lies inside the place the page
// draws it in, and ends at the designed right edge (Left 5880 + Width 855).
TEST_F(PrintTest, TheWidestAmountsPrintWholeAgainstTheRightEdge)
{
    FormRef<OrderForm> ref;
    OrderForm *form = ref.Load(State().Order);
    ShowAndActivate(form);
    ClickInto(test::Control<TextBox>(form, "ONum"));
    // -3276.8 x 10 = -32,768, the longest text of the three amounts. Below, 819 x 40 = 32,760, and
    // the total is -32,768 + 32,760 = -8.
    Type(test::Control<TextBox>(form, "ONum"), QStringLiteral("-3276.8"));
    ClickInto(test::Control<TextBox>(form, "OSite"));
    Type(test::Control<TextBox>(form, "OSite"), QStringLiteral("819"));
    QTest::mouseClick(test::Control<QPushButton>(form, "OrdPrint"), Qt::LeftButton);
    const PdfFacts page = NextPage();

    // Where the page's client area starts, from "TOTAL  =" (Left 4680).
    const double total = WordLeft(page, QStringLiteral("TOTAL"));
    // WordLeft gives -1 for a word that is not there, and an origin worked out from that would
    // make the checks below meaningless.
    ASSERT_GE(total, 0);
    // 4680 twips are 234 points, so the origin lies that far to the left of the word. Measuring
    // from it makes the checks independent of the printer's margins.
    const double origin = total - 4680 * PointsPerTwip;
    // The places the order page draws its amounts in.
    const std::pair<int, QString> amounts[] = {
        {0, QStringLiteral("-$32,768.00")}, {1, QStringLiteral("$32,760.00")}, {2, QStringLiteral("-$8.00")}};
    for (const auto &[place, text] : amounts) {
        SCOPED_TRACE(text.toStdString());
        // Finds only a word equal to the whole text, so a figure with a digit cut off gives -1.
        // The three texts differ, so each search finds its own amount.
        const double left = WordLeft(page, text);
        ASSERT_GE(left, 0) << "not whole on the page";
        EXPECT_GE(left, origin + OrderPageAmountRect(place).left * PointsPerTwip) << "cut at the left";
        // The right edge is 6735 twips, or 336.75 points, from the origin; the tolerance of half a
        // point is 10 twips. Figures of different lengths must all end there.
        EXPECT_NEAR(WordRight(page, text), origin + (5880 + 855) * PointsPerTwip, 0.5);
    }
}

TEST_F(PrintTest, EnterOnTheFocusedPrintButtonPrintsTheOrder)
{
    // The keyboard alone: the quantity typed, Tab on to PRINT, Enter.
    FormRef<OrderForm> ref;
    OrderForm *form = ref.Load(State().Order);
    ShowAndActivate(form);
    ClickInto(test::Control<TextBox>(form, "ONum"));
    Type(test::Control<TextBox>(form, "ONum"), QStringLiteral("3"));
    // The keys go to the window and not to a named control, so Qt delivers them to whatever has
    // the focus, as it does for a user. Two Tabs are needed because one stop lies between ONum and
    // PRINT.
    QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
    QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
    // Without this, an Enter that reached another control would show up merely as a page that
    // never came.
    ASSERT_EQ(QApplication::focusWidget(), test::Control<QPushButton>(form, "OrdPrint"));
    QTest::keyClick(form->windowHandle(), Qt::Key_Return);
    const PdfFacts page = NextPage();
    EXPECT_EQ(page.pages, 1);
    EXPECT_TRUE(page.text.simplified().contains(QStringLiteral("$30.00"))) << page.text.toStdString();
    EXPECT_TRUE(form->isVisible());
}

// The form and the page differ on purpose here: the subtotal label on the form is still empty,
// while the page shows $0.00 for both subtotals and the total.
TEST_F(PrintTest, OrderPagePrintedBeforeAnyQuantityShowsZeroAmounts)
{
    FormRef<OrderForm> ref;
    OrderForm *form = ref.Load(State().Order);
    ShowAndActivate(form);
    EXPECT_TRUE(test::Control<QLabel>(form, "Osub1")->text().isEmpty());
    QTest::mouseClick(test::Control<QPushButton>(form, "OrdPrint"), Qt::LeftButton);
    const PdfFacts page = NextPage();
    EXPECT_EQ(page.words.count(QStringLiteral(">$0.00</word>")), 3);
}

TEST_F(PrintTest, AReopenedFormPrintsTheEarlierEntriesAtOnce)
{
    auto activeOrderForm = [] { return qobject_cast<OrderForm *>(QApplication::activeWindow()); };
    // ShowOrderForm does not return until the form is closed, so the user's part is queued
    // beforehand and runs inside the form's own event loop.
    QTimer::singleShot(0, [&] {
        // The form may not be the active window yet when the timer fires, so its activation is
        // waited for.
        ASSERT_TRUE(WaitFor([&] { return activeOrderForm() != nullptr; }));
        OrderForm *form = activeOrderForm();
        Type(test::Control<TextBox>(form, "OName"),
             QStringLiteral("Pat Doe")); // the focus is there when the form opens
        ClickInto(test::Control<TextBox>(form, "OCity"));
        Type(test::Control<TextBox>(form, "OCity"), QStringLiteral("Springfield"));
        ClickInto(test::Control<TextBox>(form, "ONum"));
        Type(test::Control<TextBox>(form, "ONum"), QStringLiteral("3"));
        // Closing the form lets the first ShowOrderForm return. The entries outlive it, which the
        // second opening relies on.
        QTest::mouseClick(test::Control<QPushButton>(form, "OrdCancel"), Qt::LeftButton);
    });
    app_->ShowOrderForm();

    std::vector<QString> opened;
    // Copies the box texts before it prints, and checks them after the form is closed. The boxes
    // come up empty, yet the page must carry the earlier name, city and quantity: the print uses
    // the kept entries and not the boxes.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(WaitFor([&] { return activeOrderForm() != nullptr; }));
        OrderForm *form = activeOrderForm();
        for (TextBox *box : form->Fields())
            opened.push_back(box->text());
        QTest::mouseClick(test::Control<QPushButton>(form, "OrdPrint"), Qt::LeftButton);
        // PRINT leaves the form open, so it has to be closed for ShowOrderForm to return.
        QTest::mouseClick(test::Control<QPushButton>(form, "OrdCancel"), Qt::LeftButton);
    });
    app_->ShowOrderForm();
    for (const QString &text : opened)
        EXPECT_TRUE(text.isEmpty());
    const QString text = NextPage().text.simplified();
    for (const char *expected : {"Pat Doe", "Springfield", "$30.00"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << " not in: " << text.toStdString();
}

// The test server's queue has no driver, so its default is grey; every page
// the program prints asks for colour all the same. Each case prints a page
// and names the colours it must paint with: the page's fill colours are
// exactly those (a grey made of a colour is a fault), and its pictures stay
// in colour.
TEST_F(PrintTest, EveryPageIsPrintedInColour)
{
    // The print step only triggers the printing; the loop below marks the spool before it and
    // reads the page after it.
    struct Case {
        const char *name;
        std::function<void()> print;
        QList<QColor> colours; // every one painted, none else
    };
    const QColor black = Colour::Black, white = Colour::White;
    const Case cases[] = {
        {"order page",
         [this] {
             FormRef<OrderForm> ref;
             OrderForm *form = ref.Load(State().Order);
             ShowAndActivate(form);
             ClickInto(test::Control<TextBox>(form, "ONum"));
             Type(test::Control<TextBox>(form, "ONum"), QStringLiteral("3"));
             QTest::mouseClick(test::Control<QPushButton>(form, "OrdPrint"), Qt::LeftButton);
             // Unloads the order form before the next case opens the main window.
             ref.Unload();
         },
         {black, white, Colour::Red}},
        {"calculation page",
         [this] {
             MainForm *main = OpenMainForm();
             Enter(test::Control<TextBox>(main, "NumShareText"), QStringLiteral("100"));
             Enter(test::Control<TextBox>(main, "StkPriceText"), QStringLiteral("25"));
             test::Control<QAction>(main, "PrintFrm")->trigger();
         },
         {black, white}},
        {"picture page", [] { PrintPicturePage(); }, {black, Colour::LightYellow}},
    };
    for (const Case &c : cases) {
        // The mark from SetUp serves one print. Without a new one, the page of the case before
        // would still count as new and be read again.
        spool_.Mark();
        c.print();
        const PdfFacts page = NextPage();
        // Without content there would be no fills to check, so "paints no other colour" would hold
        // for an unreadable page.
        ASSERT_FALSE(page.content.isEmpty()) << c.name;
        // Compared as 8-bit colours, as the program names them.
        QSet<QRgb> fills, expected;
        // A page sets the same colour many times; the set keeps each once, so neither order nor
        // repetition matters.
        for (const QColor &fill : FillColours(page))
            fills.insert(fill.rgb());
        for (const QColor &colour : c.colours)
            expected.insert(colour.rgb());
        // Checked in both directions, which together mean equality, and one colour at a time, so
        // that a failure names the colour. Red turned into grey fails twice: red is missing and
        // the grey is extra.
        for (const QRgb colour : expected)
            EXPECT_TRUE(fills.contains(colour)) << c.name << ": never paints " << QColor(colour).name().toStdString();
        for (const QRgb fill : fills)
            EXPECT_TRUE(expected.contains(fill)) << c.name << ": paints " << QColor(fill).name().toStdString();
        // A picture converted on the way to the printer would be listed as "gray".
        for (const QString &colour : page.imageColours)
            EXPECT_EQ(colour, QStringLiteral("rgb")) << c.name;
    }
}

// The default destination as the print system's own client reports it.
QString EntryFromLpoptions()
{
    QProcess lpoptions;
    lpoptions.start(QStringLiteral("lpoptions"), {QStringLiteral("-p"), QStringLiteral("ZVTest")});
    lpoptions.waitForFinished(30000);
    const QString options = QString::fromUtf8(lpoptions.readAllStandardOutput());
    // The model is quoted in the output because it may contain blanks, while the URI runs to the
    // next blank. A pattern that does not match gives an empty part, so a failed lpoptions shows
    // as a mismatch in the caller.
    const QString model =
        QRegularExpression(QStringLiteral("printer-make-and-model='([^']*)'")).match(options).captured(1);
    const QString uri = QRegularExpression(QStringLiteral("device-uri=(\\S+)")).match(options).captured(1);
    return QStringLiteral("ZVTest,%1,%2").arg(model, uri);
}

// What one call of the set-up step received, copied so that it can be checked after the command
// has ended.
struct SetupCall {
    QString device, driverFile, port, printerName;
};

TEST_F(PrintTest, PrinterSetupAsksForTheDefaultDestinationsDialog)
{
    const QString entry = QString::fromStdString(GetProfileString("windows", "device", "", 256));
    // The first check compares the entry with the live system, the second with fixed text, so an
    // error shared by both ways of reading it still shows.
    EXPECT_EQ(entry, EntryFromLpoptions());
    EXPECT_EQ(entry, QStringLiteral("ZVTest,Local Raw Printer,file:/dev/null"));

    std::vector<SetupCall> calls;
    // Stands in for the dialog: it records its arguments and returns false, as if the user had
    // cancelled.
    SetSetupDialogStep([&](QWidget *, QPrinter &printer, const QString &device, const QString &driverFile,
                           const QString &port) {
        calls.push_back({device, driverFile, port, printer.printerName()});
        return false;
    });
    MainForm *main = OpenMainForm();
    test::Control<QAction>(main, "PSetupMNU")->trigger();
    // Has to stop the test when it fails, since calls[0] is read next.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].device, QStringLiteral("ZVTest"));
    // The middle part of the entry with ".drv" added; the first and third parts arrive unchanged.
    EXPECT_EQ(calls[0].driverFile, QStringLiteral("Local Raw Printer.drv"));
    EXPECT_EQ(calls[0].port, QStringLiteral("file:/dev/null"));
    EXPECT_EQ(calls[0].printerName, QStringLiteral("ZVTest"));
    EXPECT_TRUE(boxes_->Take().empty());
}

// Without its set-up library (an installation that lost it) the command
// ends silently, as the old one did when its library could not be loaded;
// with the library back, the dialog shows.
TEST_F(PrintTest, WithoutItsSetupLibraryPrinterSetupEndsSilently)
{
    int calls = 0;
    SetSetupDialogStep([&](QWidget *, QPrinter &, const QString &, const QString &, const QString &) {
        ++calls;
        return false;
    });
    MainForm *main = OpenMainForm();
    // Names a file that does not exist, so loading the library fails.
    SetSetupLibraryPath(std::string(ZV_SETUP_LIBRARY_PATH) + ".gone");
    test::Control<QAction>(main, "PSetupMNU")->trigger();
    // Put back at once, because the TearDown of this class resets the step and the kept settings
    // but not this path.
    SetSetupLibraryPath(ZV_SETUP_LIBRARY_PATH);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(boxes_->Take().empty());
    // The same command now reaches the step, which shows that the missing library alone kept it
    // away before.
    test::Control<QAction>(main, "PSetupMNU")->trigger();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(boxes_->Take().empty());
}

TEST_F(PrintTest, TheRealSetupDialogRunsAndClosesByOkOrCancel)
{
    MainForm *main = OpenMainForm();
    for (const bool ok : {false, true}) {
        QString title, printerName;
        // The menu action does not return while the dialog is open, so a timer running in the
        // dialog's event loop has to close it. It repeats because the dialog may not be visible at
        // the first tick.
        QTimer closer;
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<QPageSetupDialog *>(widget);
                if (!dialog || !dialog->isVisible())
                    continue;
                // Both are read before the dialog is closed. If no dialog ever shows, they stay
                // empty and the checks below fail.
                title = dialog->windowTitle();
                printerName = dialog->printer()->printerName();
                ok ? dialog->accept() : dialog->reject();
            }
        });
        closer.start();
        test::Control<QAction>(main, "PSetupMNU")->trigger();
        closer.stop();
        // Built from the first and third parts of the default-printer entry: the device, "on" and
        // the port.
        EXPECT_EQ(title, QStringLiteral("ZVTest on file:/dev/null")) << (ok ? "OK" : "Cancel");
        EXPECT_EQ(printerName, QStringLiteral("ZVTest"));
        EXPECT_TRUE(boxes_->Take().empty()) << "a dialog that ran is a success";
    }
}

TEST_F(PrintTest, SetupChoicesHoldForTheNextPrintsOnlyWhenConfirmed)
{
    MainForm *main = OpenMainForm();
    struct Case {
        const char *name;
        bool ok;
        bool landscape;
    };
    // The cancelled case has to come first: a confirmed landscape is kept, and would make the
    // pages after a later cancel landscape too.
    for (const Case &c : {Case{"cancelled", false, false}, Case{"confirmed", true, true}}) {
        // Changes the printer in both cases, so the return value alone decides whether the choice
        // is kept.
        SetSetupDialogStep([&](QWidget *, QPrinter &printer, const QString &, const QString &, const QString &) {
            printer.setPageOrientation(QPageLayout::Landscape);
            return c.ok;
        });
        test::Control<QAction>(main, "PSetupMNU")->trigger();
        // The second print shows that a confirmed choice is not used up by the first.
        for (int print = 0; print < 2; ++print) {
            spool_.Mark();
            test::Control<QAction>(main, "PrintFrm")->trigger();
            const PdfFacts page = NextPage();
            // Orientation is read from the finished page: landscape is wider than high, and a
            // cancelled choice must leave it portrait.
            EXPECT_EQ(page.pageWidth > page.pageHeight, c.landscape) << c.name << " print " << print;
        }
    }
}

} // namespace
} // namespace zv::test
