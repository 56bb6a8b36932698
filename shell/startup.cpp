// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "shell/startup.h"

#include <QApplication>
#include <QStyleFactory>

#include "platform/message_box.h"
#include "shell/app_identity.h"
#include "widgets/artwork.h"

namespace zv {

void InitialiseApplication(bool styleChosen)
{
    QApplication::setApplicationName(QLatin1String(AppName));
    QApplication::setApplicationVersion(QLatin1String(AppVersion));
    QGuiApplication::setDesktopFileName(QLatin1String(AppId));
    // The program's own look, unless the user named a style (-style).
    if (!styleChosen) {
        if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
            QApplication::setStyle(style);
    }
    QApplication::setWindowIcon(AppIcon());
}

} // namespace zv
