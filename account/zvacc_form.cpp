// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "account/zvacc_form.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <iterator>

#include "account/account_settings.h"
#include "account/dial_hooks.h"
#include "platform/look.h"
#include "platform/text_conversion.h"
#include "schedule/ini_path.h"
#include "widgets/control_layout.h"
#include "widgets/controls.h"
#include "widgets/menu_check_style.h"
#include "widgets/text_box.h"

namespace zv {

namespace {

constexpr Look Caption = LabelLook.Text(Rgb::Green).Face(SerifFace(9.75, true));
constexpr Look Box = BoxLook.Text(Rgb::Blue);

// In tab order, each box after its caption.
constexpr ControlRow Layout[] = {
    LabelRow("Label1", "Name", {240, 360, 615, 255}, Caption),
    BoxRow("CusName", {960, 360, 3015, 285}, Box).Spoken("Name", "Label1"),
    LabelRow("Label2", "Account Number", {240, 720, 1455, 255}, Caption),
    BoxRow("AccNum", {1800, 720, 2175, 285}, Box).Spoken("Account Number", "Label2"),
    LabelRow("Label3", "Phone Number", {240, 1080, 1335, 255}, Caption),
    BoxRow("ZVPhone", {1800, 1080, 1335, 285}, Box).Spoken("Phone Number", "Label3"),
    ButtonRow("Done", "DONE", {1560, 1800, 1215, 375}, SerifFace(9.75, true)),
    ButtonRow("Dial_01", "DIAL", {3240, 1080, 735, 255}, SerifFace(8.25, true)),
};

const char *const PortCaptions[] = {"COM 1", "COM 2", "COM 3", "COM 4"};

// Blank, punctuation, digits and letters; minus, full stop, slash and
// digits; parentheses, minus and digits.
const KeySet NameKeys{{32, 90}, {97, 122}};
const KeySet AccountKeys{{45, 57}};
const KeySet PhoneKeys{{40, 41}, {45, 45}, {48, 57}};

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

ZVAcc::ZVAcc()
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
    Controls controls;
    zv::BuildControls(client, Layout, controls);
    nameBox_ = controls.Get<TextBox>("CusName");
    accountBox_ = controls.Get<TextBox>("AccNum");
    phoneBox_ = controls.Get<TextBox>("ZVPhone");
    doneButton_ = controls.Get<QPushButton>("Done");
    dialButton_ = controls.Get<QPushButton>("Dial_01");
    QWidget *tabOrder[] = {nameBox_, accountBox_, phoneBox_, doneButton_, dialButton_};
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    nameBox_->SetAcceptedKeys(NameKeys);
    accountBox_->SetAcceptedKeys(AccountKeys);
    phoneBox_->SetAcceptedKeys(PhoneKeys);
    // No box takes more than the settings file gives back whole.
    for (TextBox *box : {nameBox_, accountBox_, phoneBox_})
        box->SetCapacity(static_cast<int>(LongestIniValue));
    nameBox_->SetEnterTarget(accountBox_);
    accountBox_->SetEnterTarget(phoneBox_);
    phoneBox_->SetEnterTarget(nameBox_);

    // A box's text becomes its working value when the box loses the focus.
    nameBox_->OnLostFocus = [this] { TakeText(nameBox_, Card.CustomerName); };
    accountBox_->OnLostFocus = [this] { TakeText(accountBox_, Card.AccountNumber); };
    phoneBox_->OnLostFocus = [this] { TakeText(phoneBox_, Card.PhoneNumber); };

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
    IniPath = SettingsPath();
    LoadAccountData();
    ShowAccountData();
    CheckPort(PortNumber);
}

void ZVAcc::LoadAccountData()
{
    ReadOutcome outcome;
    Card = LoadAccountCard(IniPath, &outcome);
    ReportReadProblem(IniPath, outcome);
}

void ZVAcc::ShowAccountData()
{
    nameBox_->setText(FromSettingsText(Card.CustomerName));
    accountBox_->setText(FromSettingsText(Card.AccountNumber));
    phoneBox_->setText(FromSettingsText(Card.PhoneNumber));
    PortNumber = static_cast<std::int16_t>(PortNumberOf(Card.PortName));
}

void ZVAcc::SaveAccountData()
{
    // The four keys in one save; a failure is told once, and DONE still closes.
    ReportWriteFailure(IniPath, SaveAccountCard(Card, IniPath));
}

// The check mark on item k alone; none for a port the menu does not offer.
void ZVAcc::CheckPort(int k)
{
    for (int i = 1; i <= 4; ++i)
        portItems_[static_cast<size_t>(i - 1)]->setChecked(i == k);
}

void ZVAcc::ComMenuClick(int k)
{
    Card.PortName = MenuPortName(k);
    PortNumber = static_cast<std::int16_t>(k);
    CheckPort(k);
}

// The boxes' texts as typed. A box hands its text over when it loses the
// focus; the box that held the focus when the window opened may never have
// been entered as such, so DONE and DIAL take all three texts as they stand.
void ZVAcc::TakeTexts()
{
    TakeText(nameBox_, Card.CustomerName);
    TakeText(accountBox_, Card.AccountNumber);
    TakeText(phoneBox_, Card.PhoneNumber);
}

void ZVAcc::DoneClick()
{
    doneButton_->setFocus(Qt::OtherFocusReason);
    TakeTexts();
    IniPath = SettingsPath();
    SaveAccountData();
    Unload();
}

void ZVAcc::DialClick()
{
    dialButton_->setFocus(Qt::OtherFocusReason);
    TakeTexts();
    DialBroker({Card.PhoneNumber, Card.PortName}, WindowDialerHooks(DialPauseTime));
}

} // namespace zv
