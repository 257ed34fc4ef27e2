/*
 * Answers the window code's X11 questions by talking straight to the X server over the xcb
 * connection Qt already holds. Each public function first gets that connection, which exists only
 * under Qt's xcb platform, and otherwise answers nothing or falls back to Qt. Small helpers intern
 * atoms, read properties and find the screen that DISPLAY names. Each xcb reply is heap memory,
 * released with std::free once its fields are copied out. The frame estimate sends a request to
 * the window manager and then polls for the answer, blocking the calling thread for up to 300 ms.
 */
#include "x11_desktop.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>

#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace gravix {

namespace {

xcb_connection_t *connection()
{
    // The platform name is checked first, so on Wayland or offscreen the native interface is never
    // asked for.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// More hints than any window manager lists.
constexpr std::uint32_t kMostSupportedHints = 1024;

xcb_window_t rootOf(xcb_connection_t *c)
{
    const xcb_setup_t *setup = xcb_get_setup(c);
    // This always takes the first screen's root; unlike screenOf, it ignores the screen number in
    // DISPLAY.
    return xcb_setup_roots_iterator(setup).data->root;
}

xcb_atom_t internAtom(xcb_connection_t *c, const char *name)
{
    // A blocking round trip; with only_if_exists 0 the server creates a missing atom, so
    // XCB_ATOM_NONE comes back only when no reply arrives.
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

std::optional<QMargins> readFrameExtents(xcb_connection_t *c, xcb_window_t window, xcb_atom_t extents)
{
    // Asks for at most four 32-bit units of type CARDINAL from offset 0; a property of another
    // type or size is turned away by the check below.
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    if (!reply)
        return std::nullopt;
    std::optional<QMargins> result;
    // The value length is in bytes, so 16 means four 32-bit values in the EWMH order left, right,
    // top, bottom. QMargins takes left, top, right, bottom, hence the swap: extents 2, 2, 30, 4
    // become QMargins(2, 30, 2, 4).
    if (reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        const auto *v = static_cast<const std::uint32_t *>(xcb_get_property_value(reply));
        // left, right, top, bottom
        result = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
    }
    std::free(reply);
    return result;
}

// Whether the window manager lists the hint in the root window's
// _NET_SUPPORTED; with no window manager nothing is listed.
bool windowManagerSupports(xcb_connection_t *c, const char *hint)
{
    const xcb_atom_t supported = internAtom(c, "_NET_SUPPORTED");
    const xcb_atom_t wanted = internAtom(c, hint);
    if (supported == XCB_ATOM_NONE || wanted == XCB_ATOM_NONE)
        return false;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, rootOf(c), supported, XCB_ATOM_ATOM, 0, kMostSupportedHints), nullptr);
    if (!reply)
        return false;
    bool listed = false;
    if (reply->format == 32) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        // The byte length divided by 4 gives the number of atoms in the list.
        const int count = xcb_get_property_value_length(reply) / 4;
        listed = std::find(atoms, atoms + count, wanted) != atoms + count;
    }
    std::free(reply);
    return listed;
}

// The screen the display name asks for (":0.1" is screen 1), as Qt connected to it.
int screenNumber()
{
    const QByteArray display = qgetenv("DISPLAY");
    const int colon = display.lastIndexOf(':');
    const int dot = display.indexOf('.', colon + 1);
    // For ":0.1", colon is 1 and dot is 3, so "1" gives 1. For "host.lan:0" the dot lies before
    // the last colon, which gives 0. An unset DISPLAY also gives 0.
    return colon >= 0 && dot > colon ? display.mid(dot + 1).toInt() : 0;
}

const xcb_screen_t *screenOf(xcb_connection_t *c, int number)
{
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    // Steps past number screens; a number beyond the last screen leaves rem at 0 and gives null.
    for (int i = 0; screens.rem > 0 && i < number; ++i)
        xcb_screen_next(&screens);
    return screens.rem > 0 ? screens.data : nullptr;
}

}  // namespace

bool compositingManagerRuns()
{
    xcb_connection_t *c = connection();
    if (!c)
        return false;
    // Screen 1, for example, gives the selection "_NET_WM_CM_S1".
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screenNumber());
    const xcb_atom_t selection = internAtom(c, name.constData());
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t *reply =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    const bool owned = reply && reply->owner != XCB_WINDOW_NONE;
    std::free(reply);
    return owned;
}

