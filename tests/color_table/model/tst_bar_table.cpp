// The four-spring table behind the bars: counts, selection, order (ties
// included), both tensions and the colours.

#include <QtTest>

#include <algorithm>
#include <string>

#include "bar_table.h"
#include "number_text.h"
#include "qt_text.h"
#include "setting_color.h"

using namespace tintgrid;

namespace {

// Joins the nonzero positions with '-' in stored order, skipping zero slots, so {1, 3, 5, 0} gives
// "1-3-5". This is the form the data rows use to name a setting.
std::string positionsText(const SettingEntry &entry)
{
    std::string text;
    for (auto p : entry.setting.positions)
        if (p != 0) {
            // Appended in order: gcc 12 at -O3 warns falsely (-Wstringop-overflow) on "literal" + std::string.
            text += text.empty() ? "" : "-";
            text += std::to_string(p);
        }
    return text;
}

// Linear search over entries 1 to size(). entry() is 1-based: entryOutsideTheTableThrows shows
// that 0 and 251 throw. Settings are matched by their positions text alone, so tensions and colour
// play no part.
bool inBarTable(const BarTable &bars, const std::string &positions)
{
    for (int k = 1; k <= bars.size(); ++k)
        if (positionsText(bars.entry(k)) == positions)
            return true;
    return false;
}

// A 24-bit colour is never negative, so -1 marks data rows whose colour listedEntries does not
// compare.
constexpr qint64 kColourNotListed = -1;

}  // namespace

class TestBarTable : public QObject {
    Q_OBJECT

private:
    // Both tables are built once with the test object and shared read-only by every slot.
    // QTEST_APPLESS_MAIN runs all slots on that single object.
    const BarTable bars_ = buildBarTable();
    const SpringCountTables tables_ = buildSpringCountTables();

private slots:
    // Full table sizes are 12 + 55 + 120 + 126 = 313. The bar-table shares are 8 + 54 + 112 + 76 =
    // 250, which is exactly the size the BarTable constructor demands in wrongCountFailsLoudly.
    void springCountTables_data()
    {
        QTest::addColumn<int>("springs");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("inBarTable");
        QTest::newRow("one") << 1 << 12 << 8;
        QTest::newRow("two") << 2 << 55 << 54;
        QTest::newRow("three") << 3 << 120 << 112;
        QTest::newRow("four") << 4 << 126 << 76;
    }
    void springCountTables()
    {
        QFETCH(int, springs);
        QFETCH(int, count);
        QFETCH(int, inBarTable);
        // Indexed by springs - 1, so the data rows' 1 to 4 pick the matching table.
        const std::vector<SettingEntry> *tables[] = {&tables_.oneSpring, &tables_.twoSprings,
                                                     &tables_.threeSprings, &tables_.fourSprings};
        const auto &table = *tables[springs - 1];
        QCOMPARE(int(table.size()), count);
        QVERIFY(std::is_sorted(table.begin(), table.end(),
                               [](const auto &a, const auto &b) { return a.inner < b.inner; }));
        // place is the 1-based rank in the inner-sorted table, the same rank settingColor takes.
        // Each stored colour must equal the one computed for its rank.
        for (int place = 1; place <= count; ++place) {
            QCOMPARE(table[place - 1].setting.springCount(), springs);
            QCOMPARE(table[place - 1].color, tintgrid::settingColor(springs, place));
        }
        int taken = 0;
        // The bool adds 0 or 1, counting bar-table entries with this many springs.
        for (int k = 1; k <= bars_.size(); ++k)
            taken += bars_.entry(k).setting.springCount() == springs;
        QCOMPARE(taken, inBarTable);
    }

    void barTableIsAscending()
    {
        // Compares each entry with the next, so the loop stops one short of size(). It uses <=
        // because entries 55 and 56 have exactly equal inner values.
        for (int k = 1; k < bars_.size(); ++k)
            QVERIFY2(bars_.entry(k).inner <= bars_.entry(k + 1).inner, qPrintable(QString::number(k)));
    }

