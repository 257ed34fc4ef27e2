/*
 * Tests the pure tally function. Given ticked spring positions and a grip, it checks the formatted
 * total, the status line of single tensions, the ticked count, the exact floating-point total, the
 * decimal separator and when Clear is offered. Each data-driven slot pairs a table with a body
 * that builds the ticked array through ticks() and calls tallyOf directly, with no application
 * object.
 */
#include <QtTest>

#include "tally.h"

using gravix::GripPosition;
using tsgxadd::tallyOf;
using tsgxadd::TickedPositions;

namespace {

// Turns 1-based positions into the 0-based flag array; value-initialization leaves unlisted
// positions false, and a repeated position just sets the same flag again.
TickedPositions ticks(const QList<int> &positions)
{
    TickedPositions ticked{};
    for (int p : positions)
        ticked[p - 1] = true;
    return ticked;
}

QList<int> allTwelve() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}; }

}  // namespace

// Lets GripPosition be a typed data column.
Q_DECLARE_METATYPE(GripPosition)

class TallyTest : public QObject {
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void roundingSteps_data();
    void roundingSteps();
    void localeSeparator();
    void clearOfferedFromTwoTicks();
};

void TallyTest::texts_data()
{
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<GripPosition>("grip");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("status");

    const auto in = GripPosition::Inner, out = GripPosition::Outer;
    QTest::newRow("nothing, inner") << QList<int>{} << in << "0" << "";
    QTest::newRow("nothing, outer") << QList<int>{} << out << "0" << "";
    // Outer is 0.7 of inner in these rows: 13.715 × 0.7 = 9.6005. Each listed tension is followed
    // by two spaces.
    QTest::newRow("1, inner") << QList<int>{1} << in << "13.715" << "13.715  ";
    QTest::newRow("1, outer") << QList<int>{1} << out << "9.6005" << "9.6005  ";
    QTest::newRow("12, outer") << QList<int>{12} << out << "137.9875" << "137.9875  ";
    // The total is the sum of the single tensions: 13.715 + 21.625 = 35.34.
    QTest::newRow("1+2, inner") << QList<int>{1, 2} << in << "35.34" << "13.715  21.625  ";
    QTest::newRow("1+2, outer") << QList<int>{1, 2} << out << "24.738" << "9.6005  15.1375  ";
    QTest::newRow("3+6+9, outer") << QList<int>{3, 6, 9} << out << "159.6945"
                                  << "21.8995  49.5495  88.2455  ";
    QTest::newRow("neighbours 3+4") << QList<int>{3, 4} << in << "73.98" << "31.285  42.695  ";
    // The status lists only the first five ticked tensions, while the total still counts all
    // twelve.
    QTest::newRow("all, inner") << allTwelve() << in << "1072.18"
                                << "13.715  21.625  31.285  42.695  55.865  ";
    QTest::newRow("all, outer") << allTwelve() << out << "750.526"
                                << "9.6005  15.1375  21.8995  29.8865  39.1055  ";
    // Positions 11 and 12 add to the total but fall beyond the five listed tensions.
    QTest::newRow("five listed from the sixth on") << QList<int>{2, 4, 6, 8, 10, 11, 12} << in
                                                   << "757.795"
                                                   << "21.625  42.695  70.785  105.885  147.995  ";
}

void TallyTest::texts()
{
    QFETCH(QList<int>, positions);
    QFETCH(GripPosition, grip);
    QFETCH(QString, total);
    QFETCH(QString, status);

    const tsgxadd::Tally tally = tallyOf(ticks(positions), grip);
    QCOMPARE(QString::fromStdString(tally.totalText), total);
    QCOMPARE(QString::fromStdString(tally.statusText), status);
    // tickedCount counts every tick, including those the status leaves out.
    QCOMPARE(tally.tickedCount, positions.size());
}

// Values whose last bit shows the order of the steps: another order (an
// extended running sum, the factor per addend or in double) gives a neighbour.
void TallyTest::roundingSteps_data()
{
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<GripPosition>("grip");
    QTest::addColumn<double>("total");

    QTest::newRow("2+3+4 inner: double after every addition")
        << QList<int>{2, 3, 4} << GripPosition::Inner << 0x1.7e6b851eb851ep+6;
    QTest::newRow("1+2 outer: factor once, in extended")
        << QList<int>{1, 2} << GripPosition::Outer << 0x1.8bced916872b1p+4;
    QTest::newRow("1+4 outer: factor once, not per addend")
        << QList<int>{1, 4} << GripPosition::Outer << 0x1.3be5604189374p+5;
    // 13.715 + 31.285 = 45, and 45 × 0.7 lands exactly on 31.5.
    QTest::newRow("1+3 outer: exactly 31.5")
        << QList<int>{1, 3} << GripPosition::Outer << 31.5;
}

void TallyTest::roundingSteps()
{
    QFETCH(QList<int>, positions);
    QFETCH(GripPosition, grip);
    QFETCH(double, total);
    const double got = tallyOf(ticks(positions), grip).total;
    // Plain == is used instead of QCOMPARE, whose fuzzy double comparison would accept the
    // neighbouring value; %a prints both in hex on failure.
    QVERIFY2(got == total, qPrintable(QString::asprintf("%a != %a", got, total)));
}

void TallyTest::localeSeparator()
{
    // The third argument is the decimal separator, and it appears in both texts.
    const tsgxadd::Tally tally = tallyOf(ticks({1, 2}), GripPosition::Outer, ',');
    QCOMPARE(QString::fromStdString(tally.totalText), QString("24,738"));
    QCOMPARE(QString::fromStdString(tally.statusText), QString("9,6005  15,1375  "));
}

void TallyTest::clearOfferedFromTwoTicks()
{
    // Clear is offered from two ticks on, whichever grip is chosen.
    QVERIFY(!offersClear(tallyOf(ticks({}), GripPosition::Inner)));
    QVERIFY(!offersClear(tallyOf(ticks({7}), GripPosition::Outer)));
    QVERIFY(offersClear(tallyOf(ticks({7, 8}), GripPosition::Inner)));
    QVERIFY(offersClear(tallyOf(ticks(allTwelve()), GripPosition::Outer)));
}

QTEST_APPLESS_MAIN(TallyTest)
#include "tst_tally.moc"
