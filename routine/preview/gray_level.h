#pragma once
// The greyscale view maps each colour to one grey level with fixed weights,
// so screen and paper show the same shades on every system.

#include "colors.h"

namespace tsgxroutine {

// (30 R + 59 G + 11 B) / 100, integer division.
inline constexpr int grayLevel(gravix::BgrColor c)
{
    return (30 * gravix::redOf(c) + 59 * gravix::greenOf(c) + 11 * gravix::blueOf(c)) / 100;
}

inline constexpr gravix::BgrColor grayOf(gravix::BgrColor c)
{
    const auto g = static_cast<std::uint8_t>(grayLevel(c));
    return gravix::bgr(g, g, g);
}

}  // namespace tsgxroutine
