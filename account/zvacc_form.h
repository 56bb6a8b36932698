// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// ZVAcc, the account card window. Load reads the card's fields (CusName,
// AccNum, ZVPhone, ComPort) from the settings file into its working card and
// shows them; a box that loses the focus hands its text to the card; the COM
// Port menu sets the card's port name; DIAL hands the phone number and port
// to DialBroker; DONE writes the card back to the settings file and unloads
// the window. The application gives it the settings store and the dial's
// pause.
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

class SettingsStore;
class TextBox;

class ZVAcc : public Form {
    Q_OBJECT
public:
    // The store through which it finds the settings file, and how long DIAL
    // leaves the program unresponsive before the prompt.
    ZVAcc(SettingsStore &settings, std::chrono::milliseconds dialPause);
    ~ZVAcc() override;

    void OnLoad() override;
    QString HelpTopic() const override { return QStringLiteral("account"); }

private:
    void LoadAccountData();
    void ShowAccountData();
    void SaveAccountData();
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

    SettingsStore &settings_;
    const std::chrono::milliseconds dialPause_;
    // The working values while the window is open.
    AccountCard card_;
    std::int16_t portNumber_ = 0; // PortNumber: the port the menu marks, 0 for none
    QPushButton *doneButton_ = nullptr;
    QPushButton *dialButton_ = nullptr;    // Dial_01
    QMenu *portMenu_ = nullptr;            // ComMenu
    std::array<QAction *, 4> portItems_{}; // ComMenu1 to ComMenu4
};

} // namespace zv
