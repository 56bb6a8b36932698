// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "widgets/page_pdf.h"

#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

namespace zv {

namespace {

// The resolution of the page and its margins: those a printer without a
// driver of its own is given.
constexpr int PageDpi = 1200;
constexpr double MarginPoints = 10;

} // namespace

QPageSize LocalePaper()
{
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

QPageLayout StandardPageLayout(const QPageSize &paper)
{
    return QPageLayout(paper, QPageLayout::Portrait, QMarginsF(MarginPoints, MarginPoints, MarginPoints, MarginPoints),
                       QPageLayout::Point);
}

bool WritePagePdf(QIODevice &out, const QPageLayout &layout, const QString &title, const QString &creator,
                  const PagePaint &paint)
{
    QPdfWriter writer(&out);
    writer.setResolution(PageDpi);
    writer.setPageLayout(layout);
    writer.setTitle(title);
    writer.setCreator(creator);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    paint(painter, writer.logicalDpiX(), writer.logicalDpiY());
    return painter.end();
}

} // namespace zv
