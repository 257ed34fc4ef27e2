// Starts a program and watches it from outside, through the X server and
// /proc only: the time from process start until its main window's content is
// on screen, and its peak resident memory.
//
//   bench_first_frame [--settle-ms N] [--timeout-ms N] [--title T] -- program [args...]
//
// The main window is the first top-level window of the started process (by
// _NET_WM_PID) that the window manager maps and that is not a splash window;
// --title narrows it to one caption.
//
// Its first frame is the first moment its pixels on screen are those it
// settles on. DAMAGE events tell when its contents change; once they have
// covered the whole window since it was mapped, the window's pixels are read
// back after every change (the time noted is when the damage that led to the
// read arrived: the server reports damage once it has drawn, and the read's
// own time, longer for larger windows, is not the program's). When the window
// has been quiet for a while, and at least --settle-ms after it was first
// covered, its pixels are read once more: the first frame is the time of the
// earliest read that matches them, but for a few pixels (a blinking text
// cursor). Matching the content, not just counting damage, matters: a window
// moved after it is mapped (centring) has its old screen area copied in by the
// server, which reports damage too.
//
// Then VmHWM is read from /proc and the program is ended with SIGTERM.
//
// Prints one line of JSON:
//   {"ok":true,"mapped_ms":..,"covered_ms":..,"first_frame_ms":..,"vmhwm_kib":..,
//    "maxrss_kib":..,"maps":..,"width":..,"height":..}

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fcntl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Options {
    int settleMs = 500;
    int quietMs = 300;
    int timeoutMs = 20000;
    std::string title;
    bool trace = false;
    std::vector<char *> command;
};

[[noreturn]] void Fail(const std::string &why)
{
    std::printf("{\"ok\":false,\"error\":\"%s\"}\n", why.c_str());
    std::exit(1);
}

Options ParseOptions(int argc, char **argv)
{
    Options o;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") {
            ++i;
            break;
        }
        if (a == "--trace") {
            o.trace = true;
            continue;
        }
        if (i + 1 >= argc)
            Fail("option " + a + " needs a value");
        if (a == "--settle-ms")
            o.settleMs = std::atoi(argv[++i]);
        else if (a == "--quiet-ms")
            o.quietMs = std::atoi(argv[++i]);
        else if (a == "--timeout-ms")
            o.timeoutMs = std::atoi(argv[++i]);
        else if (a == "--title")
            o.title = argv[++i];
        else
            Fail("unknown option " + a);
    }
    for (; i < argc; ++i)
        o.command.push_back(argv[i]);
    if (o.command.empty())
        Fail("no program given");
    o.command.push_back(nullptr);
    return o;
}

xcb_atom_t Atom(xcb_connection_t *c, const char *name)
{
    auto *reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

// A property as raw bytes (empty when absent).
std::string Property(xcb_connection_t *c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type)
{
    auto *reply = xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 1024), nullptr);
    if (!reply)
        return {};
    std::string bytes(static_cast<const char *>(xcb_get_property_value(reply)),
                      std::size_t(xcb_get_property_value_length(reply)) * (reply->format / 8));
    std::free(reply);
    return bytes;
}

std::optional<std::uint32_t> Cardinal(xcb_connection_t *c, xcb_window_t w, xcb_atom_t property)
{
    const std::string bytes = Property(c, w, property, XCB_ATOM_CARDINAL);
    if (bytes.size() < 4)
        return std::nullopt;
    std::uint32_t v;
    std::memcpy(&v, bytes.data(), 4);
    return v;
}

// Which pixels of the window its drawing has reached since it was mapped.
class Coverage {
public:
    void Reset(int width, int height)
    {
        width_ = width;
        height_ = height;
        covered_ = 0;
        pixels_.assign(std::size_t(width) * std::size_t(height), 0);
    }
    void Add(int x, int y, int w, int h)
    {
        const int x0 = std::max(0, x), y0 = std::max(0, y);
        const int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
        for (int row = y0; row < y1; ++row) {
            std::uint8_t *p = pixels_.data() + std::size_t(row) * std::size_t(width_);
            for (int col = x0; col < x1; ++col)
                if (!p[col]) {
                    p[col] = 1;
                    ++covered_;
                }
        }
    }
    bool Complete() const { return width_ > 0 && covered_ == long(width_) * height_; }

private:
    int width_ = 0;
    int height_ = 0;
    long covered_ = 0;
    std::vector<std::uint8_t> pixels_;
};

struct Watched {
    xcb_damage_damage_t damage = 0;
};

// The window's pixels as read at a moment.
struct Snapshot {
    double ms = 0;
    std::vector<std::uint8_t> pixels;
};

