// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace zv {

namespace {

double DpiX()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen, 96 dots per inch stands in, which makes a pixel 15 twips.
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

double DpiY()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

int Scale(int twips, double dpi)
{
    // Rounds to the nearest unit: 100 twips at 96 dpi are 6.67, so 7.
    return static_cast<int>(std::lround(twips * dpi / TwipsPerInch));
}

} // namespace

int TwipsToPixelsX(int twips)
{
    return Scale(twips, DpiX());
}

int TwipsToPixelsY(int twips)
{
    return Scale(twips, DpiY());
}

int PixelsToTwipsX(int pixels)
{
    // Rounding makes the round trip inexact: at 96 dpi 100 twips become 7 pixels, and those 105
    // twips.
    return static_cast<int>(std::lround(pixels * TwipsPerInch / DpiX()));
}

int PixelsToTwipsY(int pixels)
{
    return static_cast<int>(std::lround(pixels * TwipsPerInch / DpiY()));
}

QRect TwipsToPixels(const TwipsRect &r)
{
    return TwipsToDevice(r, DpiX(), DpiY());
}

QRect TwipsToDevice(const TwipsRect &r, double dpiX, double dpiY)
{
    const int left = Scale(r.left, dpiX);
    const int top = Scale(r.top, dpiY);
    // At 96 dpi, left 100 and width 100 give edges 7 and 13, so a width of 6; a neighbour starting
    // at 200 also lands on 13.
    return QRect(left, top, Scale(r.left + r.width, dpiX) - left, Scale(r.top + r.height, dpiY) - top);
}

} // namespace zv
