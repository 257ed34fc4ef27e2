/*
 * Computes the next keyboard position in the bar strip and in the glyph grid from the current one;
 * neither function keeps state, so the caller applies the result. Bars run row by row and glyphs
 * column by column, so the same GridMove means different index steps: Left is one bar back but
 * five glyphs back.
 */
#include "keyboard_moves.h"

#include "bar_table.h"
#include "color_table_state.h"
#include "glyph_codes.h"

namespace tintgrid {

namespace {

// A move that would leave 1..last stays where it was: from bar 250, Right gives 251, so 250.
int within(int candidate, int from, int last) { return candidate >= 1 && candidate <= last ? candidate : from; }

}  // namespace

int barAfterMove(int k, GridMove move)
{
    // Bar 73 lies in row 1, so its row starts at 51 and ends at 100.
    const int rowStart = (k - 1) / kBarsPerRow * kBarsPerRow + 1;
    switch (move) {
    case GridMove::Left:
        return within(k - 1, k, kBarCount);
    case GridMove::Right:
        return within(k + 1, k, kBarCount);
    case GridMove::Up:
        return within(k - kBarsPerRow, k, kBarCount);
    case GridMove::Down:
        return within(k + kBarsPerRow, k, kBarCount);
    case GridMove::RowStart:
        return rowStart;
    case GridMove::RowEnd:
        return rowStart + kBarsPerRow - 1;
    case GridMove::First:
        return 1;
    case GridMove::Last:
        break;
    }
    return kBarCount;
}

int glyphAfterMove(int g, GridMove move)
{
    const int row = (g - 1) % kGlyphsPerColumn;  // 0-based
    switch (move) {
    case GridMove::Left:
        return within(g - kGlyphsPerColumn, g, kGlyphCount);
    case GridMove::Right:
        return within(g + kGlyphsPerColumn, g, kGlyphCount);
    case GridMove::Up:
        // Up and Down stay inside the column: glyph 5 is in row 4, so Down keeps 5 rather than
        // running on to 6 at the top of the next column.
        return row > 0 ? g - 1 : g;
    case GridMove::Down:
        return row < kGlyphsPerColumn - 1 ? g + 1 : g;
    case GridMove::RowStart:
        // The same row in the first or the last column: glyph 8 is in row 2, so RowStart gives 3
        // and RowEnd 23.
        return row + 1;
    case GridMove::RowEnd:
        return kGlyphCount - kGlyphsPerColumn + row + 1;
    case GridMove::First:
        return 1;
    case GridMove::Last:
        break;
    }
    return kGlyphCount;
}

}  // namespace tintgrid
