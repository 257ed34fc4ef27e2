// The colour table window's rules without a window: bar and glyph-cell places,
// which bar a click means, the neighbours and magnifier colours a click shows
// (edges included), the marks the bars carry and the panel texts.

#include <QtTest>

#include <optional>

#include "color_table_state.h"
#include "qt_text.h"

using namespace tintgrid;

namespace {

// Checks the colour table's model with no window: where each bar and glyph cell sits, which bar a
// place maps back to, a bar's neighbours, what clicking a bar returns, how marks follow the
// selected glyph, and the texts a setting panel shows. Each test runs against state_, a
// ColorTableState built from buildBarTable(). Clicking a bar both returns a BarView and records a
// mark that markOf reads later, so the order of clickBar and chooseGlyph calls within a test
// matters. Expected places and colours are literal numbers, so any change to the table or layout
// shows up here.
constexpr int kNone = 0;
constexpr qint64 kGrey = 0xDFDFDF;  // the window's colour

// Flattens a PanelTexts into the order a panel's labels are listed: the four positions, then
// inner, then outer. The list then compares directly with the window tests' label texts.
QStringList shown(const PanelTexts &texts)
{
    QStringList out;
    for (const auto &p : texts.positions)
        out << gravix::toQString(p);
    return out << gravix::toQString(texts.inner) << gravix::toQString(texts.outer);
}

}  // namespace

class TestColorTableState : public QObject {
    Q_OBJECT

private:
    ColorTableState state_{buildBarTable()};

private slots:
    // Qt Test calls init before every test function, so each test starts with a fresh state: no
    // marks and the first glyph selected. Without this, a mark from one test would leak into the
    // next.
    void init() { state_ = ColorTableState(buildBarTable()); }

