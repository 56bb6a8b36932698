// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The printout module, zvprintout.so: the calculation printout of a trade
// written as a one-page PDF file, drawn by the same page function as File >
// Print. zvquote opens the module only when asked for a printout, so its
// other uses never load the toolkit.
#include <string>

#include "printing/printout_fields.h"

namespace zv {

// The module's one function, looked up by this name. Creates a toolkit
// application on the offscreen platform when the caller has none, draws the
// page as a PDF into `pdf` and returns true; on a failure, false with the
// reason in error. Writing the file is the caller's.
inline constexpr char DrawPrintOutPdfSymbol[] = "zv_draw_printout_pdf";
using DrawPrintOutPdfFunction = bool (*)(const PrintOutFields &fields, std::string &pdf, std::string &error);

// The module's file name, beside the program in the build tree and in the
// program's library directory once installed.
inline constexpr char PrintOutModuleName[] = "zvprintout.so";

} // namespace zv
