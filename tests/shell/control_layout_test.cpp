// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The layout builder: rows become controls in the client area or in the
// frame they name, placed at their twips rectangles, named for screen
// readers and tied to their captions; a row naming a frame or caption that
// no earlier row made stops the program at once, naming it, instead of
// leaving a stray window or an unlabelled control.
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <gtest/gtest.h>

#include "platform/twips.h"
#include "tests/support/gui_test.h"
#include "widgets/control_layout.h"
#include "widgets/page_canvas.h"
#include "widgets/page_rows.h"
#include "widgets/text_box.h"

namespace zv {
namespace {

constexpr ControlRow Sample[] = {
    FrameRow("Frame1", "Trade", {240, 360, 3000, 1200}, LabelLook.Text(Rgb::Green)),
    LabelRow("Label1", "Shares", {120, 240, 855, 255}, LabelLook).In("Frame1"),
    BoxRow("Shares", {1080, 240, 855, 285}).In("Frame1").Spoken("# Shares", "Label1"),
    LabelRow("Result", "", {120, 1800, 1215, 255}, LabelLook.Bordered()).Spoken("Stock Cost", "Label1"),
};

class ControlLayoutTest : public test::GuiTest {};

TEST_F(ControlLayoutTest, RowsBecomeControlsInTheirFramesAtTheirPlaces)
{
    QWidget client;
    Controls made;
    BuildControls(&client, Sample, made);

    auto *frame = made.Get<QGroupBox>("Frame1");
    auto *caption = made.Get<QLabel>("Label1");
    auto *box = made.Get<TextBox>("Shares");
    auto *result = made.Get<QLabel>("Result");
    ASSERT_TRUE(frame && caption && box && result);
    EXPECT_EQ(frame->parentWidget(), &client);
    EXPECT_EQ(caption->parentWidget(), frame);
    EXPECT_EQ(box->parentWidget(), frame);
    EXPECT_EQ(result->parentWidget(), &client);
    EXPECT_EQ(made.Get<TextBox>("Label1"), nullptr) << "a control is handed back only as what it is";

    EXPECT_EQ(box->objectName(), QStringLiteral("Shares"));
    EXPECT_EQ(box->geometry(), TwipsToPixels(TwipsRect{1080, 240, 855, 285}));
    EXPECT_EQ(frame->geometry(), TwipsToPixels(TwipsRect{240, 360, 3000, 1200}));
    EXPECT_EQ(frame->title(), QStringLiteral("Trade"));
    EXPECT_EQ(box->accessibleName(), QStringLiteral("# Shares"));
    EXPECT_EQ(caption->buddy(), box);
    EXPECT_EQ(result->accessibleName(), QStringLiteral("Stock Cost"));
}

TEST(ControlLayoutDeathTest, ARowNamingAFrameNoEarlierRowMadeStopsAtOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr ControlRow inUnknownFrame[] = {LabelRow("Label1", "Shares", {0, 0, 855, 255}).In("Frame9")};
    constexpr ControlRow captionAfterBox[] = {
        BoxRow("Shares", {0, 0, 855, 285}).Spoken("# Shares", "Label1"),
        LabelRow("Label1", "Shares", {0, 300, 855, 255}),
    };
    EXPECT_DEATH(
        {
            QWidget client;
            Controls made;
            BuildControls(&client, inUnknownFrame, made);
        },
        "Frame9");
    EXPECT_DEATH(
        {
            QWidget client;
            Controls made;
            BuildControls(&client, captionAfterBox, made);
        },
        "Label1");
    EXPECT_DEATH(
        {
            QImage page(200, 200, QImage::Format_RGB32);
            QPainter painter(&page);
            PageCanvas canvas(painter, 96, 96);
            PaintRows(canvas, inUnknownFrame, 1, [](const ControlRow &) { return QString(); });
        },
        "Frame9");
}

} // namespace
} // namespace zv
