// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "account/zvacc_form.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <iterator>
#include <vector>

#include "account/account_settings.h"
#include "account/dial_hooks.h"
#include "platform/look.h"
#include "platform/text_conversion.h"
#include "schedule/settings_store.h"
#include "widgets/control_layout.h"
#include "widgets/controls.h"
#include "widgets/menu_check_style.h"
#include "widgets/text_box.h"

namespace zv {

namespace {

constexpr Look Caption = LabelLook.Text(Rgb::Green).Face(SerifFace(9.75, true));
constexpr Look Box = BoxLook.Text(Rgb::Blue);

constexpr ControlRow Buttons[] = {
    ButtonRow("Done", "DONE", {1560, 1800, 1215, 375}, SerifFace(9.75, true)),
    ButtonRow("Dial_01", "DIAL", {3240, 1080, 735, 255}, SerifFace(8.25, true)),
};

const char *const PortCaptions[] = {"COM 1", "COM 2", "COM 3", "COM 4"};

// A box's text into its working value. While the box shows what the value
// read as, the value keeps the bytes the file gave it, so that what the user
// left alone goes back to the file byte for byte (Windows-1252 included); a
// text the user changed becomes the value in UTF-8.
void TakeText(const TextBox *box, std::string &value)
{
    const QString text = box->text();
    if (text != FromSettingsText(value))
        value = FromQ(text);
}

} // namespace

ZVAcc::ZVAcc(SettingsStore &settings, std::chrono::milliseconds dialPause)
    : settings_(settings)
    , dialPause_(dialPause)
{
    setObjectName(QStringLiteral("ZVAcc"));
    setWindowTitle(QStringLiteral("Account Data"));
    BuildMenu();
    BuildControls();
    ApplyDesign({4230, 2415, true, false});
}

ZVAcc::~ZVAcc() = default;

void ZVAcc::BuildControls()
{
    QWidget *client = Client();
    SetBackColour(client, Colour::LightYellow);
    // Each field's caption, then its box, in the card's order; the buttons.
    std::vector<ControlRow> rows;
    for (const CardField &field : CardFields()) {
        if (!field.HasBox())
            continue;
        rows.push_back(LabelRow(field.labelName, field.caption, field.captionRect, Caption));
        rows.push_back(BoxRow(field.key, field.box, Box).Spoken(field.caption, field.labelName));
    }
    rows.insert(rows.end(), std::begin(Buttons), std::end(Buttons));
    Controls controls;
    zv::BuildControls(client, rows, controls);
    doneButton_ = controls.Get<QPushButton>("Done");
    dialButton_ = controls.Get<QPushButton>("Dial_01");

    for (const CardField &field : CardFields()) {
        if (!field.HasBox())
            continue;
        TextBox *box = controls.Get<TextBox>(field.key);
        box->SetAcceptedKeys(field.keys);
        box->SetCapacity(static_cast<int>(field.capacity));
        // A box's text becomes its working value when the box loses the focus.
        std::string AccountCard::*member = field.member;
        box->OnLostFocus = [this, box, member] { TakeText(box, card_.*member); };
        boxes_.push_back({box, member});
    }
    // Enter moves to the next box, and from the last back to the first; Tab
    // goes through the boxes, then DONE and DIAL.
    std::vector<QWidget *> tabOrder;
    for (size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i].box->SetEnterTarget(boxes_[(i + 1) % boxes_.size()].box);
        tabOrder.push_back(boxes_[i].box);
    }
    tabOrder.insert(tabOrder.end(), {doneButton_, dialButton_});
    for (size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(doneButton_, &QPushButton::clicked, this, &ZVAcc::DoneClick);
    connect(dialButton_, &QPushButton::clicked, this, &ZVAcc::DialClick);
}

void ZVAcc::BuildMenu()
{
    QMenuBar *bar = MenuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));
    portMenu_ = bar->addMenu(QStringLiteral("COM Port"));
    portMenu_->setObjectName(QStringLiteral("ComMenu"));
    UsePlainCheckMarks(portMenu_);
    for (int k = 1; k <= 4; ++k) {
        QAction *item = portMenu_->addAction(QString::fromLatin1(PortCaptions[k - 1]));
        item->setObjectName(QStringLiteral("ComMenu%1").arg(k));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, k] { ComMenuClick(k); });
        portItems_[static_cast<size_t>(k - 1)] = item;
    }
}

void ZVAcc::OnLoad()
{
    CenterForm(this);
    LoadAccountData();
    ShowAccountData();
    CheckPort(portNumber_);
}

void ZVAcc::LoadAccountData()
{
    const SettingsStore::File file = settings_.Find();
    ReadOutcome outcome;
    card_ = LoadAccountCard(file.Path(), &outcome);
    file.Report(outcome);
}

void ZVAcc::ShowAccountData()
{
    for (const FieldBox &field : boxes_)
        field.box->setText(FromSettingsText(card_.*field.member));
    portNumber_ = static_cast<std::int16_t>(PortNumberOf(card_.PortName));
}

void ZVAcc::SaveAccountData()
{
    // Every key in one save; a failure is told once, and DONE still closes.
    const SettingsStore::File file = settings_.Find();
    file.Report(SaveAccountCard(card_, file.Path()));
}

// The check mark on item k alone; none for a port the menu does not offer.
void ZVAcc::CheckPort(int k)
{
    for (int i = 1; i <= 4; ++i)
        portItems_[static_cast<size_t>(i - 1)]->setChecked(i == k);
}

void ZVAcc::ComMenuClick(int k)
{
    card_.PortName = MenuPortName(k);
    portNumber_ = static_cast<std::int16_t>(k);
    CheckPort(k);
}

// The boxes' texts as typed. A box hands its text over when it loses the
// focus; the box that held the focus when the window opened may never have
// been entered as such, so DONE and DIAL take every box's text as it stands.
void ZVAcc::TakeTexts()
{
    for (const FieldBox &field : boxes_)
        TakeText(field.box, card_.*field.member);
}

void ZVAcc::DoneClick()
{
    doneButton_->setFocus(Qt::OtherFocusReason);
    TakeTexts();
    SaveAccountData();
    Unload();
}

void ZVAcc::DialClick()
{
    dialButton_->setFocus(Qt::OtherFocusReason);
    TakeTexts();
    DialBroker({card_.PhoneNumber, card_.PortName}, WindowDialerHooks(dialPause_));
}

} // namespace zv
