// What a screen reader says for a bar and a colour swatch.

#include <QtTest>

#include "bar_table.h"
#include "spoken_texts.h"

using namespace tintgrid;

// Checks the texts a screen reader hears: a bar's name, with the glyph name added once the bar is
// marked, an entry's description with a chosen decimal separator, and a colour's hex text.
class TestSpokenTexts : public QObject {
    Q_OBJECT

private slots:
    void barNames()
    {
        // A mark of 0 means the bar is unmarked, so only the bar number is spoken.
        QCOMPARE(barName(7, 0), std::string("Bar 7"));
        QCOMPARE(barName(250, 0x4A), std::string("Bar 250, smiling face"));
        QCOMPARE(barName(51, 0x53), std::string("Bar 51, droplet"));
    }

    void barDescriptions()
    {
        const BarTable table = buildBarTable();
        // A single position reads "Spring at", while several are joined by hyphens after "Springs
        // at". With no separator given, the point is used.
        QCOMPARE(barDescription(table.entry(1)), std::string("Spring at 5; inner grip 55.865, outer grip 39.1055 pounds"));
        QCOMPARE(barDescription(table.entry(250), ','),
                 std::string("Springs at 2-5-8-12; inner grip 380,5, outer grip 266,35 pounds"));
        QCOMPARE(barDescription(table.entry(50)), std::string("Springs at 5-9; inner grip 181.93, outer grip 127.351 pounds"));
    }

    void colorTexts()
    {
        QCOMPARE(colorText(0x00F8F854), std::string("#54F8F8"));  // $00BBGGRR: red first on screen
        // The lowest byte, 0x80, is the red one, so it comes first: #800000.
        QCOMPARE(colorText(0x00000080), std::string("#800000"));
        QCOMPARE(colorText(0x00DFDFDF), std::string("#DFDFDF"));
    }
};

QTEST_APPLESS_MAIN(TestSpokenTexts)
#include "tst_spoken_texts.moc"
