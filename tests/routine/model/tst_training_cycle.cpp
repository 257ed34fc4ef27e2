/*
 * These tests check how the training cycle is built and printed: the reps and percentage tables,
 * whole printed weeks for sample maxima, spring counts, grips and intensities, the choice of a
 * setting for a target tension, how targets and tensions round to text, decimal commas and the
 * padding of setting texts within a week. Each cycle comes from builtCycle or a CycleBuilder.
 * printedLines then reads a built week back as the page's lines, and repeated writes the lines
 * expected when every set of a week has one setting.
 */
#include <QtTest>

#include <algorithm>
#include <string>
#include <vector>

#include "built_cycle.h"
#include "number_text.h"
#include "training_cycle.h"

using namespace tsgxroutine;
using routine_test::builtCycle;
using routine_test::defaultCycle;
using gravix::GripPosition;

namespace {

// The set lines of a week as the page prints them.
QStringList printedLines(const CycleGrid &cycle, int week)
{
    QStringList lines;
    for (int s = 1; s <= kSetCount; ++s) {
        const PrintedSet &t = cycle.at(week, s);
        // A set whose reps text is "0" prints no line. The setting text already carries any
        // padding space, which is why some expected lines have two spaces before the bracket.
        if (t.repsText != "0")
            lines << QString::fromStdString(t.settingText + " (" + t.tensionText + ") x " +
                                            t.repsText);
    }
    return lines;
}

// These are the expected lines when every set of the week prints the same setting and tension.
// There is one line for each set with non-zero reps, and its reps come from repsOf.
QStringList repeated(const QString &setting, const QString &tension, int week)
{
    QStringList lines;
    for (int s = 1; s <= kSetCount; ++s)
        if (repsOf(week, s) != 0)
            lines << QStringLiteral("%1 (%2) x %3").arg(setting, tension).arg(repsOf(week, s));
    return lines;
}

}  // namespace

class TestTrainingCycle : public QObject {
    Q_OBJECT

private slots:
    // For every intensity, a percentage of zero and a rep count of zero fall in the same cells.
    // Over all weeks the tables hold 34 sets with reps.
    void tablesHaveZerosInTheSameCells()
    {
        int sets = 0;
        for (int w = 1; w <= kWeekCount; ++w)
            for (int s = 1; s <= kSetCount; ++s) {
                sets += repsOf(w, s) != 0;
                for (Intensity i : {Intensity::Light, Intensity::Medium, Intensity::Heavy})
                    QCOMPARE(percentOf(i, w, s) == 0, repsOf(w, s) == 0);
            }
        QCOMPARE(sets, 34);
    }

    // The 196 rows follow one heavy cycle on two inner springs through every week. The loop adds,
    // for each week, cycles that print a single setting throughout: a maximum of 0 or -37 is below
    // every tension and so gets the lightest setting, and 999 on three outer springs gets the
    // heaviest.
    void exampleCycles_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("springs");
        QTest::addColumn<bool>("outer");
        QTest::addColumn<int>("intensity");
        QTest::addColumn<int>("week");
        QTest::addColumn<QStringList>("lines");

        const auto heavy = int(Intensity::Heavy);
        QTest::newRow("196 week 1") << 196 << 2 << false << heavy << 1 << QStringList{
            "2 * 8 (127.5) x 8", "2 * 9 (147.7) x 5", "3 * 9 (157.3) x 3", "4 * 9 (168.8) x 3",
            "6 * 8 (176.7) x 3"};
        QTest::newRow("196 week 2") << 196 << 2 << false << heavy << 2 << QStringList{
            "2 * 8 (127.5) x 8", "2 * 9 (147.7) x 5", "4 * 9 (168.8) x 3", "6 * 8 (176.7) x 3",
            "6 * 8 (176.7) x 3"};
        QTest::newRow("196 week 3") << 196 << 2 << false << heavy << 3 << QStringList{
            "2 * 8 (127.5) x 8", "3 * 9 (157.3) x 5", "6 * 8 (176.7) x 3", "6 * 8 (176.7) x 3"};
        QTest::newRow("196 week 4") << 196 << 2 << false << heavy << 4 << QStringList{
            "2 * 8 (127.5) x 8", "3 * 9 (157.3) x 5", "5 * 9 (181.9) x 3"};
        // From week 5 a six-character setting such as "1 * 11" appears, so each five-character
        // setting gains one padding space. In weeks 1 to 4 every text has five characters and none
        // is padded.
        QTest::newRow("196 week 5") << 196 << 2 << false << heavy << 5 << QStringList{
            "4 * 7  (130.2) x 8", "3 * 9  (157.3) x 5", "6 * 8  (176.7) x 3",
            "6 * 8  (176.7) x 3", "1 * 11 (185.4) x 3"};
        QTest::newRow("196 week 6") << 196 << 2 << false << heavy << 6 << QStringList{
            "4 * 7  (130.2) x 8", "3 * 9  (157.3) x 5", "6 * 8  (176.7) x 3",
            "3 * 10 (179.3) x 3", "1 * 11 (185.4) x 3"};
        // Week 7 has four sets and week 8 has three. The missing sets have zero reps and print
        // nothing.
        QTest::newRow("196 week 7") << 196 << 2 << false << heavy << 7 << QStringList{
            "3 * 8  (137.2) x 8", "3 * 9  (157.3) x 5", "5 * 9  (181.9) x 3",
            "4 * 10 (190.7) x 3"};
        QTest::newRow("196 week 8") << 196 << 2 << false << heavy << 8 << QStringList{
            "3 * 8  (137.2) x 8", "1 * 10 (161.7) x 5", "2 * 11 (193.3) x 3"};

