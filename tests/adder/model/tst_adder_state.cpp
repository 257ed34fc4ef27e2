// The adding machine window's rules as a table of event sequences: ticks,
// grip choices and Clear, and what the window then shows.

#include <QtTest>

#include "adder_state.h"

using gravix::GripPosition;
using tsgxadd::AdderState;

namespace {

// Applies events as the window forwards them: "+n" ticks position n, "-n"
// unticks it, "inner" and "outer" choose the grip, "clear" presses Clear.
void apply(AdderState &state, const QString &events)
{
    for (const QString &event : events.split(' ', Qt::SkipEmptyParts)) {
        // Starts from the current ticks and grip, so each event changes just one of them while
        // recalculate still receives the whole picture.
        auto ticked = state.ticked();
        auto grip = state.grip();
        if (event == "clear") {
            // Clear goes straight to the state and skips recalculate, so the rows see exactly what
            // Clear alone leaves.
            state.clear();
            continue;
        }
        // A token such as "+5" sets element 4, since positions count from 1. The sign alone
        // decides tick or untick, so "-3" on an unticked position leaves it unticked.
        if (event == "inner" || event == "outer")
            grip = event == "outer" ? GripPosition::Outer : GripPosition::Inner;
        else
            ticked[event.mid(1).toInt() - 1] = event.startsWith('+');
        state.recalculate(ticked, grip);
    }
}

// Lists ticked positions in ascending order, so rows compare the same set whatever order the
// events ticked them in.
QList<int> tickedList(const AdderState &state)
{
    QList<int> out;
    for (int k = 1; k <= 12; ++k)
        if (state.ticked()[k - 1])
            out << k;
    return out;
}

}  // namespace

class AdderStateTest : public QObject {
    Q_OBJECT
private slots:
    void opensEmpty();
    void events_data();
    void events();
};

void AdderStateTest::opensEmpty()
{
    // A default-built state: nothing ticked, inner grip, total "0", empty status and Clear hidden.
    const AdderState state;
    QCOMPARE(tickedList(state), QList<int>{});
    QVERIFY(state.grip() == GripPosition::Inner);
    QCOMPARE(QString::fromStdString(state.tally().totalText), QString("0"));
    QCOMPARE(QString::fromStdString(state.tally().statusText), QString());
    QVERIFY(!state.clearShown());
}

void AdderStateTest::events_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("clearShown");
    QTest::addColumn<bool>("outer");

    // The numbers repeat the tally's own. These rows pin down Clear: it is offered from two ticks
    // on and stays offered after unticking back to one or none.
    QTest::newRow("one tick") << "+1" << QList<int>{1} << "13.715" << "13.715  " << false << false;
    QTest::newRow("second tick offers Clear") << "+1 +2" << QList<int>{1, 2} << "35.34"
                                              << "13.715  21.625  " << true << false;
    QTest::newRow("grip alone recalculates") << "+1 +2 outer" << QList<int>{1, 2} << "24.738"
                                             << "9.6005  15.1375  " << true << true;
    QTest::newRow("Clear stays when unticked to one") << "+1 +2 -2" << QList<int>{1} << "13.715"
                                                      << "13.715  " << true << false;
    QTest::newRow("Clear stays when unticked to none") << "+1 +2 -2 -1" << QList<int>{} << "0" << ""
                                                       << true << false;
    // Clear unticks everything and hides itself, but the outer grip chosen first survives it.
    QTest::newRow("Clear unticks, hides, keeps the grip") << "outer +5 +9 clear" << QList<int>{} << "0"
                                                          << "" << false << true;
    QTest::newRow("one tick after Clear keeps it hidden") << "outer +5 +9 clear +12" << QList<int>{12}
                                                          << "137.9875" << "137.9875  " << false << true;
    // After Clear, 12 and then 1 make two ticks, so Clear returns; the status still lists 1 before
    // 12 (13.715, then 197.125).
    QTest::newRow("two ticks after Clear offer it again") << "+5 +9 clear +12 +1" << QList<int>{1, 12}
                                                          << "210.84" << "13.715  197.125  " << true << false;
    QTest::newRow("Clear with nothing ticked") << "clear" << QList<int>{} << "0" << "" << false << false;
    QTest::newRow("back to inner") << "outer +3 inner" << QList<int>{3} << "31.285" << "31.285  "
                                   << false << false;
}

void AdderStateTest::events()
{
    QFETCH(QString, events);
    QFETCH(QList<int>, ticked);
    QFETCH(QString, total);
    QFETCH(QString, status);
    QFETCH(bool, clearShown);
    QFETCH(bool, outer);
    // Each row starts from a fresh state, so no row depends on another.
    AdderState state;
    apply(state, events);
    QCOMPARE(tickedList(state), ticked);
    QCOMPARE(QString::fromStdString(state.tally().totalText), total);
    QCOMPARE(QString::fromStdString(state.tally().statusText), status);
    QCOMPARE(state.clearShown(), clearShown);
    QCOMPARE(state.grip() == GripPosition::Outer, outer);
}

// No application object is created: the state is tested without any widget.
QTEST_APPLESS_MAIN(AdderStateTest)
#include "tst_adder_state.moc"
