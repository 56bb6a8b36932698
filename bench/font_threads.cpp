// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// Whether loading fonts on a second thread first makes them cheaper for the
// main thread: the main window's faces beyond the toolkit's default (the
// slogan's three serif faces and the captions' bold face) are loaded and
// their texts drawn on the main thread, after the font list has been read,
// with or without a second thread having loaded and drawn the same first.
// Prints the main thread's time in milliseconds.
//   zvfontthreads first|none   (first: the second thread goes first)
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstring>
#include <thread>

#include "platform/look.h"

namespace {

void DrawTexts()
{
    const struct {
        QFont font;
        const char *text;
    } texts[] = {
        {zv::SerifFont(12, true), "Trade pay less."},
        {zv::SerifFont(12, true, true), "smarter,"},
        {zv::SerifFont(8.25), "SM"},
        {zv::DefaultFont(), "Company # Shares Price # Option Contracts Premium"},
    };
    QImage image(400, 40, QImage::Format_RGB32);
    for (const auto &t : texts) {
        QPainter painter(&image);
        painter.setFont(t.font);
        painter.drawText(4, 30, QString::fromLatin1(t.text));
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2 || (std::strcmp(argv[1], "first") != 0 && std::strcmp(argv[1], "none") != 0)) {
        std::fprintf(stderr, "usage: zvfontthreads first|none\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    (void)QFontDatabase::families();
    if (std::strcmp(argv[1], "first") == 0)
        std::thread(DrawTexts).join();
    QElapsedTimer timer;
    timer.start();
    DrawTexts();
    std::printf("%.3f\n", static_cast<double>(timer.nsecsElapsed()) / 1e6);
    return 0;
}
