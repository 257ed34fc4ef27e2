#pragma once
// How the launcher shows its stained glass on the desktop it finds. Where the
// screen can be read, a tinted snapshot of what lies behind; where it cannot
// but the compositor blends windows, a translucent tint the compositor lays
// over whatever lies beneath (the same 15 % blend, live); where neither, a
// flat tint over the window colour.

#include <cstdint>

#include "translucent_tint.h"

namespace tsgxlaunch {

enum class WindowSystem { X11, Wayland, Other };

// What the launcher learns of the desktop once, at start.
struct DesktopFacts {
    WindowSystem system = WindowSystem::Other;
    // An X11 display inside a Wayland session (Xwayland).
    bool waylandSession = false;
    // X11: a compositing manager owns the screen's _NET_WM_CM_S<n> selection.
    bool compositingManager = false;
    // X11: a 32-bit visual, so a window can carry an alpha channel.
    bool alphaVisual = false;
};

enum class GlassLook { Snapshot, Translucent, FlatTint };

// Only a plain X11 screen shows a window's pixels as they are: under Xwayland
// or a compositing manager a copy of the screen is black or stale, and
// Wayland gives no program another's pixels.
bool canReadScreen(const DesktopFacts &facts);
// Whether a compositor blends a window with an alpha channel over what lies beneath.
bool compositorBlends(const DesktopFacts &facts);

GlassLook chooseGlassLook(bool screenReadable, bool blends);

// Only the snapshot must follow the window: the other looks need no refresh,
// so moves and resizes are not watched there.
constexpr bool followsMoves(GlassLook look) { return look == GlassLook::Snapshot; }

struct RgbaTint {
    RgbTint colour;
    std::uint8_t alpha;
};

// The tint as a translucent layer: strength % of the screen stays, so the
// tint covers the rest, (100 - strength) % of 255 rounded to the nearest.
RgbaTint glassOverlay(RgbTint tint, std::uint8_t strength);

// The tint over an opaque window colour, by the same rule as over the screen.
RgbTint flatGlassColor(RgbTint windowColour, RgbTint tint, std::uint8_t strength);

}  // namespace tsgxlaunch
