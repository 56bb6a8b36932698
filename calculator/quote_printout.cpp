// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "calculator/quote_printout.h"

#include <climits>
#include <cstdio>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

#include "calculator/quote_csv.h"
#include "printing/printout_fields.h"
#include "printing/printout_pdf.h"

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
    const auto write = reinterpret_cast<WritePrintOutPdfFunction>(::dlsym(module, WritePrintOutPdfSymbol));
    if (!write) {
        std::fprintf(stderr, "zvquote: cannot write the printout: its module lacks %s\n", WritePrintOutPdfSymbol);
        return QuoteIoError;
    }
    if (!write(LoadPrintOut(trade), path, error)) {
        std::fprintf(stderr, "zvquote: cannot write the printout %s: %s\n", path, error.c_str());
        return QuoteIoError;
    }
    return 0;
}

} // namespace zv
