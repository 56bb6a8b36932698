// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/window_design.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "platform/twips.h"
#include "platform/window_metrics.h"

namespace zv {

// Turns a window's design, in twips, into window flags, a client size in pixels and a centred
// position. The client size depends on the client's direct children, so they need their geometry
// first. Centring reads the window's current size, so it comes after sizing.
Qt::WindowFlags DesignedWindowFlags(const WindowDesign &design, Qt::WindowType type)
{
    // Qt::CustomizeWindowHint turns off the default title bar hints, leaving just those named
    // here.
    Qt::WindowFlags flags = type | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (design.controlMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

QSize DesignedClientSize(const WindowDesign &design, const QWidget *client)
{
    const int frameX = 2 * BorderPixels;
    const int frameY = 2 * BorderPixels + CaptionPixels + (design.hasMenu ? MenuBarPixels : 0);
    int width = TwipsToPixelsX(design.widthTwips) - frameX;
    int height = TwipsToPixelsY(design.heightTwips) - frameY;
    const int margin = TwipsToPixelsY(120);
    // QRect::right() is the last pixel inside: a child at x 10, 50 wide, gives 59, so width
    // becomes at least 60 plus margin. Hidden children count too.
    for (const QWidget *child : client->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        width = std::max(width, child->geometry().right() + 1 + margin);
        height = std::max(height, child->geometry().bottom() + 1 + margin);
    }
    return {width, height};
}

void CenterWindow(QWidget *window, const WindowDesign &design)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const double width = TwipsToPixelsX(design.widthTwips);
    const double height = TwipsToPixelsY(design.heightTwips);
    const double outerWidth = std::max(width, double(window->width() + 2 * BorderPixels));
    // height() already includes a menu bar inside the window, so just borders and caption are
    // added.
    const double outerHeight = std::max(height, double(window->height() + 2 * BorderPixels + CaptionPixels));
    window->move(area.left() + static_cast<int>((area.width() - outerWidth) / 2.0),
                 area.top() + static_cast<int>((area.height() - outerHeight) / 2.0));
}

} // namespace zv
