// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// Draws every picture of the program into a directory, one PNG file each,
// for a test that compares them with drawings made under another font set-up:
//   zvdrawpictures OUTDIR
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "tests/shell/program_pictures.h"

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zvdrawpictures OUTDIR\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral(".")))
        return 1;
    for (const zv::test::ProgramPicture &picture : zv::test::ProgramPictures()) {
        if (!picture.draw().save(out.filePath(picture.name + QStringLiteral(".png")), "PNG"))
            return 1;
    }
    return 0;
}
