#pragma once
// The 25 symbols a user can put on bars, as 8-bit codes of the Wingdings
// symbol font, and the Unicode character each one stands for, so they can
// be drawn with any face that has those characters.

#include <array>
#include <cstdint>

namespace tintgrid {

inline constexpr int kGlyphCount = 25;

// Glyph g (1..25) is kGlyphCodes[g - 1]; glyph 1 is the smiling face.
inline constexpr std::array<std::uint8_t, kGlyphCount> kGlyphCodes = {
    0x4A, 0xAA, 0x4E, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5B,
    0x5D, 0x6C, 0x6E, 0x62, 0x7C, 0xA4, 0xAB, 0xAC, 0xAD, 0xB2, 0x77, 0x69};

// Code of glyph g, 1..25; throws std::out_of_range otherwise.
std::uint8_t glyphCode(int g);

// The Unicode character a glyph code shows; 0 for a code that is no glyph.
char32_t glyphCharacter(std::uint8_t code);

// What the symbol is called ("smiling face"); empty for a code that is no glyph.
const char *glyphName(std::uint8_t code);

}  // namespace tintgrid
