// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The fixture of every widget test: a private settings directory
// (XDG_CONFIG_HOME in a fresh temporary directory), an application of its own
// (its state, and its main window and editor once loaded), a watcher that records and closes message boxes
// (a box the test did not take is a failure), and no window left behind.
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <type_traits>

#include "account/dialer.h"
#include "shell/application.h"
#include "tests/support/modal_watcher.h"

class QWidget;

// Readable QString values in test failures.
void PrintTo(const QString &text, std::ostream *os);

namespace zv::test {

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString ConfigDir() const; // $XDG_CONFIG_HOME
    QString IniFile() const;   // the settings file the program uses

    // The values the windows share, owned by the test's application.
    AppState &State() { return app_->State(); }
    const AppState &State() const { return app_->State(); }

    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<ModalWatcher> boxes_;
    std::unique_ptr<Application> app_;
};

// A window created and loaded as the application does it, given its part of
// the state; not shown.
template <class T>
T *NewWindow(AppState &state)
{
    T *form = nullptr;
    if constexpr (std::is_constructible_v<T, const CommissionSchedule &, Trade &>)
        form = new T(state.Schedule, state.CurrentTrade);
    else if constexpr (std::is_constructible_v<T, CommissionSchedule &, SettingsStore &>)
        form = new T(state.Schedule, state.Settings);
    else if constexpr (std::is_constructible_v<T, SettingsStore &, std::chrono::milliseconds>)
        form = new T(state.Settings, DialPause);
    else if constexpr (std::is_constructible_v<T, OrderRecord &>)
        form = new T(state.Order);
    else if constexpr (std::is_constructible_v<T, const Trade &>)
        form = new T(state.CurrentTrade);
    else
        form = new T();
    form->OnLoad();
    return form;
}

// Real input: a mouse click into the widget (which moves the focus as a user
// does), typing, and single keys.
void ClickInto(QWidget *widget);
void Type(QWidget *widget, const QString &text);
void Key(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Waits until the window is shown and active.
void ShowAndActivate(QWidget *window);
// Runs the event loop until the predicate holds or the time is up.
bool WaitFor(const std::function<bool()> &predicate, int timeoutMs = 5000);

// The widget as it paints itself, one image pixel to one screen pixel.
QImage Grab(QWidget *widget);
// The colours of the image's outermost ring of pixels, and of the pixels
// inside that ring.
QSet<QRgb> EdgeColours(const QImage &image);
QSet<QRgb> InnerColours(const QImage &image);

} // namespace zv::test
