#pragma once
// Whether this program may put its windows where it wants. X11 and the
// offscreen platform take a window's position as asked; a Wayland compositor
// places every window itself and ignores any position a program asks for.

#include <QStringView>

namespace gravix {

// The rule, by the name of Qt's platform plugin ("xcb", "wayland", "offscreen").
bool platformCanPlaceWindows(QStringView platformName);

// The rule for the platform this program runs on, decided once.
bool canPlaceWindows();

}  // namespace gravix
