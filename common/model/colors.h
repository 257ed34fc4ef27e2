#pragma once
// Colours as the system writes them: $00BBGGRR, red in the low byte.

#include <cstdint>

namespace gravix {

using BgrColor = std::uint32_t;

inline constexpr std::uint8_t redOf(BgrColor c) { return c & 0xFF; }
inline constexpr std::uint8_t greenOf(BgrColor c) { return (c >> 8) & 0xFF; }
inline constexpr std::uint8_t blueOf(BgrColor c) { return (c >> 16) & 0xFF; }
inline constexpr BgrColor bgr(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return BgrColor(r) | (BgrColor(g) << 8) | (BgrColor(b) << 16);
}

// The named colours the windows use.
inline constexpr BgrColor kBlack = 0x000000;
inline constexpr BgrColor kMaroon = 0x000080;
inline constexpr BgrColor kNavy = 0x800000;
inline constexpr BgrColor kGray = 0x808080;
inline constexpr BgrColor kBlue = 0xFF0000;
inline constexpr BgrColor kAqua = 0xFFFF00;
inline constexpr BgrColor kWhite = 0xFFFFFF;

}  // namespace gravix
