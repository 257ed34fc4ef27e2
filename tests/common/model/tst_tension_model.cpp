/*
 * Tests the spring tension model. It lists spring settings for one to four springs and builds
 * setting tables sorted by tension, for the inner or outer grip, with a bubble sort or an exchange
 * sort. It also finds the first entry that reaches a wanted tension and reads the grip from text.
 * Tables come from buildSettingTable and are read through entry(), which counts from one.
 */
#include <QtTest>

#include <array>
#include <span>

#include "number_text.h"
#include "sort_by_key.h"
#include "tension_model.h"

using namespace gravix;

namespace {

// Builds a setting from up to four positions; the unused ones are 0.
SpringSetting S(int a, int b = 0, int c = 0, int d = 0)
{
    SpringSetting s;
    s.positions = {std::uint8_t(a), std::uint8_t(b), std::uint8_t(c), std::uint8_t(d)};
    return s;
}

// Joins the nonzero positions with dashes, so S(1, 3, 5) prints as 1-3-5; the table rows compare
// against this form.
QString text(const SpringSetting &s)
{
    QStringList parts;
    for (auto p : s.positions)
        if (p)
            parts << QString::number(p);
    return parts.join('-');
}

}  // namespace

// The two enums are declared as meta types so that data columns can hold them and QFETCH can read
// them back.
Q_DECLARE_METATYPE(GripPosition)
Q_DECLARE_METATYPE(SortMethod)

class TensionModelTest : public QObject {
    Q_OBJECT
private slots:
    void counts_data();
    void counts();
    void sortsByKey();
    void enumerationOrder();
    void firstAndLast_data();
    void firstAndLast();
    void equalTensionOrder_data();
    void equalTensionOrder();
    void nearTiesKeepStoredOrder_data();
    void nearTiesKeepStoredOrder();
    void plainDoubleArithmeticWouldDiffer();
    void outerTableKeepsInnerOrder();
    void exactHalves();
    void findSetting_data();
    void findSetting();
    void gripFromText_data();
    void gripFromText();
};

void TensionModelTest::counts_data()
{
    QTest::addColumn<int>("springs");
    QTest::addColumn<int>("count");
    // The counts follow from the rule checked below, positions 1 to 12 with each at least two
    // above the one before: choosing k such positions gives C(13 - k, k), that is 12, 55, 120 and
    // 126.
    QTest::newRow("1") << 1 << 12;
    QTest::newRow("2") << 2 << 55;
    QTest::newRow("3") << 3 << 120;
    QTest::newRow("4") << 4 << 126;
}

void TensionModelTest::counts()
{
    QFETCH(int, springs);
    QFETCH(int, count);
    const auto settings = gravix::enumerateSettings(springs);
    QCOMPARE(int(settings.size()), count);
    QCOMPARE(kSettingCount[springs], count);
    for (const auto &s : settings) {
        QCOMPARE(s.springCount(), springs);
        for (int k = 1; k < springs; ++k)
            QVERIFY2(s.positions[k] >= s.positions[k - 1] + 2, qPrintable(text(s)));
        QVERIFY(s.positions[springs - 1] <= 12);
    }
    if (springs <= 3)
        QCOMPARE(gravix::buildSettingTable(springs, GripPosition::Inner).size(), count);
}

// Ties tell the two sorts apart: the bubble sort keeps them in their earlier
// order, the exchange sort can carry one past its partner.
void TensionModelTest::sortsByKey()
{
    struct Tagged {
        double key;
        char tag;
    };
    const std::array<Tagged, 5> start = {{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {0, 'e'}}};
    const auto tags = [](std::span<const Tagged> entries) {
        QString out;
        for (const auto &e : entries)
            out += QChar(e.tag);
        return out;
    };

    // By key, e has 0, b and d have 1, and a and c have 2; each tied pair keeps its start order,
    // giving ebdac.
    auto bubble = start;
    gravix::bubbleSortBy(bubble, &Tagged::key);
    QCOMPARE(tags(bubble), QString("ebdac"));

    // The exchange sort puts d ahead of b although b came first; the three-spring tables below
    // show the same swap of tied pairs.
    auto exchange = start;
    gravix::exchangeSortBy(exchange, &Tagged::key);
    QCOMPARE(tags(exchange), QString("edbac"));

    // Any key: descending by a computed value, on part of a range.
    auto part = start;
    // The keys of a, b and c become -2, -1 and -2, so sorting the first three ascending gives a,
    // c, b, while d and e stay in place.
    gravix::bubbleSortBy(std::span(part).first(3), [](const Tagged &e) { return -e.key; });
    QCOMPARE(tags(part), QString("acbde"));
}

