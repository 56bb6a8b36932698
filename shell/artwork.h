#pragma once
// The program's pictures, drawn by the program itself at their fixed pixel
// sizes: the 32 x 32 application icon, the broker's 308 x 49 banner logo and
// the maker's 135 x 68 logo of the about box. The banner logo, which every
// start shows, is drawn once when the program is built and kept in it as a
// PNG picture (BrokerLogo); BrokerLogoImage draws it afresh.
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace zv {

QImage AppIconImage();
QIcon AppIcon();
QImage BrokerLogoImage();
QPixmap BrokerLogo();
QImage MakerLogoImage();
QPixmap MakerLogo();

} // namespace zv
