#pragma once
// Colours as the system writes them: $00BBGGRR, red in the low byte.

#include <cstdint>

namespace gravix {

using BgrColor = std::uint32_t;

inline constexpr std::uint8_t RedOf(BgrColor c) { return c & 0xFF; }
inline constexpr std::uint8_t GreenOf(BgrColor c) { return (c >> 8) & 0xFF; }
inline constexpr std::uint8_t BlueOf(BgrColor c) { return (c >> 16) & 0xFF; }
inline constexpr BgrColor Bgr(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return BgrColor(r) | (BgrColor(g) << 8) | (BgrColor(b) << 16);
}

// The named colours the windows use.
inline constexpr BgrColor clBlack = 0x000000;
inline constexpr BgrColor clMaroon = 0x000080;
inline constexpr BgrColor clNavy = 0x800000;
inline constexpr BgrColor clGray = 0x808080;
inline constexpr BgrColor clBlue = 0xFF0000;
inline constexpr BgrColor clAqua = 0xFFFF00;
inline constexpr BgrColor clWhite = 0xFFFFFF;

}  // namespace gravix
