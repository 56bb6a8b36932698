// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "shell/credit_form.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "platform/look.h"
#include "widgets/artwork.h"
#include "widgets/control_layout.h"
#include "widgets/controls.h"

namespace zv {

namespace {

// The 135 x 68 logo is larger than its designed box at screen density;
// it is drawn whole at the size that fits the box, rather than cut off.
constexpr TwipsRect LogoBox{2040, 1920, 1095, 495};

QPixmap FittedMakerLogo(qreal ratio)
{
    const QSize box = TwipsToPixels(LogoBox).size();
    const qreal fit =
        std::min(qreal(box.width()) / MakerLogoSize.width(), qreal(box.height()) / MakerLogoSize.height());
    return MakerLogo(fit, ratio);
}

constexpr Look Green = LabelLook.Text(Rgb::Green);

constexpr ControlRow Layout[] = {
    // The icon at its natural 32 x 32 pixels.
    PictureRow("Image1", {1440, 120, 480, 480}, AppIconPixmap),
    LabelRow("Label4", "Zelvane", {360, 600, 2535, 495}, Green.Face(SerifFace(18)), false),
    LabelRow("Label1", "Commission Calculator", {240, 1080, 2895, 255}, Green.Face(SerifFace(15)), false),
    LabelRow("Label2", "Version 1.0", {960, 1440, 1455, 375}, Green.Face(SerifFace(15)), false),
    LabelRow("Label3", "Copyright \u00A9", {360, 2040, 1575, 255}, LabelLook.Text(Rgb::Red).Face(SerifFace(9.75, true)),
             false),
    PictureRow("Picture1", LogoBox, FittedMakerLogo),
    ButtonRow("Command1", "OK", {1200, 2520, 975, 375}, SerifFace(9.75, true)),
};

} // namespace

Credit::Credit()
{
    setObjectName(QStringLiteral("Credit"));
    setWindowTitle(QStringLiteral("Credits"));
    QWidget *client = Client();
    SetBackColour(client, Colour::LightYellow);
    Controls controls;
    BuildControls(client, Layout, controls);

    auto *logo = controls.Get<QLabel>("Picture1");
    logo->setAlignment(Qt::AlignCenter);
    // A picture box is a tab stop; the labels are not.
    logo->setFocusPolicy(Qt::StrongFocus);

    auto *ok = controls.Get<QPushButton>("Command1");
    ok_ = ok;
    setTabOrder(ok, logo);
    ok->setFocus(Qt::OtherFocusReason);
    connect(ok, &QPushButton::clicked, this, [this] { Unload(); });

    ApplyDesign({3270, 3015, false, false});
}

QAbstractButton *Credit::CancelButton() const
{
    return ok_;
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
