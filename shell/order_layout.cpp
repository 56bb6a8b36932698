// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "shell/order_layout.h"

#include <iterator>

#include "core/order_amounts.h"
#include "platform/text_conversion.h"
#include "widgets/label_fit.h"

namespace zv {

namespace {
// These two looks colour the form alone. The printed page takes only places and captions from the
// rows and sets its own colours and alignment, so a change here does not reach the paper.
constexpr Look Caption = LabelLook.Text(Rgb::Green);
constexpr Look Amount = LabelLook.Text(Rgb::Red).Back(Rgb::White).Bordered().Aligned(Qt::AlignRight | Qt::AlignVCenter);
} // namespace

// Order carries meaning here. The form and the page count the box rows from 0 and use the count as
// an index into other tables: OZip, the fifth box, has index 4, which gives it DigitKeys on the
// form and OrdZip on the page. The page also takes a label with a spoken name for an amount, so a
// caption given one would shift the three amounts.
const ControlRow OrderLayout[] = {
    LabelRow("Label1", "Name", {240, 240, 735, 255}, Caption),
    LabelRow("Label2", "Address", {240, 600, 735, 255}, Caption),
    LabelRow("Label3", "City", {240, 960, 495, 255}, Caption),
    LabelRow("Label4", "State", {3360, 960, 495, 255}, Caption),
    LabelRow("Label5", "Zip", {4800, 960, 375, 255}, Caption),
    LabelRow("Label6", "Telephone #", {240, 1320, 1095, 255}, Caption),
    LabelRow("Label7", "Fax #", {3360, 1320, 615, 255}, Caption),
    LabelRow("Label8",
             "Where did you  obtain this copy of Zelvane Commission Calculator ? Please include Phone Number if "
             "from a BBS.",
             {240, 1800, 6615, 375}, Caption),
    LabelRow("Label9", "Number of single copies", {240, 2760, 2175, 255}, Caption),
    LabelRow("Label10", "@ $10.00 ea. =", {4200, 2760, 1575, 255}, Caption),
    LabelRow("Label12", "@ $40.00 ea. =", {4200, 3120, 1575, 255}, Caption),
    LabelRow("Label13", "TOTAL  =", {4680, 3480, 1095, 255}, Caption),
    LabelRow("Label14", "Please send total amount due in U.S. Dollars, Check or Money Order to :",
             {240, 3840, 6495, 255}, Caption),
    // A fictional supplier; one line each for the name, the box and the town.
    LabelRow("Label15", "Zelvane Software\nP.O. Box 4417\nFairhaven, OR 97999", {2520, 4200, 2175, 615},
             Caption.Text(Rgb::Red)),

    BoxRow("OName", {1080, 240, 5415, 285}).Spoken("Name"),
    BoxRow("OAddress", {1080, 600, 5415, 285}).Spoken("Address"),
    BoxRow("OCity", {1080, 960, 2175, 285}).Spoken("City"),
    BoxRow("OState", {3960, 960, 615, 285}).Spoken("State"),
    BoxRow("OZip", {5280, 960, 1215, 285}).Spoken("Zip"),
    BoxRow("OPhone", {1440, 1320, 1815, 285}).Spoken("Telephone #"),
    BoxRow("OFax", {3960, 1320, 1815, 285}).Spoken("Fax #"),
    BoxRow("OWhere", {240, 2280, 6495, 285}).Spoken("Where did you obtain this copy"),
    BoxRow("ONum", {3360, 2760, 735, 285}).Spoken("Number of single copies"),
    BoxRow("OSite", {3360, 3120, 735, 285}).Spoken("Number of site licences"),

    LabelRow("Osub1", "", {5880, 2760, 855, 255}, Amount).Spoken("Amount for single copies", "Label10"),
    LabelRow("OSub2", "", {5880, 3120, 855, 255}, Amount).Spoken("Amount for site licences", "Label12"),
    LabelRow("OTotal", "", {5880, 3480, 855, 255}, Amount).Spoken("Total", "Label13"),

    ButtonRow("OrdPrint", "PRINT", {1560, 5040, 1575, 495}),
    ButtonRow("OrdCancel", "CANCEL", {4080, 5040, 1575, 495}),
};
// The header declares the array without a bound, so users of it cannot count the rows themselves;
// the count has to be taken here, after the full definition.
const std::size_t OrderLayoutSize = std::size(OrderLayout);

// The page reads all ten entries. The form first connects all ten as well, then replaces the
// handlers of the last two, because leaving a quantity must also work out its amount.
std::string OrderRecord::*const OrderFieldTexts[OrderFieldCount] = {
    &OrderRecord::OrdName, &OrderRecord::OrdAddress, &OrderRecord::OrdCity, &OrderRecord::OrdState,
    &OrderRecord::OrdZip,  &OrderRecord::OrdPhone,   &OrderRecord::OrdFax,  &OrderRecord::OrdWhere,
    &OrderRecord::OrdNum,  &OrderRecord::OrdSite,
};

QStringList WidestAmounts()
{
    QStringList widest;
    for (const std::string &text : WidestAmountTexts())
        widest << ToQ(text);
    return widest;
}

// The page widens its amount places with the same list of texts, so a longer text added there
// makes room in both.
void FitAmountLabel(QLabel *label)
{
    WidenToFit(label, WidestAmounts());
}

} // namespace zv
