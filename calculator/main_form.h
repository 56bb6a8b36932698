// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// MainForm, the start window. The user types a trade into five boxes; leaving
// a numeric box reads it into CurrentTrade (prices as dollars.sixteenths) and
// CalculateTrade fills the eight result labels from the commission rules and
// the schedule. The menus open the other windows; the clock ticks every 500 ms.
#include <QMainWindow>
#include <QString>
#include <string_view>

#include "calculator/trade.h"
#include "calculator/trade_results.h"
#include "schedule/schedule_values.h"

#include "widgets/window_behaviour.h"

class QLabel;
class QMenu;
class QAction;
class QTimer;

namespace zv {

class TextBox;

class MainForm : public QMainWindow {
    Q_OBJECT
public:
    // The schedule the rules read, and the trade each calculation writes
    // (the one the printout prints).
    MainForm(const CommissionSchedule &schedule, Trade &currentTrade);
    ~MainForm() override;

    // Load: centres the window and starts the clock.
    void OnLoad();
    // Unload: hides and destroys the window; its contents are lost.
    void Unload() { window_.Unload(); }
    bool IsUnloaded() const { return window_.IsUnloaded(); }

    // The client area (the central widget, under the menu bar) that holds
    // every control, and the window's designed size.
    QWidget *Client() const { return window_.Client(); }
    const WindowDesign &DesignedSize() const { return window_.Design(); }

    // The trade entry's routines, named as the program's own.
    void CalculateTrade();
    void ReadStockPrice();
    void ReadPremium();

    // The clock line for a given moment, in the clock pattern.
    static QString ClockText(const class QDateTime &moment);

signals:
    // The menu commands, carried out by the application.
    void PrintRequested();
    void PrinterSetupRequested();
    void ConfigureRequested();
    void AccountRequested();
    void AboutRequested();
    void OrderFormRequested();
    void ShutDownRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    // F1 shows the help index.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void BuildControls();
    void BuildMenus();
    void ConnectHandlers();
    void Timer1Tick();
    // Shows the figure of the result of the role.
    void ShowResult(std::string_view role);

    // The controls, named in the layout as designed (their objectName).
    TextBox *companyBox_ = nullptr;   // CompNameText
    TextBox *sharesBox_ = nullptr;    // NumShareText
    TextBox *priceBox_ = nullptr;     // StkPriceText
    TextBox *contractsBox_ = nullptr; // NumOptText
    TextBox *premiumBox_ = nullptr;   // PremText
    QLabel *clock_ = nullptr;         // lblTime
    QTimer *clockTimer_ = nullptr;    // Timer1

    // StkCostCap .. OptRetCap, in the order of TradeResults.
    QLabel *results_[ResultCount] = {};

    QAction *printAction_ = nullptr; // PrintFrm
    QAction *printerSetupAction_ = nullptr;
    QAction *configureAction_ = nullptr;
    QAction *exitAction_ = nullptr;
    QAction *accountAction_ = nullptr;
    QAction *aboutAction_ = nullptr;
    QAction *indexAction_ = nullptr;
    QAction *orderFormAction_ = nullptr;

    WindowBehaviour window_;
    const CommissionSchedule &schedule_;
    Trade &trade_;
    bool refocusPrice_ = false;
    bool refocusPremium_ = false;
};

} // namespace zv
