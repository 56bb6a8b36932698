// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "printing/printout_page.h"

#include <iterator>
#include <string_view>

#include "platform/text_conversion.h"
#include "widgets/page_canvas.h"
#include "widgets/page_rows.h"

namespace zv {

namespace {

// The system's default colours: black on the window background, which the
// page gives as white paper; the frames' captions in the controls' face.
constexpr Look Caption = LabelLook.Back(Rgb::White);
constexpr Look Field = BoxLook.Bordered(false);
constexpr Look Amount = Caption.Aligned(Qt::AlignRight | Qt::AlignTop);

// The printout form's controls, in the order they are drawn: the trade in
// Frame1 (caption labels 255 high, borderless text boxes 285 high), then
// four rows of a caption and a right-aligned amount in each position frame
// (captions at 120, amounts at 1320 and 1095 wide), positions relative to
// their frame.
constexpr ControlRow Layout[] = {
    FrameRow("Frame1", "", {960, 240, 3975, 1455}, Caption),
    LabelRow("Label1", "Company", {120, 240, 855, 255}, Caption).In("Frame1"),
    BoxRow("CompNamePrn", {1080, 240, 2655, 285}, Field).In("Frame1"),
    LabelRow("Label2", "# Shares", {120, 600, 855, 255}, Caption).In("Frame1"),
    BoxRow("NumSharePrn", {1080, 600, 855, 285}, Field).In("Frame1"),
    LabelRow("Label3", "Price", {2040, 600, 735, 255}, Caption).In("Frame1"),
    BoxRow("StkPricePrn", {2880, 600, 855, 285}, Field).In("Frame1"),
    LabelRow("Label4", "# Options", {120, 960, 855, 255}, Caption).In("Frame1"),
    BoxRow("NumOptPrn", {1080, 960, 855, 285}, Field).In("Frame1"),
    LabelRow("Label5", "Premium", {2040, 960, 735, 255}, Caption).In("Frame1"),
    BoxRow("PremPrn", {2880, 960, 855, 285}, Field).In("Frame1"),

    FrameRow("Frame2", "Stock Position", {240, 1920, 2655, 1935}, Caption),
    LabelRow("Label6", "Stock Cost", {120, 360, 975, 255}, Caption).In("Frame2"),
    LabelRow("StkCostPrn", "", {1320, 360, 1095, 255}, Amount, false).In("Frame2"),
    LabelRow("Label7", "Commission", {120, 720, 1095, 255}, Caption).In("Frame2"),
    LabelRow("StkComPrn", "", {1320, 720, 1095, 255}, Amount, false).In("Frame2"),
    LabelRow("Label8", "Investment", {120, 1080, 1095, 255}, Caption).In("Frame2"),
    LabelRow("StkInvPrn", "", {1320, 1080, 1095, 255}, Amount, false).In("Frame2"),
    LabelRow("Label9", "Return", {120, 1440, 975, 255}, Caption).In("Frame2"),
    LabelRow("StkRetPrn", "", {1320, 1440, 1095, 255}, Amount, false).In("Frame2"),

    FrameRow("Frame3", "Option Position", {3000, 1920, 2655, 1935}, Caption),
    LabelRow("Label10", "Premiums", {120, 360, 1095, 255}, Caption).In("Frame3"),
    LabelRow("OptPremPrn", "", {1320, 360, 1095, 255}, Amount, false).In("Frame3"),
    LabelRow("Label11", "Commission", {120, 720, 1095, 255}, Caption).In("Frame3"),
    LabelRow("OptComPrn", "", {1320, 720, 1095, 255}, Amount, false).In("Frame3"),
    LabelRow("Label12", "Investment", {120, 1080, 1095, 255}, Caption).In("Frame3"),
    LabelRow("OptInvPrn", "", {1320, 1080, 1095, 255}, Amount, false).In("Frame3"),
    LabelRow("Label13", "Return", {120, 1440, 1095, 255}, Caption).In("Frame3"),
    LabelRow("OptRetPrn", "", {1320, 1440, 1095, 255}, Amount, false).In("Frame3"),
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

} // namespace

void PaintPrintOut(QPainter &painter, const PrintOutFields &fields, double dpiX, double dpiY)
{
    PageCanvas canvas(painter, dpiX, dpiY);
    PaintRows(canvas, Layout, std::size(Layout), [&fields](const ControlRow &row) {
        for (const FieldOf &field : Fields) {
            if (std::string_view(field.name) == row.name)
                return ToQ(fields.*field.text);
        }
        return QString();
    });
}

} // namespace zv