std::vector<std::uint8_t> ReadPixels(xcb_connection_t *c, xcb_window_t w, int width, int height)
{
    auto *image = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0, std::uint16_t(width), std::uint16_t(height), ~0u),
        nullptr);
    if (!image)
        return {};
    const std::uint8_t *p = xcb_get_image_data(image);
    std::vector<std::uint8_t> pixels(p, p + xcb_get_image_data_length(image));
    std::free(image);
    // Depth 24 leaves the fourth byte of each pixel undefined.
    for (std::size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 0;
    return pixels;
}

// The same picture but for at most one pixel in a hundred.
bool NearlySame(const std::vector<std::uint8_t> &a, const std::vector<std::uint8_t> &b)
{
    if (a.size() != b.size() || a.empty())
        return false;
    std::size_t differing = 0;
    for (std::size_t i = 0; i + 4 <= a.size(); i += 4)
        differing += std::memcmp(a.data() + i, b.data() + i, 4) != 0;
    return differing * 100 <= a.size() / 4;
}

long StatusKib(pid_t pid, const char *field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::atol(line.c_str() + key.size());
    return -1;
}

}  // namespace

int main(int argc, char **argv)
{
    const Options options = ParseOptions(argc, argv);

    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        Fail("cannot open the display");
    const xcb_query_extension_reply_t *damageExt = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damageExt || !damageExt->present)
        Fail("the X server has no DAMAGE extension");
    std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const std::uint8_t damageNotify = damageExt->first_event + XCB_DAMAGE_NOTIFY;

    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t netWmPid = Atom(c, "_NET_WM_PID");
    const xcb_atom_t netWmName = Atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");
    const xcb_atom_t windowType = Atom(c, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t splashType = Atom(c, "_NET_WM_WINDOW_TYPE_SPLASH");

    const std::uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &rootMask);
    // The selection is in force before the program starts.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

    // Its output would only disturb ours.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    if (posix_spawn(&pid, options.command[0], &actions, nullptr, options.command.data(), environ) != 0)
        Fail(std::string("cannot start ") + options.command[0]);

    std::map<xcb_window_t, Watched> windows;
    xcb_window_t mainWindow = XCB_NONE;
    Coverage coverage;
    std::vector<Snapshot> snapshots;
    int width = 0, height = 0, maps = 0;
    double mappedMs = -1, coveredMs = -1, lastChangeMs = -1;
    bool exited = false;
    struct rusage usage {};

    const auto watch = [&](xcb_window_t w) {
        if (windows.count(w))
            return;
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &mask);
        Watched watched;
        watched.damage = xcb_generate_id(c);
        xcb_damage_create(c, watched.damage, w, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        windows[w] = watched;
        xcb_flush(c);
    };
    const auto isMainWindow = [&](xcb_window_t w) {
        const auto owner = Cardinal(c, w, netWmPid);
        if (!owner || pid_t(*owner) != pid)
            return false;
        const std::string types = Property(c, w, windowType, XCB_ATOM_ATOM);
        for (std::size_t i = 0; i + 4 <= types.size(); i += 4) {
            xcb_atom_t t;
            std::memcpy(&t, types.data() + i, 4);
            if (t == splashType)
                return false;
        }
        return options.title.empty() || Property(c, w, netWmName, utf8) == options.title;
    };
    const auto mapped = [&](xcb_window_t w) {
        auto *geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
        width = geometry ? geometry->width : 0;
        height = geometry ? geometry->height : 0;
        std::free(geometry);
        coverage.Reset(width, height);
        ++maps;
        if (mappedMs < 0)
            mappedMs = MsSince(start);
    };
    const auto changed = [&](int x, int y, int w, int h) {
        // The server reports damage once it has drawn: the pixels are on
        // screen from then on. The read that follows only checks them later,
        // and takes longer the larger the window, so it is not timed.
        const double now = MsSince(start);
        coverage.Add(x, y, w, h);
        if (!coverage.Complete())
            return;
        std::vector<std::uint8_t> pixels = ReadPixels(c, mainWindow, width, height);
        if (coveredMs < 0)
            coveredMs = now;
        lastChangeMs = now;
        if (options.trace) {
            std::fprintf(stderr, "%9.3f read back %zu bytes\n", now, pixels.size());
            if (const char *dir = std::getenv("BENCH_TRACE_DIR")) {
                const std::string path = std::string(dir) + "/read-" + std::to_string(snapshots.size()) + ".ppm";
                if (FILE *f = std::fopen(path.c_str(), "wb")) {
                    std::fprintf(f, "P6 %d %d 255\n", width, height);
                    for (std::size_t i = 0; i + 4 <= pixels.size(); i += 4) {
                        const std::uint8_t rgb[3] = {pixels[i + 2], pixels[i + 1], pixels[i]};
                        std::fwrite(rgb, 1, 3, f);
                    }
                    std::fclose(f);
                }
            }
        }
        snapshots.push_back({now, std::move(pixels)});
    };

    const int fd = xcb_get_file_descriptor(c);
    while (true) {
        const double now = MsSince(start);
        if (coveredMs >= 0 && now - coveredMs >= options.settleMs && now - lastChangeMs >= options.quietMs)
            break;
        if (now > options.timeoutMs)
            break;
        int status = 0;
        if (wait4(pid, &status, WNOHANG, &usage) == pid) {
            exited = true;
            break;
        }
        xcb_generic_event_t *event = xcb_poll_for_event(c);
        if (!event) {
            if (xcb_connection_has_error(c))
                Fail("lost the display");
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, 5);
            continue;
        }
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            auto *e = reinterpret_cast<xcb_create_notify_event_t *>(event);
            if (e->parent == root)
                watch(e->window);
        } else if (type == XCB_MAP_NOTIFY) {
            auto *e = reinterpret_cast<xcb_map_notify_event_t *>(event);
            // Our own selection reports the window's map; the root's does for
            // windows still directly under it.
            if (e->event == e->window && windows.count(e->window)) {
                if (mainWindow == XCB_NONE && isMainWindow(e->window))
                    mainWindow = e->window;
                if (e->window == mainWindow) {
                    if (options.trace) {
                        auto *at = xcb_translate_coordinates_reply(
                            c, xcb_translate_coordinates(c, mainWindow, root, 0, 0), nullptr);
                        std::fprintf(stderr, "%9.3f mapped at %d,%d\n", MsSince(start), at ? at->dst_x : -1,
                                     at ? at->dst_y : -1);
                        std::free(at);
                    }
                    mapped(mainWindow);
                }
            }
        } else if (type == XCB_UNMAP_NOTIFY) {
            auto *e = reinterpret_cast<xcb_unmap_notify_event_t *>(event);
            if (e->window == mainWindow && e->event == e->window)
                coverage.Reset(0, 0);
        } else if (type == XCB_CONFIGURE_NOTIFY) {
            auto *e = reinterpret_cast<xcb_configure_notify_event_t *>(event);
            if (options.trace && e->window == mainWindow && e->event == e->window)
                std::fprintf(stderr, "%9.3f configure %d,%d %dx%d%s\n", MsSince(start), e->x, e->y, e->width,
                             e->height, (e->response_type & 0x80) ? " (from the window manager)" : "");
            if (e->window == mainWindow && e->event == e->window && (e->width != width || e->height != height)) {
                // A new size needs a new frame; reads of the old size compare with nothing.
                width = e->width;
                height = e->height;
                coverage.Reset(width, height);
                snapshots.clear();
                coveredMs = -1;
            }
        } else if (type == damageNotify) {
            auto *e = reinterpret_cast<xcb_damage_notify_event_t *>(event);
            if (e->drawable == mainWindow) {
                if (options.trace)
                    std::fprintf(stderr, "%9.3f damage %d,%d %dx%d\n", MsSince(start), e->area.x, e->area.y,
                                 e->area.width, e->area.height);
                changed(e->area.x, e->area.y, e->area.width, e->area.height);
            }
        }
        std::free(event);
    }

    double firstFrameMs = -1;
    if (!exited && coveredMs >= 0) {
        const std::vector<std::uint8_t> settled = ReadPixels(c, mainWindow, width, height);
        for (const Snapshot &s : snapshots)
            if (NearlySame(s.pixels, settled)) {
                firstFrameMs = s.ms;
                break;
            }
    }

    long hwm = -1, rss = -1;
    if (!exited) {
        hwm = StatusKib(pid, "VmHWM");
        rss = StatusKib(pid, "VmRSS");
        kill(pid, SIGTERM);
        int status = 0;
        wait4(pid, &status, 0, &usage);
    }
    xcb_disconnect(c);
    if (firstFrameMs < 0) {
        std::printf("{\"ok\":false,\"error\":\"%s\",\"mapped_ms\":%.3f,\"maps\":%d}\n",
                    exited                ? "the program ended before its window settled"
                    : coveredMs < 0      ? "the main window was never drawn whole"
                                         : "no read of the window matched its settled pixels",
                    mappedMs, maps);
        return 1;
    }
    std::printf("{\"ok\":true,\"mapped_ms\":%.3f,\"covered_ms\":%.3f,\"first_frame_ms\":%.3f,\"vmhwm_kib\":%ld,"
                "\"vmrss_kib\":%ld,\"maxrss_kib\":%ld,\"maps\":%d,\"width\":%d,\"height\":%d}\n",
                mappedMs, coveredMs, firstFrameMs, hwm, rss, usage.ru_maxrss, maps, width, height);
    return 0;
}
