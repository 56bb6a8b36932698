#include "schedule/configure_form.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "platform/window_metrics.h"
#include "schedule/ini_path.h"
#include "schedule/settings_file.h"
#include "shell/app_values.h"
#include "shell/controls.h"
#include "shell/display_format.h"
#include "shell/text_box.h"
#include "shell/val.h"
#include "shell/text_conversion.h"

namespace zv {

namespace {

// The window's client area as designed, in pixels.
constexpr PixelRect ClientPixels{0, 0, 635, 460};

// Commas, the point and the digits; Backspace always passes.
const KeySet ScheduleKeys{{44, 44}, {46, 46}, {48, 57}};

struct LabelRow {
    const char *caption;
    int left, top, width, height;
    double points;
    bool bold = false;
    bool italic = false;
};

// Label1 .. Label48, row by row from the top, left to right.
const LabelRow Labels[] = {
    {"Stocks and Warrants", 1440, 120, 2880, 375, 13.5},
    {"Listed Options", 6360, 120, 2400, 375, 13.5},
    {"Transaction", 720, 480, 1920, 255, 12},
    {"Commission Rate", 2640, 480, 1920, 255, 12},
    {"Transaction", 5400, 480, 1920, 255, 12},
    {"Commission Rate", 7320, 480, 1920, 255, 12},
    {"to", 1200, 840, 240, 255, 8.25},
    {"X Principal + $", 3120, 840, 1200, 255, 8.25},
    {"to", 5880, 840, 240, 255, 8.25},
    {"X Principal + $", 7680, 840, 1200, 255, 8.25},
    {"to", 1200, 1200, 240, 255, 8.25},
    {"X Principal + $", 3120, 1200, 1200, 255, 8.25},
    {"to", 5880, 1200, 240, 255, 8.25},
    {"X Principal + $", 7680, 1200, 1200, 255, 8.25},
    {"to", 1200, 1560, 240, 255, 8.25},
    {"X Principal + $", 3120, 1560, 1200, 255, 8.25},
    {"+", 5880, 1560, 240, 255, 8.25, true},
    {"X Principal + $", 7680, 1560, 1200, 255, 8.25},
    {"to", 1200, 1920, 240, 255, 8.25},
    {"X Principal + $", 3120, 1920, 1200, 255, 8.25},
    {"Stocks Priced Less Than $ 1", 5640, 1920, 3600, 375, 13.5},
    {"to", 1200, 2280, 240, 255, 8.25},
    {"X Principal + $", 3120, 2280, 1200, 255, 8.25},
    {"X Principal + $", 5880, 2400, 1200, 255, 8.25},
    {"per transaction.", 7800, 2400, 1440, 255, 8.25},
    {"+", 1200, 2640, 240, 255, 8.25, true},
    {"X Principal + $", 3120, 2640, 1200, 255, 8.25},
    {"For low priced stock orders we require cash in advance for purchases and stock in advance for sales.", 5160,
     2640, 3735, 495, 8.25},
    {"Stock and Warrants", 1080, 3120, 2880, 255, 13.5},
    {"MINIMUM charge is $", 240, 3480, 1680, 255, 8.25},
    {"per share on the first", 2640, 3480, 1680, 255, 8.25},
    {"shares, plus $", 5040, 3480, 1080, 255, 8.25},
    {"per share thereafter. All stock ", 6720, 3480, 2640, 255, 8.25},
    {"transactions are subject to an overriding minimum charge of $", 1080, 3720, 4440, 255, 8.25},
    {"per transaction.", 6240, 3720, 1440, 255, 8.25},
    {"MAXIMUM commission is $", 240, 4080, 2160, 255, 8.25},
    {"for the first", 2880, 4080, 960, 255, 8.25},
    {"shares, plus $", 4440, 4080, 1080, 255, 8.25},
    {"per share thereafter.", 6120, 4080, 1920, 255, 8.25},
    {"Listed Options", 1080, 4440, 2400, 375, 13.5},
    {"MINIMUM charge is $", 240, 4920, 1680, 255, 8.25},
    {"plus $", 2520, 4920, 600, 255, 8.25},
    {"per contract.", 3840, 4920, 1440, 255, 8.25},
    {"MAXIMUM charge is $", 240, 5280, 1800, 255, 8.25},
    {"for each of the first ", 2640, 5280, 1440, 255, 8.25},
    {"contracts, plus $", 4800, 5280, 1200, 255, 8.25},
    {"for each additional contract.", 6600, 5280, 2640, 255, 8.25},
    {"Cleared funds must be in your account before option orders are accepted.", 240, 5640, 8880, 255, 8.25, true,
     true},
};
static_assert(std::size(Labels) == 48);

struct BoxRow {
    int n;
    int left, top, width;
    const char *spoken; // the accessible name, from the row's caption
};

// Boxes in the table rows (840 to 2640) and the 3480 row are 285 high.
int BoxHeight(int top)
{
    return (top >= 840 && top <= 2640) || top == 3480 ? 285 : 255;
}

const BoxRow Boxes[] = {
    {1, 360, 840, 735, "Stock tier 1 From"},
    {2, 1440, 840, 735, "Stock tier 1 To"},
    {3, 2400, 840, 615, "Stock tier 1 Rate"},
    {4, 4320, 840, 375, "Stock tier 1 Fixed"},
    {5, 360, 1200, 735, "Stock tier 2 From"},
    {6, 1440, 1200, 735, "Stock tier 2 To"},
    {7, 2400, 1200, 615, "Stock tier 2 Rate"},
    {8, 4320, 1200, 375, "Stock tier 2 Fixed"},
    {9, 360, 1560, 735, "Stock tier 3 From"},
    {10, 1440, 1560, 735, "Stock tier 3 To"},
    {11, 2400, 1560, 615, "Stock tier 3 Rate"},
    {12, 4320, 1560, 375, "Stock tier 3 Fixed"},
    {13, 360, 1920, 735, "Stock tier 4 From"},
    {14, 1440, 1920, 735, "Stock tier 4 To"},
    {15, 2400, 1920, 615, "Stock tier 4 Rate"},
    {16, 4320, 1920, 375, "Stock tier 4 Fixed"},
    {17, 360, 2280, 735, "Stock tier 5 From"},
    {18, 1440, 2280, 735, "Stock tier 5 To"},
    {19, 2400, 2280, 615, "Stock tier 5 Rate"},
    {20, 4320, 2280, 375, "Stock tier 5 Fixed"},
    {21, 360, 2640, 735, "Stock tier 6 From"},
    {22, 2400, 2640, 615, "Stock tier 6 Rate"},
    {23, 4320, 2640, 375, "Stock tier 6 Fixed"},
    {24, 5160, 840, 615, "Option tier 1 From"},
    {25, 6120, 840, 615, "Option tier 1 To"},
    {26, 7080, 840, 495, "Option tier 1 Rate"},
    {27, 8880, 840, 375, "Option tier 1 Fixed"},
    {28, 5160, 1200, 615, "Option tier 2 From"},
    {29, 6120, 1200, 615, "Option tier 2 To"},
    {30, 7080, 1200, 495, "Option tier 2 Rate"},
    {31, 8880, 1200, 375, "Option tier 2 Fixed"},
    {32, 5160, 1560, 615, "Option tier 3 From"},
    {33, 7080, 1560, 495, "Option tier 3 Rate"},
    {34, 8880, 1560, 375, "Option tier 3 Fixed"},
    {35, 1920, 3480, 735, "Stock minimum charge per share on the first shares"},
    {36, 4320, 3480, 615, "Stock minimum charge, number of first shares"},
    {37, 6120, 3480, 615, "Stock minimum charge per share thereafter"},
    {38, 5520, 3720, 615, "Overriding minimum charge per transaction"},
    {39, 2400, 4080, 495, "Stock maximum commission for the first shares"},
    {40, 3840, 4080, 495, "Stock maximum commission, number of first shares"},
    {41, 5520, 4080, 495, "Stock maximum commission per share thereafter"},
    {42, 1920, 4920, 495, "Option minimum charge"},
    {43, 3120, 4920, 615, "Option minimum charge per contract"},
    {44, 2040, 5280, 495, "Option maximum charge per contract for the first contracts"},
    {45, 6000, 5280, 375, "Option maximum charge per additional contract"},
    {46, 5280, 2400, 495, "Stocks priced less than $1 Rate"},
    {47, 7080, 2400, 615, "Stocks priced less than $1 Fixed per transaction"},
    {48, 4080, 5280, 495, "Option maximum charge, number of first contracts"},
};
static_assert(std::size(Boxes) == ScheduleSize);

// Enter moves on in number order, except around the option-maximum line.
int EnterTarget(int n)
{
    switch (n) {
    case 44:
        return 48;
    case 48:
        return 45;
    case 45:
        return 46;
    case 46:
        return 47;
    case 47:
        return 1;
    default:
        return n + 1;
    }
}


} // namespace

Configure::Configure()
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

