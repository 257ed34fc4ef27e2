// The glyph palette: 25 distinct one-byte codes, each standing for one
// distinct Unicode symbol.

#include <QtTest>

#include <set>

#include "glyph_codes.h"

using namespace tintgrid;

class TestGlyphCodes : public QObject {
    Q_OBJECT
private slots:
    void codes_data()
    {
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("code");
        QTest::addColumn<uint>("character");
        QTest::newRow("smiling face") << 1 << 0x4A << 0x263Au;
        QTest::newRow("four-pointed star") << 2 << 0xAA << 0x2726u;
        QTest::newRow("droplet") << 5 << 0x53 << 0x1F4A7u;
        QTest::newRow("black rosette") << 18 << 0x7C << 0x1F3F6u;
        QTest::newRow("concave diamond") << 23 << 0xB2 << 0x27E1u;
        QTest::newRow("Pisces") << 25 << 0x69 << 0x2653u;
    }
    void codes()
    {
        QFETCH(int, g);
        QFETCH(int, code);
        QFETCH(uint, character);
        QCOMPARE(int(GlyphCode(g)), code);
        QCOMPARE(uint(GlyphCharacter(GlyphCode(g))), character);
    }

    void everyGlyphIsDistinctAndDrawable()
    {
        std::set<int> codes;
        std::set<char32_t> characters;
        for (int g = 1; g <= GlyphCount; ++g) {
            const auto code = GlyphCode(g);
            codes.insert(code);
            characters.insert(GlyphCharacter(code));
            QVERIFY2(GlyphCharacter(code) != 0 && *GlyphName(code) != '\0', qPrintable(QString::number(g)));
        }
        QCOMPARE(int(codes.size()), GlyphCount);
        QCOMPARE(int(characters.size()), GlyphCount);
        QCOMPARE(uint(GlyphCharacter(0x41)), 0u);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, GlyphCode(26));
    }
};

QTEST_APPLESS_MAIN(TestGlyphCodes)
#include "tst_glyph_codes.moc"
