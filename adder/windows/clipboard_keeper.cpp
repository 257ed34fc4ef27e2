/*
 * Runs as a separate process that reads text from standard input, connects to the X server with
 * xcb and owns the CLIPBOARD selection through an unmapped window of its own. runClipboardKeeper
 * reads the text and picks the screen named by the display. It then calls Keeper::takeClipboard
 * before Keeper::serveUntilTaken, because serving relies on the window, atom and ownership time
 * that taking sets. Each SelectionRequest goes to answer, which asks writeReply to put TARGETS,
 * TIMESTAMP or a converted form of the text on the requestor's property. answer always sends a
 * SelectionNotify, with property None when nothing was written.
 */
#include "clipboard_keeper.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

#include "clipboard_at_exit.h"

namespace tsgxadd {

namespace {

// xcb returns replies and events as malloc'd memory that the caller must free; XcbReply frees them
// when it leaves scope.
struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
template <typename T>
using XcbReply = std::unique_ptr<T, FreeDeleter>;

// Up to kMaxKeptTextBytes from standard input; nothing when there is more.
std::optional<std::string> readText()
{
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n == 0)
            break;
        // A read interrupted by a signal is retried; any other read error gives nothing, just as
        // an over-long text does.
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        text.append(buffer, std::size_t(n));
        // The check follows each append, so a text of exactly kMaxKeptTextBytes is accepted, and
        // reading stops at the first chunk that goes over instead of draining the rest of the
        // input.
        if (text.size() > kMaxKeptTextBytes)
            return std::nullopt;
    }
    return text;
}

class Keeper {
public:
    Keeper(xcb_connection_t *c, xcb_screen_t *screen, std::string text)
        : c_(c), screen_(screen), text_(std::move(text))
    {
    }

    bool takeClipboard();
    // Serves requests until another program takes the clipboard or the
    // display goes away (the session ended): either is the keeper's end.
    void serveUntilTaken();

private:
    xcb_atom_t atom(const char *name);
    std::string atomName(xcb_atom_t atom);
    xcb_timestamp_t serverTime();
    void answer(const xcb_selection_request_event_t &request);
    bool writeReply(const xcb_selection_request_event_t &request, xcb_atom_t property);

    xcb_connection_t *c_;
    xcb_screen_t *screen_;
    std::string text_;
    xcb_window_t window_ = XCB_NONE;
    xcb_atom_t clipboard_ = XCB_NONE;
    // window_, clipboard_ and ownedSince_ stay unset until takeClipboard. ownedSince_ is both the
    // time used to take the selection and the value answered for TIMESTAMP.
    xcb_timestamp_t ownedSince_ = XCB_CURRENT_TIME;
};

xcb_atom_t Keeper::atom(const char *name)
{
    XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    // A failed intern request yields XCB_ATOM_NONE, which takeClipboard treats as failure for
    // CLIPBOARD.
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::string Keeper::atomName(xcb_atom_t atom)
{
    XcbReply<xcb_get_atom_name_reply_t> reply(xcb_get_atom_name_reply(c_, xcb_get_atom_name(c_, atom), nullptr));
    if (!reply)
        return {};
    return std::string(xcb_get_atom_name_name(reply.get()), std::size_t(xcb_get_atom_name_name_length(reply.get())));
}

// ICCCM asks for a real server time when taking a selection: an empty
// append to a property of our own window brings it back in PropertyNotify.
xcb_timestamp_t Keeper::serverTime()
{
    // A zero-length append leaves the property's value unchanged but still raises PropertyNotify,
    // which takeClipboard selected on the window.
    xcb_change_property(c_, XCB_PROP_MODE_APPEND, window_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(c_);
    // Events before the PropertyNotify are dropped. A broken connection ends the loop with
    // XCB_CURRENT_TIME, which takeClipboard reads as failure.
    while (xcb_generic_event_t *event = xcb_wait_for_event(c_)) {
        XcbReply<xcb_generic_event_t> owned(event);
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY)
            return reinterpret_cast<xcb_property_notify_event_t *>(event)->time;
    }
    return XCB_CURRENT_TIME;
}

bool Keeper::takeClipboard()
{
    clipboard_ = atom("CLIPBOARD");
    if (clipboard_ == XCB_ATOM_NONE)
        return false;
    // An unmapped window of its own: a selection needs an owner window.
    window_ = xcb_generate_id(c_);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen_->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    // This must run after the window exists with PROPERTY_CHANGE selected; otherwise no
    // PropertyNotify would arrive and serverTime would wait for good.
    ownedSince_ = serverTime();
    if (ownedSince_ == XCB_CURRENT_TIME)
        return false;
    // SetSelectionOwner has no reply, and the server ignores it when the time is older than the
    // last ownership change, so the owner is read back to see whether it took.
    xcb_set_selection_owner(c_, window_, clipboard_, ownedSince_);
    XcbReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, clipboard_), nullptr));
    return owner && owner->owner == window_;
}

