// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// A caption shown as a picture of it (widgets/drawn_caption.h) looks exactly
// as the label it stands for, pixel for pixel, on a screen of the pixel
// ratio this program is run at (ctest runs it at 1, 2 and 1.5 device pixels
// to a pixel): drawn on the font warm-up thread while the window is shown,
// and drawn by the label itself where no warm-up thread takes work, in the
// window's first paint. A label laid out lower than one line of its face
// grows to that line as any caption does, and a screen reader reads the
// caption as the label's name.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "platform/font_warmup.h"
#include "platform/look.h"
#include "tests/support/gui_test.h"
#include "widgets/controls.h"

namespace zv {
namespace {

struct CaptionCase {
    const char *name;
    const char *caption;
    TwipsRect rect;
    Look look;
    bool wordWrap;
};

constexpr Look Grey = LabelLook.Text(Rgb::LightGrey);

const CaptionCase Cases[] = {
    {"serif bold", "Trade", {0, 0, 855, 330}, Grey.Face(SerifFace(12, true)), true},
    {"serif bold italic", "smarter,", {0, 0, 1110, 330}, Grey.Face(SerifFace(12, true, true)), true},
    {"small serif", "SM", {0, 0, 300, 255}, Grey.Face(SerifFace(8.25)), true},
    {"wrapped to two lines", "# Option Contracts", {0, 0, 855, 375}, LabelLook.Text(Rgb::Green), true},
    {"centred",
     "Friday    January 03 2025    09:07 AM",
     {0, 0, 4575, 255},
     LabelLook.Text(Rgb::Red).Aligned(Qt::AlignHCenter | Qt::AlignTop),
     true},
    {"right and in the middle, on a white ground",
     "10,284.50",
     {0, 0, 1215, 255},
     LabelLook.Back(Rgb::White).Aligned(Qt::AlignRight | Qt::AlignVCenter),
     false},
    {"cut at the label's edges", "far too many words for so small a label", {0, 0, 600, 255}, LabelLook, true},
    {"lower than one line", "Low", {0, 0, 855, 90}, Grey.Face(SerifFace(12, true)), true},
};

// A window of the program's colours holding one label.
std::unique_ptr<QWidget> Window()
{
    auto window = std::make_unique<QWidget>();
    QPalette palette = WindowPalette();
    palette.setColor(QPalette::Window, Colour::LightYellow);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->resize(TwipsToPixelsX(5000), TwipsToPixelsY(600));
    return window;
}

// Shows the window and returns what its first paint put on the screen.
QImage FirstPaint(QWidget *window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return {};
    const QImage painted =
        window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    QApplication::processEvents();
    return painted;
}

int Differing(const QImage &shown, const QImage &expected)
{
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            differing += shown.pixel(x, y) != expected.pixel(x, y);
    }
    return differing;
}

void ExpectDrawnAsTheLabel(bool onWarmUpThread)
{
    std::unique_ptr<FontWarmup> warmup;
    if (onWarmUpThread) {
        warmup = std::make_unique<FontWarmup>();
        warmup->ApplicationReady();
        ASSERT_TRUE(FontWarmup::Post([] {})) << "the warm-up thread takes no work";
    } else {
        ASSERT_FALSE(FontWarmup::Post([] {}));
    }
    for (const CaptionCase &c : Cases) {
        SCOPED_TRACE(c.name);
        const QString caption = QString::fromUtf8(c.caption);
        const std::unique_ptr<QWidget> plainWindow = Window();
        QLabel *plain = MakeLabel(plainWindow.get(), "Plain", caption, c.rect, ToLabelStyle(c.look));
        plain->setWordWrap(c.wordWrap);
        const std::unique_ptr<QWidget> drawnWindow = Window();
        QLabel *drawn = MakeDrawnLabel(drawnWindow.get(), "Drawn", caption, c.rect, c.look, c.wordWrap);
        const QImage plainFirst = FirstPaint(plainWindow.get());
        const QImage drawnFirst = FirstPaint(drawnWindow.get());
        ASSERT_FALSE(plainFirst.isNull() || drawnFirst.isNull()) << "a window was not exposed";
        ASSERT_EQ(drawnFirst.size(), plainFirst.size());
        // The caption is in the window's very first paint. (A label lower
        // than a line grows when its picture is first taken, so only its
        // second paint is the label's.)
        if (c.rect.height >= 255) {
            EXPECT_EQ(Differing(drawnFirst, plainFirst), 0) << "the first paint is unlike the label's";
        }

        ASSERT_EQ(drawn->size(), plain->size());
        const QImage expected = test::Grab(plain);
        const QImage shown = test::Grab(drawn);
        ASSERT_EQ(shown.size(), expected.size());
        EXPECT_EQ(Differing(shown, expected), 0) << "pixels unlike the label's, of " << shown.width() * shown.height();
        EXPECT_GT(test::InnerColours(shown).size(), 1) << "no caption drawn";

        EXPECT_EQ(drawn->text(), caption);
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(drawn);
        ASSERT_NE(spoken, nullptr);
        EXPECT_EQ(spoken->text(QAccessible::Name), caption);
        EXPECT_EQ(spoken->role(), QAccessible::queryAccessibleInterface(plain)->role());
    }
    if (warmup)
        warmup->Finish();
}

TEST(DrawnCaptionTest, DrawnOnTheWarmUpThreadLooksAsTheLabel)
{
    ExpectDrawnAsTheLabel(true);
}

TEST(DrawnCaptionTest, DrawnByItselfWithoutAWarmUpThreadLooksAsTheLabel)
{
    ExpectDrawnAsTheLabel(false);
}

} // namespace
} // namespace zv
