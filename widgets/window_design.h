// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// A window's designed frame and outer size, and what follows from it: its
// window flags, the size of its client area and its place in the middle of
// the screen. Dialogs (Form) and the main window share these.
#include <QSize>
#include <Qt>

class QWidget;

namespace zv {

// Every window has the same thin fixed border, so the designed border style
// (single or double) has nothing to choose.
struct WindowDesign {
    int widthTwips = 0; // outer size as designed, caption and border included
    int heightTwips = 0;
    bool hasMenu = false;
    bool controlMenu = false; // a close button in the caption
};

// A caption, and a close button only with a control menu; no minimize or
// maximize button. `type` is Qt::Window for the main window, Qt::Dialog for
// the windows it opens (which a window manager keeps with it).
Qt::WindowFlags DesignedWindowFlags(const WindowDesign &design, Qt::WindowType type = Qt::Window);
// The outer size less the frame (and the menu bar), grown where needed so
// that no control of the client area is clipped.
QSize DesignedClientSize(const WindowDesign &design, const QWidget *client);
// Centres the window on its screen from its designed outer size.
void CenterWindow(QWidget *window, const WindowDesign &design);

} // namespace zv
