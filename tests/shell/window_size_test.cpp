// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// Every window's size as laid out against its design, and the reason for
// any growth: the client area holds the lowest and the rightmost control
// with 120 twips to spare. The table of window sizes in docs/window-sizes.md
// is read and held against what the windows measure.
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "account/zvacc_form.h"
#include "calculator/main_form.h"
#include "platform/window_metrics.h"
#include "schedule/configure_form.h"
#include "shell/credit_form.h"
#include "shell/order_form.h"
#include "tests/support/gui_test.h"

namespace zv {
namespace {

struct Size {
    int width = 0, height = 0;
    bool operator==(const Size &other) const { return width == other.width && height == other.height; }
};

std::ostream &operator<<(std::ostream &os, const Size &size)
{
    return os << size.width << " x " << size.height;
}

// The table's rows: window name -> designed and laid-out outer sizes.
QMap<QString, std::pair<Size, Size>> TableSizes()
{
    QFile file(QStringLiteral(ZV_WINDOW_SIZES));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << ZV_WINDOW_SIZES;
    const QString text = QString::fromUtf8(file.readAll());
    const QRegularExpression row(QStringLiteral("^\\|[^|`]*`(\\w+)`[^|]*\\| (\\d+) × (\\d+) \\| (\\d+) × (\\d+) \\|"),
                                 QRegularExpression::MultilineOption);
    QMap<QString, std::pair<Size, Size>> sizes;
    for (auto it = row.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        sizes[match.captured(1)] = {{match.captured(2).toInt(), match.captured(3).toInt()},
                                    {match.captured(4).toInt(), match.captured(5).toInt()}};
    }
    return sizes;
}

// A window as made for the test: the window, its design and its client area.
struct MadeWindow {
    std::unique_ptr<QWidget> window;
    WindowDesign design;
    const QWidget *client = nullptr;
};

struct WindowCase {
    const char *name;
    std::function<MadeWindow()> make;
    bool shown;         // shown on screen, not only printed
    const char *lowest; // the control the client area grows to hold, if it grows in height
    const char *widest; // likewise in width
};

class WindowSizeTest : public test::GuiTest {
protected:
    template <class T>
    std::function<MadeWindow()> Maker()
    {
        return [this] {
            T *form = test::NewWindow<T>(State());
            return MadeWindow{std::unique_ptr<QWidget>(form), form->DesignedSize(), form->Client()};
        };
    }
};

TEST_F(WindowSizeTest, WindowsGrowOnlyToHoldTheirControlsAsTheirTableSays)
{
    const WindowCase cases[] = {
        {"MainForm", Maker<MainForm>(), true, "Frame2", nullptr},
        {"ZVAcc", Maker<ZVAcc>(), true, "Done", nullptr},
        {"Credit", Maker<Credit>(), true, "Command1", "Label1"},
        {"OrderForm", Maker<OrderForm>(), true, "OrdPrint", "Label8"},
        {"Configure", Maker<Configure>(), true, nullptr, nullptr},
    };
    const QMap<QString, std::pair<Size, Size>> table = TableSizes();
    EXPECT_EQ(table.size(), static_cast<qsizetype>(std::size(cases)));
    for (const WindowCase &c : cases) {
        SCOPED_TRACE(c.name);
        const MadeWindow made = c.make();
        QWidget *form = made.window.get();
        if (c.shown)
            test::ShowAndActivate(form);
        const Size designed{made.design.widthTwips, made.design.heightTwips};
        const Size laidOut{PixelsToTwipsX(form->width() + 2 * BorderPixels),
                           PixelsToTwipsY(form->height() + 2 * BorderPixels + CaptionPixels)};
        ASSERT_TRUE(table.contains(QString::fromLatin1(c.name))) << "no row in docs/window-sizes.md";
        EXPECT_EQ(table[QString::fromLatin1(c.name)].first, designed);
        EXPECT_EQ(table[QString::fromLatin1(c.name)].second, laidOut);

        // The menu bar, where there is one, is 19 pixels high.
        const QWidget *client = made.client;
        EXPECT_EQ(form->height() - client->height(), made.design.hasMenu ? 19 : 0);

        // A window grows exactly to hold its lowest and its rightmost
        // control with the margin; one that does not grow is as designed.
        const QWidget *lowest = nullptr;
        const QWidget *widest = nullptr;
        for (const QWidget *child : client->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!lowest || child->geometry().bottom() > lowest->geometry().bottom())
                lowest = child;
            if (!widest || child->geometry().right() > widest->geometry().right())
                widest = child;
        }
        ASSERT_TRUE(lowest && widest);
        if (c.lowest) {
            EXPECT_GT(laidOut.height, designed.height);
            EXPECT_EQ(lowest->objectName(), QString::fromLatin1(c.lowest));
            EXPECT_EQ(client->height(), lowest->geometry().bottom() + 1 + TwipsToPixelsY(120));
        } else {
            EXPECT_EQ(laidOut.height, designed.height);
        }
        if (c.widest) {
            EXPECT_GT(laidOut.width, designed.width);
            EXPECT_EQ(widest->objectName(), QString::fromLatin1(c.widest));
            EXPECT_EQ(client->width(), widest->geometry().right() + 1 + TwipsToPixelsX(120));
        } else {
            EXPECT_EQ(laidOut.width, designed.width);
        }
        form->hide();
    }
}

} // namespace
} // namespace zv
