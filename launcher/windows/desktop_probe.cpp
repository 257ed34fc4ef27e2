/*
 * Reads Qt's platform name once to fill DesktopFacts. On xcb it also checks the session
 * environment and asks the X server about a compositing manager and an alpha visual. On a Wayland
 * platform only the system is set, and elsewhere the defaults stay.
 */
#include "desktop_probe.h"

#include <QGuiApplication>

#include "x11_desktop.h"

namespace tsgxlaunch {

DesktopFacts probeDesktop()
{
    DesktopFacts facts;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
        facts.system = WindowSystem::X11;
        // Xwayland looks like any X server; only the session around it tells.
        facts.waylandSession = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                               qgetenv("XDG_SESSION_TYPE") == "wayland";
        facts.compositingManager = gravix::compositingManagerRuns();
        facts.alphaVisual = gravix::hasAlphaVisual();
    } else if (platform.startsWith(QLatin1String("wayland"))) {
        facts.system = WindowSystem::Wayland;
    }
    return facts;
}

}  // namespace tsgxlaunch
