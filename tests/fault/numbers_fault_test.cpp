// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// Numbers beyond single precision: forty digits typed into a box of the main
// window, or schedule values of 1e39 in the settings file. Nothing crashes
// and every result label shows a defined text: an amount in "###,##0.00", or
// "Overflow" where the value is beyond single precision.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <ostream>

#include <cmath>

#include "calculator/main_form.h"
#include "schedule/settings_file.h"
#include "tests/support/controls.h"
#include "tests/support/gui_test.h"
#include "widgets/text_box.h"

namespace zv {
namespace {

const QString FortyDigits(40, QLatin1Char('9'));

class NumbersFault : public test::GuiTest {
protected:
    MainForm *Open()
    {
        MainForm *form = app_->Load();
        test::ShowAndActivate(form);
        return form;
    }

    static void Enter(TextBox *box, const QString &text)
    {
        test::ClickInto(box);
        test::Type(box, text);
        test::Key(box, Qt::Key_Return);
    }

    // A trade of 100 shares at 25 1/2 and 10 contracts at 2 1/2.
    static void EnterTrade(MainForm *form)
    {
        Enter(test::Control<TextBox>(form, "NumShareText"), QStringLiteral("100"));
        Enter(test::Control<TextBox>(form, "StkPriceText"), QStringLiteral("25.8"));
        Enter(test::Control<TextBox>(form, "NumOptText"), QStringLiteral("10"));
        Enter(test::Control<TextBox>(form, "PremText"), QStringLiteral("2.8"));
    }

    static void ExpectDefinedDisplay(MainForm *form)
    {
        static const QRegularExpression amount(QStringLiteral("^-?\\d{1,3}(,\\d{3})*\\.\\d\\d$"));
        for (QLabel *label : {test::Control<QLabel>(form, "StkCostCap"), test::Control<QLabel>(form, "StkComCap"),
                              test::Control<QLabel>(form, "StkInvCap"), test::Control<QLabel>(form, "StkRetCap"),
                              test::Control<QLabel>(form, "OptPremCap"), test::Control<QLabel>(form, "OptComCap"),
                              test::Control<QLabel>(form, "OptInvCap"), test::Control<QLabel>(form, "OptRetCap")}) {
            const QString text = label->text();
            EXPECT_TRUE(text == QStringLiteral("Overflow") || amount.match(text).hasMatch())
                << label->objectName().toStdString() << " shows \"" << text.toStdString() << "\"";
        }
    }
};

struct TypedCase {
    const char *box;
    const char *cost; // the position's cost label, which the digits overflow
};

void PrintTo(const TypedCase &c, std::ostream *os)
{
    *os << c.box;
}

class FortyDigitsTyped : public NumbersFault, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(FortyDigitsTyped, ShowOverflowAndEveryOtherLabelStaysDefined)
{
    MainForm *form = Open();
    EnterTrade(form);
    TextBox *box = test::Control<TextBox>(form, GetParam().box);
    Enter(box, FortyDigits);
    EXPECT_EQ(test::Control<QLabel>(form, GetParam().cost)->text(), QStringLiteral("Overflow"));
    ExpectDefinedDisplay(form);

    // The box keeps what was typed (a price with its blank fraction), and
    // the program goes on with an ordinary entry.
    EXPECT_TRUE(box->text().trimmed().startsWith(FortyDigits)) << box->text().toStdString();
    Enter(box,
          box == test::Control<TextBox>(form, "NumShareText") || box == test::Control<TextBox>(form, "NumOptText")
              ? QStringLiteral("100")
              : QStringLiteral("25.8"));
    EXPECT_NE(test::Control<QLabel>(form, GetParam().cost)->text(), QStringLiteral("Overflow"));
    ExpectDefinedDisplay(form);
}

INSTANTIATE_TEST_SUITE_P(Boxes, FortyDigitsTyped,
                         ::testing::Values(TypedCase{"NumShareText", "StkCostCap"},
                                           TypedCase{"StkPriceText", "StkCostCap"},
                                           TypedCase{"NumOptText", "OptPremCap"}, TypedCase{"PremText", "OptPremCap"}),
                         [](const auto &info) { return std::string(info.param.box); });

// Forty digits of sixteenths are more than 15: the price falls back to its
// dollars and the focus goes back to the box, as for 16.
TEST_F(NumbersFault, FortyDigitsOfSixteenthsSendTheFocusBack)
{
    MainForm *form = Open();
    EnterTrade(form);
    Enter(test::Control<TextBox>(form, "StkPriceText"), QStringLiteral("25.") + FortyDigits);
    EXPECT_EQ(State().CurrentTrade.StkPrice, 25.0f);
    EXPECT_TRUE(test::Control<TextBox>(form, "StkPriceText")->hasFocus());
    ExpectDefinedDisplay(form);
}

// Every schedule value stored as 1e39 (or -1e39): the schedule holds
// infinities, and the main window and zvquote still show defined texts.
TEST_F(NumbersFault, ScheduleValuesBeyondSinglePrecision)
{
    for (const char *stored : {"1e39", "-1e39"}) {
        SCOPED_TRACE(stored);
        QDir().mkpath(ConfigDir() + "/zvcalc");
        QFile file(IniFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[Schedule]\r\n");
        for (int n = 1; n <= ScheduleSize; ++n)
            file.write(QByteArray::fromStdString(ValueKey(n)) + "=" + stored + "\r\n");
        file.close();

        // The main window's start loads the schedule editor, hidden, which
        // reads the file.
        MainForm *form = Open();
        for (int n = 1; n <= ScheduleSize; ++n)
            ASSERT_TRUE(std::isinf(State().Schedule.Value(n))) << "Value" << n;
        EnterTrade(form);
        ExpectDefinedDisplay(form);
        app_->Unload();

        QProcess quote;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), ConfigDir());
        quote.setProcessEnvironment(env);
        quote.start(QStringLiteral(ZVQUOTE_PATH),
                    {"--shares", "100", "--price", "25.8", "--contracts", "10", "--premium", "2.8"});
        ASSERT_TRUE(quote.waitForFinished(60000));
        EXPECT_EQ(quote.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(quote.exitCode(), 0) << quote.readAllStandardError().toStdString();
        const QString out = QString::fromLatin1(quote.readAllStandardOutput());
        EXPECT_TRUE(out.contains(QStringLiteral("Stock Position"))) << out.toStdString();
        EXPECT_FALSE(out.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << out.toStdString();
        EXPECT_FALSE(out.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << out.toStdString();
    }
}

} // namespace
} // namespace zv
