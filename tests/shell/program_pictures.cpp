// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "tests/shell/program_pictures.h"

#include "widgets/artwork.h"

namespace zv::test {

QList<ProgramPicture> ProgramPictures()
{
    QList<ProgramPicture> pictures;
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        const QString at = QString::number(ratio);
        pictures.append({QStringLiteral("banner-%1").arg(at), [ratio] { return BrokerLogoImage(ratio); }});
        pictures.append({QStringLiteral("maker-%1").arg(at), [ratio] { return MakerLogoImage(ratio); }});
        // The maker's logo reduced, as the about box fits it into its box.
        pictures.append({QStringLiteral("maker-reduced-%1").arg(at), [ratio] { return MakerLogoImage(ratio / 2); }});
    }
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        pictures.append({QStringLiteral("icon-%1").arg(size), [size] { return AppIconImage(size); }});
    return pictures;
}

} // namespace zv::test