    int number = 0;
    for (const LabelRow &row : Labels) {
        LabelStyle style;
        style.font = SerifFont(row.points, row.bold, row.italic);
        style.text = Colour::Green;
        const QByteArray name = "Label" + QByteArray::number(++number);
        QLabel *label = MakeLabel(client, name.constData(), QString::fromLatin1(row.caption),
                                  {row.left, row.top, row.width, row.height}, style);
        label->setWordWrap(row.height > 375); // only the two-line note wraps
    }

    BoxStyle boxStyle;
    boxStyle.text = Colour::Blue;
    boxStyle.back = Colour::LightYellow;
    boxStyle.border = false;
    for (const BoxRow &row : Boxes) {
        const QByteArray name = "Text" + QByteArray::number(row.n);
        TextBox *box = MakeTextBox(client, name.constData(), {row.left, row.top, row.width, BoxHeight(row.top)},
                                   boxStyle);
        box->setAccessibleName(QString::fromLatin1(row.spoken));
        box->SetAcceptedKeys(ScheduleKeys);
        box->raise(); // above the labels where a row's boxes overlap the next row's note
        text_[static_cast<size_t>(row.n - 1)] = box;
    }
    for (int n = 1; n <= ScheduleSize; ++n) {
        TextBox *box = Text(n);
        box->SetEnterTarget(Text(EnterTarget(n)));
        box->OnGotFocus = [box] { SetBackColour(box, Colour::Cyan); };
        box->OnLostFocus = [this, n] { TextLostFocus(n); };
    }

