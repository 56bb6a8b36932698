// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// The window model: Load, Show modal, Hide and Unload, and a modal window
// keeping input from the main window.
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calculator/main_form.h"
#include "tests/shell/shell_test_support.h"
#include "tests/support/controls.h"
#include "tests/support/gui_test.h"
#include "widgets/controls.h"
#include "widgets/text_box.h"
#include "widgets/window_model.h"

namespace zv {
namespace {

using test::Type;

// A window with one box, a Load counter and a button that hides it.
class SampleForm : public Form {
public:
    SampleForm()
    {
        setObjectName(QStringLiteral("SampleForm"));
        Box = MakeTextBox(Client(), "Box", {120, 120, 1500, 285});
        Box->SetAcceptedKeys(KeySet{{48, 57}});
        ApplyDesign({3000, 2000, false, false});
    }
    void OnLoad() override
    {
        ++Loads;
        CenterForm(this);
        WasVisibleAtLoad = isVisible();
    }
    static inline int Loads = 0;
    bool WasVisibleAtLoad = true;
    TextBox *Box = nullptr;
};

class WindowModelTest : public test::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        SampleForm::Loads = 0;
    }
};

TEST_F(WindowModelTest, LoadCreatesInvisibleAndRunsLoadOnce)
{
    FormRef<SampleForm> ref;
    EXPECT_FALSE(ref.IsLoaded());
    SampleForm *form = ref.Load();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(SampleForm::Loads, 1);
    EXPECT_FALSE(form->WasVisibleAtLoad);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(ref.Load(), form);
    EXPECT_EQ(SampleForm::Loads, 1);
    // Centred from its designed outer size.
    const QRect screen = form->screen()->geometry();
    EXPECT_NEAR(form->x(), screen.left() + (screen.width() - std::max(TwipsToPixelsX(3000), form->width() + 2)) / 2, 1);
    ref.Unload();
}

TEST_F(WindowModelTest, ShowModalWaitsForHideAndHideKeepsContents)
{
    FormRef<SampleForm> ref;
    bool typedWhileShown = false;
    test::WhileModal([&] { ref.ShowModal(); },
                     [&](Form *modal) {
                         ASSERT_EQ(modal, ref.Get());
                         EXPECT_EQ(modal->windowModality(), Qt::ApplicationModal);
                         test::ClickInto(ref.Get()->Box);
                         Type(ref.Get()->Box, QStringLiteral("42"));
                         typedWhileShown = true;
                         ref.Get()->hide();
                     });
    // ShowModal returned only after the window was hidden.
    EXPECT_TRUE(typedWhileShown);
    ASSERT_TRUE(ref.IsLoaded());
    EXPECT_FALSE(ref.Get()->isVisible());

    // Shown again: the same window, no second Load, the box as it was left.
    SampleForm *first = ref.Get();
    test::WhileModal([&] { ref.ShowModal(); },
                     [&](Form *modal) {
                         EXPECT_EQ(modal, first);
                         EXPECT_EQ(ref.Get()->Box->text(), QStringLiteral("42"));
                         ref.Get()->hide();
                     });
    EXPECT_EQ(SampleForm::Loads, 1);
    EXPECT_EQ(ref.Get()->Box->text(), QStringLiteral("42"));
}

TEST_F(WindowModelTest, UnloadLosesContentsAndNextLoadStartsAfresh)
{
    FormRef<SampleForm> ref;
    QPointer<SampleForm> first = ref.Load();
    first->Box->setText(QStringLiteral("42"));
    test::WhileModal([&] { ref.ShowModal(); }, [&](Form *modal) { modal->Unload(); });
    EXPECT_FALSE(ref.IsLoaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);

    SampleForm *second = ref.Load();
    EXPECT_EQ(SampleForm::Loads, 2);
    EXPECT_TRUE(second->Box->text().isEmpty());
    ref.Unload();
}

TEST_F(WindowModelTest, ModalWindowKeepsInputFromTheMainWindow)
{
    MainForm *main = app_->Load();
    test::ShowAndActivate(main);
    TextBox *shares = test::Control<TextBox>(main, "NumShareText");
    test::ClickInto(shares);
    ASSERT_TRUE(shares->hasFocus());
    // Keys as the window system delivers them to the main window arrive...
    QTest::keyClick(main->windowHandle(), Qt::Key_1);
    ASSERT_EQ(shares->text(), QStringLiteral(" 1"));

    FormRef<SampleForm> ref;
    test::WhileModal([&] { ref.ShowModal(); },
                     [&](Form *) {
                         // ...but not while a modal window is open: neither keys
                         // nor a click on the menu bar.
                         QTest::keyClick(main->windowHandle(), Qt::Key_2);
                         QTest::keyClick(main->windowHandle(), Qt::Key_3);
                         EXPECT_EQ(shares->text(), QStringLiteral(" 1"));
                         const QRect file =
                             main->menuBar()->actionGeometry(test::Control<QMenu>(main, "FileMenu")->menuAction());
                         QTest::mouseClick(main->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                           main->menuBar()->mapTo(main, file.center()));
                         QCoreApplication::processEvents();
                         EXPECT_FALSE(test::Control<QMenu>(main, "FileMenu")->isVisible());
                         ref.Get()->hide();
                     });

    // Afterwards it takes input again.
    test::ShowAndActivate(main);
    QTest::keyClick(main->windowHandle(), Qt::Key_4);
    EXPECT_EQ(shares->text(), QStringLiteral(" 14"));
    ref.Unload();
}

} // namespace
} // namespace zv
