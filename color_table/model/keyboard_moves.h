#pragma once
// Where the keyboard goes inside the bar strip and inside the glyph grid.
// Each is one stop of the keyboard order; the arrow keys move within it,
// Home and End to the ends of the row, and with Ctrl to the first and the
// last of all. A move that would leave the strip or the grid stays put.
// In the grid, a group of choices, the glyph a move leads to is also chosen.

namespace tintgrid {

enum class GridMove { Left, Right, Up, Down, RowStart, RowEnd, First, Last };

// From bar k (1..250), in five rows of fifty. Left and Right follow the
// sorted order and so run on across the ends of the rows.
int barAfterMove(int k, GridMove move);

// From glyph cell g (1..25), in the 5 x 5 grid filled column by column.
int glyphAfterMove(int g, GridMove move);

}  // namespace tintgrid
