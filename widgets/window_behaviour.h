// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// What every window of the program does alike, the main window (a
// QMainWindow) and the windows it opens (Form, a QDialog): its controls sit
// in a client area drawn in the windows' fixed light palette; once they
// exist, the window takes its flags and its fixed size from its
// WindowDesign, the client area under the menu bar; F1 shows the window's
// help topic; and an unload hides the window and destroys it with its
// contents. Each window class holds one and hands it its key events.
#include <QString>
#include <Qt>

#include "widgets/window_design.h"

class QKeyEvent;
class QMenuBar;
class QWidget;

namespace zv {

class WindowBehaviour {
public:
    // Makes the window's client area, a child of the window.
    explicit WindowBehaviour(QWidget *window);

    WindowBehaviour(const WindowBehaviour &) = delete;
    WindowBehaviour &operator=(const WindowBehaviour &) = delete;

    QWidget *Client() const { return client_; }

    // Sizes the window from its WindowDesign, once its controls exist: the
    // client area is the outer size less the frame, grown where needed so
    // that no control is clipped, under the menu bar (if the window has
    // one). `type` is the window's kind (see DesignedWindowFlags).
    void ApplyDesign(const WindowDesign &design, Qt::WindowType type, QMenuBar *menuBar);
    const WindowDesign &Design() const { return design_; }

    // F1 with no modifier shows the help topic (the help index for an empty
    // one) and is taken; any other key is left to the window.
    bool TakeHelpKey(const QKeyEvent *event, const QString &topic) const;

    bool IsUnloaded() const { return unloaded_; }
    // Hides the window and destroys it; its contents are lost.
    void Unload();

private:
    QWidget *window_;
    QWidget *client_;
    WindowDesign design_;
    bool unloaded_ = false;
};

} // namespace zv
