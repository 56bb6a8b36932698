// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The print system's client library, opened the first time the print server
// is asked something (a print, Printer Setup), instead of being linked to
// the program:
// linked, it and the network-security libraries it depends on would be
// loaded and initialised at every start, for a command most runs never use.
#include <cups/cups.h>

namespace zv {

struct CupsLibrary {
    cups_dest_t *(*GetNamedDest)(http_t *http, const char *name, const char *instance) = nullptr;
    const char *(*GetOption)(const char *name, int numOptions, cups_option_t *options) = nullptr;
    void (*FreeDests)(int numDests, cups_dest_t *dests) = nullptr;
    // A connection of one's own to the server, with time limits.
    const char *(*Server)() = nullptr;
    int (*Port)() = nullptr;
    http_encryption_t (*Encryption)() = nullptr;
    http_t *(*Connect)(const char *host, int port, http_addrlist_t *addrlist, int family, http_encryption_t encryption,
                       int blocking, int msec, int *cancel) = nullptr;
    void (*SetTimeout)(http_t *http, double timeout, http_timeout_cb_t callback, void *userData) = nullptr;
    int (*Error)(http_t *http) = nullptr;
    void (*Close)(http_t *http) = nullptr;
    ipp_t *(*NewRequest)(ipp_op_t operation) = nullptr;
    ipp_t *(*DoRequest)(http_t *http, ipp_t *request, const char *resource) = nullptr;
    void (*Delete)(ipp_t *ipp) = nullptr;
    ipp_attribute_t *(*AddString)(ipp_t *ipp, ipp_tag_t group, ipp_tag_t valueTag, const char *name,
                                  const char *language, const char *value) = nullptr;
    ipp_attribute_t *(*FindAttribute)(ipp_t *ipp, const char *name, ipp_tag_t type) = nullptr;
    const char *(*GetString)(ipp_attribute_t *attr, int element, const char **language) = nullptr;
    pwg_media_t *(*MediaForPwg)(const char *pwg) = nullptr;
    // A job sent on one's own connection.
    int (*AddOption)(const char *name, const char *value, int numOptions, cups_option_t **options) = nullptr;
    void (*FreeOptions)(int numOptions, cups_option_t *options) = nullptr;
    int (*CreateJob)(http_t *http, const char *name, const char *title, int numOptions,
                     cups_option_t *options) = nullptr;
    http_status_t (*StartDocument)(http_t *http, const char *name, int jobId, const char *docname, const char *format,
                                   int lastDocument) = nullptr;
    http_status_t (*WriteRequestData)(http_t *http, const char *buffer, size_t length) = nullptr;
    ipp_status_t (*FinishDocument)(http_t *http, const char *name) = nullptr;
    ipp_status_t (*CancelJob)(http_t *http, const char *name, int jobId, int purge) = nullptr;
    // The server this thread's requests without a connection of their own
    // go to, and its port.
    void (*SetServer)(const char *server) = nullptr;
    void (*SetPort)(int port) = nullptr;
};

// The library's functions, or nullptr when it cannot be opened (then no
// destination is known, as with no print system at all).
const CupsLibrary *Cups();

} // namespace zv
