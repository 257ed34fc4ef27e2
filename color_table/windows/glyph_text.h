#pragma once
// Glyphs on screen: the symbol font's 8-bit codes are drawn as their Unicode
// characters in a face that has all of them.

#include <QFont>
#include <QString>
#include <cstdint>

namespace tintgrid {

// The face that stands in for the Wingdings symbol font.
inline constexpr const char *kGlyphFamily = "Symbola";

QFont glyphFont(int pixelHeight);

// The one character a glyph code shows, as text; empty for a code that is no glyph.
QString glyphText(std::uint8_t code);

}  // namespace tintgrid
