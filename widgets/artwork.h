// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The program's pictures, drawn by the program itself: the application icon
// (32 x 32 pixels, 16 colours), the broker's 308 x 49 banner logo and the
// maker's 135 x 68 logo of the about box. Each is drawn at any scale (pixels
// per designed pixel), so a screen of twice the pixel density gets a picture
// drawn at twice the size, as sharp as its text. Their letters are outlines
// kept in the program (shell/lettering.h), never an installed font's.
//
// The banner logo at its designed size, which every start shows, is drawn
// once when the program is built and kept in it as a PNG picture; only a
// screen of another pixel ratio has it drawn at run time.
#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace zv {

inline constexpr int AppIconSize = 32; // the icon's designed size
inline constexpr QSize BrokerLogoSize{308, 49};
inline constexpr QSize MakerLogoSize{135, 68};

// The icon size x size pixels: at its designed 32 x 32 the crisp picture in
// the 16 colours of the classic palette, at any other size the same drawing
// smoothed. AppIcon() draws whatever size it is asked for; AppIconSvg() is
// the same drawing as a scalable picture.
QImage AppIconImage(int size = AppIconSize);
QIcon AppIcon();
QByteArray AppIconSvg();

// A picture drawn for a screen of the given device pixel ratio: scale is
// pixels per designed pixel, and the pixmap carries the ratio, so it takes
// its designed size in the window.
QImage BrokerLogoImage(qreal scale = 1);
QPixmap BrokerLogo(qreal ratio = 1);
QImage MakerLogoImage(qreal scale = 1);
// The maker's logo at size times its designed size, for a screen of ratio.
QPixmap MakerLogo(qreal size = 1, qreal ratio = 1);
QPixmap AppIconPixmap(qreal ratio = 1);

} // namespace zv
