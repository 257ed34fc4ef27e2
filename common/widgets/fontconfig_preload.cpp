#include "fontconfig_preload.h"

#include <fontconfig/fontconfig.h>

#include <system_error>
#include <thread>

namespace gravix {

namespace {

std::thread &preloadThread()
{
    static std::thread thread;
    return thread;
}

}  // namespace

int &startFontconfigPreload(int &argc)
{
    std::thread &thread = preloadThread();
    if (!thread.joinable()) {
        try {
            // FcInit keeps what it loads as fontconfig's current set-up, which
            // Qt takes up later; no Qt object is touched on this thread.
            thread = std::thread([] { FcInit(); });
        } catch (const std::system_error &) {
            // Without a thread Qt loads it when it needs it, as it always can.
        }
    }
    return argc;
}

void finishFontconfigPreload()
{
    std::thread &thread = preloadThread();
    if (thread.joinable())
        thread.join();
}

}  // namespace gravix
