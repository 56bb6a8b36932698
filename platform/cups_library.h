#pragma once
// The print system's client library, opened the first time a destination is
// looked up (Printer Setup) or a job's answer is asked for, instead of being linked to the program: linked,
// it and the network-security libraries it depends on would be loaded and
// initialised at every start, for a command most runs never use.
#include <cups/cups.h>

namespace zv {

struct CupsLibrary {
    cups_dest_t *(*GetNamedDest)(http_t *http, const char *name, const char *instance) = nullptr;
    const char *(*GetOption)(const char *name, int numOptions, cups_option_t *options) = nullptr;
    void (*FreeDests)(int numDests, cups_dest_t *dests) = nullptr;
    ipp_status_t (*LastError)() = nullptr;
};

// The library's functions, or nullptr when it cannot be opened (then no
// destination is known, as with no print system at all).
const CupsLibrary *Cups();

} // namespace zv
