/*
 * Builds the strings a screen reader gets for a bar: its name with any glyph, a description of the
 * setting and its tensions, and a colour as hex text.
 */
#include "spoken_texts.h"

#include <cstdio>

#include "glyph_codes.h"
#include "number_text.h"

namespace tintgrid {

std::string barName(int k, std::uint8_t mark)
{
    std::string name = "Bar " + std::to_string(k);
    // An unmarked bar has mark 0, which is no glyph, so the name stays Bar k alone.
    if (const char *glyph = glyphName(mark); glyph && *glyph)
        name += std::string(", ") + glyph;
    return name;
}

std::string barDescription(const SettingEntry &entry, char decimalSeparator)
{
    std::string positions;
    for (const auto position : entry.setting.positions) {
        // Positions end at the first 0, so a setting 3, 7, 0, 0 reads 3-7.
        if (position == 0)
            break;
        if (!positions.empty())
            positions += '-';
        positions += std::to_string(position);
    }
    // A zero second position means a single spring, which picks the singular wording.
    const bool one = entry.setting.positions[1] == 0;
    return (one ? "Spring at " : "Springs at ") + positions + "; inner grip " + gravix::formatGeneral(entry.inner, decimalSeparator)
           + ", outer grip " + gravix::formatGeneral(entry.outer, decimalSeparator) + " pounds";
}

std::string colorText(gravix::BgrColor color)
{
    char text[8];
    // The low byte is printed first as red, the high byte last: 0x00FAFF reads #FFFA00. Eight
    // bytes hold the sign, six digits and the terminator.
    std::snprintf(text, sizeof text, "#%02X%02X%02X", unsigned(color & 0xFF), unsigned((color >> 8) & 0xFF),
                  unsigned((color >> 16) & 0xFF));
    return text;
}

}  // namespace tintgrid
