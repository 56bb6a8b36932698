// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "calculator/main_form.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <iterator>
#include <string>
#include <string_view>

#include "calculator/calculate_trade.h"
#include "calculator/sixteenths.h"
#include "calculator/trade_keys.h"
#include "calculator/trade_results.h"
#include "core/display_format.h"
#include "platform/help_commands.h"
#include "platform/look.h"
#include "platform/text_conversion.h"
#include "widgets/accessible_label.h"
#include "widgets/artwork.h"
#include "widgets/control_layout.h"
#include "widgets/controls.h"
#include "widgets/menu_keys.h"
#include "widgets/text_box.h"

namespace zv {

namespace {

constexpr int ClockIntervalMs = 500;

constexpr Look Banner = LabelLook.Text(Rgb::LightGrey);
constexpr Look Caption = LabelLook.Text(Rgb::Green);
constexpr Look Clock = LabelLook.Text(Rgb::Red).Aligned(Qt::AlignHCenter | Qt::AlignTop);
constexpr Look Result = LabelLook.Bordered().Aligned(Qt::AlignRight | Qt::AlignVCenter);
constexpr Look Frame = LabelLook.Text(Rgb::Green);
constexpr Look Position = LabelLook.Text(Rgb::DarkBlue);

// A result's caption label, and the label that shows its figure (its
// caption, spoken name and field are the result's, calculator/trade_results.h).
constexpr ControlRow ResultCaption(const char *name, std::string_view role, const TwipsRect &rect)
{
    return LabelRow(name, ResultOf(role).caption, rect, Caption);
}
constexpr ControlRow ResultFigure(const char *name, std::string_view role, const TwipsRect &rect,
                                  const char *captionLabel, const Look &look = Result)
{
    return LabelRow(name, "", rect, look, false).Spoken(ResultOf(role).spoken, captionLabel);
}

// The window's controls in the order they are made. In the position frames,
// captions at 120 and results at 1200 (1215 wide), a row every 360.
constexpr ControlRow Layout[] = {
    PictureRow("Picture1", {600, 0, 4575, 735}, BrokerLogo),
    // The slogan banner: three light grey words, the middle one italic, and a
    // small service mark. Its faces are no other control's, so the words are
    // drawn as pictures off the main thread, which then opens none of them.
    LabelRow("Label14", "Trade", {1080, 720, 855, 330}, Banner.Face(SerifFace(12, true))).DrawnAhead(),
    LabelRow("Label15", "smarter,", {1935, 720, 1110, 330}, Banner.Face(SerifFace(12, true, true))).DrawnAhead(),
    LabelRow("Label16", "pay less.", {3045, 720, 1215, 330}, Banner.Face(SerifFace(12, true))).DrawnAhead(),
    LabelRow("Label17", "SM", {4260, 720, 300, 255}, Banner.Face(SerifFace(8.25))).DrawnAhead(),
    LabelRow("lblTime", "", {720, 1080, 4575, 255}, Clock).Spoken("Date and time"),

    FrameRow("Frame1", "", {720, 1320, 4575, 1455}, Frame),
    LabelRow("Label1", "Company", {240, 240, 855, 255}, Caption).In("Frame1"),
    LabelRow("Label2", "# Shares", {240, 600, 855, 255}, Caption).In("Frame1"),
    LabelRow("Label3", "Price", {2160, 600, 735, 255}, Caption).In("Frame1"),
    LabelRow("Label4", "# Option Contracts", {240, 960, 855, 375}, Caption).In("Frame1"),
    LabelRow("Label5", "Premium", {2160, 960, 735, 255}, Caption).In("Frame1"),
    // Each box is named after its caption for screen readers.
    BoxRow("CompNameText", {1200, 240, 3135, 285}).In("Frame1").Spoken("Company"),
    BoxRow("NumShareText", {1200, 600, 855, 285}).In("Frame1").Spoken("# Shares"),
    BoxRow("StkPriceText", {3000, 600, 1335, 285}).In("Frame1").Spoken("Price"),
    BoxRow("NumOptText", {1200, 960, 855, 285}).In("Frame1").Spoken("# Option Contracts"),
    BoxRow("PremText", {3000, 960, 1335, 285}).In("Frame1").Spoken("Premium"),

    // A result's figure is named as a screen reader tells the two positions
    // apart.
    FrameRow("Frame2", PositionCaptions[0], {240, 3000, 2655, 1815}, Position),
    ResultCaption("Label6", "StkCost", {120, 360, 975, 255}).In("Frame2"),
    ResultFigure("StkCostCap", "StkCost", {1200, 360, 1215, 255}, "Label6").In("Frame2"),
    ResultCaption("Label7", "StkCom", {120, 720, 975, 255}).In("Frame2"),
    ResultFigure("StkComCap", "StkCom", {1200, 720, 1215, 255}, "Label7").In("Frame2"),
    ResultCaption("Label8", "StkInv", {120, 1080, 975, 255}).In("Frame2"),
    ResultFigure("StkInvCap", "StkInv", {1200, 1080, 1215, 255}, "Label8").In("Frame2"),
    ResultCaption("Label9", "StkRet", {120, 1440, 975, 255}).In("Frame2"),
    ResultFigure("StkRetCap", "StkRet", {1200, 1440, 1215, 255}, "Label9").In("Frame2"),

    FrameRow("Frame3", PositionCaptions[1], {3120, 3000, 2655, 1815}, Position),
    ResultCaption("Label10", "OptPrem", {120, 360, 975, 255}).In("Frame3"),
    // The premiums' figure alone has a white background.
    ResultFigure("OptPremCap", "OptPrem", {1200, 360, 1215, 255}, "Label10", Result.Back(Rgb::White)).In("Frame3"),
    ResultCaption("Label11", "OptCom", {120, 720, 975, 255}).In("Frame3"),
    ResultFigure("OptComCap", "OptCom", {1200, 720, 1215, 255}, "Label11").In("Frame3"),
    ResultCaption("Label12", "OptInv", {120, 1080, 975, 255}).In("Frame3"),
    ResultFigure("OptInvCap", "OptInv", {1200, 1080, 1215, 255}, "Label12").In("Frame3"),
    ResultCaption("Label13", "OptRet", {120, 1440, 975, 255}).In("Frame3"),
    ResultFigure("OptRetCap", "OptRet", {1200, 1440, 1215, 255}, "Label13").In("Frame3"),
};

void ShowValue(QLabel *label, Single value)
{
    SetAccessibleText(label, ToQ(Format(value, MoneyPattern)));
}

} // namespace

MainForm::MainForm(const CommissionSchedule &schedule, Trade &currentTrade)
    : window_(this)
    , schedule_(schedule)
    , trade_(currentTrade)
{
    setCentralWidget(window_.Client());
    menuBar()->setNativeMenuBar(false);
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Commission Calculator"));
    BuildMenus();
    BuildControls();
    ConnectHandlers();
    window_.ApplyDesign({6015, 5055, true, true}, Qt::Window, menuBar());
}

MainForm::~MainForm() = default;

void MainForm::BuildControls()
{
    QWidget *client = Client();
    SetBackColour(client, Colour::LightYellow);
    Controls controls;
    zv::BuildControls(client, Layout, controls);
    companyBox_ = controls.Get<TextBox>("CompNameText");
    sharesBox_ = controls.Get<TextBox>("NumShareText");
    priceBox_ = controls.Get<TextBox>("StkPriceText");
    contractsBox_ = controls.Get<TextBox>("NumOptText");
    premiumBox_ = controls.Get<TextBox>("PremText");
    for (size_t i = 0; i < ResultCount; ++i)
        results_[i] = controls.Get<QLabel>((std::string(TradeResults[i].role) + "Cap").c_str());
    clock_ = controls.Get<QLabel>("lblTime");

    // Enter chain and key sets; the tab order is the same chain.
    companyBox_->SetAcceptedKeys(CompanyKeys);
    sharesBox_->SetAcceptedKeys(DigitKeys);
    priceBox_->SetAcceptedKeys(PriceKeys);
    contractsBox_->SetAcceptedKeys(DigitKeys);
    premiumBox_->SetAcceptedKeys(PriceKeys);
    TextBox *chain[] = {companyBox_, sharesBox_, priceBox_, contractsBox_, premiumBox_};
    for (size_t i = 0; i < std::size(chain); ++i) {
        chain[i]->SetEnterTarget(chain[(i + 1) % std::size(chain)]);
        if (i > 0)
            setTabOrder(chain[i - 1], chain[i]);
    }

    clockTimer_ = new QTimer(this);
    clockTimer_->setObjectName(QStringLiteral("Timer1"));
    clockTimer_->setInterval(ClockIntervalMs);
}

void MainForm::BuildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));
    auto item = [](QMenu *menu, const char *name, const char *caption) {
        QAction *action = menu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    QMenu *file = bar->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    printAction_ = item(file, "PrintFrm", "Print");
    printerSetupAction_ = item(file, "PSetupMNU", "Printer Setup");
    file->addSeparator()->setObjectName(QStringLiteral("Nil_01"));
    configureAction_ = item(file, "ConfigMenu", "Configure");
    file->addSeparator()->setObjectName(QStringLiteral("Nil_02"));
    exitAction_ = item(file, "ExitProgram", "Exit");
    accountAction_ = bar->addAction(QStringLiteral("Account"));
    accountAction_->setObjectName(QStringLiteral("AccMenu"));
    QMenu *help = bar->addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    aboutAction_ = item(help, "AboutMenu", "About");
    indexAction_ = item(help, "IndexMenu", "Index");
    orderFormAction_ = item(help, "RegMenu", "Registration Form");

    // Alt reaches the menus through the menu bar itself; F10 does the same,
    // opening the first menu, as on the classic desktop.
    UseMenuKeys(bar);
}

