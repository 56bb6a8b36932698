/*
 * Decodes the PNG bytes built into the program, afresh on each call.
 */
#include "shell/artwork.h"
#include "shell/broker_logo_png.h"

namespace zv {

QPixmap BrokerLogo()
{
    QPixmap logo;
    logo.loadFromData(BrokerLogoPng, static_cast<uint>(BrokerLogoPngSize), "PNG");
    return logo;
}

} // namespace zv
