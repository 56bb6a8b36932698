#include "calculator/main_form.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>

#include "calculator/calculate_trade.h"
#include "calculator/sixteenths.h"
#include "calculator/trade_keys.h"
#include "shell/accessible_label.h"
#include "shell/app_values.h"
#include "shell/artwork.h"
#include "shell/controls.h"
#include "shell/display_format.h"
#include "shell/shell_commands.h"
#include "shell/text_box.h"
#include "shell/text_conversion.h"

namespace zv {

namespace {

constexpr int ClockIntervalMs = 500;


struct CaptionRow {
    const char *label;
    const char *caption;
    TwipsRect labelRect;
};

struct ResultRow {
    const char *label;
    const char *caption;
    const char *result;
    int captionWidth;
    int top;
    const char *spokenName; // the caption as a screen reader tells the two positions apart
};

// Caption and result columns of the two position frames.
constexpr int CaptionLeft = 120, ResultLeft = 1200, ResultWidth = 1215, RowHeight = 255;

constexpr ResultRow StockRows[] = {
    {"Label6", "Stock Cost", "StkCostCap", 975, 360, "Stock Cost"},
    {"Label7", "Commission", "StkComCap", 975, 720, "Stock Commission"},
    {"Label8", "Investment", "StkInvCap", 975, 1080, "Stock Investment"},
    {"Label9", "Return", "StkRetCap", 975, 1440, "Stock Return"},
};
constexpr ResultRow OptionRows[] = {
    {"Label10", "Premiums", "OptPremCap", 975, 360, "Option Premiums"},
    {"Label11", "Commission", "OptComCap", 975, 720, "Option Commission"},
    {"Label12", "Investment", "OptInvCap", 975, 1080, "Option Investment"},
    {"Label13", "Return", "OptRetCap", 975, 1440, "Option Return"},
};



void ShowValue(QLabel *label, Single value)
{
    label->setText(ToQ(Format(value, MoneyPattern)));
    NotifyAccessibleValue(label);
}

} // namespace

MainForm::MainForm(EditorLoad editorLoad)
    : editorLoad_(editorLoad)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Commission Calculator"));
    BuildMenus();
    BuildControls();
    ConnectHandlers();
    ApplyDesign({6015, 5055, true, true});
}

MainForm::~MainForm() = default;

