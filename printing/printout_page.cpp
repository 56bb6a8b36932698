// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "printing/printout_page.h"

#include "platform/text_conversion.h"
#include "widgets/page_canvas.h"

namespace zv {

namespace {

constexpr int LabelHeight = 255, FieldHeight = 285;

// Frame1: the trade, a caption label and a borderless text box per row
// (positions relative to the frame).
struct EntryRow {
    const char *caption;
    TwipsRect label;
    TwipsRect field;
    std::string PrintOutFields::*text;
};

constexpr TwipsRect Frame1 = {960, 240, 3975, 1455};
const EntryRow EntryRows[] = {
    {"Company", {120, 240, 855, LabelHeight}, {1080, 240, 2655, FieldHeight}, &PrintOutFields::CompNamePrn},
    {"# Shares", {120, 600, 855, LabelHeight}, {1080, 600, 855, FieldHeight}, &PrintOutFields::NumSharePrn},
    {"Price", {2040, 600, 735, LabelHeight}, {2880, 600, 855, FieldHeight}, &PrintOutFields::StkPricePrn},
    {"# Options", {120, 960, 855, LabelHeight}, {1080, 960, 855, FieldHeight}, &PrintOutFields::NumOptPrn},
    {"Premium", {2040, 960, 735, LabelHeight}, {2880, 960, 855, FieldHeight}, &PrintOutFields::PremPrn},
};

// Frame2 and Frame3: four rows of a caption and a right-aligned amount.
struct ValueRow {
    const char *caption;
    int captionWidth;
    std::string PrintOutFields::*text;
};

struct Position {
    const char *caption;
    TwipsRect frame;
    ValueRow rows[4];
};

constexpr int RowTops[] = {360, 720, 1080, 1440};
constexpr int CaptionLeft = 120, ValueLeft = 1320, ValueWidth = 1095;

const Position Positions[] = {
    {"Stock Position",
     {240, 1920, 2655, 1935},
     {{"Stock Cost", 975, &PrintOutFields::StkCostPrn},
      {"Commission", 1095, &PrintOutFields::StkComPrn},
      {"Investment", 1095, &PrintOutFields::StkInvPrn},
      {"Return", 975, &PrintOutFields::StkRetPrn}}},
    {"Option Position",
     {3000, 1920, 2655, 1935},
     {{"Premiums", 1095, &PrintOutFields::OptPremPrn},
      {"Commission", 1095, &PrintOutFields::OptComPrn},
      {"Investment", 1095, &PrintOutFields::OptInvPrn},
      {"Return", 1095, &PrintOutFields::OptRetPrn}}},
};

// The system's default colours: black on the window background, which the
// page gives as white paper.
const QColor Paper = Colour::White;

TwipsRect Within(const TwipsRect &frame, const TwipsRect &rect)
{
    return {frame.left + rect.left, frame.top + rect.top, rect.width, rect.height};
}

} // namespace

void PaintPrintOut(QPainter &painter, const PrintOutFields &fields, double dpiX, double dpiY)
{
    PageCanvas canvas(painter, dpiX, dpiY);
    LabelStyle caption;
    caption.back = Paper;
    BoxStyle field;
    field.back = Paper;
    field.border = false;
    LabelStyle amount = caption;
    amount.align = Qt::AlignRight | Qt::AlignTop;
    const QFont frameFont = DefaultFont();

    canvas.Frame(Frame1, QString(), frameFont, Colour::Black, Paper);
    for (const EntryRow &row : EntryRows) {
        canvas.Label(Within(Frame1, row.label), QString::fromLatin1(row.caption), caption);
        canvas.TextBox(Within(Frame1, row.field), ToQ(fields.*row.text), field);
    }
    for (const Position &position : Positions) {
        canvas.Frame(position.frame, QString::fromLatin1(position.caption), frameFont, Colour::Black, Paper);
        for (size_t i = 0; i < 4; ++i) {
            const ValueRow &row = position.rows[i];
            canvas.Label(Within(position.frame, {CaptionLeft, RowTops[i], row.captionWidth, LabelHeight}),
                         QString::fromLatin1(row.caption), caption);
            canvas.Label(Within(position.frame, {ValueLeft, RowTops[i], ValueWidth, LabelHeight}),
                         ToQ(fields.*row.text), amount);
        }
    }
}

} // namespace zv
