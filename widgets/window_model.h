// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The program's windows besides the main window are dialogs: a Form is
// created invisible and runs its Load handler (Load), is shown modally with
// QDialog::exec, which returns once it is hidden or unloaded (ShowModal),
// hidden with its contents kept (hide), and destroyed with its contents lost
// (Unload). FormRef<T> is how one window holds another that it opens.
#include <QDialog>
#include <QPointer>
#include <utility>

#include "platform/twips.h"
#include "widgets/window_behaviour.h"

class QAbstractButton;
class QMenuBar;

namespace zv {

class Form : public QDialog {
    Q_OBJECT
public:
    using Design = WindowDesign;

    // A dialog of the window it is made from: the modal window shown at the
    // time, else the program's main window (when there is one), unless a
    // parent is given. The window manager keeps it above that window and
    // never lets it be minimized or lost on its own.
    explicit Form(QWidget *parent = nullptr);

    // The window's Load handler; runs once per load, before the first show.
    virtual void OnLoad() {}
    // The button that Esc clicks, if the window has one.
    virtual QAbstractButton *CancelButton() const { return nullptr; }
    // The help topic F1 shows in this window; empty for the help index.
    virtual QString HelpTopic() const { return {}; }
    // Esc: a click on the cancel button; a window without one stays open.
    void reject() override;

    // The client area: every control of the window is a child of it. A
    // window with a menu bar has the bar above it.
    QWidget *Client() const { return window_.Client(); }
    QMenuBar *MenuBar();

    bool IsUnloaded() const { return window_.IsUnloaded(); }
    void Unload() { window_.Unload(); }

    // Sizes the window from its design, once its controls exist: the client
    // area is the outer size less the frame, grown where needed so that no
    // control is clipped.
    void ApplyDesign(const Design &design) { window_.ApplyDesign(design, Qt::Dialog, menuBar_); }
    const Design &DesignedSize() const { return window_.Design(); }

protected:
    // A close is refused: these windows have no control menu and close only
    // through their own buttons (or the application's Unload).
    void closeEvent(QCloseEvent *event) override;
    // F1 shows the window's help topic; Enter on a focused button clicks it;
    // the rest is the dialog's (Esc is reject()).
    void keyPressEvent(QKeyEvent *event) override;
    // Tells the window system whose dialog this is.
    void showEvent(QShowEvent *event) override;

private:
    QPointer<QWidget> owner_;
    WindowBehaviour window_;
    QMenuBar *menuBar_ = nullptr;
};

// Centres a window on the screen from its designed outer size.
void CenterForm(Form *form);
// Makes the form visible and modal, and returns when it is hidden or unloaded.
void ShowModal(Form *form);

template <class T>
class FormRef {
public:
    T *Get() const { return form_ && !form_->IsUnloaded() ? form_.data() : nullptr; }
    bool IsLoaded() const { return Get() != nullptr; }

    // Creates the window with what it is given, unless it is loaded already.
    template <class... Args>
    T *Load(Args &&...args)
    {
        if (!IsLoaded()) {
            form_ = new T(std::forward<Args>(args)...);
            form_->OnLoad();
        }
        return form_.data();
    }
    void ShowModal() { zv::ShowModal(Load()); }
    void Unload()
    {
        if (T *f = Get())
            f->Unload();
        form_ = nullptr;
    }

private:
    QPointer<T> form_;
};

} // namespace zv