void TensionModelTest::enumerationOrder()
{
    // Settings come in lexicographic order with the last position moving fastest: first position 1
    // fills indices 0 to 9 with second positions 3 to 12, so index 10 is 2-4.
    const auto two = gravix::enumerateSettings(2);
    QCOMPARE(two.front(), S(1, 3));
    QCOMPARE(two[1], S(1, 4));
    QCOMPARE(two[10], S(2, 4));
    QCOMPARE(two.back(), S(10, 12));
    const auto three = gravix::enumerateSettings(3);
    // With three springs, 1-3-x runs from x = 5 to 12 over indices 0 to 7, so index 8 starts at
    // 1-4-6.
    QCOMPARE(three.front(), S(1, 3, 5));
    QCOMPARE(three[7], S(1, 3, 12));
    QCOMPARE(three[8], S(1, 4, 6));
    QCOMPARE(three.back(), S(8, 10, 12));
    QCOMPARE(gravix::enumerateSettings(4).back(), S(6, 8, 10, 12));
    // Five springs are out of range and throw.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, gravix::enumerateSettings(5));
}

void TensionModelTest::firstAndLast_data()
{
    QTest::addColumn<int>("springs");
    QTest::addColumn<GripPosition>("grip");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("firstTension");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("lastTension");
    const auto I = GripPosition::Inner, O = GripPosition::Outer;
    // In every row the outer tension is 0.7 times the inner one, for example 197.125 times 0.7 is
    // 137.9875 and 45 times 0.7 is 31.5.
    QTest::newRow("1 inner") << 1 << I << "1" << "13.715" << "12" << "197.125";
    QTest::newRow("2 inner") << 2 << I << "1-3" << "45" << "10-12" << "345.12";
    QTest::newRow("3 inner") << 3 << I << "1-3-5" << "100.865" << "8-10-12" << "451.005";
    QTest::newRow("1 outer") << 1 << O << "1" << "9.6005" << "12" << "137.9875";
    QTest::newRow("2 outer") << 2 << O << "1-3" << "31.5" << "10-12" << "241.584";
    QTest::newRow("3 outer") << 3 << O << "1-3-5" << "70.6055" << "8-10-12" << "315.7035";
}

void TensionModelTest::firstAndLast()
{
    QFETCH(int, springs);
    QFETCH(GripPosition, grip);
    QFETCH(QString, first);
    QFETCH(QString, firstTension);
    QFETCH(QString, last);
    QFETCH(QString, lastTension);
    // Both sorts must give the same first and last entry, with tensions compared as formatGeneral
    // text.
    for (auto sort : {SortMethod::Bubble, SortMethod::Exchange}) {
        const auto table = gravix::buildSettingTable(springs, grip, sort);
        QCOMPARE(text(table.entry(1).setting), first);
        QCOMPARE(QString::fromStdString(gravix::formatGeneral(table.entry(1).tension)), firstTension);
        QCOMPARE(text(table.entry(table.size()).setting), last);
        QCOMPARE(QString::fromStdString(gravix::formatGeneral(table.entry(table.size()).tension)),
                 lastTension);
    }
}

