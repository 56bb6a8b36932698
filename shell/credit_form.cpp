// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "shell/credit_form.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "platform/look.h"
#include "widgets/artwork.h"
#include "widgets/control_layout.h"
#include "widgets/controls.h"

namespace zv {

namespace {

std::vector<ControlRow> Layout()
{
    auto look = [](double points, bool bold, const QColor &colour) {
        LabelStyle style;
        style.font = SerifFont(points, bold);
        style.text = colour;
        return style;
    };
    std::vector<ControlRow> rows = {
        // The icon at its natural 32 x 32 pixels.
        PictureRow("Image1", {1440, 120, 480, 480}, AppIconPixmap),
        LabelRow("Label4", QStringLiteral("Zelvane"), {360, 600, 2535, 495}, look(18, false, Colour::Green), false),
        LabelRow("Label1", QStringLiteral("Commission Calculator"), {240, 1080, 2895, 255},
                 look(15, false, Colour::Green), false),
        LabelRow("Label2", QStringLiteral("Version 1.0"), {960, 1440, 1455, 375}, look(15, false, Colour::Green),
                 false),
        LabelRow("Label3", QStringLiteral("Copyright \u00A9"), {360, 2040, 1575, 255}, look(9.75, true, Colour::Red),
                 false),
    };
    // The 135 x 68 logo is larger than its designed box at screen density;
    // it is drawn whole at the size that fits the box, rather than cut off.
    const TwipsRect logoBox{2040, 1920, 1095, 495};
    const QSize box = TwipsToPixels(logoBox).size();
    const qreal fit =
        std::min(qreal(box.width()) / MakerLogoSize.width(), qreal(box.height()) / MakerLogoSize.height());
    rows.push_back(PictureRow("Picture1", logoBox, [fit](qreal ratio) { return MakerLogo(fit, ratio); }));
    rows.push_back(ButtonRow("Command1", QStringLiteral("OK"), {1200, 2520, 975, 375}, SerifFont(9.75, true)));
    return rows;
}

} // namespace

Credit::Credit()
{
    setObjectName(QStringLiteral("Credit"));
    setWindowTitle(QStringLiteral("Credits"));
    QWidget *client = Client();
    SetBackColour(client, Colour::LightYellow);
    const Controls controls = BuildControls(client, Layout());

    auto *logo = controls.Get<QLabel>("Picture1");
    logo->setAlignment(Qt::AlignCenter);
    // A picture box is a tab stop; the labels are not.
    logo->setFocusPolicy(Qt::StrongFocus);

    auto *ok = controls.Get<QPushButton>("Command1");
    // Enter on the focused button clicks it, as space does.
    ok->setAutoDefault(true);
    setTabOrder(ok, logo);
    ok->setFocus(Qt::OtherFocusReason);
    connect(ok, &QPushButton::clicked, this, [this] { Unload(); });

    ApplyDesign({3270, 3015, false, false});
}

void Credit::OnLoad()
{
    CenterForm(this);
}

void ShowAbout()
{
    FormRef<Credit> credit;
    credit.ShowModal();
    // OK has unloaded it; this covers a modal loop ended by the shut-down.
    credit.Unload();
}

} // namespace zv
