// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/window_model.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>

#include "platform/help_commands.h"
#include "platform/look.h"
#include "platform/message_box.h"
#include "widgets/accessible_window.h"

namespace zv {

Form::Form(QWidget *parent)
    : QDialog(parent, Qt::Window)
    , client_(new QWidget(this))
{
    client_->setObjectName(QStringLiteral("client"));
    // Every control is drawn in the window's fixed light colours, whatever
    // the desktop's; the menu bar, beside the client area, follows the desktop.
    client_->setPalette(WindowPalette());
    client_->setAutoFillBackground(true);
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

void Form::ApplyDesign(const Design &design)
{
    design_ = design;
    setWindowFlags(DesignedWindowFlags(design));
    const QSize client = DesignedClientSize(design, client_);
    const int width = client.width(), height = client.height();
    const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
    if (menuBar_)
        menuBar_->setGeometry(0, 0, width, menuHeight);
    client_->setGeometry(0, menuHeight, width, height);
    setFixedSize(width, height + menuHeight);
}

void Form::Unload()
{
    unloaded_ = true;
    hide();
    deleteLater();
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
    // F1 in any window of the program shows the window's help topic; no
    // control of a window takes F1 itself, so it arrives here.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        ShowHelpTopic(this, HelpTopic());
        return;
    }
    QDialog::keyPressEvent(event);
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