void TensionModelTest::equalTensionOrder_data()
{
    QTest::addColumn<GripPosition>("grip");
    QTest::addColumn<SortMethod>("sort");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("tension");
    // Each tie is a pair of neighbouring entries with equal tension, which the bubble and exchange
    // sorts put in opposite orders; the outer value is again 0.7 times the inner one.
    struct Tie { int entry; const char *bubble; const char *exchange; const char *inner; const char *outer; };
    const Tie ties[] = {
        {18, "1-6-8", "2-4-9", "190.385", "133.2695"},
        {19, "2-4-9", "1-6-8", "190.385", "133.2695"},
        {70, "3-8-10", "4-6-11", "285.165", "199.6155"},
        {71, "4-6-11", "3-8-10", "285.165", "199.6155"},
        {78, "2-8-11", "3-6-12", "299.195", "209.4365"},
        {79, "3-6-12", "2-8-11", "299.195", "209.4365"},
        {98, "4-9-11", "5-7-12", "340.445", "238.3115"},
        {99, "5-7-12", "4-9-11", "340.445", "238.3115"},
    };
    for (const auto &t : ties) {
        for (auto grip : {GripPosition::Inner, GripPosition::Outer}) {
            const bool outer = grip == GripPosition::Outer;
            const char *g = outer ? "outer" : "inner";
            const char *value = outer ? t.outer : t.inner;
            QTest::addRow("bubble %s %d", g, t.entry)
                << grip << SortMethod::Bubble << t.entry << t.bubble << value;
            QTest::addRow("exchange %s %d", g, t.entry)
                << grip << SortMethod::Exchange << t.entry << t.exchange << value;
        }
    }
}

void TensionModelTest::equalTensionOrder()
{
    QFETCH(GripPosition, grip);
    QFETCH(SortMethod, sort);
    QFETCH(int, entry);
    QFETCH(QString, setting);
    QFETCH(QString, tension);
    const auto table = gravix::buildSettingTable(3, grip, sort);
    QCOMPARE(text(table.entry(entry).setting), setting);
    QCOMPARE(QString::fromStdString(gravix::formatGeneral(table.entry(entry).tension)), tension);
    // The pair really ties: both members hold the same stored double.
    const int partner = entry % 2 == 0 ? entry + 1 : entry - 1;
    QCOMPARE(table.entry(partner).tension, table.entry(entry).tension);
}

void TensionModelTest::nearTiesKeepStoredOrder_data()
{
    QTest::addColumn<SortMethod>("sort");
    QTest::newRow("bubble") << SortMethod::Bubble;
    QTest::newRow("exchange") << SortMethod::Exchange;
}

void TensionModelTest::nearTiesKeepStoredOrder()
{
    // 2-7-9 and 3-5-10 both read 235.145 but are one unit in the last place apart.
    QFETCH(SortMethod, sort);
    const auto table = gravix::buildSettingTable(3, GripPosition::Inner, sort);
    QCOMPARE(text(table.entry(39).setting), QString("2-7-9"));
    QCOMPARE(text(table.entry(40).setting), QString("3-5-10"));
    QVERIFY(table.entry(39).tension < table.entry(40).tension);
    // nextafter toward a larger value gives the next double up, so the two tensions are exactly
    // one step apart; since they are unequal, neither sort treats them as a tie.
    QCOMPARE(std::nextafter(table.entry(39).tension, 1000.0), table.entry(40).tension);
    QCOMPARE(QString::fromStdString(gravix::formatGeneral(table.entry(40).tension)), QString("235.145"));
}

void TensionModelTest::plainDoubleArithmeticWouldDiffer()
{
    // Guards the extended-precision sum: the 3-8-10 / 4-6-11 tie exists only
    // when the three values are added in extended precision and rounded once.
    QCOMPARE(gravix::innerTension(S(3, 8, 10)), gravix::innerTension(S(4, 6, 11)));
    // volatile makes each value be read at run time, so the compiler cannot fold the sums, and
    // they are added in double, left to right, as written.
    volatile double a = kSpringTension[3], b = kSpringTension[8], c = kSpringTension[10];
    volatile double d = kSpringTension[4], e = kSpringTension[6], f = kSpringTension[11];
    const double plainA = (a + b) + c;
    const double plainB = (d + e) + f;
    QVERIFY(plainA != plainB);
}