void MainForm::ConnectHandlers()
{
    // Every box is retyped from scratch whenever it is entered.
    for (TextBox *box : {companyBox_, sharesBox_, priceBox_, contractsBox_, premiumBox_})
        // Entering a box blanks it. As the old edit control does with a text
        // it is given, the caret stands at its start, so what is typed comes
        // before the blank ("12.8 ").
        box->OnGotFocus = [box] {
            box->setText(QStringLiteral(" "));
            box->setCursorPosition(0);
        };

    sharesBox_->OnLostFocus = [this] { CalculateTrade(); };
    contractsBox_->OnLostFocus = [this] { CalculateTrade(); };
    priceBox_->OnLostFocus = [this] {
        ReadStockPrice();
        CalculateTrade();
        // More than 15 sixteenths: back into the box, which entering blanks.
        if (std::exchange(refocusPrice_, false))
            priceBox_->setFocus(Qt::OtherFocusReason);
    };
    premiumBox_->OnLostFocus = [this] {
        ReadPremium();
        CalculateTrade();
        if (std::exchange(refocusPremium_, false))
            premiumBox_->setFocus(Qt::OtherFocusReason);
    };

    connect(clockTimer_, &QTimer::timeout, this, &MainForm::Timer1Tick);
    connect(printAction_, &QAction::triggered, this, &MainForm::PrintRequested);
    connect(printerSetupAction_, &QAction::triggered, this, &MainForm::PrinterSetupRequested);
    connect(configureAction_, &QAction::triggered, this, &MainForm::ConfigureRequested);
    connect(accountAction_, &QAction::triggered, this, &MainForm::AccountRequested);
    connect(aboutAction_, &QAction::triggered, this, &MainForm::AboutRequested);
    connect(indexAction_, &QAction::triggered, this, [this] { ShowHelpIndex(this); });
    connect(orderFormAction_, &QAction::triggered, this, &MainForm::OrderFormRequested);
    connect(exitAction_, &QAction::triggered, this, [this] { emit ShutDownRequested(); });
}

