// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// TextBox: the single-line text box of every window. Typed characters reach
// it only through its key filter: Enter first moves the focus to the box's
// next box, then a key is taken only if it is Backspace or in the accepted
// set and, for a box with a capacity, leaves its text no longer than that;
// anything else, Enter included, is discarded with the system beep.
// Paste, drag-and-drop, the context menu, middle-click and input methods are
// closed, so nothing gets in around the filter. GotFocus and LostFocus run
// once for each real focus move, by whatever route (also a click into a
// window that another program has the focus of, which the toolkit makes
// without focus events), not when a menu or another window is activated.
// Ctrl+H is Backspace and Ctrl+M is Enter, the codes 8 and 13 they are.
#include <QLineEdit>
#include <functional>

#include "core/key_set.h"

namespace zv {

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);

    void SetAcceptedKeys(const KeySet &keys) { accepted_ = keys; }
    void SetEnterTarget(QWidget *next) { enterTarget_ = next; }
    // The most bytes (UTF-8) the box's text may take by typing; none by default.
    // Text set by the program is not cut.
    void SetCapacity(int bytes) { capacity_ = bytes; }

    std::function<void()> OnGotFocus;
    std::function<void()> OnLostFocus;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    friend class FocusCatchUp;
    // The box is entered (GotFocus) or left (LostFocus), each once a move.
    void Enter();
    void Leave();
    // Leaves the boxes of the window that have lost its focus and enters
    // the one that has it.
    static void CatchUpWithFocus(QWidget *window);
    // The key filter proper: true when the character code passes to the box.
    bool Accepts(int code) const { return code == 8 || accepted_.Contains(code); }
    // True when typing `typed` leaves the text within the box's capacity.
    bool Holds(const QString &typed) const;

    KeySet accepted_;
    QWidget *enterTarget_ = nullptr;
    int capacity_ = -1;
    bool entered_ = false;
};

} // namespace zv