void TensionModelTest::outerTableKeepsInnerOrder()
{
    // For one to three springs, the outer table holds the inner settings in the same order; each
    // tension is outerFromStored of the inner one and matches settingTension for the outer grip.
    for (int n = 1; n <= 3; ++n) {
        const auto inner = gravix::buildSettingTable(n, GripPosition::Inner);
        const auto outer = gravix::buildSettingTable(n, GripPosition::Outer);
        QCOMPARE(outer.size(), inner.size());
        for (int k = 1; k <= inner.size(); ++k) {
            QCOMPARE(outer.entry(k).setting, inner.entry(k).setting);
            QCOMPARE(outer.entry(k).tension, gravix::outerFromStored(inner.entry(k).tension));
            QCOMPARE(gravix::settingTension(inner.entry(k).setting, GripPosition::Outer),
                     outer.entry(k).tension);
        }
    }
}

void TensionModelTest::exactHalves()
{
    // 1-6 inner and 1-3 outer give exact halves, 84.5 and 31.5, the same values the half-even
    // rounding rows of the number text tests round to 84 and 32.
    QCOMPARE(gravix::settingTension(S(1, 6), GripPosition::Inner), 84.5);
    QCOMPARE(gravix::settingTension(S(1, 3), GripPosition::Outer), 31.5);
}

void TensionModelTest::findSetting_data()
{
    QTest::addColumn<int>("springs");
    QTest::addColumn<GripPosition>("grip");
    QTest::addColumn<double>("wanted");
    QTest::addColumn<int>("entry");
    const auto I = GripPosition::Inner, O = GripPosition::Outer;
    // findSetting returns the first entry whose tension reaches the wanted value: anything at or
    // below the first tension gives 1, and anything above the last gives the last entry, 55 for
    // two springs.
    QTest::newRow("below smallest") << 2 << I << 25.0 << 1;
    QTest::newRow("zero") << 2 << I << 0.0 << 1;
    QTest::newRow("negative") << 3 << I << -40.0 << 1;
    QTest::newRow("equal to first") << 2 << I << 45.0 << 1;
    QTest::newRow("just above first") << 2 << I << 45.0000001 << 2;
    // A wanted tension equal to a tie gives the first of the pair, 18, and one just above it skips
    // both entries to reach 20.
    QTest::newRow("tie gives first of pair") << 3 << I << 190.385 << 18;
    QTest::newRow("just below tie") << 3 << I << 190.38 << 18;
    QTest::newRow("just above tie") << 3 << I << 190.39 << 20;
    QTest::newRow("above last") << 2 << I << 1000.0 << 55;
    QTest::newRow("equal to last") << 3 << I << 451.005 << 120;
    // For two springs on the outer grip the first tension is 31.5, and 45 is first reached at
    // entry 3.
    QTest::newRow("outer carries 45") << 2 << O << 45.0 << 3;
    QTest::newRow("one spring 161") << 1 << I << 161.0 << 11;
}

void TensionModelTest::findSetting()
{
    QFETCH(int, springs);
    QFETCH(GripPosition, grip);
    QFETCH(double, wanted);
    QFETCH(int, entry);
    const auto table = gravix::buildSettingTable(springs, grip);
    QCOMPARE(gravix::findSetting(table, wanted), entry);
}

void TensionModelTest::gripFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("exactOuter");
    QTest::addColumn<bool>("containedOuter");
    // The exact reading takes Outer only as the whole text, while the contained reading also finds
    // it inside a longer text; both are case sensitive, so outer matches neither.
    QTest::newRow("Outer") << "Outer" << true << true;
    QTest::newRow("Inner") << "Inner" << false << false;
    QTest::newRow("Outer Grip") << "Outer Grip" << false << true;
    QTest::newRow("lower case") << "outer" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void TensionModelTest::gripFromText()
{
    QFETCH(QString, text);
    QFETCH(bool, exactOuter);
    QFETCH(bool, containedOuter);
    const auto s = text.toStdString();
    QCOMPARE(gravix::gripFromExactText(s) == GripPosition::Outer, exactOuter);
    QCOMPARE(gravix::gripFromContainedText(s) == GripPosition::Outer, containedOuter);
}

QTEST_APPLESS_MAIN(TensionModelTest)
#include "tst_tension_model.moc"
