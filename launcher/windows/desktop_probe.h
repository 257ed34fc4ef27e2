#pragma once
// What the launcher needs to know of the desktop it runs on, asked of the
// platform once: the window system, whether an X11 display belongs to a
// Wayland session, whether a compositing manager runs, and whether windows
// can carry an alpha channel.

#include "glass_look.h"

namespace tsgxlaunch {

DesktopFacts probeDesktop();

}  // namespace tsgxlaunch
