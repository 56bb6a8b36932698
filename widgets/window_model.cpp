// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/window_model.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QWindow>

#include "platform/message_box.h"
#include "widgets/accessible_window.h"

namespace zv {

namespace {

// The window a new dialog belongs to: the modal one up, else the main
// window. It stays the dialog's owner for the window manager only; the
// dialog is no child of it.
QWidget *OwnerWindow()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    QWidget *owner = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow *>(widget) && (!owner || widget->isVisible()))
            owner = widget;
    }
    return owner;
}

} // namespace

Form::Form(QWidget *parent)
    : QDialog(parent, Qt::Dialog)
    , owner_(parent ? parent->window() : OwnerWindow())
    , window_(this)
{
    UseAccessibleWindows();
}

QMenuBar *Form::MenuBar()
{
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
    }
    return menuBar_;
}

void Form::reject()
{
    QAbstractButton *cancel = CancelButton();
    if (cancel && cancel->isEnabled())
        cancel->click();
}

void Form::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

void Form::keyPressEvent(QKeyEvent *event)
{
    if (window_.TakeHelpKey(event, HelpTopic()))
        return;
    // Enter on a focused button clicks it (its own key handling does so
    // only for a default button, which none is).
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (auto *button = qobject_cast<QPushButton *>(focusWidget()); button && button->isEnabled()) {
            button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void Form::showEvent(QShowEvent *event)
{
    // Sent before the window is mapped: the window manager learns whose
    // dialog it is (WM_TRANSIENT_FOR) from the start. Without a window
    // system (the offscreen platform) there is no one to tell, and the
    // platform would give the focus back to the owner.
    if (owner_ && owner_ != this && windowHandle() && owner_->windowHandle()
        && QGuiApplication::platformName() != QLatin1String("offscreen"))
        windowHandle()->setTransientParent(owner_->windowHandle());
    QDialog::showEvent(event);
}

void CenterForm(Form *form)
{
    CenterWindow(form, form->DesignedSize());
}

void ShowModal(Form *form)
{
    if (!form || form->IsUnloaded())
        return;
    form->exec();
}

} // namespace zv
