// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "schedule/configure_form.h"

#include <QEvent>
#include <QPushButton>
#include <vector>

#include "core/display_format.h"
#include "core/val.h"
#include "platform/text_conversion.h"
#include "platform/window_metrics.h"
#include "schedule/configure_layout.h"
#include "schedule/schedule_table.h"
#include "schedule/settings_file.h"
#include "schedule/settings_store.h"
#include "widgets/control_layout.h"
#include "widgets/controls.h"
#include "widgets/text_box.h"

namespace zv {

namespace {

// The window's client area as designed, in pixels.
constexpr PixelRect ClientPixels{0, 0, 635, 460};

// Commas, the point and the digits; Backspace always passes.
const KeySet ScheduleKeys{{44, 44}, {46, 46}, {48, 57}};

} // namespace

Configure::Configure(CommissionSchedule &schedule, SettingsStore &settings)
    : schedule_(schedule)
    , settings_(settings)
{
    setObjectName(QStringLiteral("Configure"));
    setWindowTitle(QStringLiteral("Configure Table"));
    BuildControls();
}

void Configure::BuildControls()
{
    QWidget *client = Client();
    SetBackColour(client, Colour::LightYellow);
    const ConfigureLayout &layout = EditorLayout();
    Controls controls;
    zv::BuildControls(client, layout.captions, controls);
    // The boxes are made after the labels, so that a box lies above the
    // next row's note where the two overlap.
    zv::BuildControls(client, layout.boxes, controls);
    zv::BuildControls(client, layout.buttons, controls);

    for (const ScheduleField &field : ScheduleFields()) {
        TextBox *box = controls.Get<TextBox>(layout.boxes[static_cast<size_t>(field.key - 1)].name);
        box->setAccessibleName(ToQ(field.spokenName));
        box->SetAcceptedKeys(ScheduleKeys);
        const int n = field.key;
        box->OnGotFocus = [box] { SetBackColour(box, Colour::Cyan); };
        box->OnLostFocus = [this, n] { TextLostFocus(n); };
        text_[static_cast<size_t>(n - 1)] = box;
    }
    const std::vector<int> &enter = layout.enterChain;
    for (size_t i = 0; i < enter.size(); ++i)
        Text(enter[i])->SetEnterTarget(Text(enter[(i + 1) % enter.size()]));

    updateButton_ = controls.Get<QPushButton>("UpdateButton");
    cancelButton_ = controls.Get<QPushButton>("Cancel");
    restoreButton_ = controls.Get<QPushButton>("RestoreButton");
    connect(updateButton_, &QPushButton::clicked, this, &Configure::UpdateButtonClick);
    connect(cancelButton_, &QPushButton::clicked, this, &Configure::CancelClick);
    connect(restoreButton_, &QPushButton::clicked, this, &Configure::RestoreButtonClick);

    // The Tab chain, box by box and button by button.
    const std::vector<const char *> &tab = layout.tabChain;
    for (size_t i = 1; i < tab.size(); ++i)
        setTabOrder(controls.Get<QWidget>(tab[i - 1]), controls.Get<QWidget>(tab[i]));
}

QAbstractButton *Configure::CancelButton() const
{
    return cancelButton_;
}

void Configure::OnLoad()
{
    // The outer size of a captioned window with a menu bar around a client
    // area of 635 x 460 pixels, at the screen's density.
    PixelRect rect = ClientPixels;
    AdjustWindowRect(rect, true);
    Design design;
    design.widthTwips = PixelsToTwipsX(rect.right - rect.left + 1);
    design.heightTwips = PixelsToTwipsY(rect.bottom - rect.top + 1);
    design.hasMenu = false;
    design.controlMenu = false;
    ApplyDesign(design);
    CenterForm(this);

    const SettingsStore::File file = settings_.Find();
    file.Report(LoadSchedule(schedule_, file.Path()));
    ShowSchedule();
}

void Configure::ShowSchedule()
{
    const CommissionSchedule &schedule = schedule_;
    for (int n = 1; n <= ScheduleSize; ++n)
        Text(n)->setText(ToQ(Format(schedule.Value(n), DisplayFormat(n))));
}

void Configure::TextLostFocus(int n)
{
    TextBox *box = Text(n);
    QString typed = box->text();
    typed.remove(QLatin1Char(','));
    const double value = Val(FromQ(typed));
    // A box the user has not edited still shows its value. Where that text
    // is not the number it reads as ("Overflow" for a value past the single
    // range reads as 0), passing through the box keeps the value.
    if (box->isModified() || ToQ(Format(value, DisplayFormat(n))) == box->text())
        schedule_.SetValue(n, value);
    SetBackColour(box, Colour::PaleYellow);
}

void Configure::UpdateButtonClick()
{
    const SettingsStore::File file = settings_.Find();
    file.Report(SaveSchedule(schedule_, file.Path()));
    hide();
}

void Configure::CancelClick()
{
    hide();
    const SettingsStore::File file = settings_.Find();
    file.Report(LoadSchedule(schedule_, file.Path()));
    ShowSchedule();
}

void Configure::RestoreButtonClick()
{
    const SettingsStore::File file = settings_.Find();
    file.Report(SaveDefaultSchedule(file.Path()));
    file.Report(LoadSchedule(schedule_, file.Path()));
    ShowSchedule();
}

void Configure::changeEvent(QEvent *event)
{
    Form::changeEvent(event);
    // The first time the window comes up, Text1 is entered as if the user
    // had moved there, so that its GotFocus and LostFocus run as for any box.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !focusedOnce_) {
        focusedOnce_ = true;
        if (Text(1)->hasFocus())
            Text(1)->clearFocus();
        Text(1)->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace zv
