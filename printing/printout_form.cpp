/*
 * Builds a window that shows one trade's inputs above its stock and option results, and fills it
 * with text. Constant tables hold each field's caption, place and the class member that will point
 * to its control. The constructor walks the tables, creates the controls and stores their pointers
 * through those members. OnLoad then writes the trade's values through the same pointers, so it
 * relies on the constructor having set each one.
 */
#include "printing/printout_form.h"

#include <QGroupBox>
#include <QLabel>

#include "calculator/calculate_trade.h"
#include "shell/controls.h"
#include "shell/display_format.h"
#include "shell/text_box.h"
#include "shell/text_conversion.h"

namespace zv {

namespace {

constexpr int LabelHeight = 255, FieldHeight = 285;

struct EntryRow {
    const char *label;
    const char *caption;
    int labelLeft, labelTop, labelWidth;
    const char *field;
    int fieldLeft, fieldTop, fieldWidth;
    // Names the PrintOut pointer that receives the new box, so one loop can set five different
    // members. The member must belong to the same field as the name beside it, or OnLoad writes a
    // value into the wrong box.
    TextBox *PrintOut::*member;
};

constexpr EntryRow EntryRows[] = {
    {"Label1", "Company", 120, 240, 855, "CompNamePrn", 1080, 240, 2655, &PrintOut::CompNamePrn},
    {"Label2", "# Shares", 120, 600, 855, "NumSharePrn", 1080, 600, 855, &PrintOut::NumSharePrn},
    {"Label3", "Price", 2040, 600, 735, "StkPricePrn", 2880, 600, 855, &PrintOut::StkPricePrn},
    {"Label4", "# Options", 120, 960, 855, "NumOptPrn", 1080, 960, 855, &PrintOut::NumOptPrn},
    {"Label5", "Premium", 2040, 960, 735, "PremPrn", 2880, 960, 855, &PrintOut::PremPrn},
};

struct ValueRow {
    const char *label;
    const char *caption;
    int captionWidth;
    const char *value;
    QLabel *PrintOut::*member;
};

// Both result frames share these tops, so row i of the stock side stands level with row i of the
// option side. The rows are 360 apart and a label is 255 high, which leaves 105 between them.
constexpr int RowTops[] = {360, 720, 1080, 1440};
constexpr int CaptionLeft = 120, ValueLeft = 1320, ValueWidth = 1095;

constexpr ValueRow StockRows[] = {
    {"Label6", "Stock Cost", 975, "StkCostPrn", &PrintOut::StkCostPrn},
    {"Label7", "Commission", 1095, "StkComPrn", &PrintOut::StkComPrn},
    {"Label8", "Investment", 1095, "StkInvPrn", &PrintOut::StkInvPrn},
    {"Label9", "Return", 975, "StkRetPrn", &PrintOut::StkRetPrn},
};
constexpr ValueRow OptionRows[] = {
    {"Label10", "Premiums", 1095, "OptPremPrn", &PrintOut::OptPremPrn},
    {"Label11", "Commission", 1095, "OptComPrn", &PrintOut::OptComPrn},
    {"Label12", "Investment", 1095, "OptInvPrn", &PrintOut::OptInvPrn},
    {"Label13", "Return", 1095, "OptRetPrn", &PrintOut::OptRetPrn},
};

// The system's default colours: black on the window background.
const QColor Paper = Colour::White;


} // namespace

PrintOut::PrintOut(const Trade &trade)
    : trade_(trade)
{
    setObjectName(QStringLiteral("PrintOut"));
    setWindowTitle(QStringLiteral("PrintOut"));
    QWidget *client = Client();
    SetBackColour(client, Paper);

    LabelStyle caption;
    caption.back = Paper;
    BoxStyle field;
    field.back = Paper;
    // With no border and the frame's own background colour, the boxes look like plain printed
    // text.
    field.border = false;

    QGroupBox *frame1 = MakeFrame(client, "Frame1", QString(), {960, 240, 3975, 1455}, Colour::Black, Paper);
    for (const EntryRow &row : EntryRows) {
        MakeLabel(frame1, row.label, QString::fromLatin1(row.caption),
                  {row.labelLeft, row.labelTop, row.labelWidth, LabelHeight}, caption);
        this->*row.member = MakeTextBox(frame1, row.field, {row.fieldLeft, row.fieldTop, row.fieldWidth, FieldHeight},
                                        field);
    }

    // Amounts are set flush right so that their two decimals line up down the column; the captions
    // keep the default alignment of the style copied here.
    LabelStyle value = caption;
    value.align = Qt::AlignRight | Qt::AlignTop;
    // The rows parameter is a reference to an array of exactly four, so a table with another
    // number of rows does not compile. That keeps the loop within both the table and RowTops.
    auto position = [&](const char *name, const char *title, int left, const ValueRow (&rows)[4]) {
        QGroupBox *frame = MakeFrame(client, name, QString::fromLatin1(title), {left, 1920, 2655, 1935},
                                     Colour::Black, Paper);
        for (size_t i = 0; i < 4; ++i) {
            const ValueRow &row = rows[i];
            MakeLabel(frame, row.label, QString::fromLatin1(row.caption),
                      {CaptionLeft, RowTops[i], row.captionWidth, LabelHeight}, caption);
            this->*row.member = MakeLabel(frame, row.value, QString(), {ValueLeft, RowTops[i], ValueWidth, LabelHeight},
                                          value);
        }
    };
    position("Frame2", "Stock Position", 240, StockRows);
    // The left frame ends at 240 + 2655 = 2895, which leaves a gap of 105 before this one at 3000.
    position("Frame3", "Option Position", 3000, OptionRows);

    ApplyDesign({5940, 4020, false, true});
}

// Replaces the empty texts the value labels were created with. Each pointer used here comes from a
// table row, so removing a row means removing its line here too.
void PrintOut::OnLoad()
{
    const Trade &trade = trade_;
    CompNamePrn->setText(ToQ(trade.CompName));
    NumSharePrn->setText(ToQ(Format(trade.NumShares, CountPattern)));
    NumOptPrn->setText(ToQ(Format(trade.NumOpt, CountPattern)));
    StkPricePrn->setText(ToQ(trade.StkPriceStr));
    PremPrn->setText(ToQ(trade.PremStr));
    StkCostPrn->setText(ToQ(Format(trade.StkCost, MoneyPattern)));
    StkComPrn->setText(ToQ(Format(trade.StkCom, MoneyPattern)));
    StkInvPrn->setText(ToQ(Format(trade.StkInv, MoneyPattern)));
    StkRetPrn->setText(ToQ(Format(trade.StkRet, MoneyPattern)));
    OptPremPrn->setText(ToQ(Format(trade.OptPrem, MoneyPattern)));
    OptComPrn->setText(ToQ(Format(trade.OptCom, MoneyPattern)));
    OptInvPrn->setText(ToQ(Format(trade.OptInv, MoneyPattern)));
    OptRetPrn->setText(ToQ(Format(trade.OptRet, MoneyPattern)));
}

} // namespace zv
