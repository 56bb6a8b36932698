// Build-time tool: writes the application icon, as the program draws it, to
// a PNG file for the desktop's icon theme.   zvicon OUTPUT.png
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "shell/artwork.h"

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zvicon OUTPUT.png\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QImage icon = zv::AppIconImage();
    if (icon.size() != QSize(32, 32) || !icon.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "zvicon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
