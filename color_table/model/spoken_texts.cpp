#include "spoken_texts.h"

#include <cstdio>

#include "glyph_codes.h"
#include "number_text.h"

namespace tintgrid {

std::string BarName(int k, std::uint8_t mark)
{
    std::string name = "Bar " + std::to_string(k);
    if (const char *glyph = GlyphName(mark); glyph && *glyph)
        name += std::string(", ") + glyph;
    return name;
}

std::string BarDescription(const SettingEntry &entry, char decimalSeparator)
{
    std::string positions;
    for (const auto position : entry.Setting.positions) {
        if (position == 0)
            break;
        if (!positions.empty())
            positions += '-';
        positions += std::to_string(position);
    }
    const bool one = entry.Setting.positions[1] == 0;
    return (one ? "Spring at " : "Springs at ") + positions + "; inner grip " + gravix::formatGeneral(entry.Inner, decimalSeparator)
           + ", outer grip " + gravix::formatGeneral(entry.Outer, decimalSeparator) + " pounds";
}

std::string ColorText(gravix::BgrColor color)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", unsigned(color & 0xFF), unsigned((color >> 8) & 0xFF),
                  unsigned((color >> 16) & 0xFF));
    return text;
}

}  // namespace tintgrid
