// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/text_box.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/beep.h"
#include "widgets/window_model.h"

namespace zv {

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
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
    if (!entered_ && (IsRealFocusMove(reason) || reason == Qt::ActiveWindowFocusReason)) {
        entered_ = true;
        if (OnGotFocus)
            OnGotFocus();
    }
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (IsRealFocusMove(event->reason()) && entered_) {
        entered_ = false;
        if (OnLostFocus)
            OnLostFocus();
    }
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
