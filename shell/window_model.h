#pragma once
// The window model every window of the program uses: a Form is created
// invisible and runs its Load handler (Load), is shown modally while the
// caller waits until it is hidden or unloaded (ShowModal), hidden with its
// contents kept (Hide), and destroyed with its contents lost (Unload).
// FormRef<T> is how one window holds another that it opens.
#include <QPointer>
#include <QWidget>
#include <utility>

#include "shell/twips.h"

class QAbstractButton;
class QMenuBar;

namespace zv {

class Form : public QWidget {
    Q_OBJECT
public:
    // Every window has the same thin fixed border, so the designed border
    // style (single or double) has nothing to choose.
    struct Design {
        int widthTwips = 0;   // outer size as designed, caption and border included
        int heightTwips = 0;
        bool hasMenu = false;
        bool controlMenu = false; // a close button in the caption
    };

    explicit Form(QWidget *parent = nullptr);

    // The window's Load handler; runs once per load, before the first show.
    virtual void OnLoad() {}
    // The button that Esc clicks, if the window has one.
    virtual QAbstractButton *CancelButton() const { return nullptr; }

    // The client area: every control of the window is a child of it. A
    // window with a menu bar has the bar above it.
    QWidget *Client() const { return client_; }
    QMenuBar *MenuBar();

    bool IsUnloaded() const { return unloaded_; }
    void Unload();

    // Sizes the window from its design, once its controls exist: the client
    // area is the outer size less the frame, grown where needed so that no
    // control is clipped.
    void ApplyDesign(const Design &design);
    const Design &DesignedSize() const { return design_; }

signals:
    void Hidden();

protected:
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Esc clicks the cancel button, wherever the focus is in the window.
    void keyPressEvent(QKeyEvent *event) override;

private:
    Design design_;
    QWidget *client_ = nullptr;
    QMenuBar *menuBar_ = nullptr;
    bool unloaded_ = false;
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

    // Creates the window (from the arguments given) and runs its Load
    // handler, unless it is loaded already.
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
    void Hide()
    {
        if (T *f = Get())
            f->hide();
    }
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
