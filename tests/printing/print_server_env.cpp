// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// Points the print system's client library at the private server named by
// ZV_PRINT_DIR before anything in the test program asks it for a printer,
// and drops the environment's own choice of a default destination.
#include <cstdlib>
#include <string>

namespace {

const bool pointedAtPrivateServer = [] {
    if (const char *dir = std::getenv("ZV_PRINT_DIR"); dir && *dir) {
        const std::string socket = std::string(dir) + "/cups.sock";
        setenv("CUPS_SERVER", socket.c_str(), 1);
    }
    unsetenv("LPDEST");
    unsetenv("PRINTER");
    return true;
}();

} // namespace
