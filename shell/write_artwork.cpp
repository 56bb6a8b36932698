// Draws the pictures the build keeps: the application icon as a PNG file for
// the desktop entry, and the banner logo as a C++ source file holding its PNG
// picture's bytes, so the program shows it without drawing it at every start.
#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "shell/artwork.h"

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
               "#include \"shell/broker_logo_png.h\"\n\nnamespace zv {\n\n"
               "const unsigned char BrokerLogoPng[] = {",
               out);
    for (int i = 0; i < png.size(); ++i)
        std::fprintf(out, "%s%u,", i % 16 ? "" : "\n    ", static_cast<unsigned char>(png[i]));
    std::fprintf(out, "\n};\nconst size_t BrokerLogoPngSize = %d;\n\n} // namespace zv\n", int(png.size()));
    return std::fclose(out) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: zvcalc-artwork ICON.png LOGO.cpp\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!zv::AppIconImage().save(QString::fromLocal8Bit(argv[1]), "PNG"))
        return 1;
    return WriteLogoSource(argv[2]) ? 0 : 1;
}
