// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "platform/cups_library.h"

#include <dlfcn.h>

namespace zv {

namespace {

// Looks up one symbol and stores its address in the member passed as function. Function is deduced
// from that member, so the cast takes on whatever signature the header declares. Nothing compares
// that signature with the library's, so a name and its member must be changed together.
template <class Function>
bool Resolve(void *library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

} // namespace

// The result is either a complete table or nullptr, so a caller tests the pointer once and can
// then call through any member.
const CupsLibrary *Cups()
{
    // The initialiser runs once, on the first call, and a second thread arriving meanwhile waits
    // for it. A nullptr is kept just like a table, so a failed load is not tried again during the
    // run.
    static const CupsLibrary *const cups = []() -> const CupsLibrary * {
        // Kept open for the rest of the run, as a linked library would be.
        void *library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return nullptr;
        // Static, because the returned pointer must outlive the lambda.
        static CupsLibrary functions;
        // The chain stops at the first name not found, and one missing function counts as having
        // no library, even if earlier members are already filled. A member added to CupsLibrary
        // needs its own Resolve here, or it stays null in a table callers take as complete.
        if (!Resolve(library, "cupsGetNamedDest", functions.GetNamedDest)
            || !Resolve(library, "cupsGetOption", functions.GetOption)
            || !Resolve(library, "cupsFreeDests", functions.FreeDests)
            || !Resolve(library, "cupsServer", functions.Server) || !Resolve(library, "ippPort", functions.Port)
            || !Resolve(library, "cupsEncryption", functions.Encryption)
            || !Resolve(library, "httpConnect2", functions.Connect)
            || !Resolve(library, "httpSetTimeout", functions.SetTimeout)
            || !Resolve(library, "httpError", functions.Error) || !Resolve(library, "httpClose", functions.Close)
            || !Resolve(library, "ippNewRequest", functions.NewRequest)
            || !Resolve(library, "cupsDoRequest", functions.DoRequest)
            || !Resolve(library, "ippDelete", functions.Delete)
            || !Resolve(library, "ippAddString", functions.AddString)
            || !Resolve(library, "ippFindAttribute", functions.FindAttribute)
            || !Resolve(library, "ippGetString", functions.GetString)
            || !Resolve(library, "pwgMediaForPWG", functions.MediaForPwg)
            || !Resolve(library, "cupsAddOption", functions.AddOption)
            || !Resolve(library, "cupsFreeOptions", functions.FreeOptions)
            || !Resolve(library, "cupsCreateJob", functions.CreateJob)
            || !Resolve(library, "cupsStartDocument", functions.StartDocument)
            || !Resolve(library, "cupsWriteRequestData", functions.WriteRequestData)
            || !Resolve(library, "cupsFinishDocument", functions.FinishDocument)
            || !Resolve(library, "cupsCancelJob2", functions.CancelJob)
            || !Resolve(library, "cupsSetServer", functions.SetServer)
            || !Resolve(library, "ippSetPort", functions.SetPort))
            return nullptr;
        return &functions;
    }();
    return cups;
}

} // namespace zv
