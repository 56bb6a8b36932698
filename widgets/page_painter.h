// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Draws a window's client area as a page: every control from its designed
// twips rectangle, at the resolution of the device painted on, with the
// page canvas. Frames, labels, text boxes and pictures are what printed
// windows hold; buttons are not drawn.
class QPainter;
class QWidget;

namespace zv {

// The painter's origin is the client area's top-left corner.
void PaintClient(QPainter &painter, const QWidget *client, double dpiX, double dpiY);

} // namespace zv
