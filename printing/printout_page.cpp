// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "printing/printout_page.h"

#include <string_view>
#include <vector>

#include "platform/text_conversion.h"
#include "widgets/page_canvas.h"
#include "widgets/page_rows.h"

namespace zv {

namespace {

constexpr int LabelHeight = 255, FieldHeight = 285;

// Frame1: the trade, a caption label and a borderless text box per row
// (positions relative to the frame).
struct EntryRow {
    const char *label;
    const char *caption;
    TwipsRect labelRect;
    const char *field;
    TwipsRect fieldRect;
};

const EntryRow EntryRows[] = {
    {"Label1", "Company", {120, 240, 855, LabelHeight}, "CompNamePrn", {1080, 240, 2655, FieldHeight}},
    {"Label2", "# Shares", {120, 600, 855, LabelHeight}, "NumSharePrn", {1080, 600, 855, FieldHeight}},
    {"Label3", "Price", {2040, 600, 735, LabelHeight}, "StkPricePrn", {2880, 600, 855, FieldHeight}},
    {"Label4", "# Options", {120, 960, 855, LabelHeight}, "NumOptPrn", {1080, 960, 855, FieldHeight}},
    {"Label5", "Premium", {2040, 960, 735, LabelHeight}, "PremPrn", {2880, 960, 855, FieldHeight}},
};

// Frame2 and Frame3: four rows of a caption and a right-aligned amount.
struct ValueRow {
    const char *label;
    const char *caption;
    int captionWidth;
    const char *value;
};

struct Position {
    const char *frame;
    const char *caption;
    TwipsRect rect;
    ValueRow rows[4];
};

constexpr int RowTops[] = {360, 720, 1080, 1440};
constexpr int CaptionLeft = 120, ValueLeft = 1320, ValueWidth = 1095;

const Position Positions[] = {
    {"Frame2",
     "Stock Position",
     {240, 1920, 2655, 1935},
     {{"Label6", "Stock Cost", 975, "StkCostPrn"},
      {"Label7", "Commission", 1095, "StkComPrn"},
      {"Label8", "Investment", 1095, "StkInvPrn"},
      {"Label9", "Return", 975, "StkRetPrn"}}},
    {"Frame3",
     "Option Position",
     {3000, 1920, 2655, 1935},
     {{"Label10", "Premiums", 1095, "OptPremPrn"},
      {"Label11", "Commission", 1095, "OptComPrn"},
      {"Label12", "Investment", 1095, "OptInvPrn"},
      {"Label13", "Return", 1095, "OptRetPrn"}}},
};

// The field each text box and amount label shows.
struct FieldOf {
    const char *name;
    std::string PrintOutFields::*text;
};

const FieldOf Fields[] = {
    {"CompNamePrn", &PrintOutFields::CompNamePrn}, {"NumSharePrn", &PrintOutFields::NumSharePrn},
    {"StkPricePrn", &PrintOutFields::StkPricePrn}, {"NumOptPrn", &PrintOutFields::NumOptPrn},
    {"PremPrn", &PrintOutFields::PremPrn},         {"StkCostPrn", &PrintOutFields::StkCostPrn},
    {"StkComPrn", &PrintOutFields::StkComPrn},     {"StkInvPrn", &PrintOutFields::StkInvPrn},
    {"StkRetPrn", &PrintOutFields::StkRetPrn},     {"OptPremPrn", &PrintOutFields::OptPremPrn},
    {"OptComPrn", &PrintOutFields::OptComPrn},     {"OptInvPrn", &PrintOutFields::OptInvPrn},
    {"OptRetPrn", &PrintOutFields::OptRetPrn},
};

// The system's default colours: black on the window background, which the
// page gives as white paper.
const QColor Paper = Colour::White;

// The printout form's controls, in the order they are drawn.
std::vector<ControlRow> Layout()
{
    LabelStyle caption;
    caption.back = Paper;
    BoxStyle field;
    field.back = Paper;
    field.border = false;
    LabelStyle amount = caption;
    amount.align = Qt::AlignRight | Qt::AlignTop;

    std::vector<ControlRow> rows = {FrameRow("Frame1", QString(), {960, 240, 3975, 1455}, Colour::Black, Paper)};
    for (const EntryRow &row : EntryRows) {
        rows.push_back(LabelRow(row.label, QString::fromLatin1(row.caption), row.labelRect, caption).In("Frame1"));
        rows.push_back(BoxRow(row.field, row.fieldRect, field).In("Frame1"));
    }
    for (const Position &position : Positions) {
        rows.push_back(FrameRow(position.frame, QString::fromLatin1(position.caption), position.rect, Colour::Black,
                                Paper));
        for (size_t i = 0; i < 4; ++i) {
            const ValueRow &row = position.rows[i];
            rows.push_back(LabelRow(row.label, QString::fromLatin1(row.caption),
                                    {CaptionLeft, RowTops[i], row.captionWidth, LabelHeight}, caption)
                               .In(position.frame));
            rows.push_back(LabelRow(row.value, QString(), {ValueLeft, RowTops[i], ValueWidth, LabelHeight}, amount)
                               .In(position.frame));
        }
    }
    return rows;
}

} // namespace

void PaintPrintOut(QPainter &painter, const PrintOutFields &fields, double dpiX, double dpiY)
{
    PageCanvas canvas(painter, dpiX, dpiY);
    PaintRows(canvas, Layout(), [&fields](const ControlRow &row) {
        for (const FieldOf &field : Fields) {
            if (std::string_view(field.name) == row.name)
                return ToQ(fields.*field.text);
        }
        return QString();
    });
}

} // namespace zv
