// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "shell/order_layout.h"

#include "core/order_amounts.h"
#include "platform/text_conversion.h"
#include "widgets/label_fit.h"

namespace zv {

const OrderLabelRow OrderLabels[OrderLabelCount] = {
    {"Label1", "Name", {240, 240, 735, 255}},
    {"Label2", "Address", {240, 600, 735, 255}},
    {"Label3", "City", {240, 960, 495, 255}},
    {"Label4", "State", {3360, 960, 495, 255}},
    {"Label5", "Zip", {4800, 960, 375, 255}},
    {"Label6", "Telephone #", {240, 1320, 1095, 255}},
    {"Label7", "Fax #", {3360, 1320, 615, 255}},
    {"Label8",
     "Where did you  obtain this copy of Zelvane Commission Calculator ? Please include Phone Number if from a BBS.",
     {240, 1800, 6615, 375}},
    {"Label9", "Number of single copies", {240, 2760, 2175, 255}},
    {"Label10", "@ $10.00 ea. =", {4200, 2760, 1575, 255}},
    {"Label12", "@ $40.00 ea. =", {4200, 3120, 1575, 255}},
    {"Label13", "TOTAL  =", {4680, 3480, 1095, 255}},
    {"Label14", "Please send total amount due in U.S. Dollars, Check or Money Order to :", {240, 3840, 6495, 255}},
};

// A fictional supplier; one line each for the name, the box and the town.
const OrderLabelRow SupplierLabel = {
    "Label15", "Zelvane Software\nP.O. Box 4417\nFairhaven, OR 97999", {2520, 4200, 2175, 615}};

const OrderFieldRow OrderFields[OrderFieldCount] = {
    {"OName", "RName", {1080, 240, 5415, 285}, "Name"},
    {"OAddress", "RAddress", {1080, 600, 5415, 285}, "Address"},
    {"OCity", "RCity", {1080, 960, 2175, 285}, "City"},
    {"OState", "RState", {3960, 960, 615, 285}, "State"},
    {"OZip", "RZip", {5280, 960, 1215, 285}, "Zip"},
    {"OPhone", "RPhone", {1440, 1320, 1815, 285}, "Telephone #"},
    {"OFax", "RFax", {3960, 1320, 1815, 285}, "Fax #"},
    {"OWhere", "RWhere", {240, 2280, 6495, 285}, "Where did you obtain this copy"},
    {"ONum", "RNum", {3360, 2760, 735, 285}, "Number of single copies"},
    {"OSite", "RSite", {3360, 3120, 735, 285}, "Number of site licences"},
};

const OrderAmountRow OrderAmounts[3] = {
    {"Osub1", "Rsub1", {5880, 2760, 855, 255}, "Amount for single copies", "Label10"},
    {"OSub2", "RSub2", {5880, 3120, 855, 255}, "Amount for site licences", "Label12"},
    {"OTotal", "RTotal", {5880, 3480, 855, 255}, "Total", "Label13"},
};

void FitAmountLabel(QLabel *label)
{
    QStringList widest;
    for (const std::string &text : WidestAmountTexts())
        widest << ToQ(text);
    WidenToFit(label, widest);
}

} // namespace zv
