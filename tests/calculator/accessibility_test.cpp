// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// What a keyboard user and a screen reader get inside the process: the menus
// reachable with F10 and Alt, and every box of every window told apart by
// its name. What the screen reader reads over the accessibility bus (names,
// figures, the clock, their changes) is screen_reader_test.py's.
#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "account/account_card.h"
#include "account/zvacc_form.h"
#include "calculator/main_form.h"
#include "platform/help_commands.h"
#include "platform/help_engine.h"
#include "platform/help_window.h"
#include "schedule/configure_form.h"
#include "shell/credit_form.h"
#include "shell/order_form.h"
#include "tests/support/controls.h"
#include "tests/support/main_window_test.h"
#include "widgets/text_box.h"

namespace zv {
namespace {

using test::ClickInto;
using test::Key;

class AccessibilityTest : public test::MainWindowTest {
protected:
    // The windows the main window opens, loaded as their commands load them.
    struct Loaded {
        Configure *configure;
        ZVAcc *account;
        OrderForm *order;
    };
    Loaded LoadWindows()
    {
        Loaded loaded{new Configure(State().Schedule, State().Settings), new ZVAcc(State().Settings, DialPause),
                      new OrderForm(State().Order)};
        loaded.configure->OnLoad();
        loaded.account->OnLoad();
        loaded.order->OnLoad();
        return loaded;
    }

