// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Colours and fonts of the program's windows.
#include <QColor>
#include <QFont>
#include <QPalette>

namespace zv {

// The colours, as constants for layout tables...
namespace Rgb {
inline constexpr QRgb LightYellow = 0xffffffe0;
inline constexpr QRgb PaleYellow = 0xffffffdc; // schedule box after editing
inline constexpr QRgb Cyan = 0xff00ffff;
inline constexpr QRgb Green = 0xff008000;
inline constexpr QRgb DarkBlue = 0xff0000c0;
inline constexpr QRgb Blue = 0xff0000ff;
inline constexpr QRgb Red = 0xffff0000;
inline constexpr QRgb DarkRed = 0xff800000;
inline constexpr QRgb LightGrey = 0xffc0c0c0;
inline constexpr QRgb Black = 0xff000000;
inline constexpr QRgb White = 0xffffffff;
} // namespace Rgb

// ...and as colours for painting.
namespace Colour {
inline const QColor LightYellow{Rgb::LightYellow};
inline const QColor PaleYellow{Rgb::PaleYellow};
inline const QColor Cyan{Rgb::Cyan};
inline const QColor Green{Rgb::Green};
inline const QColor DarkBlue{Rgb::DarkBlue};
inline const QColor Blue{Rgb::Blue};
inline const QColor Red{Rgb::Red};
inline const QColor DarkRed{Rgb::DarkRed};
inline const QColor LightGrey{Rgb::LightGrey};
inline const QColor Black{Rgb::Black};
inline const QColor White{Rgb::White};
} // namespace Colour

// The light palette the windows' controls are drawn in, whatever colours the
// desktop's theme gives the application: the windows are designed in fixed
// light colours (light yellow, green, blue, red), and their buttons, text
// boxes and frames keep the light look those colours are chosen for. These
// are the toolkit's own light colours (its Fusion palette).
QPalette WindowPalette();

// Times New Roman, or a metric-compatible serif where it is not installed.
QFont SerifFont(double points, bool bold = false, bool italic = false);
// The controls' default face: a sans serif of 8.25 points, bold.
QFont DefaultFont(double points = 8.25, bool bold = true);

} // namespace zv
