// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "quote/quote_printout.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

#include "core/safe_file.h"
#include "printing/printout_fields.h"
#include "printing/printout_pdf.h"
#include "quote/quote_csv.h"

namespace zv {

namespace {

// The directory this program was started from.
std::string ProgramDirectory()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    const std::string program(path, static_cast<size_t>(length));
    const size_t slash = program.rfind('/');
    return slash == std::string::npos ? "." : program.substr(0, slash == 0 ? 1 : slash);
}

// The module beside the program (the build tree), else in the program's
// library directory (ZV_PRINTOUT_MODULE_DIR, relative to the installed
// program). The error names the last place tried.
void *OpenModule(std::string &error)
{
    const std::string directory = ProgramDirectory();
    for (const std::string &candidate :
         {directory + "/" + PrintOutModuleName, directory + "/" ZV_PRINTOUT_MODULE_DIR "/" + PrintOutModuleName}) {
        if (void *module = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL))
            return module;
        const char *why = ::dlerror();
        error = why ? why : candidate + " cannot be loaded";
    }
    return nullptr;
}

} // namespace

int WriteQuotePrintOut(const Trade &trade, const char *path)
{
    std::string error;
    void *module = OpenModule(error);
    if (!module) {
        std::fprintf(stderr, "zvquote: cannot write the printout without its module: %s\n", error.c_str());
        return QuoteIoError;
    }
    // Kept open until the program ends: the toolkit it loaded is not meant
    // to be unloaded.
    const auto draw = reinterpret_cast<DrawPrintOutPdfFunction>(::dlsym(module, DrawPrintOutPdfSymbol));
    if (!draw) {
        std::fprintf(stderr, "zvquote: cannot write the printout: its module lacks %s\n", DrawPrintOutPdfSymbol);
        return QuoteIoError;
    }
    std::string pdf;
    if (!draw(LoadPrintOut(trade), pdf, error)) {
        std::fprintf(stderr, "zvquote: cannot write the printout %s: %s\n", path, error.c_str());
        return QuoteIoError;
    }
    if (std::strcmp(path, "-") == 0) {
        // Standard output, as --csv - reads standard input.
        if (std::fwrite(pdf.data(), 1, pdf.size(), stdout) != pdf.size() || std::fflush(stdout) != 0) {
            std::fprintf(stderr, "zvquote: cannot write the printout to standard output: %s\n", std::strerror(errno));
            return QuoteIoError;
        }
        return 0;
    }
    if (!WriteFileSafely(path, pdf, &error)) {
        std::fprintf(stderr, "zvquote: cannot write the printout %s: %s\n", path, error.c_str());
        return QuoteIoError;
    }
    return 0;
}

} // namespace zv