    static QString Spoken(QWidget *widget, QAccessible::Text what)
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        return iface ? iface->text(what) : QStringLiteral("<no interface>");
    }
};

TEST_F(AccessibilityTest, F10AndAltReachTheMenusWithTheirCaptionsUnchanged)
{
    QMenuBar *bar = form_->menuBar();
    QStringList captions;
    for (QAction *action : bar->actions())
        captions << action->text();
    EXPECT_EQ(captions, (QStringList{"File", "Account", "Help"}));

    ClickInto(test::Control<TextBox>(form_, "NumShareText"));
    Key(test::Control<TextBox>(form_, "NumShareText"), Qt::Key_F10);
    ASSERT_TRUE(test::WaitFor([&] { return test::Control<QMenu>(form_, "FileMenu")->isVisible(); }));
    EXPECT_EQ(bar->activeAction(), test::Control<QMenu>(form_, "FileMenu")->menuAction());
    // Arrows move along the bar as with any menu; Esc leaves it.
    Key(test::Control<QMenu>(form_, "FileMenu"), Qt::Key_Right);
    EXPECT_EQ(bar->activeAction(), test::Control<QAction>(form_, "AccMenu"));
    // (The bar takes the keyboard while it is active; the offscreen platform
    // cannot grab it, so the key goes to the bar directly.)
    Key(bar, Qt::Key_Escape);
    ASSERT_TRUE(
        test::WaitFor([&] { return !test::Control<QMenu>(form_, "FileMenu")->isVisible() && !bar->activeAction(); }));

    // Alt pressed and released alone puts the menu bar in keyboard mode.
    QTest::keyPress(test::Control<TextBox>(form_, "NumShareText"), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(test::Control<TextBox>(form_, "NumShareText"), Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(bar->activeAction(), test::Control<QMenu>(form_, "FileMenu")->menuAction());
    Key(bar, Qt::Key_Down);
    EXPECT_TRUE(test::WaitFor([&] { return test::Control<QMenu>(form_, "FileMenu")->isVisible(); }));
    EXPECT_EQ(test::Control<QMenu>(form_, "FileMenu")->title(), "File");
}

// The other windows' boxes are named too, each differently within its window,
// so that a screen reader can tell every field apart.
TEST_F(AccessibilityTest, EveryBoxOfEveryWindowHasItsOwnName)
{
    const auto [configure, account, order] = LoadWindows();
    const int cardBoxes = static_cast<int>(std::count_if(CardFields().begin(), CardFields().end(),
                                                         [](const CardField &f) { return f.HasBox(); }));
    const struct {
        QWidget *window;
        int boxes;
    } windows[] = {{form_, 5}, {configure, ScheduleSize}, {account, cardBoxes}, {order, 10}};
    for (const auto &w : windows) {
        SCOPED_TRACE(w.window->objectName().toStdString());
        const QList<TextBox *> boxes = w.window->findChildren<TextBox *>();
        EXPECT_EQ(boxes.size(), w.boxes);
        QStringList names;
        for (TextBox *box : boxes) {
            const QString name = Spoken(box, QAccessible::Name);
            EXPECT_FALSE(name.trimmed().isEmpty()) << box->objectName().toStdString();
            names << name;
        }
        names.removeDuplicates();
        EXPECT_EQ(names.size(), boxes.size()) << names.join(" | ").toStdString();
    }
}

// No two boxes or buttons of a window are drawn over each other, and the
// four boxes of each tier of the schedule editor stand on one row, as the
// rows of its table are read.
TEST_F(AccessibilityTest, NoTwoBoxesOverlapAndATiersBoxesShareARow)
{
    const auto [configure, account, order] = LoadWindows();
    auto *about = new Credit();
    for (QWidget *window : std::initializer_list<QWidget *>{form_, configure, account, order, about}) {
        SCOPED_TRACE(window->objectName().toStdString());
        std::vector<std::pair<QString, QRect>> placed;
        for (QWidget *control : window->findChildren<QWidget *>()) {
            if (control->window() != window
                || !(qobject_cast<TextBox *>(control) || qobject_cast<QPushButton *>(control)))
                continue;
            placed.emplace_back(control->objectName(), QRect(control->mapTo(window, QPoint(0, 0)), control->size()));
        }
        ASSERT_GE(placed.size(), 1u);
        // The editor's grid lets two boxes of neighbouring rows touch at a
        // corner (a pixel across, as the design's twips place them); more
        // than that is one box drawn over another.
        for (size_t i = 0; i < placed.size(); ++i) {
            for (size_t j = i + 1; j < placed.size(); ++j) {
                const QRect both = placed[i].second.intersected(placed[j].second);
                EXPECT_FALSE(both.width() > 2 && both.height() > 2)
                    << placed[i].first.toStdString() << " and " << placed[j].first.toStdString() << " overlap";
            }
        }
    }
    // "Stock tier 3 Rate": the tier's boxes by kind and number.
    std::map<QString, std::set<int>> rows;
    for (int n = 1; n <= ScheduleSize; ++n) {
        TextBox *box = configure->Text(n);
        const QString name = Spoken(box, QAccessible::Name);
        const int tier = name.indexOf(QStringLiteral(" tier "));
        if (tier < 0)
            continue;
        rows[name.left(name.indexOf(QLatin1Char(' '), tier + 6))].insert(box->mapTo(configure, QPoint(0, 0)).y());
    }
    EXPECT_EQ(rows.size(), CommissionSchedule::StockTierCount + 1 + CommissionSchedule::OptionTierCount + 1)
        << "the stock tiers and the option tiers, each table's top tier included";
    for (const auto &[tier, tops] : rows)
        EXPECT_EQ(tops.size(), 1u) << tier.toStdString() << "'s boxes stand on " << tops.size() << " rows";
}

// Each window is a window to a screen reader (a frame on the bus, as the bus
// test sees for two of them), named by its caption, not an anonymous panel.
TEST_F(AccessibilityTest, EveryWindowIsAWindowNamedByItsCaption)
{
    auto *configure = new Configure(State().Schedule, State().Settings);
    auto *account = new ZVAcc(State().Settings, DialPause);
    auto *order = new OrderForm(State().Order);
    auto *about = new Credit();
    ShowHelpIndex(form_);
    HelpWindow *help = OpenHelpWindow();
    ASSERT_NE(help, nullptr);
    for (QWidget *window : std::initializer_list<QWidget *>{form_, configure, account, order, about, help}) {
        SCOPED_TRACE(window->objectName().toStdString());
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(window);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::Window);
        EXPECT_EQ(iface->text(QAccessible::Name), window->windowTitle());
        EXPECT_FALSE(window->windowTitle().isEmpty());
    }
    CloseHelp(form_);
}

} // namespace
} // namespace zv