void MainForm::BuildControls()
{
    QWidget *client = Client();
    SetBackColour(client, Colour::LightYellow);

    MakePicture(client, "Picture1", {600, 0, 4575, 735}, BrokerLogo);

    // The slogan banner: three light grey words, the middle one italic, and a
    // small service mark.
    LabelStyle banner;
    banner.text = Colour::LightGrey;
    banner.font = SerifFont(12, true);
    MakeLabel(client, "Label14", QStringLiteral("Trade"), {1080, 720, 855, 330}, banner);
    banner.font = SerifFont(12, true, true);
    MakeLabel(client, "Label15", QStringLiteral("smarter,"), {1935, 720, 1110, 330}, banner);
    banner.font = SerifFont(12, true);
    MakeLabel(client, "Label16", QStringLiteral("pay less."), {3045, 720, 1215, 330}, banner);
    banner.font = SerifFont(8.25);
    MakeLabel(client, "Label17", QStringLiteral("SM"), {4260, 720, 300, 255}, banner);

    LabelStyle clock;
    clock.text = Colour::Red;
    clock.align = Qt::AlignHCenter | Qt::AlignTop;
    lblTime = MakeLabel(client, "lblTime", QString(), {720, 1080, 4575, 255}, clock);
    SetAccessibleCaption(lblTime, QStringLiteral("Date and time"));

    QGroupBox *frame1 = MakeFrame(client, "Frame1", QString(), {720, 1320, 4575, 1455}, Colour::Green);
    LabelStyle caption;
    caption.text = Colour::Green;
    MakeLabel(frame1, "Label1", QStringLiteral("Company"), {240, 240, 855, 255}, caption);
    MakeLabel(frame1, "Label2", QStringLiteral("# Shares"), {240, 600, 855, 255}, caption);
    MakeLabel(frame1, "Label3", QStringLiteral("Price"), {2160, 600, 735, 255}, caption);
    MakeLabel(frame1, "Label4", QStringLiteral("# Option Contracts"), {240, 960, 855, 375}, caption);
    MakeLabel(frame1, "Label5", QStringLiteral("Premium"), {2160, 960, 735, 255}, caption);
    CompNameText = MakeTextBox(frame1, "CompNameText", {1200, 240, 3135, 285});
    NumShareText = MakeTextBox(frame1, "NumShareText", {1200, 600, 855, 285});
    StkPriceText = MakeTextBox(frame1, "StkPriceText", {3000, 600, 1335, 285});
    NumOptText = MakeTextBox(frame1, "NumOptText", {1200, 960, 855, 285});
    PremText = MakeTextBox(frame1, "PremText", {3000, 960, 1335, 285});

    LabelStyle result;
    result.border = true;
    result.align = Qt::AlignRight | Qt::AlignVCenter;
    auto buildPosition = [&](const char *name, const char *title, int left, const ResultRow (&rows)[4],
                             std::array<QLabel **, 4> results) {
        QGroupBox *frame = MakeFrame(client, name, QString::fromLatin1(title), {left, 3000, 2655, 1815},
                                     Colour::DarkBlue);
        for (size_t i = 0; i < 4; ++i) {
            const ResultRow &row = rows[i];
            MakeLabel(frame, row.label, QString::fromLatin1(row.caption),
                      {CaptionLeft, row.top, row.captionWidth, RowHeight}, caption);
            *results[i] = MakeLabel(frame, row.result, QString(), {ResultLeft, row.top, ResultWidth, RowHeight}, result);
            SetAccessibleCaption(*results[i], QString::fromLatin1(row.spokenName));
        }
    };
    buildPosition("Frame2", "Stock Position", 240, StockRows, {&StkCostCap, &StkComCap, &StkInvCap, &StkRetCap});
    buildPosition("Frame3", "Option Position", 3120, OptionRows, {&OptPremCap, &OptComCap, &OptInvCap, &OptRetCap});
    // The premiums' result alone has a white background.
    SetBackColour(OptPremCap, Colour::White);

    // Enter chain and key sets; the tab order is the same chain.
    CompNameText->SetAcceptedKeys(CompanyKeys);
    NumShareText->SetAcceptedKeys(DigitKeys);
    StkPriceText->SetAcceptedKeys(PriceKeys);
    NumOptText->SetAcceptedKeys(DigitKeys);
    PremText->SetAcceptedKeys(PriceKeys);
    TextBox *chain[] = {CompNameText, NumShareText, StkPriceText, NumOptText, PremText};
    // Each box is named after its caption for screen readers.
    const char *boxNames[] = {"Company", "# Shares", "Price", "# Option Contracts", "Premium"};
    for (size_t i = 0; i < 5; ++i) {
        chain[i]->SetEnterTarget(chain[(i + 1) % 5]);
        chain[i]->setAccessibleName(QString::fromLatin1(boxNames[i]));
        if (i > 0)
            setTabOrder(chain[i - 1], chain[i]);
    }

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(ClockIntervalMs);
}

void MainForm::BuildMenus()
{
    QMenuBar *bar = MenuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));
    FileMenu = bar->addMenu(QStringLiteral("File"));
    FileMenu->setObjectName(QStringLiteral("FileMenu"));
    PrintFrm = FileMenu->addAction(QStringLiteral("Print"));
    PSetupMNU = FileMenu->addAction(QStringLiteral("Printer Setup"));
    FileMenu->addSeparator()->setObjectName(QStringLiteral("Nil_01"));
    ConfigMenu = FileMenu->addAction(QStringLiteral("Configure"));
    FileMenu->addSeparator()->setObjectName(QStringLiteral("Nil_02"));
    ExitProgram = FileMenu->addAction(QStringLiteral("Exit"));
    AccMenu = bar->addAction(QStringLiteral("Account"));
    HelpMenu = bar->addMenu(QStringLiteral("Help"));
    HelpMenu->setObjectName(QStringLiteral("HelpMenu"));
    AboutMenu = HelpMenu->addAction(QStringLiteral("About"));
    IndexMenu = HelpMenu->addAction(QStringLiteral("Index"));
    RegMenu = HelpMenu->addAction(QStringLiteral("Registration Form"));

    PrintFrm->setObjectName(QStringLiteral("PrintFrm"));
    PSetupMNU->setObjectName(QStringLiteral("PSetupMNU"));
    ConfigMenu->setObjectName(QStringLiteral("ConfigMenu"));
    ExitProgram->setObjectName(QStringLiteral("ExitProgram"));
    AccMenu->setObjectName(QStringLiteral("AccMenu"));
    AboutMenu->setObjectName(QStringLiteral("AboutMenu"));
    IndexMenu->setObjectName(QStringLiteral("IndexMenu"));
    RegMenu->setObjectName(QStringLiteral("RegMenu"));

    // Alt reaches the menus through the menu bar itself; F10 does the same,
    // opening the first menu, as on the classic desktop.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    menuKey->setObjectName(QStringLiteral("MenuKey"));
    connect(menuKey, &QShortcut::activated, this, [this] { MenuBar()->setActiveAction(FileMenu->menuAction()); });
}

