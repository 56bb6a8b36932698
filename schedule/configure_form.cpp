// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "schedule/configure_form.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <iterator>
#include <string>
#include <vector>

#include "core/display_format.h"
#include "core/val.h"
#include "platform/text_conversion.h"
#include "platform/window_metrics.h"
#include "schedule/ini_path.h"
#include "schedule/schedule_table.h"
#include "schedule/settings_file.h"
#include "widgets/control_layout.h"
#include "widgets/controls.h"
#include "widgets/text_box.h"

namespace zv {

namespace {

// The window's client area as designed, in pixels.
constexpr PixelRect ClientPixels{0, 0, 635, 460};

// Commas, the point and the digits; Backspace always passes.
const KeySet ScheduleKeys{{44, 44}, {46, 46}, {48, 57}};

// "Text1" .. "Text48", kept for the run: layout rows hold their names.
const char *BoxName(int n)
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> made;
        for (int i = 1; i <= ScheduleSize; ++i)
            made.push_back("Text" + std::to_string(i));
        return made;
    }();
    return names.at(static_cast<size_t>(n - 1)).c_str();
}

constexpr Look Caption = LabelLook.Text(Rgb::Green);
constexpr Look Heading = Caption.Face(SerifFace(13.5)), Column = Caption.Face(SerifFace(12)),
               Plain = Caption.Face(SerifFace(8.25)), TextBold = Caption.Face(SerifFace(8.25, true)),
               Note = Caption.Face(SerifFace(8.25, true, true));

// Label1 .. Label48, row by row from the top, left to right; only the
// two-line note wraps its words.
constexpr ControlRow Captions[] = {
    LabelRow("Label1", "Stocks and Warrants", {1440, 120, 2880, 375}, Heading, false),
    LabelRow("Label2", "Listed Options", {6360, 120, 2400, 375}, Heading, false),
    LabelRow("Label3", "Transaction", {720, 480, 1920, 255}, Column, false),
    LabelRow("Label4", "Commission Rate", {2640, 480, 1920, 255}, Column, false),
    LabelRow("Label5", "Transaction", {5400, 480, 1920, 255}, Column, false),
    LabelRow("Label6", "Commission Rate", {7320, 480, 1920, 255}, Column, false),
    LabelRow("Label7", "to", {1200, 840, 240, 255}, Plain, false),
    LabelRow("Label8", "X Principal + $", {3120, 840, 1200, 255}, Plain, false),
    LabelRow("Label9", "to", {5880, 840, 240, 255}, Plain, false),
    LabelRow("Label10", "X Principal + $", {7680, 840, 1200, 255}, Plain, false),
    LabelRow("Label11", "to", {1200, 1200, 240, 255}, Plain, false),
    LabelRow("Label12", "X Principal + $", {3120, 1200, 1200, 255}, Plain, false),
    LabelRow("Label13", "to", {5880, 1200, 240, 255}, Plain, false),
    LabelRow("Label14", "X Principal + $", {7680, 1200, 1200, 255}, Plain, false),
    LabelRow("Label15", "to", {1200, 1560, 240, 255}, Plain, false),
    LabelRow("Label16", "X Principal + $", {3120, 1560, 1200, 255}, Plain, false),
    LabelRow("Label17", "+", {5880, 1560, 240, 255}, TextBold, false),
    LabelRow("Label18", "X Principal + $", {7680, 1560, 1200, 255}, Plain, false),
    LabelRow("Label19", "to", {1200, 1920, 240, 255}, Plain, false),
    LabelRow("Label20", "X Principal + $", {3120, 1920, 1200, 255}, Plain, false),
    LabelRow("Label21", "Stocks Priced Less Than $ 1", {5640, 1920, 3600, 375}, Heading, false),
    LabelRow("Label22", "to", {1200, 2280, 240, 255}, Plain, false),
    LabelRow("Label23", "X Principal + $", {3120, 2280, 1200, 255}, Plain, false),
    LabelRow("Label24", "X Principal + $", {5880, 2400, 1200, 255}, Plain, false),
    LabelRow("Label25", "per transaction.", {7800, 2400, 1440, 255}, Plain, false),
    LabelRow("Label26", "+", {1200, 2640, 240, 255}, TextBold, false),
    LabelRow("Label27", "X Principal + $", {3120, 2640, 1200, 255}, Plain, false),
    LabelRow("Label28",
             "For low priced stock orders we require cash in advance for purchases and stock in advance for sales.",
             {5160, 2640, 3735, 495}, Plain),
    LabelRow("Label29", "Stock and Warrants", {1080, 3120, 2880, 255}, Heading, false),
    LabelRow("Label30", "MINIMUM charge is $", {240, 3480, 1680, 255}, Plain, false),
    LabelRow("Label31", "per share on the first", {2640, 3480, 1680, 255}, Plain, false),
    LabelRow("Label32", "shares, plus $", {5040, 3480, 1080, 255}, Plain, false),
    LabelRow("Label33", "per share thereafter. All stock ", {6720, 3480, 2640, 255}, Plain, false),
    LabelRow("Label34", "transactions are subject to an overriding minimum charge of $", {1080, 3720, 4440, 255}, Plain,
             false),
    LabelRow("Label35", "per transaction.", {6240, 3720, 1440, 255}, Plain, false),
    LabelRow("Label36", "MAXIMUM commission is $", {240, 4080, 2160, 255}, Plain, false),
    LabelRow("Label37", "for the first", {2880, 4080, 960, 255}, Plain, false),
    LabelRow("Label38", "shares, plus $", {4440, 4080, 1080, 255}, Plain, false),
    LabelRow("Label39", "per share thereafter.", {6120, 4080, 1920, 255}, Plain, false),
    LabelRow("Label40", "Listed Options", {1080, 4440, 2400, 375}, Heading, false),
    LabelRow("Label41", "MINIMUM charge is $", {240, 4920, 1680, 255}, Plain, false),
    LabelRow("Label42", "plus $", {2520, 4920, 600, 255}, Plain, false),
    LabelRow("Label43", "per contract.", {3840, 4920, 1440, 255}, Plain, false),
    LabelRow("Label44", "MAXIMUM charge is $", {240, 5280, 1800, 255}, Plain, false),
    LabelRow("Label45", "for each of the first ", {2640, 5280, 1440, 255}, Plain, false),
    LabelRow("Label46", "contracts, plus $", {4800, 5280, 1200, 255}, Plain, false),
    LabelRow("Label47", "for each additional contract.", {6600, 5280, 2640, 255}, Plain, false),
    LabelRow("Label48", "Cleared funds must be in your account before option orders are accepted.",
             {240, 5640, 8880, 255}, Note, false),
};