    // Tensions as the panels show them (15 significant digits); ties in
    // decimal come out in enumeration order or, where the extended sums
    // differ, smaller stored value first.
    void listedEntries_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("positions");
        QTest::addColumn<QString>("inner");
        QTest::addColumn<QString>("outer");
        QTest::addColumn<qint64>("colour");
        QTest::newRow("1") << 1 << "5" << "55.865" << "39.1055" << qint64(0xF8F854);
        QTest::newRow("2 lightest two springs") << 2 << "1-4" << "56.41" << "39.487" << qint64(0x02FA18);
        QTest::newRow("5 outer not short") << 5 << "6" << "70.785" << "49.5495" << kColourNotListed;
        QTest::newRow("11 first three") << 11 << "1-3-5" << "100.865" << "70.6055" << qint64(0xCD1911);
        QTest::newRow("50 end of row 1") << 50 << "5-9" << "181.93" << "127.351" << qint64(0x1DFA84);
        QTest::newRow("51 start of row 2") << 51 << "1-4-9" << "182.475" << "127.7325" << qint64(0xCD192F);
        QTest::newRow("54 first four") << 54 << "1-3-5-7" << "188.32" << "131.824" << qint64(0x007EFF);
        QTest::newRow("55 tie") << 55 << "1-6-8" << "190.385" << "133.2695" << kColourNotListed;
        QTest::newRow("56 tie") << 56 << "2-4-9" << "190.385" << "133.2695" << kColourNotListed;
        QTest::newRow("93 rounding") << 93 << "2-7-9" << "235.145" << "164.6015" << kColourNotListed;
        QTest::newRow("94 rounding") << 94 << "3-5-10" << "235.145" << "164.6015" << kColourNotListed;
        QTest::newRow("147 tie") << 147 << "3-8-10" << "285.165" << "199.6155" << kColourNotListed;
        QTest::newRow("148 tie") << 148 << "4-6-11" << "285.165" << "199.6155" << kColourNotListed;
        QTest::newRow("189 rounding") << 189 << "2-4-7-11" << "323.46" << "226.422" << kColourNotListed;
        QTest::newRow("190 rounding") << 190 << "1-5-8-10" << "323.46" << "226.422" << kColourNotListed;
        QTest::newRow("230 tie") << 230 << "1-6-8-11" << "362.07" << "253.449" << kColourNotListed;
        QTest::newRow("231 tie") << 231 << "2-4-9-11" << "362.07" << "253.449" << kColourNotListed;
        QTest::newRow("232 tie") << 232 << "2-5-7-12" << "362.07" << "253.449" << kColourNotListed;
        QTest::newRow("250 last") << 250 << "2-5-8-12" << "380.5" << "266.35" << qint64(0x4BC9FF);
    }
    // Tensions are compared as formatted text, not as doubles, so the check follows what the
    // panels display. For example, rows 93 and 94 both read "235.145" even though their stored
    // values differ.
    void listedEntries()
    {
        QFETCH(int, k);
        QFETCH(QString, positions);
        QFETCH(QString, inner);
        QFETCH(QString, outer);
        QFETCH(qint64, colour);
        const SettingEntry &entry = bars_.entry(k);
        QCOMPARE(gravix::toQString(positionsText(entry)), positions);
        QCOMPARE(gravix::toQString(gravix::formatGeneral(entry.inner)), inner);
        QCOMPARE(gravix::toQString(gravix::formatGeneral(entry.outer)), outer);
        if (colour != kColourNotListed)
            QCOMPARE(qint64(entry.color), colour);
    }

    void tiesAreExactOrBrokenByTheStoredValue()
    {
        // Exact ties in the extended sums: enumeration order decides.
        // (Exact comparisons: QCOMPARE on doubles is fuzzy.)
        QVERIFY(bars_.entry(55).inner == bars_.entry(56).inner);
        QVERIFY(bars_.entry(147).inner == bars_.entry(148).inner);
        QVERIFY(bars_.entry(230).inner == bars_.entry(232).inner);
        // Decimal ties the binary sums break: the smaller one is first.
        QVERIFY(bars_.entry(93).inner < bars_.entry(94).inner);
        QVERIFY(bars_.entry(189).inner < bars_.entry(190).inner);
    }

    // Outer comes from the extended sum, not from the stored Inner: for a
    // sum that is not a double, the two roundings can differ.
    void outerIsTheExtendedSumTimesTheFactor()
    {
        int differing = 0;
        // Only the four-spring table is checked. The product is formed in long double and rounded
        // to double once, so the stored outer must equal it exactly. differing counts the entries
        // where deriving outer from the already rounded inner lands on another double. If every
        // entry agreed, the test could not tell the two ways apart.
        for (const auto &entry : tables_.fourSprings) {
            const long double sum = gravix::extendedInnerSum(entry.setting);
            QVERIFY(entry.outer == static_cast<double>(sum * gravix::kOuterGripFactor));
            differing += entry.outer != gravix::outerFromStored(entry.inner);
        }
        QVERIFY2(differing > 0, "no entry tells the two ways of computing Outer apart");
    }

    void selectionBounds()
    {
        // "1-3" is the one two-spring setting missing (55 in the table, 54 in the bars; entry 2,
        // "1-4", is the lightest kept). "1" to "4" are the four one-spring settings missing (12
        // against 8).
        QVERIFY(!inBarTable(bars_, "1-3"));
        for (const char *light : {"1", "2", "3", "4"})
            QVERIFY2(!inBarTable(bars_, light), light);
        for (const char *heavy : {"7-9-11", "1-6-9-11"})
            QVERIFY2(!inBarTable(bars_, heavy), heavy);

        // The first three- and four-spring entries left out, and how many follow them.
        const auto firstLeftOut = [](const std::vector<SettingEntry> &table) {
            // The tables are sorted by inner, so every entry from the first one reaching
            // kUpperTensionLimit onward is left out. That is why counting to end() gives the
            // number excluded.
            return std::find_if(table.begin(), table.end(),
                                [](const auto &e) { return e.inner >= kUpperTensionLimit; });
        };
        const auto three = firstLeftOut(tables_.threeSprings);
        // The last three-spring entry kept and the first one dropped straddle the limit.
        QCOMPARE(gravix::toQString(positionsText(*(three - 1))), QString("5-9-12"));
        QCOMPARE(gravix::toQString(positionsText(*three)), QString("7-9-11"));
        QCOMPARE(gravix::toQString(gravix::formatGeneral(three->inner)), QString("385.205"));
        // 120 - 112 = 8 three-spring settings are above the limit.
        QCOMPARE(int(tables_.threeSprings.end() - three), 8);
        const auto four = firstLeftOut(tables_.fourSprings);
        // "2-5-8-12" at 380.5 is also bar entry 250. Together with "1-6-9-11" at 382.25 being
        // dropped, this puts the limit in (380.5, 382.25].
        QCOMPARE(gravix::toQString(positionsText(*(four - 1))), QString("2-5-8-12"));
        QCOMPARE(gravix::toQString(positionsText(*four)), QString("1-6-9-11"));
        QCOMPARE(gravix::toQString(gravix::formatGeneral(four->inner)), QString("382.25"));
        // 126 - 76 = 50 four-spring settings are above the limit.
        QCOMPARE(int(tables_.fourSprings.end() - four), 50);
    }

    void wrongCountFailsLoudly_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("one short") << 249;
        QTest::newRow("one over") << 251;
        QTest::newRow("empty") << 0;
    }
    void wrongCountFailsLoudly()
    {
        QFETCH(int, count);
        // Default entries suffice, because only the size is checked. The zero-length case checks
        // that an empty selection is refused as well.
        const std::vector<SettingEntry> selection(std::size_t(count), SettingEntry{});
        try {
            BarTable table(selection);
            QFAIL("a selection of the wrong size was accepted");
        } catch (const std::runtime_error &e) {
            const QString message = QString::fromUtf8(e.what());
            // The message must name the size received, e.g. "249 settings", and the required
            // "exactly 250".
            QVERIFY2(message.contains(QString::number(count) + " settings") && message.contains("exactly 250"),
                     qPrintable(message));
        }
    }

    void entryOutsideTheTableThrows()
    {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, bars_.entry(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, bars_.entry(251));
    }

    // Whole records move; equal values stay in their order; Outer and Color
    // play no part.
    void sortByInnerMovesWholeEntriesStably()
    {
        // Two pairs of equal inner values (10.0 and 20.0), listed out of position order. A stable
        // sort must keep positions 1 before 2 and 3 before 4.
        std::vector<SettingEntry> entries = {
            {{3, 0, 0, 0}, 20.0, 1.0, 0xA},
            {{1, 0, 0, 0}, 10.0, 9.0, 0xB},
            {{4, 0, 0, 0}, 20.0, 0.5, 0xC},
            {{2, 0, 0, 0}, 10.0, 2.0, 0xD},
        };
        sortByInner(entries);
        // Each row is {first position, outer truncated to int, colour}. Outer 0.5 truncates to 0.
        // Matching all three shows that outer and colour travel with their setting.
        const int expected[][3] = {{1, 9, 0xB}, {2, 2, 0xD}, {3, 1, 0xA}, {4, 0, 0xC}};
        for (std::size_t i = 0; i < entries.size(); ++i) {
            QCOMPARE(int(entries[i].setting.positions[0]), expected[i][0]);
            QCOMPARE(int(entries[i].outer), expected[i][1]);
            QCOMPARE(int(entries[i].color), expected[i][2]);
        }
    }

    void settingColor_data()
    {
        QTest::addColumn<int>("springs");
        QTest::addColumn<int>("rank");
        QTest::addColumn<qint64>("colour");
        // End ranks for each spring count. The ranges match the table sizes checked in
        // springCountTables: 12, 55, 120 and 126.
        QTest::newRow("one first") << 1 << 1 << qint64(0xF4F400);
        QTest::newRow("one last") << 1 << 12 << qint64(0xFFFFE7);
        QTest::newRow("two first") << 2 << 1 << qint64(0x01FA14);
        QTest::newRow("two place 2") << 2 << 2 << qint64(0x02FA18);
        QTest::newRow("two last") << 2 << 55 << qint64(0x37FAEC);
        QTest::newRow("three first") << 3 << 1 << qint64(0xCD1911);
        QTest::newRow("three last") << 3 << 120 << qint64(0xCD19FF);
        QTest::newRow("four first") << 4 << 1 << qint64(0x007EFF);
        QTest::newRow("four last") << 4 << 126 << qint64(0x7DFBFF);
    }
    void settingColor()
    {
        QFETCH(int, springs);
        QFETCH(int, rank);
        QFETCH(qint64, colour);
        QCOMPARE(qint64(tintgrid::settingColor(springs, rank)), colour);
    }

    void settingColorOutOfRangeThrows()
    {
        // Throws for a rank one past the table size (13 for one spring, 127 for four), for a
        // spring count of 5, and for rank 0.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, tintgrid::settingColor(1, 13));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, tintgrid::settingColor(4, 127));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, tintgrid::settingColor(5, 1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, tintgrid::settingColor(2, 0));
    }
};

QTEST_APPLESS_MAIN(TestBarTable)
#include "tst_bar_table.moc"