    void places_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        // The expected places fit 50 bars a row, 12 pixels apart from left 8, with rows 25 pixels
        // apart from top 10. Bar 250 is index 249: column 249 mod 50 = 49 gives 8 + 12·49 = 596,
        // and row 249 div 50 = 4 gives 10 + 25·4 = 110.
        QTest::newRow("bar 1") << 1 << 8 << 10;
        QTest::newRow("bar 2") << 2 << 20 << 10;
        QTest::newRow("bar 50, end of row 1") << 50 << 596 << 10;
        QTest::newRow("bar 51, start of row 2") << 51 << 8 << 35;
        QTest::newRow("bar 250") << 250 << 596 << 110;
    }
    void places()
    {
        QFETCH(int, k);
        QFETCH(int, left);
        QFETCH(int, top);
        // Checks both directions: the place computed for k, and barAt taking that top-left corner
        // back to k.
        QCOMPARE(barPlace(k), (Place{left, top}));
        QCOMPARE(barAt({left, top}), k);
    }

    // Every bar's place leads back to that bar, and no two bars share one.
    void everyBarPlaceMeansItsBar()
    {
        QSet<QPair<int, int>> seen;
        for (int k = 1; k <= kBarCount; ++k) {
            const Place place = barPlace(k);
            QCOMPARE(barAt(place), k);
            seen.insert({place.left, place.top});
        }
        // As many distinct places as bars means no two bars share a top-left corner.
        QCOMPARE(seen.size(), kBarCount);
        // Bar numbers run 1 to 250, so 0 and 251 are the first values outside on each side.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, barPlace(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, barPlace(251));
    }

    void glyphCellPlaces_data()
    {
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        // Glyph cells fill columns of five, top to bottom, 22 pixels apart both ways from (492,
        // 147). Glyph 25 is index 24, in column 24 div 5 = 4 and row 24 mod 5 = 4, so its place is
        // 492 + 88 = 580 across and 147 + 88 = 235 down.
        QTest::newRow("1") << 1 << 492 << 147;
        QTest::newRow("2 below 1") << 2 << 492 << 169;
        QTest::newRow("5 bottom of column 1") << 5 << 492 << 235;
        QTest::newRow("6 right of 1") << 6 << 514 << 147;
        QTest::newRow("25") << 25 << 580 << 235;
    }
    void glyphCellPlaces()
    {
        QFETCH(int, g);
        QFETCH(int, left);
        QFETCH(int, top);
        QCOMPARE(glyphCellPlace(g), (Place{left, top}));
    }

    void neighbours_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        // kNone stands for an empty optional through value_or; 0 cannot clash with a real bar,
        // since bars start at 1.
        QTest::newRow("first") << 1 << 250 << kNone << 2;
        QTest::newRow("second") << 2 << 250 << 1 << 3;
        QTest::newRow("across rows") << 51 << 250 << 50 << 52;
        QTest::newRow("next to last") << 249 << 250 << 248 << 250;
        QTest::newRow("last") << 250 << 250 << 249 << kNone;
        // With only n = 5 bars, bar 7 has no right neighbour but still has a left one, 6: the
        // right side is empty whenever k is n or more.
        QTest::newRow("at or past a shorter end") << 7 << 5 << 6 << kNone;
        // Bar 0 has no left neighbour, but its right one is bar 1, the first bar.
        QTest::newRow("below the first") << 0 << 250 << kNone << 1;
    }
    void neighbours()
    {
        QFETCH(int, k);
        QFETCH(int, n);
        QFETCH(int, left);
        QFETCH(int, right);
        QCOMPARE(leftNeighbour(k).value_or(kNone), left);
        QCOMPARE(rightNeighbour(k, n).value_or(kNone), right);
    }

    // What a click shows: the side panels, the magnifier and the mark's colour.
    void clickBar_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<qint64>("previousSwatch");
        QTest::addColumn<qint64>("markedSwatch");
        QTest::addColumn<qint64>("nextSwatch");
        QTest::addColumn<qint64>("markColor");
        // Each row's markedSwatch is the previous swatch of the row after it: bar 1's 0xF8F854
        // reappears as bar 2's previousSwatch. A missing neighbour at either end shows the window
        // colour kGrey.
        QTest::newRow("1") << 1 << kNone << 2 << kGrey << qint64(0xF8F854) << qint64(0x02FA18) << qint64(0x0707AB);
        QTest::newRow("2") << 2 << 1 << 3 << qint64(0xF8F854) << qint64(0x02FA18) << qint64(0x03FA1C)
                           << qint64(0xFD05E7);
        QTest::newRow("50") << 50 << 49 << 51 << qint64(0x1CFA80) << qint64(0x1DFA84) << qint64(0xCD192F)
                            << qint64(0xE2057B);
        // Crossing from row 1 to row 2 changes nothing: bar 51's previous swatch is bar 50's
        // marked one.
        QTest::newRow("51 across rows") << 51 << 50 << 52 << qint64(0x1DFA84) << qint64(0xCD192F)
                                        << qint64(0xCD1931) << qint64(0x32E6D0);
        QTest::newRow("250") << 250 << 249 << kNone << qint64(0x4AC8FF) << qint64(0x4BC9FF) << kGrey
                             << qint64(0xB43600);
    }
    void clickBar()
    {
        QFETCH(int, k);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(qint64, previousSwatch);
        QFETCH(qint64, markedSwatch);
        QFETCH(qint64, nextSwatch);
        QFETCH(qint64, markColor);
        const BarView view = state_.clickBar(k);
        QCOMPARE(view.bar, k);
        QCOMPARE(view.left.value_or(kNone), left);
        QCOMPARE(view.right.value_or(kNone), right);
        QCOMPARE(qint64(view.previousSwatch), previousSwatch);
        QCOMPARE(qint64(view.markedSwatch), markedSwatch);
        QCOMPARE(qint64(view.nextSwatch), nextSwatch);
        QCOMPARE(qint64(view.markColor), markColor);
        // With no glyph chosen yet, the mark is the first palette code, 0x4A, and markOf(k) agrees
        // with the returned view.
        QCOMPARE(int(view.mark), 0x4A);
        QCOMPARE(int(state_.markOf(k)), 0x4A);
    }

    // A mark is the glyph selected when its bar was clicked: choosing another
    // glyph changes no mark, clicking again replaces it, and none is removed.
    void marksFollowTheSelectedGlyph()
    {
        QCOMPARE(int(state_.selectedGlyph()), 0x4A);
        // Before any click no bar carries a mark, and markOf gives 0 for an unmarked bar.
        for (int k = 1; k <= kBarCount; ++k)
            QCOMPARE(int(state_.markOf(k)), 0);

        state_.clickBar(7);
        // Choosing glyph 3 changes only the selection; bar 7 keeps the code it got when it was
        // clicked.
        state_.chooseGlyph(3);
        QCOMPARE(int(state_.selectedGlyph()), 0x4E);
        QCOMPARE(int(state_.markOf(7)), 0x4A);

        QCOMPARE(int(state_.clickBar(8).mark), 0x4E);
        QCOMPARE(int(state_.markOf(8)), 0x4E);
        // Clicking bar 7 again replaces its mark with the code selected now.
        state_.clickBar(7);
        QCOMPARE(int(state_.markOf(7)), 0x4E);

        state_.chooseGlyph(25);
        state_.clickBar(250);
        QCOMPARE(int(state_.markOf(250)), 0x69);
        QCOMPARE(int(state_.markOf(8)), 0x4E);
        // Bar 9 was never clicked, so it stays 0 even after other bars were marked.
        QCOMPARE(int(state_.markOf(9)), 0);

        // Glyph numbers run 1 to 25. The throwing call leaves the last valid selection, 0x69, in
        // place.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, state_.chooseGlyph(26));
        QCOMPARE(int(state_.selectedGlyph()), 0x69);
    }

    void panelTexts_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("texts");
        // Positions the entry does not use come out as empty strings, so every list has six items.
        QTest::newRow("one spring") << 1 << "." << QStringList{"5", "", "", "", "55.865", "39.1055"};
        QTest::newRow("two springs") << 2 << "." << QStringList{"1", "4", "", "", "56.41", "39.487"};
        QTest::newRow("four springs") << 250 << "." << QStringList{"2", "5", "8", "12", "380.5", "266.35"};
        // 49.5495 has no exact double, so the text must come out in its short decimal form rather
        // than a longer expansion.
        QTest::newRow("outer not short in binary") << 5 << "." << QStringList{"6", "", "", "", "70.785", "49.5495"};
        // The separator's first character replaces the decimal point in both tension texts.
        QTest::newRow("comma") << 50 << "," << QStringList{"5", "9", "", "", "181,93", "127,351"};
    }
    void panelTexts()
    {
        QFETCH(int, k);
        QFETCH(QString, separator);
        QFETCH(QStringList, texts);
        // Reads the entry straight from the state's table, so the expected texts are tied to
        // whatever buildBarTable gives for k.
        QCOMPARE(shown(panelTextsOf(state_.bars().entry(k), separator.at(0).toLatin1())), texts);
    }
};

// Runs without a QApplication, since these model tests create no widgets.
QTEST_APPLESS_MAIN(TestColorTableState)
#include "tst_color_table_state.moc"