void Keeper::serveUntilTaken()
{
    // A null event means the connection failed, which ends service the same way as the display
    // going away.
    while (xcb_generic_event_t *event = xcb_wait_for_event(c_)) {
        XcbReply<xcb_generic_event_t> owned(event);
        switch (event->response_type & 0x7f) {
        case XCB_SELECTION_CLEAR:
            // Only a clear of CLIPBOARD ends service; clears of other selections are ignored.
            if (reinterpret_cast<xcb_selection_clear_event_t *>(event)->selection == clipboard_)
                return;
            break;
        case XCB_SELECTION_REQUEST:
            answer(*reinterpret_cast<xcb_selection_request_event_t *>(event));
            break;
        default:
            break;
        }
    }
}

void Keeper::answer(const xcb_selection_request_event_t &request)
{
    // An obsolete requestor names no property: the target stands for it.
    const xcb_atom_t property = request.property != XCB_NONE ? request.property : request.target;
    // A request from before we owned the clipboard is for an earlier owner.
    const bool current = request.selection == clipboard_ &&
                         (request.time == XCB_CURRENT_TIME || request.time >= ownedSince_);
    // A stale or foreign request is refused without writing anything.
    const bool written = current && writeReply(request, property);

    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    // Property None tells the requestor the conversion failed. The notify is sent in every case,
    // so no requestor is left waiting.
    notify.property = written ? property : xcb_atom_t(XCB_NONE);
    // With propagate off and an empty event mask, the event goes to the client that created the
    // requestor window.
    xcb_send_event(c_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&notify));
    xcb_flush(c_);
}

bool Keeper::writeReply(const xcb_selection_request_event_t &request, xcb_atom_t property)
{
    const std::string target = atomName(request.target);
    if (target == "TARGETS") {
        // The requested atom here is TARGETS itself, so the list names TARGETS, TIMESTAMP and each
        // atom from keptTextTargets. A name that fails to intern goes in as NONE.
        std::vector<xcb_atom_t> offered{request.target, atom("TIMESTAMP")};
        for (const std::string &name : keptTextTargets())
            offered.push_back(atom(name.c_str()));
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM, 32,
                            std::uint32_t(offered.size()), offered.data());
        return true;
    }
    if (target == "TIMESTAMP") {
        // The answer is the time the keeper took the clipboard, as one 32-bit INTEGER.
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_INTEGER, 32, 1,
                            &ownedSince_);
        return true;
    }
    // Any other target is left to keptTextAs. No reply means the target is not offered, and the
    // request is refused.
    const std::optional<KeptTextReply> reply = keptTextAs(target, text_);
    if (!reply)
        return false;
    // kMaxKeptTextBytes fits in one request: no incremental transfer.
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, request.requestor, property, atom(reply->type.c_str()), 8,
                        std::uint32_t(reply->bytes.size()), reply->bytes.data());
    return true;
}

}  // namespace

int runClipboardKeeper()
{
    const std::optional<std::string> text = readText();
    // Empty or unreadable input ends the keeper with code 2 before any display is touched.
    if (!text || text->empty()) {
        std::fputs("clipboard keeper: no text to keep\n", stderr);
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        // xcb_connect returns a connection object even on failure, and that object must still be
        // disconnected.
        xcb_disconnect(c);
        std::fputs("clipboard keeper: cannot open the display\n", stderr);
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    // Steps to the screen the display names. If the setup has fewer screens, rem reaches zero and
    // the code stays 2.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    int code = 2;
    if (screens.rem > 0) {
        Keeper keeper(c, screens.data, *text);
        if (keeper.takeClipboard()) {
            keeper.serveUntilTaken();
            // Either ending of serveUntilTaken counts as success.
            code = 0;
        } else {
            std::fputs("clipboard keeper: cannot take the clipboard\n", stderr);
        }
    }
    xcb_disconnect(c);
    return code;
}

}  // namespace tsgxadd
