/*
 * Maps glyph numbers to Wingdings codes, and codes to the Unicode character and the name a screen
 * shows or speaks. glyphCode indexes the header's code array; the other two functions look the
 * code up in a local table. A code in kGlyphCodes with no row here would get character 0 and an
 * empty name.
 */
#include "glyph_codes.h"

#include <stdexcept>

namespace tintgrid {

std::uint8_t glyphCode(int g)
{
    if (g < 1 || g > kGlyphCount)
        throw std::out_of_range("glyph number must be 1 to 25");
    // The 1-based glyph number becomes the array index: glyph 1 gives 0x4A.
    return kGlyphCodes[g - 1];
}

namespace {

struct GlyphInfo {
    std::uint8_t code;
    char32_t character;
    const char *name;
};

// Rows are found by code, not by position, so their order carries no meaning.
constexpr GlyphInfo kGlyphs[] = {
    {0x4A, U'\u263A', "smiling face"},
    {0xAA, U'\u2726', "black four-pointed star"},
    {0x4E, U'\u2620', "skull and crossbones"},
    {0x52, U'\u263C', "sun with rays"},
    {0x53, U'\U0001F4A7', "droplet"},
    {0x54, U'\u2744', "snowflake"},
    {0x55, U'\U0001F546', "white Latin cross"},
    {0x56, U'\u271E', "shadowed white Latin cross"},
    {0x57, U'\U0001F548', "Celtic cross"},
    {0x58, U'\u2720', "Maltese cross"},
    {0x59, U'\u2721', "star of David"},
    {0x5A, U'\u262A', "star and crescent"},
    {0x5B, U'\u262F', "yin yang"},
    {0x5D, U'\u2638', "wheel of dharma"},
    {0x6C, U'\u25CF', "black circle"},
    {0x6E, U'\u25A0', "black square"},
    {0x62, U'\u264C', "Leo"},
    {0x7C, U'\U0001F3F6', "black rosette"},
    {0xA4, U'\u25C9', "fisheye"},
    {0xAB, U'\u2605', "black star"},
    {0xAC, U'\u2736', "six-pointed black star"},
    {0xAD, U'\u2734', "eight-pointed black star"},
    {0xB2, U'\u27E1', "white concave-sided diamond"},
    {0x77, U'\u2B25', "black medium diamond"},
    {0x69, U'\u2653', "Pisces"},
};

// A linear search over 25 rows; no code appears twice, so the first match is the only one.
const GlyphInfo *find(std::uint8_t code)
{
    for (const auto &glyph : kGlyphs)
        if (glyph.code == code)
            return &glyph;
    return nullptr;
}

}  // namespace

char32_t glyphCharacter(std::uint8_t code)
{
    const auto *glyph = find(code);
    return glyph ? glyph->character : 0;
}

const char *glyphName(std::uint8_t code)
{
    const auto *glyph = find(code);
    // An empty name is what lets barName leave the glyph out for an unmarked bar.
    return glyph ? glyph->name : "";
}

}  // namespace tintgrid