        for (int week = 1; week <= kWeekCount; ++week) {
            const QByteArray w = QByteArray::number(week);
            QTest::newRow("0, one spring, week " + w)
                << 0 << 1 << false << int(Intensity::Medium) << week << repeated("1", "13.7", week);
            QTest::newRow("0, two springs, week " + w)
                << 0 << 2 << false << int(Intensity::Light) << week << repeated("1 * 3", "45.0", week);
            QTest::newRow("-37, three springs, week " + w)
                << -37 << 3 << false << heavy << week << repeated("1 * 3 * 5", "100.9", week);
            QTest::newRow("999 three springs outer, week " + w)
                << 999 << 3 << true << heavy << week << repeated("8 * 10 * 12", "315.7", week);
        }

        // A tension equal to the target reaches it (set 2: exactly 31.5).
        QTest::newRow("42 outer light week 1") << 42 << 2 << true << int(Intensity::Light) << 1
            << QStringList{"1 * 3 (31.5) x 8", "1 * 3 (31.5) x 5", "1 * 4 (39.5) x 3",
                           "1 * 4 (39.5) x 3", "1 * 4 (39.5) x 3"};
        // Texts of 9 to 11 characters: one space each, so the shortest stays one short.
        QTest::newRow("412 three springs light week 2") << 412 << 3 << false << int(Intensity::Light) << 2
            << QStringList{"5 * 7 * 9  (269.4) x 8", "5 * 8 * 10  (309.7) x 5",
                           "3 * 8 * 12  (334.3) x 3", "6 * 8 * 11  (348.4) x 3",
                           "1 * 10 * 12 (358.8) x 3"};
    }

    // The intensity comes through the table as an int and the grip as a bool. Each row builds the
    // whole cycle but compares only the chosen week.
    void exampleCycles()
    {
        QFETCH(int, maximum);
        QFETCH(int, springs);
        QFETCH(bool, outer);
        QFETCH(int, intensity);
        QFETCH(int, week);
        QFETCH(QStringList, lines);
        const CycleGrid cycle = builtCycle(maximum, springs, outer ? GripPosition::Outer : GripPosition::Inner,
                                      Intensity(intensity));
        QCOMPARE(printedLines(cycle, week), lines);
    }

    // In weeks 3, 4, 7 and 8 some sets from the fourth on have zero reps. Those cells still get
    // reps text "0", the lightest three-spring setting and a tension text below that setting's
    // own.
    void missingSetsHoldTheLightestSetting()
    {
        const CycleGrid cycle = builtCycle(412, 3, GripPosition::Outer, Intensity::Heavy);
        for (int w : {3, 4, 7, 8})
            for (int s = 4; s <= kSetCount; ++s) {
                if (repsOf(w, s) != 0)
                    continue;
                const PrintedSet &t = cycle.at(w, s);
                QCOMPARE(t.repsText, std::string("0"));
                // Only the first nine characters are compared, because a setting text shorter than
                // its week's longest carries a padding space.
                QCOMPARE(t.settingText.substr(0, 9), std::string("1 * 3 * 5"));
                QCOMPARE(t.tensionText, std::string("70.6"));  // 100.865 x 0.7
            }
    }

    // A second build into the same grid keeps nothing of the first. The grid ends equal to
    // defaultCycle(), and every cell has a tension text, including cells with no reps.
    void buildOverwritesEveryCell()
    {
        CycleGrid cycle;
        QCOMPARE(cycle.at(8, 5), PrintedSet{});  // empty before the first build
        CycleBuilder builder;
        builder.buildCycle(cycle, 999, 3, GripPosition::Outer, Intensity::Heavy);
        builder.buildCycle(cycle, 196, 2, GripPosition::Inner, Intensity::Heavy);
        QCOMPARE(cycle, defaultCycle());
        for (int w = 1; w <= kWeekCount; ++w)
            for (int s = 1; s <= kSetCount; ++s)
                QVERIFY(!cycle.at(w, s).tensionText.empty());
        // The last build's table is the one kept.
        QCOMPARE(builder.table(2).grip, GripPosition::Inner);
    }

    // Each answer is a tension at or above the target, except past the heaviest setting, which is
    // used for any larger target. At 190 two three-spring settings share 190.385, and the row
    // expects the first of them. A negative target gets the lightest setting.
    void settingForTarget_data()
    {
        QTest::addColumn<int>("springs");
        QTest::addColumn<double>("target");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("tension");
        QTest::newRow("equal tensions: first of the two at 190.385") << 3 << 190.0 << "2 * 4 * 9" << "190.4";
        QTest::newRow("one spring") << 1 << 100.0 << "8" << "105.9";
        QTest::newRow("below the lightest") << 2 << -5.0 << "1 * 3" << "45.0";
        QTest::newRow("above the heaviest") << 1 << 500.0 << "12" << "197.1";
        QTest::newRow("exactly a tension") << 2 << 127.51 << "2 * 8" << "127.5";
    }

    void settingForTarget()
    {
        QFETCH(int, springs);
        QFETCH(double, target);
        QFETCH(QString, setting);
        QFETCH(QString, tension);
        CycleBuilder builder;
        builder.buildSettingTable(springs, GripPosition::Inner);
        const PrintedSet t = builder.settingForTarget(springs, target);
        QCOMPARE(QString::fromStdString(t.settingText), setting);
        QCOMPARE(QString::fromStdString(t.tensionText), tension);
        // settingForTarget fills only the setting and tension texts, and the reps text stays
        // empty.
        QVERIFY(t.repsText.empty());
    }

    // targetOf(m, p) must be m x p / 100 rounded once to the nearest double, so 196 at 65 compares
    // equal to the literal 127.4. The largest int at 98 still comes out as 2104533974.06, and a
    // negative maximum gives a negative target.
    void targetIsTheCorrectlyRoundedQuotient()
    {
        QCOMPARE(targetOf(196, 65), 127.4);
        QCOMPARE(targetOf(42, 75), 31.5);
        QCOMPARE(targetOf(-100, 65), -65.0);
        QCOMPARE(targetOf(2147483647, 98), 2104533974.06);
        // The extended-precision route (percent x 0.01, then x maximum, one
        // rounding to double) gives the same for the maxima a user types.
        for (int m = -99; m <= 999; ++m)
            for (int p = 65; p <= 98; ++p) {
                // Every maximum from -99 to 999 at every percentage from 65 to 98 is checked
                // against the long double product. The first mismatch fails the test and names its
                // maximum and percentage.
                const long double scaled = static_cast<long double>(p) * 0.01L;
                const double viaExtended = static_cast<double>(scaled * m);
                if (viaExtended != targetOf(m, p))
                    QFAIL(qPrintable(QStringLiteral("%1 x %2 %").arg(m).arg(p)));
            }
    }

    // Each tension prints with one decimal, rounded half up on the exact value the double holds,
    // so 147.995 carries to 148.0.
    void tensionText_data()
    {
        QTest::addColumn<double>("tension");
        QTest::addColumn<QString>("text");
        QTest::newRow("13.715") << 13.715 << "13.7";
        QTest::newRow("147.995 carries") << 147.995 << "148.0";
        QTest::newRow("100.865") << 100.865 << "100.9";
        QTest::newRow("31.5") << 31.5 << "31.5";
        QTest::newRow("lightest 9.6005") << 9.6005 << "9.6";
        QTest::newRow("heaviest 451.005") << 451.005 << "451.0";
        // Ties stored exactly round up, also where half-to-even would not.
        QTest::newRow("exact tie .75") << 218.75 << "218.8";
        QTest::newRow("exact tie .25") << 2.25 << "2.3";
        QTest::newRow("exact tie .25, three digits") << 100.25 << "100.3";
        // Written ties that the double holds a hair below or above: the
        // stored value decides, so 3 * 9 prints as 157.3.
        QTest::newRow("157.35 stored below") << 157.35 << "157.3";
        QTest::newRow("196.85 stored below") << 196.85 << "196.8";
        QTest::newRow("59.15 stored below") << 59.15 << "59.1";
        QTest::newRow("87.15 stored above") << 87.15 << "87.2";
        QTest::newRow("149.2505 outer") << 149.2505 << "149.3";
        // Below the tie by less than seventeen significant digits show.
        QTest::newRow("100.05 stored below") << 100.05 << "100.0";
        // Here rounding carries into a new integer digit: 9.96 becomes 10.0.
        QTest::newRow("carry into a new digit") << 9.96 << "10.0";
        QTest::newRow("zero") << 0.0 << "0.0";
        QTest::newRow("below one") << 0.05 << "0.1";
        // 0.049 is under the 0.05 tie and rounds down, while 0.05 just above it prints 0.1.
        QTest::newRow("below a tenth, rounds down") << 0.049 << "0.0";
        QTest::newRow("far below a tenth") << 0.004 << "0.0";
        // A four-digit tension rounds to four significant digits and still prints one decimal, so
        // 1234.56 becomes 1235.0.
        QTest::newRow("four significant digits") << 1234.56 << "1235.0";
    }

    void tensionText()
    {
        QFETCH(double, tension);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(tsgxroutine::tensionText(tension)), text);
    }

    // A decimal-comma user reads the tensions with a comma; nothing else
    // of the cycle changes.
    void decimalComma()
    {
        // The separator argument only replaces the point and leaves rounding alone: 147.995 still
        // carries to 148,0.
        QCOMPARE(tsgxroutine::tensionText(127.51, ','), std::string("127,5"));
        QCOMPARE(tsgxroutine::tensionText(147.995, ','), std::string("148,0"));
        const CycleGrid point = routine_test::builtCycle(412, 3, GripPosition::Inner, Intensity::Light);
        const CycleGrid comma = routine_test::builtCycle(412, 3, GripPosition::Inner, Intensity::Light, ',');
        // Only the tension text may differ between the two builds. The last check makes sure each
        // expected tension text really had a point to turn into a comma, so the comparison proves
        // something.
        for (int w = 1; w <= kWeekCount; ++w)
            for (int s = 1; s <= kSetCount; ++s) {
                PrintedSet expected = point.at(w, s);
                std::replace(expected.tensionText.begin(), expected.tensionText.end(), '.', ',');
                QCOMPARE(comma.at(w, s), expected);
                QVERIFY(expected.tensionText.find(',') != std::string::npos);
            }
    }

    // Infinity and a value as large as 1e300 throw std::domain_error instead of giving text.
    void tensionTextRefusesWhatIsNoTension()
    {
        QVERIFY_THROWS_EXCEPTION(std::domain_error, tsgxroutine::tensionText(std::numeric_limits<double>::infinity()));
        QVERIFY_THROWS_EXCEPTION(std::domain_error, tsgxroutine::tensionText(1e300));
    }

    // Every entry of gravix's setting table, for one to three springs on either grip, must print
    // exactly as formatFixedHalfUp gives it to one decimal.
    void tensionTextOfEveryStoredTension()
    {
        // The stored tensions never lie near enough a tie for the decimal
        // expansion and the exact binary value to part ways.
        for (int n = 1; n <= 3; ++n)
            for (GripPosition grip : {GripPosition::Inner, GripPosition::Outer})
                for (const auto &e : gravix::buildSettingTable(n, grip, gravix::SortMethod::Exchange).entries)
                    QCOMPARE(tsgxroutine::tensionText(e.tension), gravix::formatFixedHalfUp(e.tension, 1));
    }

    // alignWeek pads one week only. Each setting text shorter than the week's longest gains
    // exactly one space however much shorter it is, so the 9- and 10-character texts both grow by
    // one and the 11-character texts stay as they are.
    void alignWeekAppendsOneSpace()
    {
        CycleGrid cycle;
        const std::vector<std::string> texts = {"1 * 3 * 5", "5 * 8 * 10", "1 * 10 * 12", "1 * 10 * 12", "4 * 6 * 8"};
        for (int s = 1; s <= kSetCount; ++s) {
            cycle.at(3, s).settingText = texts[std::size_t(s - 1)];
            cycle.at(4, s).settingText = texts[std::size_t(s - 1)];
        }
        alignWeek(cycle, 3);
        QCOMPARE(cycle.at(3, 1).settingText, std::string("1 * 3 * 5 "));
        QCOMPARE(cycle.at(3, 2).settingText, std::string("5 * 8 * 10 "));
        QCOMPARE(cycle.at(3, 3).settingText, std::string("1 * 10 * 12"));
        QCOMPARE(cycle.at(3, 4).settingText, std::string("1 * 10 * 12"));
        QCOMPARE(cycle.at(3, 5).settingText, std::string("4 * 6 * 8 "));
        QCOMPARE(cycle.at(4, 1).settingText, std::string("1 * 3 * 5"));  // other weeks untouched
    }
};

// No slot needs widgets, so the test runs without a QApplication.
QTEST_APPLESS_MAIN(TestTrainingCycle)
#include "tst_training_cycle.moc"
