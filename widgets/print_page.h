// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// Printing a page on the default printer: one page at its designed physical
// size, 1440 twips to the inch, drawn as a PDF document with real text and
// sent to the print server as one job that asks for colour output (the
// program's pages carry red amounts and coloured pictures, which a queue
// whose default is grey would print grey). Every page is drawn from its own
// layout rows on the page canvas, never from a window's widgets. Without a default printer, when the print server is
// not there or does not answer within its time limit, or when the printer
// does not take the page, the user is told so and the program goes on.
#include "widgets/page_pdf.h"

class QString;

namespace zv {

// True when the page went to the printer; the print system lists the job
// under the document name.
bool PrintPage(const QString &documentName, const PagePaint &paint);

} // namespace zv