    UpdateButton = MakeButton(client, "UpdateButton", QStringLiteral("UPDATE"), {1440, 6240, 1335, 375},
                              SerifFont(9.75, true));
    Cancel = MakeButton(client, "Cancel", QStringLiteral("CANCEL"), {3960, 6240, 1335, 375});
    RestoreButton = MakeButton(client, "RestoreButton", QStringLiteral("RESTORE"), {6480, 6240, 1335, 375},
                               SerifFont(9.75, true));
    connect(UpdateButton, &QPushButton::clicked, this, &Configure::UpdateButtonClick);
    connect(Cancel, &QPushButton::clicked, this, &Configure::CancelClick);
    connect(RestoreButton, &QPushButton::clicked, this, &Configure::RestoreButtonClick);
}

void Configure::SetTabOrder()
{
    // Text1 .. Text34, Text46, Text47, Text35 .. Text45, UPDATE, RESTORE,
    // Text48, CANCEL, and round again to Text1.
    std::vector<QWidget *> order;
    for (int n = 1; n <= 34; ++n)
        order.push_back(Text(n));
    order.push_back(Text(46));
    order.push_back(Text(47));
    for (int n = 35; n <= 45; ++n)
        order.push_back(Text(n));
    order.push_back(UpdateButton);
    order.push_back(RestoreButton);
    order.push_back(Text(48));
    order.push_back(Cancel);
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

QAbstractButton *Configure::CancelButton() const
{
    return Cancel;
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
    ReportReadProblem(IniPath, LoadSchedule(App().Schedule, IniPath));
    ShowSchedule();
}

void Configure::ShowSchedule()
{
    const CommissionSchedule &schedule = App().Schedule;
    for (int n = 1; n <= ScheduleSize; ++n)
        Text(n)->setText(ToQ(Format(schedule.Value(n), DisplayFormat(n))));
}

void Configure::TextLostFocus(int n)
{
    QString typed = Text(n)->text();
    typed.remove(QLatin1Char(','));
    App().Schedule.SetValue(n, Val(FromQ(typed)));
    SetBackColour(Text(n), Colour::PaleYellow);
}

void Configure::UpdateButtonClick()
{
    IniPath = SettingsPath();
    const WriteOutcome outcome = SaveSchedule(App().Schedule, IniPath);
    ReportWriteFailure(IniPath, outcome);
    hide();
}

void Configure::CancelClick()
{
    hide();
    IniPath = SettingsPath();
    ReportReadProblem(IniPath, LoadSchedule(App().Schedule, IniPath));
    ShowSchedule();
}

void Configure::RestoreButtonClick()
{
    IniPath = SettingsPath();
    const WriteOutcome outcome = SaveDefaultSchedule(IniPath);
    ReportWriteFailure(IniPath, outcome);
    ReportReadProblem(IniPath, LoadSchedule(App().Schedule, IniPath));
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