static_assert(std::size(Captions) == 48);

// The boxes' look: blue on the window's light yellow, no border.
constexpr Look Box = BoxLook.Text(Rgb::Blue).Back(Rgb::LightYellow).Bordered(false);

constexpr ControlRow Buttons[] = {
    ButtonRow("UpdateButton", "UPDATE", {1440, 6240, 1335, 375}, SerifFace(9.75, true)),
    ButtonRow("Cancel", "CANCEL", {3960, 6240, 1335, 375}),
    ButtonRow("RestoreButton", "RESTORE", {6480, 6240, 1335, 375}, SerifFace(9.75, true)),
};

} // namespace

Configure::Configure(CommissionSchedule &schedule)
    : schedule_(schedule)
{
    setObjectName(QStringLiteral("Configure"));
    setWindowTitle(QStringLiteral("Configure Table"));
    BuildControls();
    SetTabOrder();
}

void Configure::BuildControls()
{
    QWidget *client = Client();
    SetBackColour(client, Colour::LightYellow);
    Controls controls;
    zv::BuildControls(client, Captions, controls);
    // The boxes are made after the labels, so that a box lies above the
    // next row's note where the two overlap.
    std::vector<ControlRow> boxes;
    for (const ScheduleField &field : ScheduleFields())
        boxes.push_back(BoxRow(BoxName(field.key), field.box, Box));
    zv::BuildControls(client, boxes, controls);
    zv::BuildControls(client, Buttons, controls);

    for (const ScheduleField &field : ScheduleFields()) {
        TextBox *box = controls.Get<TextBox>(BoxName(field.key));
        box->setAccessibleName(ToQ(field.spokenName));
        box->SetAcceptedKeys(ScheduleKeys);
        text_[static_cast<size_t>(field.key - 1)] = box;
    }
    for (const ScheduleField &field : ScheduleFields()) {
        TextBox *box = Text(field.key);
        const int n = field.key;
        box->SetEnterTarget(Text(field.enterNext));
        box->OnGotFocus = [box] { SetBackColour(box, Colour::Cyan); };
        box->OnLostFocus = [this, n] { TextLostFocus(n); };
    }

    updateButton_ = controls.Get<QPushButton>("UpdateButton");
    cancelButton_ = controls.Get<QPushButton>("Cancel");
    restoreButton_ = controls.Get<QPushButton>("RestoreButton");
    connect(updateButton_, &QPushButton::clicked, this, &Configure::UpdateButtonClick);
    connect(cancelButton_, &QPushButton::clicked, this, &Configure::CancelClick);
    connect(restoreButton_, &QPushButton::clicked, this, &Configure::RestoreButtonClick);
}

void Configure::SetTabOrder()
{
    // The boxes in their Tab places, with UPDATE and RESTORE before the last
    // box and CANCEL after it, and round again to the first.
    std::vector<QWidget *> order(ScheduleSize);
    for (const ScheduleField &field : ScheduleFields())
        order[static_cast<size_t>(field.tabPosition - 1)] = Text(field.key);
    order.insert(order.end() - 1, {updateButton_, restoreButton_});
    order.push_back(cancelButton_);
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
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

    IniPath = SettingsPath();
    ReportReadProblem(IniPath, LoadSchedule(schedule_, IniPath));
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
    IniPath = SettingsPath();
    const WriteOutcome outcome = SaveSchedule(schedule_, IniPath);
    ReportWriteFailure(IniPath, outcome);
    hide();
}

void Configure::CancelClick()
{
    hide();
    IniPath = SettingsPath();
    ReportReadProblem(IniPath, LoadSchedule(schedule_, IniPath));
    ShowSchedule();
}

void Configure::RestoreButtonClick()
{
    IniPath = SettingsPath();
    const WriteOutcome outcome = SaveDefaultSchedule(IniPath);
    ReportWriteFailure(IniPath, outcome);
    ReportReadProblem(IniPath, LoadSchedule(schedule_, IniPath));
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
