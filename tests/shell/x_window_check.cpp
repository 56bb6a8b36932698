// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
// Looks at the program's main window on a real X server and closes it the
// way a window manager does. Waits for a mapped top-level window with the
// given title, checks that it is centred on the screen and carries a 32 x 32
// icon, then sends it WM_DELETE_WINDOW. Exit status 0 when every check held.
//
// usage: x_window_check TITLE [--leave-open]   (with DISPLAY set)
// With --leave-open the window is checked but not closed.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// The window is placed so that the frame a window manager adds (a caption
// and a border, plus the allowance for the menu bar) is centred; with
// no window manager the bare window sits off centre by at most half of that.
constexpr int HorizontalAllowance = 4;
constexpr int VerticalAllowance = 30;

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <class T>
Reply<T> Own(T *reply)
{
    return Reply<T>(reply, &std::free);
}

xcb_atom_t Atom(xcb_connection_t *c, const char *name)
{
    auto reply = Own(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::vector<char> Property(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    auto reply = Own(xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 1 << 20), nullptr));
    if (!reply || reply->type == XCB_ATOM_NONE)
        return {};
    const char *data = static_cast<const char *>(xcb_get_property_value(reply.get()));
    return std::vector<char>(data, data + xcb_get_property_value_length(reply.get()));
}

std::string Text(const std::vector<char> &bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

std::vector<uint32_t> Cardinals(const std::vector<char> &bytes)
{
    std::vector<uint32_t> values(bytes.size() / 4);
    std::memcpy(values.data(), bytes.data(), values.size() * 4);
    return values;
}

constexpr uint32_t LightYellow = 0xFFFFE0; // RGB 255, 255, 224

// Whether any pixel of the window has the colour (a 24-bit TrueColor screen).
bool ShowsColour(xcb_connection_t *c, xcb_window_t window, uint32_t rgb)
{
    auto geometry = Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    if (!geometry)
        return false;
    auto image = Own(xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width, geometry->height, ~0u), nullptr));
    if (!image || image->depth != 24)
        return false;
    const uint8_t *data = xcb_get_image_data(image.get());
    const int length = xcb_get_image_data_length(image.get());
    for (int i = 0; i + 4 <= length; i += 4) {
        uint32_t pixel;
        std::memcpy(&pixel, data + i, 4);
        if ((pixel & 0xFFFFFF) == rgb)
            return true;
    }
    return false;
}

bool Fail(const char *what)
{
    std::fprintf(stderr, "x_window_check: %s\n", what);
    return false;
}

bool Check(const char *title, bool close)
{
    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c))
        return Fail("cannot connect to the X server");
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_screen_t *screen = screens.data;

    const xcb_atom_t netWmName = Atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");
    const xcb_atom_t protocols = Atom(c, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = Atom(c, "WM_DELETE_WINDOW");
    const xcb_atom_t netWmIcon = Atom(c, "_NET_WM_ICON");

    xcb_window_t found = XCB_WINDOW_NONE;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (found == XCB_WINDOW_NONE && std::chrono::steady_clock::now() < deadline) {
        auto tree = Own(xcb_query_tree_reply(c, xcb_query_tree(c, screen->root), nullptr));
        const xcb_window_t *children = tree ? xcb_query_tree_children(tree.get()) : nullptr;
        const int count = tree ? xcb_query_tree_children_length(tree.get()) : 0;
        for (int i = 0; i < count && found == XCB_WINDOW_NONE; ++i) {
            auto attributes =
                Own(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr));
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
                continue;
            std::string name = Text(Property(c, children[i], netWmName, utf8));
            if (name.empty())
                name = Text(Property(c, children[i], XCB_ATOM_WM_NAME, XCB_ATOM_STRING));
            if (name == title)
                found = children[i];
        }
        if (found == XCB_WINDOW_NONE)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (found == XCB_WINDOW_NONE)
        return Fail("no mapped window with that title");

    // A user closes a window they can see: wait until the program has drawn
    // it, which is when it has taken in its own mapping.
    bool drawn = false;
    while (!drawn && std::chrono::steady_clock::now() < deadline) {
        drawn = ShowsColour(c, found, LightYellow);
        if (!drawn)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!drawn)
        return Fail("the window was never drawn with its light yellow background");

    bool ok = true;
    auto geometry = Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, found), nullptr));
    auto origin =
        Own(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, found, screen->root, 0, 0), nullptr));
    if (!geometry || !origin)
        return Fail("cannot read the window's geometry");
    const int x = origin->dst_x, y = origin->dst_y, w = geometry->width, h = geometry->height;
    const int dx = (x + w / 2) - screen->width_in_pixels / 2;
    const int dy = (y + h / 2) - screen->height_in_pixels / 2;
    std::printf("window 0x%x \"%s\" at %d,%d size %dx%d on a %dx%d screen; centre off by %d,%d\n", found, title, x, y,
                w, h, screen->width_in_pixels, screen->height_in_pixels, dx, dy);
    if (std::abs(dx) > HorizontalAllowance || std::abs(dy) > VerticalAllowance)
        ok = Fail("the window is not centred on the screen");
    const std::string wmClass = Text(Property(c, found, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING));
    std::printf("WM_CLASS %s / %s\n", wmClass.c_str(), wmClass.c_str() + std::strlen(wmClass.c_str()) + 1);

    // _NET_WM_ICON: width, height and the pixels, for each size given.
    const std::vector<uint32_t> icon = Cardinals(Property(c, found, netWmIcon, XCB_ATOM_CARDINAL));
    bool has32 = false;
    for (size_t i = 0; i + 2 <= icon.size();) {
        const uint64_t size = uint64_t(icon[i]) * icon[i + 1];
        if (icon[i] == 32 && icon[i + 1] == 32)
            has32 = true;
        i += 2 + size;
    }
    if (!has32)
        ok = Fail("the window has no 32 x 32 icon");

    const std::vector<uint32_t> supported = Cardinals(Property(c, found, protocols, XCB_ATOM_ATOM));
    bool takesDelete = false;
    for (uint32_t atom : supported)
        takesDelete = takesDelete || atom == deleteWindow;
    if (!takesDelete)
        return Fail("the window does not take WM_DELETE_WINDOW");

    if (!close) {
        xcb_disconnect(c);
        return ok;
    }

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = found;
    message.type = protocols;
    message.data.data32[0] = deleteWindow;
    message.data.data32[1] = XCB_CURRENT_TIME;
    const xcb_void_cookie_t sent =
        xcb_send_event_checked(c, 0, found, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    if (auto error = Own(xcb_request_check(c, sent)))
        return Fail("the X server refused the close message");
    std::printf("sent WM_DELETE_WINDOW\n");
    xcb_disconnect(c);
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    const bool leaveOpen = argc == 3 && std::strcmp(argv[2], "--leave-open") == 0;
    if (argc != 2 && !leaveOpen) {
        std::fprintf(stderr, "usage: x_window_check TITLE [--leave-open]\n");
        return 2;
    }
    return Check(argv[1], !leaveOpen) ? 0 : 1;
}
