/*
 * Turns glyph codes into screen text through glyphCharacter, and makes pixel-sized kGlyphFamily
 * fonts to draw them in.
 */
#include "glyph_text.h"

#include "font_substitutions.h"
#include "glyph_codes.h"

namespace tintgrid {

QFont glyphFont(int pixelHeight)
{
    return gravix::pixelFont(QString::fromLatin1(kGlyphFamily), pixelHeight);
}

QString glyphText(std::uint8_t code)
{
    const char32_t character = glyphCharacter(code);
    return character ? QString::fromUcs4(&character, 1) : QString();
}

}  // namespace tintgrid
