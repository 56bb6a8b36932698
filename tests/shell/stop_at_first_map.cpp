// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// Preloaded into the program by xvfb_type_ahead_test.py: the first time the
// program asks the X server to map a window, the request is sent at once and
// the whole process stops itself (SIGSTOP) before it handles any event. The
// test then queues input for the window and lets the process go on, so that
// the input waits in the program's connection together with the news that
// the window is mapped, which the toolkit answers with the first paint.
#include <dlfcn.h>
#include <xcb/xcb.h>

#include <csignal>

extern "C" xcb_void_cookie_t xcb_map_window(xcb_connection_t *connection, xcb_window_t window)
{
    using MapWindow = xcb_void_cookie_t (*)(xcb_connection_t *, xcb_window_t);
    static const auto map = reinterpret_cast<MapWindow>(dlsym(RTLD_NEXT, "xcb_map_window"));
    static bool stopped = false;
    const xcb_void_cookie_t cookie = map(connection, window);
    if (!stopped) {
        stopped = true;
        xcb_flush(connection);
        std::raise(SIGSTOP);
    }
    return cookie;
}