void MainForm::ConnectHandlers()
{
    // Every box is retyped from scratch whenever it is entered.
    for (TextBox *box : {CompNameText, NumShareText, StkPriceText, NumOptText, PremText})
        box->OnGotFocus = [box] { box->setText(QStringLiteral(" ")); };

    NumShareText->OnLostFocus = [this] { CalculateTrade(); };
    NumOptText->OnLostFocus = [this] { CalculateTrade(); };
    StkPriceText->OnLostFocus = [this] {
        ReadStockPrice();
        CalculateTrade();
        // More than 15 sixteenths: back into the box, which entering blanks.
        if (std::exchange(refocusPrice_, false))
            StkPriceText->setFocus(Qt::OtherFocusReason);
    };
    PremText->OnLostFocus = [this] {
        ReadPremium();
        CalculateTrade();
        if (std::exchange(refocusPremium_, false))
            PremText->setFocus(Qt::OtherFocusReason);
    };

    connect(Timer1, &QTimer::timeout, this, &MainForm::Timer1Tick);
    connect(PrintFrm, &QAction::triggered, this, [] { PrintCommand(); });
    connect(PSetupMNU, &QAction::triggered, this, [this] { PrinterSetupCommand(this); });
    connect(ConfigMenu, &QAction::triggered, this, [] { ShowConfigure(); });
    connect(AccMenu, &QAction::triggered, this, [] { ShowAccount(); });
    connect(AboutMenu, &QAction::triggered, this, [] { ShowAbout(); });
    connect(IndexMenu, &QAction::triggered, this, [this] { ShowHelpIndex(this); });
    connect(RegMenu, &QAction::triggered, this, [] { ShowOrderForm(); });
    connect(ExitProgram, &QAction::triggered, this, [this] { emit ShutDownRequested(); });
}

void MainForm::OnLoad()
{
    CenterForm(this);
    if (editorLoad_ == EditorLoad::AfterFirstPaint)
        LoadConfigureAfterFirstPaint(this);
    else
        LoadConfigureHidden();
    Timer1->start();
}

void MainForm::closeEvent(QCloseEvent *event)
{
    // However the window is closed, the program's shut-down runs.
    event->ignore();
    emit ShutDownRequested();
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
    Trade &trade = App().CurrentTrade;
    refocusPrice_ = ReadDollarsAndSixteenths(StkPriceText, trade.StkPriceStr, trade.StkPrice);
}

void MainForm::ReadPremium()
{
    Trade &trade = App().CurrentTrade;
    refocusPremium_ = ReadDollarsAndSixteenths(PremText, trade.PremStr, trade.Prem);
}

void MainForm::CalculateTrade()
{
    Trade &trade = App().CurrentTrade;
    CalculateFigures(trade, App().Schedule, FromQ(CompNameText->text()), FromQ(NumShareText->text()),
                     FromQ(NumOptText->text()));
    ShowValue(StkCostCap, trade.StkCost);
    ShowValue(OptPremCap, trade.OptPrem);
    SetTextColour(StkRetCap, trade.StkRet < 0 ? Colour::DarkRed : Colour::Black);
    SetTextColour(OptRetCap, trade.OptRet < 0 ? Colour::DarkRed : Colour::Black);
    ShowValue(StkComCap, trade.StkCom);
    ShowValue(StkInvCap, trade.StkInv);
    ShowValue(StkRetCap, trade.StkRet);
    ShowValue(OptInvCap, trade.OptInv);
    ShowValue(OptComCap, trade.OptCom);
    ShowValue(OptRetCap, trade.OptRet);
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
    lblTime->setText(ClockText(QDateTime::currentDateTime()));
}

} // namespace zv
