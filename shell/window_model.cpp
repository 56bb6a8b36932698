#include "shell/window_model.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "platform/window_metrics.h"
#include "shell/accessible_window.h"
#include "shell/look.h"
#include "shell/message_box.h"
#include "shell/shell_commands.h"

namespace zv {

Form::Form(QWidget *parent)
    : QWidget(parent, Qt::Window)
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
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (design.controlMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);

    const int frameX = 2 * BorderPixels;
    const int frameY = 2 * BorderPixels + CaptionPixels + (design.hasMenu ? MenuBarPixels : 0);
    int width = TwipsToPixelsX(design.widthTwips) - frameX;
    int height = TwipsToPixelsY(design.heightTwips) - frameY;
    const int margin = TwipsToPixelsY(120);
    for (const QWidget *child : client_->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        width = std::max(width, child->geometry().right() + 1 + margin);
        height = std::max(height, child->geometry().bottom() + 1 + margin);
    }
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

void Form::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A window the window manager iconifies is still shown as far as the
    // program is concerned: only the program's own Hide or Unload counts.
    if (!event->spontaneous())
        emit Hidden();
}

void Form::closeEvent(QCloseEvent *event)
{
    // Windows without a control menu close only through their own buttons.
    event->ignore();
}

void Form::keyPressEvent(QKeyEvent *event)
{
    // F1 shows the help index from every window of the program; no control
    // of a window takes F1 itself, so it arrives here.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        ShowHelpIndex(this);
        return;
    }
    QAbstractButton *cancel = CancelButton();
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && cancel && cancel->isEnabled()) {
        cancel->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CenterForm(Form *form)
{
    const QScreen *screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const double width = TwipsToPixelsX(form->DesignedSize().widthTwips);
    const double height = TwipsToPixelsY(form->DesignedSize().heightTwips);
    const double outerWidth = std::max(width, double(form->width() + 2 * BorderPixels));
    const double outerHeight = std::max(height, double(form->height() + 2 * BorderPixels + CaptionPixels));
    form->move(area.left() + static_cast<int>((area.width() - outerWidth) / 2.0),
               area.top() + static_cast<int>((area.height() - outerHeight) / 2.0));
}

void ShowModal(Form *form)
{
    if (!form || form->IsUnloaded())
        return;
    QPointer<Form> guard(form);
    form->setWindowModality(Qt::ApplicationModal);
    form->show();
    form->raise();
    form->activateWindow();
    if (!guard || guard->IsUnloaded() || !guard->isVisible())
        return;
    QEventLoop loop;
    QObject::connect(form, &Form::Hidden, &loop, &QEventLoop::quit);
    QObject::connect(form, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::DialogExec);
    if (guard)
        guard->setWindowModality(Qt::NonModal);
}

} // namespace zv
