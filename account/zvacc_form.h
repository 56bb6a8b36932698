// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// ZVAcc, the account card window. Load reads CusName, AccNum, ZVPhone and
// ComPort from the settings file into Card and shows them; a box that loses
// the focus hands its text to Card; the COM Port menu sets Card.PortName;
// DIAL hands the phone number and port to DialBroker; DONE writes Card back
// to the settings file and unloads the window.
#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "account/account_card.h"
#include "account/dialer.h"
#include "widgets/window_model.h"

class QAction;
class QMenu;
class QPushButton;

namespace zv {

class TextBox;

class ZVAcc : public Form {
    Q_OBJECT
public:
    ZVAcc();
    ~ZVAcc() override;

    void OnLoad() override;
    QString HelpTopic() const override { return QStringLiteral("account"); }

    void LoadAccountData();
    void ShowAccountData();
    void SaveAccountData();

    // The working values while the window is open.
    AccountCard Card;
    std::int16_t PortNumber = 0;
    std::string IniPath;
    // How long DIAL leaves the program unresponsive before the prompt.
    std::chrono::milliseconds DialPauseTime = DialPause;

private:
    void BuildControls();
    void BuildMenu();
    void CheckPort(int k);
    void TakeTexts();
    void ComMenuClick(int k);
    void DoneClick();
    void DialClick();

    // The card's boxes, named by their keys (CusName, AccNum, ZVPhone).
    struct FieldBox {
        TextBox *box;
        std::string AccountCard::*member;
    };
    std::vector<FieldBox> boxes_;
    QPushButton *doneButton_ = nullptr;
    QPushButton *dialButton_ = nullptr;    // Dial_01
    QMenu *portMenu_ = nullptr;            // ComMenu
    std::array<QAction *, 4> portItems_{}; // ComMenu1 to ComMenu4
};

} // namespace zv
