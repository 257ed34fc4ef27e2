// The glyph palette: 25 distinct one-byte codes, each standing for one
// distinct Unicode symbol, checked entry by entry against the palette as
// written out here.

#include <QtTest>

#include <set>

#include "glyph_codes.h"

using namespace tintgrid;

// Checks the glyph palette entry by entry against a table written out here, then checks as a whole
// that its 25 codes and characters are distinct and that glyph numbers outside 1 to 25 throw. Each
// row ties a glyph number to its one-byte code through both glyphCode and kGlyphCodes, then ties
// that code to its Unicode character and name.
class TestGlyphCodes : public QObject {
    Q_OBJECT
private slots:
    // The whole palette in its order: the symbol font's code of each glyph,
    // the Unicode character drawn for it and what the symbol is called.
    void codes_data()
    {
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("code");
        QTest::addColumn<uint>("character");
        QTest::addColumn<QString>("name");
        struct Row {
            int code;
            uint character;
            const char *name;
        };
        // Row order is glyph order: the first row is glyph 1 and the last is glyph 25.
        static constexpr Row palette[] = {
            {0x4A, 0x263A, "smiling face"},
            {0xAA, 0x2726, "black four-pointed star"},
            {0x4E, 0x2620, "skull and crossbones"},
            {0x52, 0x263C, "sun with rays"},
            {0x53, 0x1F4A7, "droplet"},
            {0x54, 0x2744, "snowflake"},
            {0x55, 0x1F546, "white Latin cross"},
            {0x56, 0x271E, "shadowed white Latin cross"},
            {0x57, 0x1F548, "Celtic cross"},
            {0x58, 0x2720, "Maltese cross"},
            {0x59, 0x2721, "star of David"},
            {0x5A, 0x262A, "star and crescent"},
            {0x5B, 0x262F, "yin yang"},
            {0x5D, 0x2638, "wheel of dharma"},
            {0x6C, 0x25CF, "black circle"},
            {0x6E, 0x25A0, "black square"},
            {0x62, 0x264C, "Leo"},
            {0x7C, 0x1F3F6, "black rosette"},
            {0xA4, 0x25C9, "fisheye"},
            {0xAB, 0x2605, "black star"},
            {0xAC, 0x2736, "six-pointed black star"},
            {0xAD, 0x2734, "eight-pointed black star"},
            {0xB2, 0x27E1, "white concave-sided diamond"},
            {0x77, 0x2B25, "black medium diamond"},
            {0x69, 0x2653, "Pisces"},
        };
        // Keeps the written table at 25 rows, so adding or dropping a row fails to compile.
        static_assert(std::size(palette) == 25);
        int g = 0;
        for (const Row &row : palette) {
            // Incrementing before use numbers the rows from 1, as glyphCode expects.
            ++g;
            QTest::addRow("%d %s", g, row.name) << g << row.code << row.character << QString(row.name);
        }
    }
    void codes()
    {
        QFETCH(int, g);
        QFETCH(int, code);
        QFETCH(uint, character);
        QFETCH(QString, name);
        QCOMPARE(int(glyphCode(g)), code);
        // kGlyphCodes is indexed from 0, so glyph g sits at g - 1.
        QCOMPARE(int(kGlyphCodes[std::size_t(g - 1)]), code);
        // glyphCharacter and glyphName take the code, not the glyph number.
        QCOMPARE(uint(glyphCharacter(std::uint8_t(code))), character);
        QCOMPARE(QString(glyphName(std::uint8_t(code))), name);
    }

    void everyGlyphIsDistinctAndDrawable()
    {
        std::set<int> codes;
        std::set<char32_t> characters;
        for (int g = 1; g <= kGlyphCount; ++g) {
            const auto code = glyphCode(g);
            codes.insert(code);
            characters.insert(glyphCharacter(code));
            // A zero character or an empty name would mean a code with nothing to draw or to say.
            QVERIFY2(glyphCharacter(code) != 0 && *glyphName(code) != '\0', qPrintable(QString::number(g)));
        }
        // Sets drop duplicates, so sizes equal to kGlyphCount prove that all codes and all
        // characters differ.
        QCOMPARE(int(codes.size()), kGlyphCount);
        QCOMPARE(int(characters.size()), kGlyphCount);
        // 0x41 is not a palette code, and glyphCharacter answers 0 for it rather than throwing.
        QCOMPARE(uint(glyphCharacter(0x41)), 0u);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, glyphCode(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, glyphCode(26));
    }
};

QTEST_APPLESS_MAIN(TestGlyphCodes)
#include "tst_glyph_codes.moc"
