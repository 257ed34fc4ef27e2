#include "window_placement.h"

#include <QGuiApplication>

namespace gravix {

bool platformCanPlaceWindows(QStringView platformName)
{
    // "wayland" and its variants ("wayland-egl", "wayland-brcm").
    return !platformName.startsWith(u"wayland");
}

bool canPlaceWindows()
{
    static const bool can = platformCanPlaceWindows(QGuiApplication::platformName());
    return can;
}

}  // namespace gravix
