// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/menu_keys.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>

namespace zv {

namespace {

class MenuKeys : public QObject {
public:
    explicit MenuKeys(QMenuBar *bar)
        : QObject(bar)
        , bar_(bar)
    {
        auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), bar->window());
        menuKey->setObjectName(QStringLiteral("MenuKey"));
        connect(menuKey, &QShortcut::activated, this, &MenuKeys::OpenFirstMenu);
        bar->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool carryOut = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Down
            || key->key() == Qt::Key_Up;
        QAction *current = bar_->activeAction();
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (!carryOut || !plain || !current || current->menu() || !current->isEnabled())
            return false;
        // The bar first gives the keyboard back to the box it came from, as
        // Esc does, while this window is still the active one; then the
        // command runs (a modal window it opens returns the keyboard there).
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(bar_, &escape);
        current->trigger();
        return true;
    }

private:
    void OpenFirstMenu()
    {
        if (bar_->actions().isEmpty())
            return;
        if (!bar_->hasFocus()) {
            // Alt pressed and released alone is how the bar takes the
            // keyboard (remembering the box that had it); the toolkit offers
            // no other way in. The box ignores a bare Alt.
            QWidget *window = bar_->window();
            QWidget *from = window->focusWidget() ? window->focusWidget() : window;
            QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
            QCoreApplication::sendEvent(from, &altDown);
            QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
            QCoreApplication::sendEvent(from, &altUp);
        }
        bar_->setActiveAction(bar_->actions().constFirst());
    }

    QMenuBar *bar_;
};

} // namespace

void UseMenuKeys(QMenuBar *bar)
{
    new MenuKeys(bar);
}

} // namespace zv