void MainForm::OnLoad()
{
    // The application loads the schedule editor hidden right after this.
    CenterWindow(this, window_.Design());
    clockTimer_->start();
}

void MainForm::closeEvent(QCloseEvent *event)
{
    // However the window is closed, the program's shut-down runs.
    event->ignore();
    emit ShutDownRequested();
}

void MainForm::keyPressEvent(QKeyEvent *event)
{
    // The main window's help topic is the help index.
    if (window_.TakeHelpKey(event, QString()))
        return;
    QMainWindow::keyPressEvent(event);
}

namespace {

// Rewrites the box as dollars and a fraction and stores its text and value;
// true when the box held more than 15 sixteenths.
bool ReadDollarsAndSixteenths(TextBox *box, std::string &text, Single &value)
{
    const std::string typed = FromQ(box->text());
    const PriceReading reading = ReadSixteenths(typed);
    text = reading.BoxText();
    box->setText(ToQ(text));
    value = reading.value;
    return reading.refocus;
}

} // namespace

void MainForm::ReadStockPrice()
{
    Trade &trade = trade_;
    refocusPrice_ = ReadDollarsAndSixteenths(priceBox_, trade.StkPriceStr, trade.StkPrice);
}

void MainForm::ReadPremium()
{
    Trade &trade = trade_;
    refocusPremium_ = ReadDollarsAndSixteenths(premiumBox_, trade.PremStr, trade.Prem);
}

void MainForm::CalculateTrade()
{
    Trade &trade = trade_;
    CalculateFigures(trade, schedule_, FromQ(companyBox_->text()), FromQ(sharesBox_->text()),
                     FromQ(contractsBox_->text()));
    // The figures in the routine's order: the stock cost and the option
    // premiums, the returns' colours, then the other six.
    ShowResult("StkCost");
    ShowResult("OptPrem");
    SetTextColour(results_[ResultIndex("StkRet")], trade.StkRet < 0 ? Colour::DarkRed : Colour::Black);
    SetTextColour(results_[ResultIndex("OptRet")], trade.OptRet < 0 ? Colour::DarkRed : Colour::Black);
    for (const char *role : {"StkCom", "StkInv", "StkRet", "OptInv", "OptCom", "OptRet"})
        ShowResult(role);
}

void MainForm::ShowResult(std::string_view role)
{
    const size_t i = ResultIndex(role);
    ShowValue(results_[i], trade_.*TradeResults[i].field);
}

QString MainForm::ClockText(const QDateTime &moment)
{
    // "dddd    mmmm dd yyyy    hh:mm AM/PM" with the system's day and month names.
    const QLocale locale = QLocale::system();
    const QDate date = moment.date();
    const QTime time = moment.time();
    int hour = time.hour() % 12;
    if (hour == 0)
        hour = 12;
    return QStringLiteral("%1    %2 %3 %4    %5:%6 %7")
        .arg(locale.dayName(date.dayOfWeek(), QLocale::LongFormat))
        .arg(locale.monthName(date.month(), QLocale::LongFormat))
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

void MainForm::Timer1Tick()
{
    SetAccessibleText(clock_, ClockText(QDateTime::currentDateTime()));
}

} // namespace zv
