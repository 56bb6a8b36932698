// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// A printed page as a PDF document: one page, drawn at the printer's
// resolution with real text. Both ways a page leaves the program go through
// here, the print (the document is sent to the print server) and zvquote's
// printout file, so the two are the same page.
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <functional>

class QIODevice;
class QPainter;

namespace zv {

// Draws the page; the painter's origin is the top-left corner of the
// page's printable area, the two numbers are the device's dots to the inch.
using PagePaint = std::function<void(QPainter &painter, double dpiX, double dpiY)>;

// Letter where the locale measures in inches, A4 elsewhere.
QPageSize LocalePaper();
// The paper upright with the page's margins of 10 points on every side.
QPageLayout StandardPageLayout(const QPageSize &paper);

// Writes the page to out (open for writing); false when it cannot be drawn.
bool WritePagePdf(QIODevice &out, const QPageLayout &layout, const QString &title, const QString &creator,
                  const PagePaint &paint);

} // namespace zv
