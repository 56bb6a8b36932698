// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The pictures on a screen of more than one device pixel to a pixel (ctest
// runs this program with QT_SCALE_FACTOR=2 and again with 1.5): the banner
// logo, the about box's icon and maker's logo and the window icon are each
// shown as a pixmap of the screen's device pixel ratio, with the detail of a
// drawing at that ratio, not the designed picture's pixels enlarged.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>
#include <gtest/gtest.h>

#include "calculator/main_form.h"
#include "shell/credit_form.h"
#include "tests/support/controls.h"
#include "tests/support/gui_test.h"
#include "widgets/artwork.h"

namespace zv {
namespace {

class HighDensityTest : public test::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        ratio_ = QGuiApplication::primaryScreen()->devicePixelRatio();
        ASSERT_NE(ratio_, 1) << "to be run on a screen of another pixel ratio (QT_SCALE_FACTOR)";
    }

    qreal ratio_ = 1;
};

QImage Argb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// How many pixels of the shown picture differ from the designed picture
// enlarged to its size, pixel by pixel.
int PixelsBeyondEnlarged(const QImage &shown, const QImage &designed)
{
    const QImage enlarged = Argb(designed).scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage picture = Argb(shown);
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            differing += picture.pixel(x, y) != enlarged.pixel(x, y);
    }
    return differing;
}

// The pixmap shown has the screen's ratio, takes the designed size in the
// window, is the drawing made at that ratio, and has the detail an enlarged
// designed picture lacks: along the edges of its shapes and letters at least
// one pixel in twenty differs from the enlarged picture (none would if it
// were the designed picture enlarged; the pictures here differ in 7 to 24 %).
void ExpectDrawnForTheScreen(const char *what, const QPixmap &shown, qreal ratio, const QImage &designed,
                             const QImage &drawnAtRatio)
{
    SCOPED_TRACE(what);
    ASSERT_FALSE(shown.isNull());
    EXPECT_DOUBLE_EQ(shown.devicePixelRatio(), ratio);
    const QSizeF size = shown.deviceIndependentSize();
    EXPECT_NEAR(size.width(), designed.width(), 1);
    EXPECT_NEAR(size.height(), designed.height(), 1);
    EXPECT_TRUE(Argb(shown.toImage()) == Argb(drawnAtRatio)) << "not the drawing at ratio " << ratio;
    const QImage image = shown.toImage();
    EXPECT_GT(PixelsBeyondEnlarged(image, designed), image.width() * image.height() / 20)
        << "no more detail than the designed picture enlarged";
}

TEST_F(HighDensityTest, TheBannerLogoIsDrawnForTheScreen)
{
    MainForm *form = app_->Load();
    test::ShowAndActivate(form);
    auto *picture = form->findChild<QLabel *>(QStringLiteral("Picture1"));
    ASSERT_NE(picture, nullptr);
    ExpectDrawnForTheScreen("banner logo", picture->pixmap(), ratio_, BrokerLogoImage(), BrokerLogoImage(ratio_));
}

TEST_F(HighDensityTest, TheAboutBoxIconAndMakersLogoAreDrawnForTheScreen)
{
    auto *credit = new Credit();
    credit->OnLoad();
    test::ShowAndActivate(credit);
    ExpectDrawnForTheScreen("icon", test::Control<QLabel>(credit, "Image1")->pixmap(), ratio_, AppIconImage(),
                            AppIconImage(qRound(AppIconSize * ratio_)));
    // The logo is fitted to its box, whose size the window gives in pixels.
    const QSize box = test::Control<QLabel>(credit, "Picture1")->size();
    const qreal fit =
        std::min(qreal(box.width()) / MakerLogoSize.width(), qreal(box.height()) / MakerLogoSize.height());
    ExpectDrawnForTheScreen("maker's logo", test::Control<QLabel>(credit, "Picture1")->pixmap(), ratio_,
                            MakerLogoImage(fit), MakerLogoImage(fit * ratio_));
    credit->Unload();
}

TEST_F(HighDensityTest, TheWindowIconIsDrawnForTheScreen)
{
    MainForm *form = app_->Load();
    test::ShowAndActivate(form);
    const QSize size(AppIconSize, AppIconSize);
    ExpectDrawnForTheScreen("window icon", form->windowIcon().pixmap(size, ratio_), ratio_, AppIconImage(),
                            AppIconImage(qRound(AppIconSize * ratio_)));
    // The window system is offered the designed size, which it asks for at
    // the screen's ratio.
    EXPECT_EQ(form->windowIcon().availableSizes(), QList<QSize>{size});
    ExpectDrawnForTheScreen("window icon at the screen's ratio", form->windowIcon().pixmap(size), ratio_,
                            AppIconImage(), AppIconImage(qRound(AppIconSize * ratio_)));
}

} // namespace
} // namespace zv