bool hasAlphaVisual()
{
    xcb_connection_t *c = connection();
    const xcb_screen_t *screen = c ? screenOf(c, screenNumber()) : nullptr;
    if (!screen)
        return false;
    for (xcb_depth_iterator_t depths = xcb_screen_allowed_depths_iterator(screen); depths.rem > 0;
         xcb_depth_next(&depths)) {
        // Only depth-32 visuals are looked at, because only they leave room for alpha beside 24
        // bits of colour.
        if (depths.data->depth != 32)
            continue;
        for (xcb_visualtype_iterator_t visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0;
             xcb_visualtype_next(&visuals))
            if (visuals.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR)
                return true;
    }
    return false;
}

std::optional<QMargins> estimateFrameExtents(Qt::WindowFlags flags)
{
    xcb_connection_t *c = connection();
    if (!c)
        return std::nullopt;
    // Only a manager that says it answers is asked: the wait below would
    // otherwise hold up the program's start for nothing.
    static const bool offered = windowManagerSupports(c, "_NET_REQUEST_FRAME_EXTENTS");
    // The static is set on the first call that gets past the connection check, so a window manager
    // started or replaced later is not seen.
    if (!offered)
        return std::nullopt;
    // A stand-in that is never shown: creating the real window this early
    // would make Qt hand its later size and place to the manager as unset.
    QWidget standIn(nullptr, flags);
    const auto id = xcb_window_t(standIn.winId());
    const xcb_atom_t request = internAtom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = internAtom(c, "_NET_FRAME_EXTENTS");
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE)
        return std::nullopt;
    // If the property is already on the window, it is returned without sending a request.
    if (auto known = readFrameExtents(c, id, extents))
        return known;

    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = request;
    const xcb_window_t root = rootOf(c);
    // Following EWMH, the message goes to the root window with the substructure masks so that the
    // window manager receives it. The value-initialised event leaves all data words zero.
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&event));
    // Flushed so that the request reaches the server before polling begins.
    xcb_flush(c);
    // The manager answers by setting the property; without a manager nobody does.
    QElapsedTimer clock;
    clock.start();
    // Polls every 5 ms for up to 300 ms. The thread sleeps in between, so Qt's event loop does not
    // run while waiting.
    while (clock.elapsed() < 300) {
        if (auto answered = readFrameExtents(c, id, extents))
            return answered;
        QThread::msleep(5);
    }
    return std::nullopt;
}

std::optional<QMargins> frameExtents(const QWidget *window)
{
    xcb_connection_t *c = connection();
    // Calling winId() on a window not yet created would create it; the attribute check keeps these
    // queries from doing that.
    if (!c || !window || !window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const xcb_atom_t extents = internAtom(c, "_NET_FRAME_EXTENTS");
    if (extents == XCB_ATOM_NONE)
        return std::nullopt;
    return readFrameExtents(c, xcb_window_t(window->winId()), extents);
}

std::optional<QRect> clientAreaOnScreen(const QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window || !window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    xcb_translate_coordinates_reply_t *reply = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, xcb_window_t(window->winId()), rootOf(c), 0, 0), nullptr);
    if (!reply)
        return std::nullopt;
    const QRect area(reply->dst_x, reply->dst_y, window->width(), window->height());
    std::free(reply);
    return area;
}

std::optional<QRect> clientAreaInDevicePixels(const QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window || !window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const auto id = xcb_window_t(window->winId());
    // Both requests go out before either reply is awaited, so the two answers cost one round trip.
    const xcb_translate_coordinates_cookie_t whereCookie = xcb_translate_coordinates(c, id, rootOf(c), 0, 0);
    const xcb_get_geometry_cookie_t sizeCookie = xcb_get_geometry(c, id);
    xcb_translate_coordinates_reply_t *where = xcb_translate_coordinates_reply(c, whereCookie, nullptr);
    xcb_get_geometry_reply_t *size = xcb_get_geometry_reply(c, sizeCookie, nullptr);
    std::optional<QRect> area;
    if (where && size)
        area = QRect(where->dst_x, where->dst_y, size->width, size->height);
    std::free(where);
    std::free(size);
    return area;
}

bool isMouseButtonHeld()
{
    if (xcb_connection_t *c = connection()) {
        xcb_query_pointer_reply_t *reply = xcb_query_pointer_reply(c, xcb_query_pointer(c, rootOf(c)), nullptr);
        if (reply) {
            // Querying on the root reports buttons held anywhere on the display, even while the
            // window manager has grabbed the pointer.
            const bool held = reply->mask & (XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3);
            std::free(reply);
            return held;
        }
    }
    // When not on X11 or when the query fails, this falls back to Qt's record of the buttons,
    // which knows only what the program's own events reported.
    return QGuiApplication::mouseButtons() != Qt::NoButton;
}

}  // namespace gravix
