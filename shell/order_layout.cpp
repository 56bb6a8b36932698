// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "shell/order_layout.h"

#include "core/order_amounts.h"
#include "platform/text_conversion.h"
#include "widgets/label_fit.h"

namespace zv {

std::vector<ControlRow> OrderLayout()
{
    LabelStyle caption;
    caption.text = Colour::Green;
    LabelStyle supplier = caption;
    supplier.text = Colour::Red;
    LabelStyle amount;
    amount.text = Colour::Red;
    amount.back = Colour::White;
    amount.border = true;
    amount.align = Qt::AlignRight | Qt::AlignVCenter;
    auto label = [&caption](const char *name, const char *text, const TwipsRect &rect) {
        return LabelRow(name, QString::fromLatin1(text), rect, caption);
    };
    auto field = [](const char *name, const TwipsRect &rect, const char *spokenName) {
        return BoxRow(name, rect).Spoken(QString::fromLatin1(spokenName));
    };
    auto amountRow = [&amount](const char *name, const TwipsRect &rect, const char *spokenName, const char *by) {
        return LabelRow(name, QString(), rect, amount).Spoken(QString::fromLatin1(spokenName), by);
    };
    return {
        label("Label1", "Name", {240, 240, 735, 255}),
        label("Label2", "Address", {240, 600, 735, 255}),
        label("Label3", "City", {240, 960, 495, 255}),
        label("Label4", "State", {3360, 960, 495, 255}),
        label("Label5", "Zip", {4800, 960, 375, 255}),
        label("Label6", "Telephone #", {240, 1320, 1095, 255}),
        label("Label7", "Fax #", {3360, 1320, 615, 255}),
        label("Label8",
              "Where did you  obtain this copy of Zelvane Commission Calculator ? Please include Phone Number if "
              "from a BBS.",
              {240, 1800, 6615, 375}),
        label("Label9", "Number of single copies", {240, 2760, 2175, 255}),
        label("Label10", "@ $10.00 ea. =", {4200, 2760, 1575, 255}),
        label("Label12", "@ $40.00 ea. =", {4200, 3120, 1575, 255}),
        label("Label13", "TOTAL  =", {4680, 3480, 1095, 255}),
        label("Label14",
              "Please send total amount due in U.S. Dollars, Check or Money Order to :", {240, 3840, 6495, 255}),
        // A fictional supplier; one line each for the name, the box and the town.
        LabelRow("Label15", QStringLiteral("Zelvane Software\nP.O. Box 4417\nFairhaven, OR 97999"),
                 {2520, 4200, 2175, 615}, supplier),

        field("OName", {1080, 240, 5415, 285}, "Name"),
        field("OAddress", {1080, 600, 5415, 285}, "Address"),
        field("OCity", {1080, 960, 2175, 285}, "City"),
        field("OState", {3960, 960, 615, 285}, "State"),
        field("OZip", {5280, 960, 1215, 285}, "Zip"),
        field("OPhone", {1440, 1320, 1815, 285}, "Telephone #"),
        field("OFax", {3960, 1320, 1815, 285}, "Fax #"),
        field("OWhere", {240, 2280, 6495, 285}, "Where did you obtain this copy"),
        field("ONum", {3360, 2760, 735, 285}, "Number of single copies"),
        field("OSite", {3360, 3120, 735, 285}, "Number of site licences"),

        amountRow("Osub1", {5880, 2760, 855, 255}, "Amount for single copies", "Label10"),
        amountRow("OSub2", {5880, 3120, 855, 255}, "Amount for site licences", "Label12"),
        amountRow("OTotal", {5880, 3480, 855, 255}, "Total", "Label13"),

        ButtonRow("OrdPrint", QStringLiteral("PRINT"), {1560, 5040, 1575, 495}),
        ButtonRow("OrdCancel", QStringLiteral("CANCEL"), {4080, 5040, 1575, 495}),
    };
}

void FitAmountLabel(QLabel *label)
{
    QStringList widest;
    for (const std::string &text : WidestAmountTexts())
        widest << ToQ(text);
    WidenToFit(label, widest);
}

} // namespace zv
