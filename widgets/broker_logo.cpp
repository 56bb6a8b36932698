// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/artwork.h"
#include "widgets/broker_logo_png.h"

namespace zv {

QPixmap BrokerLogo(qreal ratio)
{
    // The designed size is kept, drawn when the program was built; any other
    // ratio is drawn now.
    if (ratio == 1) {
        QPixmap logo;
        logo.loadFromData(BrokerLogoPng, static_cast<uint>(BrokerLogoPngSize), "PNG");
        return logo;
    }
    QPixmap logo = QPixmap::fromImage(BrokerLogoImage(ratio));
    logo.setDevicePixelRatio(ratio);
    return logo;
}

} // namespace zv
