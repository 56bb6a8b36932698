// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Colours and fonts of the program's windows.
#include <QColor>
#include <QFont>
#include <QPalette>

namespace zv {

namespace Colour {
inline const QColor LightYellow{255, 255, 224};
inline const QColor PaleYellow{255, 255, 220}; // schedule box after editing
inline const QColor Cyan{0, 255, 255};
inline const QColor Green{0, 128, 0};
inline const QColor DarkBlue{0, 0, 192};
inline const QColor Blue{0, 0, 255};
inline const QColor Red{255, 0, 0};
inline const QColor DarkRed{128, 0, 0};
inline const QColor LightGrey{192, 192, 192};
inline const QColor Black{0, 0, 0};
inline const QColor White{255, 255, 255};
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
