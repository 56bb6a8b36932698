// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "platform/setup_library.h"

#include <QCoreApplication>
#include <dlfcn.h>
#include <vector>

namespace zv {

namespace {

std::string &LibraryPath()
{
    static std::string path;
    return path;
}

// The places the module is looked for: beside the program (the build tree),
// then its library directory (ZV_SETUP_LIBRARY_DIR, relative to the installed
// program).
std::vector<std::string> Candidates()
{
    if (!LibraryPath().empty())
        return {LibraryPath()};
    const std::string directory = QCoreApplication::applicationDirPath().toStdString();
    return {directory + "/" + SetupLibraryFile, directory + "/" ZV_SETUP_LIBRARY_DIR "/" + SetupLibraryFile};
}

} // namespace

void *OpenSetupLibrary(std::string &error)
{
    for (const std::string &candidate : Candidates()) {
        // Never unloaded: a close only gives the handle back.
        if (void *library = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE))
            return library;
        const char *why = ::dlerror();
        error = why ? why : candidate + " cannot be loaded";
    }
    return nullptr;
}

void CloseSetupLibrary(void *library)
{
    if (library)
        ::dlclose(library);
}

PageSetupFunction SetupLibraryFunction(void *library)
{
    return library ? reinterpret_cast<PageSetupFunction>(::dlsym(library, PageSetupSymbol)) : nullptr;
}

void SetSetupLibraryPath(const std::string &path)
{
    LibraryPath() = path;
}

} // namespace zv
