// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "account/zvacc_form.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "account/account_settings.h"
#include "account/dial_hooks.h"
#include "platform/look.h"
#include "platform/text_conversion.h"
#include "schedule/ini_path.h"
#include "widgets/controls.h"
#include "widgets/menu_check_style.h"
#include "widgets/text_box.h"

namespace zv {

namespace {

enum class Kind { Label, Text, Button };

struct ControlRow {
    Kind kind;
    const char *name;
    const char *caption;
    TwipsRect rect;
    double points; // caption font size of labels and buttons
};

// In tab order.
constexpr ControlRow Layout[] = {
    {Kind::Label, "Label1", "Name", {240, 360, 615, 255}, 9.75},
    {Kind::Text, "CusName", "", {960, 360, 3015, 285}, 0},
    {Kind::Label, "Label2", "Account Number", {240, 720, 1455, 255}, 9.75},
    {Kind::Text, "AccNum", "", {1800, 720, 2175, 285}, 0},
    {Kind::Label, "Label3", "Phone Number", {240, 1080, 1335, 255}, 9.75},
    {Kind::Text, "ZVPhone", "", {1800, 1080, 1335, 285}, 0},
    {Kind::Button, "Done", "DONE", {1560, 1800, 1215, 375}, 9.75},
    {Kind::Button, "Dial_01", "DIAL", {3240, 1080, 735, 255}, 8.25},
};

const char *const PortCaptions[] = {"COM 1", "COM 2", "COM 3", "COM 4"};

// Blank, punctuation, digits and letters; minus, full stop, slash and
// digits; parentheses, minus and digits.
const KeySet NameKeys{{32, 90}, {97, 122}};
const KeySet AccountKeys{{45, 57}};
const KeySet PhoneKeys{{40, 41}, {45, 45}, {48, 57}};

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

    QLabel *caption = nullptr;
    QWidget *previous = nullptr;
    for (const ControlRow &row : Layout) {
        QWidget *control = nullptr;
        switch (row.kind) {
        case Kind::Label: {
            LabelStyle style;
            style.font = SerifFont(row.points, true);
            style.text = Colour::Green;
            caption = MakeLabel(client, row.name, QString::fromLatin1(row.caption), row.rect, style);
            continue;
        }
        case Kind::Text: {
            BoxStyle style;
            style.text = Colour::Blue;
            TextBox *box = MakeTextBox(client, row.name, row.rect, style);
            if (caption) {
                box->setAccessibleName(caption->text());
                caption->setBuddy(box);
            }
            control = box;
            break;
        }
        case Kind::Button:
            control =
                MakeButton(client, row.name, QString::fromLatin1(row.caption), row.rect, SerifFont(row.points, true));
            break;
        }
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    }
    CusName = client->findChild<TextBox *>(QStringLiteral("CusName"));
    AccNum = client->findChild<TextBox *>(QStringLiteral("AccNum"));
    ZVPhone = client->findChild<TextBox *>(QStringLiteral("ZVPhone"));
    Done = client->findChild<QPushButton *>(QStringLiteral("Done"));
    Dial_01 = client->findChild<QPushButton *>(QStringLiteral("Dial_01"));

    CusName->SetAcceptedKeys(NameKeys);
    AccNum->SetAcceptedKeys(AccountKeys);
    ZVPhone->SetAcceptedKeys(PhoneKeys);
    // No box takes more than the settings file gives back whole.
    for (TextBox *box : {CusName, AccNum, ZVPhone})
        box->SetCapacity(static_cast<int>(LongestIniValue));
    CusName->SetEnterTarget(AccNum);
    AccNum->SetEnterTarget(ZVPhone);
    ZVPhone->SetEnterTarget(CusName);

    // A box's text becomes its working value when the box loses the focus.
    CusName->OnLostFocus = [this] { Card.CustomerName = CusName->text().toStdString(); };
    AccNum->OnLostFocus = [this] { Card.AccountNumber = AccNum->text().toStdString(); };
    ZVPhone->OnLostFocus = [this] { Card.PhoneNumber = ZVPhone->text().toStdString(); };

    connect(Done, &QPushButton::clicked, this, &ZVAcc::DoneClick);
    connect(Dial_01, &QPushButton::clicked, this, &ZVAcc::DialClick);
}

void ZVAcc::BuildMenu()
{
    QMenuBar *bar = MenuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));
    ComMenu = bar->addMenu(QStringLiteral("COM Port"));
    ComMenu->setObjectName(QStringLiteral("ComMenu"));
    UsePlainCheckMarks(ComMenu);
    for (int k = 1; k <= 4; ++k) {
        QAction *item = ComMenu->addAction(QString::fromLatin1(PortCaptions[k - 1]));
        item->setObjectName(QStringLiteral("ComMenu%1").arg(k));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, k] { ComMenuClick(k); });
        ComMenuItems[static_cast<size_t>(k - 1)] = item;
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
    CusName->setText(ToQ(Card.CustomerName));
    AccNum->setText(ToQ(Card.AccountNumber));
    ZVPhone->setText(ToQ(Card.PhoneNumber));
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
        ComMenuItems[static_cast<size_t>(i - 1)]->setChecked(i == k);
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
    Card.CustomerName = CusName->text().toStdString();
    Card.AccountNumber = AccNum->text().toStdString();
    Card.PhoneNumber = ZVPhone->text().toStdString();
}

void ZVAcc::DoneClick()
{
    Done->setFocus(Qt::OtherFocusReason);
    TakeTexts();
    IniPath = SettingsPath();
    SaveAccountData();
    Unload();
}

void ZVAcc::DialClick()
{
    Dial_01->setFocus(Qt::OtherFocusReason);
    TakeTexts();
    DialBroker({Card.PhoneNumber, Card.PortName}, WindowDialerHooks(DialPauseTime));
}

} // namespace zv
