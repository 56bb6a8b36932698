// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// A desktop with a dark colour scheme (a dark palette given to the whole
// application, before the windows open or while they are open): every window
// drawn in the program's fixed light colours keeps them for all of its
// controls. Its push buttons, grabbed as the screen shows them, are light
// with dark captions, and so are the help window's buttons and text.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "account/zvacc_form.h"
#include "calculator/main_form.h"
#include "platform/help_engine.h"
#include "platform/help_window.h"
#include "schedule/configure_form.h"
#include "shell/credit_form.h"
#include "shell/order_form.h"
#include "tests/shell/shell_test_support.h"
#include "tests/support/controls.h"
#include "tests/support/gui_test.h"

namespace zv {
namespace {

QPalette DarkPalette()
{
    const QColor window(53, 53, 53), base(25, 25, 25), accent(42, 130, 218);
    QPalette dark(Qt::white, window, window.lighter(150), window.darker(150), window.darker(120), Qt::white, Qt::red,
                  base, window);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Highlight, accent);
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::Link, accent);
    return dark;
}

// The colour that covers most of the picture, and the darkest one in it.
struct Colours {
    QColor commonest;
    QColor darkest;
};

Colours ColoursOf(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    QColor darkest = Qt::white;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            ++counts[pixel];
            if (qGray(pixel) < qGray(darkest.rgb()))
                darkest = QColor(pixel);
        }
    }
    QRgb commonest = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            commonest = it.key();
        }
    }
    return {QColor(commonest), darkest};
}

// A push button as the screen shows it: a light face (its face is a
// gradient, so the middle of the lightness of the pixels inside its border
// is taken) and a dark caption (grey when the button is disabled).
void ExpectLightButton(QPushButton *button)
{
    const QImage grabbed = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage inside = grabbed.copy(grabbed.rect().adjusted(3, 3, -3, -3));
    QList<int> lightness;
    for (int y = 0; y < inside.height(); ++y) {
        for (int x = 0; x < inside.width(); ++x)
            lightness << QColor(inside.pixel(x, y)).lightness();
    }
    ASSERT_FALSE(lightness.isEmpty());
    std::sort(lightness.begin(), lightness.end());
    EXPECT_GT(lightness[lightness.size() / 2], 200) << button->objectName().toStdString() << " has a dark face";
    EXPECT_LT(lightness.first(), button->isEnabled() ? 60 : 200)
        << button->objectName().toStdString() << " has no dark caption";
}

struct DarkCase {
    const char *name;
    bool darkBeforeTheWindowsOpen; // else the desktop turns dark while they are open
};

std::ostream &operator<<(std::ostream &os, const DarkCase &c)
{
    return os << c.name;
}

class DarkDesktopTest : public test::WithHelpFile, public ::testing::WithParamInterface<DarkCase> {
protected:
    void SetUp() override
    {
        WithHelpFile::SetUp();
        saved_ = QApplication::palette();
        if (GetParam().darkBeforeTheWindowsOpen)
            QApplication::setPalette(DarkPalette());
    }
    void TearDown() override
    {
        if (main_)
            WinHelp(main_, QStringLiteral("ZVHELP.HLP"), HelpQuit, 0);
        QApplication::setPalette(saved_);
        WithHelpFile::TearDown();
    }

    // Shows the window, not modally, so that the test can look at it.
    template <class T>
    T *Open()
    {
        T *form = test::NewWindow<T>(State());
        test::ShowAndActivate(form);
        return form;
    }

    void TurnDarkIfAsked()
    {
        if (!GetParam().darkBeforeTheWindowsOpen)
            QApplication::setPalette(DarkPalette());
        QApplication::processEvents();
    }

    QPalette saved_;
    MainForm *main_ = nullptr;
};

TEST_P(DarkDesktopTest, EveryWindowsButtonsStayLight)
{
    main_ = Open<MainForm>();
    // Each window's name and client area.
    const QList<QWidget *> clients = {main_->Client(), Open<Configure>()->Client(), Open<ZVAcc>()->Client(),
                                      Open<OrderForm>()->Client(), Open<Credit>()->Client()};
    TurnDarkIfAsked();
    ASSERT_EQ(QApplication::palette().color(QPalette::Button), DarkPalette().color(QPalette::Button));
    int buttons = 0;
    for (QWidget *client : clients) {
        SCOPED_TRACE(client->window()->objectName().toStdString());
        // The client area keeps its designed light yellow.
        EXPECT_EQ(ColoursOf(client->grab().toImage()).commonest, QColor(255, 255, 224));
        for (QPushButton *button : client->findChildren<QPushButton *>()) {
            ExpectLightButton(button);
            ++buttons;
        }
    }
    // UPDATE, CANCEL, RESTORE; DONE, DIAL; PRINT, CANCEL; OK.
    EXPECT_EQ(buttons, 8);
}

TEST_P(DarkDesktopTest, TheHelpWindowStaysLight)
{
    main_ = Open<MainForm>();
    test::Control<QAction>(main_, "IndexMenu")->trigger();
    HelpWindow *help = OpenHelpWindow();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    TurnDarkIfAsked();
    const QList<QPushButton *> buttons = help->findChildren<QPushButton *>();
    ASSERT_EQ(buttons.size(), 2);
    for (QPushButton *button : buttons)
        ExpectLightButton(button);
    // The topic: dark text on a white page.
    const Colours text = ColoursOf(help->Browser()->viewport()->grab().toImage());
    EXPECT_EQ(text.commonest, QColor(Qt::white)) << text.commonest.name().toStdString();
    EXPECT_LT(text.darkest.lightness(), 60) << text.darkest.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Desktop, DarkDesktopTest,
                         ::testing::Values(DarkCase{"dark from the start", true},
                                           DarkCase{"turned dark while open", false}),
                         [](const ::testing::TestParamInfo<DarkCase> &info) {
                             return info.param.darkBeforeTheWindowsOpen ? std::string("DarkFromTheStart")
                                                                        : std::string("TurnedDarkWhileOpen");
                         });

} // namespace
} // namespace zv
