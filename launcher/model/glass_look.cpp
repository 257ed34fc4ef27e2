/*
 * Maps the desktop facts to one of three glass looks, a readable screen winning over blending. For
 * the two looks that cannot show a snapshot, it works out the tint as a translucent layer for the
 * compositor or as one flat colour mixed into the window colour.
 */
#include "glass_look.h"

#include <algorithm>

namespace tsgxlaunch {

bool canReadScreen(const DesktopFacts &facts)
{
    return facts.system == WindowSystem::X11 && !facts.waylandSession && !facts.compositingManager;
}

bool compositorBlends(const DesktopFacts &facts)
{
    switch (facts.system) {
    case WindowSystem::Wayland:
        return true;
    case WindowSystem::X11:
        // Xwayland hands a window's alpha to the Wayland compositor.
        return facts.alphaVisual && (facts.compositingManager || facts.waylandSession);
    case WindowSystem::Other:
        break;
    }
    return false;
}

GlassLook chooseGlassLook(bool screenReadable, bool blends)
{
    if (screenReadable)
        return GlassLook::Snapshot;
    return blends ? GlassLook::Translucent : GlassLook::FlatTint;
}

RgbaTint glassOverlay(RgbTint tint, std::uint8_t strength)
{
    const int covered = 100 - std::min<int>(strength, 100);
    // The +50 rounds to the nearest whole number. For strength 85, covered is 15 and the alpha is
    // (3825 + 50) / 100 = 38. A strength of 100 or more gives alpha 0.
    return {tint, std::uint8_t((covered * 255 + 50) / 100)};
}

RgbTint flatGlassColor(RgbTint windowColour, RgbTint tint, std::uint8_t strength)
{
    return {tintedChannel(windowColour.red, tint.red, strength),
            tintedChannel(windowColour.green, tint.green, strength),
            tintedChannel(windowColour.blue, tint.blue, strength)};
}

}  // namespace tsgxlaunch
