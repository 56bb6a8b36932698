// Writes the application icon as a PNG file, for the desktop entry that
// names the program to the desktop's task list and menus.
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "shell/artwork.h"

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zvcalc-icon FILE.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return zv::AppIconImage().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
