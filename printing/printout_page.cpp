// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "printing/printout_page.h"

#include <iterator>
#include <string_view>

#include "calculator/trade_results.h"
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

// A result's caption label, and the label that shows its amount (its caption
// is the result's, calculator/trade_results.h).
constexpr ControlRow ResultCaption(const char *name, std::string_view role, const TwipsRect &rect)
{
    return LabelRow(name, ResultOf(role).caption, rect, Caption);
}
constexpr ControlRow ResultAmount(const char *name, const TwipsRect &rect)
{
    return LabelRow(name, "", rect, Amount, false);
}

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

    FrameRow("Frame2", PositionCaptions[0], {240, 1920, 2655, 1935}, Caption),
    ResultCaption("Label6", "StkCost", {120, 360, 975, 255}).In("Frame2"),
    ResultAmount("StkCostPrn", {1320, 360, 1095, 255}).In("Frame2"),
    ResultCaption("Label7", "StkCom", {120, 720, 1095, 255}).In("Frame2"),
    ResultAmount("StkComPrn", {1320, 720, 1095, 255}).In("Frame2"),
    ResultCaption("Label8", "StkInv", {120, 1080, 1095, 255}).In("Frame2"),
    ResultAmount("StkInvPrn", {1320, 1080, 1095, 255}).In("Frame2"),
    ResultCaption("Label9", "StkRet", {120, 1440, 975, 255}).In("Frame2"),
    ResultAmount("StkRetPrn", {1320, 1440, 1095, 255}).In("Frame2"),

    FrameRow("Frame3", PositionCaptions[1], {3000, 1920, 2655, 1935}, Caption),
    ResultCaption("Label10", "OptPrem", {120, 360, 1095, 255}).In("Frame3"),
    ResultAmount("OptPremPrn", {1320, 360, 1095, 255}).In("Frame3"),
    ResultCaption("Label11", "OptCom", {120, 720, 1095, 255}).In("Frame3"),
    ResultAmount("OptComPrn", {1320, 720, 1095, 255}).In("Frame3"),
    ResultCaption("Label12", "OptInv", {120, 1080, 1095, 255}).In("Frame3"),
    ResultAmount("OptInvPrn", {1320, 1080, 1095, 255}).In("Frame3"),
    ResultCaption("Label13", "OptRet", {120, 1440, 1095, 255}).In("Frame3"),
    ResultAmount("OptRetPrn", {1320, 1440, 1095, 255}).In("Frame3"),
};

// The field each text box shows.
struct FieldOf {
    const char *name;
    std::string PrintOutFields::*text;
};

const FieldOf Fields[] = {
    {"CompNamePrn", &PrintOutFields::CompNamePrn}, {"NumSharePrn", &PrintOutFields::NumSharePrn},
    {"StkPricePrn", &PrintOutFields::StkPricePrn}, {"NumOptPrn", &PrintOutFields::NumOptPrn},
    {"PremPrn", &PrintOutFields::PremPrn},
};

// The text of a text box or an amount label, found by its name: an amount
// label is named after its result's role.
QString TextOf(const PrintOutFields &fields, std::string_view name)
{
    for (const FieldOf &field : Fields) {
        if (name == field.name)
            return ToQ(fields.*field.text);
    }
    constexpr std::string_view Suffix = "Prn";
    for (size_t i = 0; i < ResultCount; ++i) {
        const std::string_view role = TradeResults[i].role;
        if (name.size() == role.size() + Suffix.size() && name.substr(0, role.size()) == role
            && name.substr(role.size()) == Suffix)
            return ToQ(fields.results[i]);
    }
    return QString();
}

} // namespace

void PaintPrintOut(QPainter &painter, const PrintOutFields &fields, double dpiX, double dpiY)
{
    PageCanvas canvas(painter, dpiX, dpiY);
    PaintRows(canvas, Layout, std::size(Layout), [&fields](const ControlRow &row) { return TextOf(fields, row.name); });
}

} // namespace zv
