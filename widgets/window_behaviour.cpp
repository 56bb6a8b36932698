// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/window_behaviour.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

#include "platform/help_commands.h"
#include "platform/look.h"

namespace zv {

WindowBehaviour::WindowBehaviour(QWidget *window)
    : window_(window)
    , client_(new QWidget(window))
{
    client_->setObjectName(QStringLiteral("client"));
    // Every control is drawn in the window's fixed light colours, whatever
    // the desktop's; the menu bar, above the client area, follows the desktop.
    client_->setPalette(WindowPalette());
    client_->setAutoFillBackground(true);
}

void WindowBehaviour::ApplyDesign(const WindowDesign &design, Qt::WindowType type, QMenuBar *menuBar)
{
    design_ = design;
    window_->setWindowFlags(DesignedWindowFlags(design, type));
    const QSize client = DesignedClientSize(design, client_);
    const int width = client.width(), height = client.height();
    const int menuHeight = menuBar ? menuBar->sizeHint().height() : 0;
    // A main window's own layout places its menu bar and client area the
    // same way when it is shown.
    if (menuBar)
        menuBar->setGeometry(0, 0, width, menuHeight);
    client_->setGeometry(0, menuHeight, width, height);
    window_->setFixedSize(width, height + menuHeight);
}

bool WindowBehaviour::TakeHelpKey(const QKeyEvent *event, const QString &topic) const
{
    // No control of a window takes F1 itself, so it arrives at the window.
    if (event->key() != Qt::Key_F1 || event->modifiers() != Qt::NoModifier)
        return false;
    ShowHelpTopic(window_, topic);
    return true;
}

void WindowBehaviour::Unload()
{
    unloaded_ = true;
    window_->hide();
    window_->deleteLater();
}

} // namespace zv
