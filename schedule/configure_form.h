// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Configure, the schedule editor ("Configure Table"). Its load reads the 48
// values from the settings file into CommissionSchedule and shows them in
// Text1 .. Text48; a box's value goes into the schedule when the box loses
// the focus (a box passed through unedited that shows no number, such as
// "Overflow", keeps its value). UPDATE saves all 48 and hides the window,
// CANCEL (or Esc) hides it and reloads the file, RESTORE writes the defaults
// and reloads them.
#include <array>

#include "schedule/schedule_values.h"
#include "widgets/window_model.h"

class QPushButton;

namespace zv {

class SettingsStore;
class TextBox;

class Configure : public Form {
    Q_OBJECT
public:
    // The schedule it reads from the settings file, edits and saves, and
    // the store through which it finds that file.
    Configure(CommissionSchedule &schedule, SettingsStore &settings);

    void OnLoad() override;
    QAbstractButton *CancelButton() const override;
    QString HelpTopic() const override { return QStringLiteral("schedule"); }

    // Every box shows its value in its display format.
    void ShowSchedule();

    // Text(n) is the box numbered n, 1 .. 48.
    TextBox *Text(int n) const { return text_[static_cast<size_t>(n - 1)]; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void BuildControls();
    void UpdateButtonClick();
    void CancelClick();
    void RestoreButtonClick();
    void TextLostFocus(int n);

    CommissionSchedule &schedule_;
    SettingsStore &settings_;                    // every handler that uses the file finds it here
    std::array<TextBox *, ScheduleSize> text_{}; // Text1 .. Text48
    QPushButton *updateButton_ = nullptr;        // UpdateButton
    QPushButton *cancelButton_ = nullptr;        // Cancel
    QPushButton *restoreButton_ = nullptr;       // RestoreButton
    bool focusedOnce_ = false;
};

} // namespace zv
