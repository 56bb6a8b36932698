// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// Draws the pictures the build keeps: the banner logo as a C++ source file
// holding its PNG picture's bytes, so the program shows it without drawing it
// at every start, and the application icon for the desktop, in the icon
// theme's layout: DIR/hicolor/NxN/apps/NAME.png for every size asked, and
// DIR/hicolor/scalable/apps/NAME.svg.
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <cstdio>

#include "widgets/artwork.h"

namespace {

bool WriteLogoSource(const char *path)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!zv::BrokerLogoImage().save(&buffer, "PNG"))
        return false;
    std::FILE *out = std::fopen(path, "w");
    if (!out)
        return false;
    std::fputs("// Written by zvcalc-artwork when the program is built.\n"
               "#include \"widgets/broker_logo_png.h\"\n\nnamespace zv {\n\n"
               "const unsigned char BrokerLogoPng[] = {",
               out);
    for (int i = 0; i < png.size(); ++i)
        std::fprintf(out, "%s%u,", i % 16 ? "" : "\n    ", static_cast<unsigned char>(png[i]));
    std::fprintf(out, "\n};\nconst size_t BrokerLogoPngSize = %d;\n\n} // namespace zv\n", int(png.size()));
    return std::fclose(out) == 0;
}

bool WriteIcons(const QString &dir, const QString &name, const QList<int> &sizes)
{
    for (const int size : sizes) {
        const QString apps = QStringLiteral("%1/hicolor/%2x%2/apps").arg(dir).arg(size);
        if (!QDir().mkpath(apps) || !zv::AppIconImage(size).save(apps + QLatin1Char('/') + name + ".png", "PNG"))
            return false;
    }
    const QString scalable = dir + QStringLiteral("/hicolor/scalable/apps");
    if (!QDir().mkpath(scalable))
        return false;
    QSaveFile svg(scalable + QLatin1Char('/') + name + ".svg");
    return svg.open(QIODevice::WriteOnly) && svg.write(zv::AppIconSvg()) >= 0 && svg.commit();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: zvcalc-artwork LOGO.cpp ICON_DIR ICON_NAME SIZE...\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QList<int> sizes;
    for (int i = 4; i < argc; ++i) {
        bool ok = false;
        const int size = QByteArray(argv[i]).toInt(&ok);
        if (!ok || size <= 0 || size > 1024) {
            std::fprintf(stderr, "zvcalc-artwork: not an icon size: %s\n", argv[i]);
            return 2;
        }
        sizes << size;
    }
    if (!WriteLogoSource(argv[1]))
        return 1;
    return WriteIcons(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), sizes) ? 0 : 1;
}
