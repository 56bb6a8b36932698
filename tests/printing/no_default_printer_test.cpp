// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// A print server with a queue but no default destination: printing tells the
// user and the program goes on; Printer Setup says "No default printer
// selected." and never asks for a set-up dialog.
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <gtest/gtest.h>

#include "calculator/main_form.h"
#include "platform/print_server.h"
#include "platform/printer_setup.h"
#include "shell/order_form.h"
#include "tests/support/controls.h"
#include "tests/support/gui_test.h"
#include "widgets/text_box.h"

namespace zv::test {
namespace {

class NoDefaultPrinterTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        ASSERT_TRUE(PrintServer().DefaultDestination().isEmpty())
            << "this test needs a server without a default destination";
        SetSetupDialogStep([this](QWidget *, QPrinter &, const QString &, const QString &, const QString &) {
            ++dialogs_;
            return false;
        });
    }
    void TearDown() override
    {
        SetSetupDialogStep({});
        GuiTest::TearDown();
    }
    int dialogs_ = 0;
};

TEST_F(NoDefaultPrinterTest, PrintingSaysSoAndTheProgramGoesOn)
{
    MainForm *main = app_->Load();
    ShowAndActivate(main);
    test::Control<QAction>(main, "PrintFrm")->trigger();
    std::vector<SeenBox> boxes = boxes_->Take();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("no default printer"))) << boxes[0].text.toStdString();
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);

    // Still running: back in the main window, it takes a trade.
    ShowAndActivate(main);
    ClickInto(test::Control<TextBox>(main, "NumShareText"));
    Type(test::Control<TextBox>(main, "NumShareText"), QStringLiteral("100"));
    Key(test::Control<TextBox>(main, "NumShareText"), Qt::Key_Return);
    EXPECT_EQ(State().CurrentTrade.NumShares, 100.0f);

    FormRef<OrderForm> order;
    OrderForm *form = order.Load(State().Order);
    ShowAndActivate(form);
    QTest::mouseClick(test::Control<QPushButton>(form, "OrdPrint"), Qt::LeftButton);
    boxes = boxes_->Take();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("no default printer")));
    EXPECT_TRUE(form->isVisible());
}

TEST_F(NoDefaultPrinterTest, PrinterSetupFindsNoDefaultPrinter)
{
    EXPECT_EQ(GetProfileString("windows", "device", "", 256), "");
    MainForm *main = app_->Load();
    ShowAndActivate(main);
    test::Control<QAction>(main, "PSetupMNU")->trigger();
    const std::vector<SeenBox> boxes = boxes_->Take();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Printer Setup"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("No default printer selected.\nPlease check your installation."));
    EXPECT_EQ(boxes[0].icon, QMessageBox::Information);
    EXPECT_EQ(dialogs_, 0);
}

TEST_F(NoDefaultPrinterTest, SetupOfAnUnknownOrMismatchedPrinterCannotRun)
{
    // The queue exists but is not the default; a wrong name or driver does
    // not open a dialog.
    EXPECT_EQ(DoPrinterSetup(nullptr, "NoSuchQueue", "Local Raw Printer.drv", "file:/dev/null"), 0);
    EXPECT_EQ(DoPrinterSetup(nullptr, "ZVTest", " Local Raw Printer.drv", "file:/dev/null"), 0);
    EXPECT_EQ(dialogs_, 0);
    EXPECT_EQ(DoPrinterSetup(nullptr, "ZVTest", "Local Raw Printer.drv", "file:/dev/null"), -1);
    EXPECT_EQ(dialogs_, 1);
}

} // namespace
} // namespace zv::test
