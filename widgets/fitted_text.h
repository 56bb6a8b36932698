// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// One line of text that is never broken or cut: drawn as the toolkit draws a
// single line where it fits, and narrowed (condensed across, its height
// kept) to the width of its place where it would not, so that an amount too
// long for its field still shows every digit.
#include <QString>

class QPainter;
class QRectF;

namespace zv {

// Draws text in rect in the painter's font and pen, aligned by `alignment`.
void DrawFittedText(QPainter &painter, const QRectF &rect, int alignment, const QString &text);

} // namespace zv
