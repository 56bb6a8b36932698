// Draws the banner logo and writes it as a C++ source file holding the PNG
// picture's bytes, so the program shows it without drawing it at every start.
#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "shell/artwork.h"

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zvcalc-logo FILE.cpp\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!zv::BrokerLogoImage().save(&buffer, "PNG"))
        return 1;

    std::FILE *out = std::fopen(argv[1], "w");
    if (!out)
        return 1;
    std::fputs("// Written by zvcalc-logo when the program is built.\n"
               "#include \"shell/broker_logo_png.h\"\n\nnamespace zv {\n\n"
               "const unsigned char BrokerLogoPng[] = {",
               out);
    for (int i = 0; i < png.size(); ++i)
        std::fprintf(out, "%s%u,", i % 16 ? "" : "\n    ", static_cast<unsigned char>(png[i]));
    std::fprintf(out, "\n};\nconst size_t BrokerLogoPngSize = %d;\n\n} // namespace zv\n", int(png.size()));
    return std::fclose(out) == 0 ? 0 : 1;
}
