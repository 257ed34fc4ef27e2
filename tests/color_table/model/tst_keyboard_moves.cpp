// Where the arrow keys and Home/End lead inside the bar strip and the glyph
// grid, at the middle and at every edge.

#include <QtTest>

#include "keyboard_moves.h"

using namespace tintgrid;

// Checks barAfterMove and glyphAfterMove, which map a starting number and a GridMove to the number
// the focus goes to. Bars fill 5 rows of 50, row by row, and Left or Right run on across row ends.
// Glyphs fill 5 columns of 5, column by column, and no glyph move runs past a column's end. A move
// that would leave the strip or grid keeps the start. Q_DECLARE_METATYPE lets GridMove serve as a
// data column.
Q_DECLARE_METATYPE(GridMove)

class TestKeyboardMoves : public QObject {
    Q_OBJECT

private slots:
    void bars_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<GridMove>("move");
        QTest::addColumn<int>("to");
        // Right and Left add or take away one; Down and Up add or take away 50.
        QTest::newRow("right") << 7 << GridMove::Right << 8;
        QTest::newRow("right runs on to the next row") << 50 << GridMove::Right << 51;
        QTest::newRow("left runs back to the row above") << 51 << GridMove::Left << 50;
        QTest::newRow("left of the first stays") << 1 << GridMove::Left << 1;
        QTest::newRow("right of the last stays") << 250 << GridMove::Right << 250;
        QTest::newRow("down a row") << 7 << GridMove::Down << 57;
        // 207 + 50 = 257 is past 250, so the bar stays where it was.
        QTest::newRow("down from the last row stays") << 207 << GridMove::Down << 207;
        QTest::newRow("up a row") << 57 << GridMove::Up << 7;
        QTest::newRow("up from the first row stays") << 7 << GridMove::Up << 7;
        // Bar 77 lies in the row from 51 to 100, so row start and row end give those two ends.
        QTest::newRow("row start") << 77 << GridMove::RowStart << 51;
        QTest::newRow("row end") << 77 << GridMove::RowEnd << 100;
        // In the last row, 201 through 250, row end is the last bar.
        QTest::newRow("row end of the last row") << 201 << GridMove::RowEnd << 250;
        QTest::newRow("first") << 177 << GridMove::First << 1;
        QTest::newRow("last") << 3 << GridMove::Last << 250;
    }
    void bars()
    {
        QFETCH(int, from);
        QFETCH(GridMove, move);
        QFETCH(int, to);
        QCOMPARE(barAfterMove(from, move), to);
    }

    // Glyph g sits in column (g - 1) div 5 and row (g - 1) mod 5.
    void glyphs_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<GridMove>("move");
        QTest::addColumn<int>("to");
        // Down and Up move by one within a column; Right and Left move by five, to the same row of
        // the next or previous column.
        QTest::newRow("down the column") << 1 << GridMove::Down << 2;
        QTest::newRow("down from the bottom stays") << 5 << GridMove::Down << 5;
        // Glyph 6 is the top of column 2. Up does not run back to glyph 5 at the bottom of column
        // 1, unlike bars at a row's end.
        QTest::newRow("up from the top stays") << 6 << GridMove::Up << 6;
        QTest::newRow("up the column") << 7 << GridMove::Up << 6;
        QTest::newRow("right to the next column") << 2 << GridMove::Right << 7;
        // 22 + 5 = 27 is past 25, so glyph 22 stays.
        QTest::newRow("right of the last column stays") << 22 << GridMove::Right << 22;
        QTest::newRow("left to the previous column") << 13 << GridMove::Left << 8;
        QTest::newRow("left of the first column stays") << 4 << GridMove::Left << 4;
        // Glyph 18 is in row (18 - 1) mod 5 = 2, so row start is that row in column 1, glyph 3.
        // Row end from 8, which is in the same row, is column 5: 4·5 + 3 = 23.
        QTest::newRow("row start") << 18 << GridMove::RowStart << 3;
        QTest::newRow("row end") << 8 << GridMove::RowEnd << 23;
        QTest::newRow("first") << 19 << GridMove::First << 1;
        QTest::newRow("last") << 2 << GridMove::Last << 25;
    }
    void glyphs()
    {
        QFETCH(int, from);
        QFETCH(GridMove, move);
        QFETCH(int, to);
        QCOMPARE(glyphAfterMove(from, move), to);
    }

    // Every move from every place stays inside, and the arrows undo each other
    // wherever they moved at all.
    void movesStayInsideAndReverse()
    {
        const std::pair<GridMove, GridMove> pairs[] = {{GridMove::Left, GridMove::Right},
                                                       {GridMove::Up, GridMove::Down}};
        for (int k = 1; k <= 250; ++k)
            for (const auto &[there, back] : pairs) {
                const int moved = barAfterMove(k, there);
                QVERIFY(moved >= 1 && moved <= 250);
                // Only a move that changed the place must be undone; a move that stayed at an edge
                // has nothing to reverse.
                if (moved != k)
                    QCOMPARE(barAfterMove(moved, back), k);
            }
        for (int g = 1; g <= 25; ++g)
            for (const auto &[there, back] : pairs) {
                const int moved = glyphAfterMove(g, there);
                QVERIFY(moved >= 1 && moved <= 25);
                if (moved != g)
                    QCOMPARE(glyphAfterMove(moved, back), g);
            }
    }
};

QTEST_APPLESS_MAIN(TestKeyboardMoves)
#include "tst_keyboard_moves.moc"
