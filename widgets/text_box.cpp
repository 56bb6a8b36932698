// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/text_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>

#include "platform/beep.h"
#include "widgets/window_model.h"

namespace zv {

class FocusCatchUp : public QObject {
public:
    using QObject::QObject;

    static void Install()
    {
        static QPointer<FocusCatchUp> installed;
        if (!installed && qApp) {
            installed = new FocusCatchUp(qApp);
            qApp->installEventFilter(installed);
        }
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        switch (event->type()) {
        // Keys reach only an active window, which has come to the front
        // (WindowActivate) since any silent move.
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::WindowActivate:
            if (object->isWidgetType()) {
                auto *widget = static_cast<QWidget *>(object);
                if (event->type() != QEvent::WindowActivate || widget->isWindow())
                    TextBox::CatchUpWithFocus(widget->window());
            }
            break;
        default: break;
        }
        return false;
    }
};

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    FocusCatchUp::Install();
}

void TextBox::Enter()
{
    if (entered_)
        return;
    entered_ = true;
    if (OnGotFocus)
        OnGotFocus();
}

void TextBox::Leave()
{
    if (!entered_)
        return;
    entered_ = false;
    if (OnLostFocus)
        OnLostFocus();
}

// The toolkit moves a window's focus widget without focus events while the
// window is not the active one: a click into a window whose program does
// not have the keyboard (another program took it, and no window manager
// gives it back on the click) changes the focus silently. Before the input
// that follows such a move is handled (the release of the click, the window
// coming to the front), the box the focus left is left and the box it went
// to is entered.
void TextBox::CatchUpWithFocus(QWidget *window)
{
    QWidget *now = window->focusWidget();
    // The menu bar holds the focus only while a menu is used.
    if (!now || qobject_cast<QMenuBar *>(now))
        return;
    for (TextBox *box : window->findChildren<TextBox *>()) {
        if (box != now && box->window() == window)
            box->Leave();
    }
    if (auto *box = qobject_cast<TextBox *>(now))
        box->Enter();
}

namespace {

// Focus moves caused by a menu, a popup or another window coming to the front
// are not the user entering or leaving the box.
bool IsRealFocusMove(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
}

bool IsClipboardCommand(QKeyEvent *event)
{
    return event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut)
        || event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo);
}

} // namespace

void TextBox::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Ctrl+H and Ctrl+M are the codes 8 and 13: Backspace and Enter.
    if ((event->modifiers() & ~Qt::ShiftModifier) == Qt::ControlModifier && (key == Qt::Key_H || key == Qt::Key_M)) {
        const bool backspace = key == Qt::Key_H;
        QKeyEvent code(QEvent::KeyPress, backspace ? Qt::Key_Backspace : Qt::Key_Return, Qt::NoModifier,
                       backspace ? QStringLiteral("\b") : QStringLiteral("\r"));
        keyPressEvent(&code);
        return;
    }
    if (key == Qt::Key_Escape) {
        // A window with a cancel button takes Esc as a click on it; elsewhere
        // Esc is a character like any other and the filter refuses it.
        if (auto *form = qobject_cast<Form *>(window()); form && form->CancelButton()) {
            event->ignore();
            return;
        }
    }
    if (IsClipboardCommand(event)) {
        SystemBeep();
        return;
    }
    const QString text = event->text();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!enter && key != Qt::Key_Escape
        && (text.isEmpty() || key == Qt::Key_Delete || key == Qt::Key_Tab || key == Qt::Key_Backtab)) {
        // Not a character: cursor movement, Delete and focus keys work as usual.
        QLineEdit::keyPressEvent(event);
        return;
    }

    if (enter) {
        if (enterTarget_)
            enterTarget_->setFocus(Qt::OtherFocusReason);
        SystemBeep();
        return;
    }
    if (key == Qt::Key_Escape) {
        SystemBeep();
        return;
    }
    for (const QChar c : text) {
        if (!Accepts(c.unicode())) {
            SystemBeep();
            return;
        }
    }
    if (!Holds(text)) {
        SystemBeep();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool TextBox::Holds(const QString &typed) const
{
    if (capacity_ < 0)
        return true;
    // The text as the key leaves it: the selection, or nothing at the
    // cursor, replaced by what was typed. Backspace only ever shortens it.
    if (typed == QStringLiteral("\b"))
        return true;
    QString after = text();
    if (hasSelectedText())
        after.replace(selectionStart(), selectedText().size(), typed);
    else
        after.insert(cursorPosition(), typed);
    return after.toUtf8().size() <= capacity_;
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // The box that has the focus when its window is first shown is entered
    // too; coming back to an active window is not an entry.
    const Qt::FocusReason reason = event->reason();
    if (IsRealFocusMove(reason) || reason == Qt::ActiveWindowFocusReason) {
        // A box left without a focus event (see CatchUpWithFocus) is left
        // before this one is entered.
        CatchUpWithFocus(window());
        Enter();
    }
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (IsRealFocusMove(event->reason()))
        Leave();
}

void TextBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton)
        return; // middle-click would paste the selection
    QLineEdit::mousePressEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton)
        return;
    QLineEdit::mouseReleaseEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent *event)
{
    event->ignore();
}

void TextBox::dragEnterEvent(QDragEnterEvent *event)
{
    event->ignore();
}

void TextBox::dropEvent(QDropEvent *event)
{
    event->ignore();
}

void TextBox::contextMenuEvent(QContextMenuEvent *event)
{
    event->ignore();
}

} // namespace zv
