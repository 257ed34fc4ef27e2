// The move/resize watcher on a plain window: when it reports a start and an
// end, and what it takes for neither. Time passes by a clock the test moves
// on, so a slow machine cannot make a quiet time run out between two steps.

#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include "launcher_fakes.h"
#include "size_move_watcher.h"

using namespace tsgxlaunch;
using tsgxlaunch::testing::FakeClock;

namespace {

constexpr int kQuietMs = 120;
constexpr int kPollMs = 20;

struct Watched {
    QWidget window;
    bool buttonHeld = false;
    QRect place;  // where the window "really" is, when the test plays the window manager
    bool useProbe = false;
    FakeClock *clock;
    SizeMoveWatcher *watcher;
    std::unique_ptr<QSignalSpy> entered;
    std::unique_ptr<QSignalSpy> exited;

    explicit Watched(bool probe = false) : useProbe(probe)
    {
        window.setGeometry(100, 100, 200, 150);
        window.show();
        place = window.geometry();
        SizeMoveWatcher::PlaceProbe where;
        if (useProbe)
            where = [this] { return place; };
        auto fake = std::make_unique<FakeClock>();
        clock = fake.get();
        watcher = new SizeMoveWatcher(&window, [this] { return buttonHeld; }, where, kQuietMs, kPollMs,
                                      std::move(fake));
        entered = std::make_unique<QSignalSpy>(watcher, &SizeMoveWatcher::started);
        exited = std::make_unique<QSignalSpy>(watcher, &SizeMoveWatcher::ended);
    }
};

}  // namespace

class TestSizeMoveWatcher : public QObject {
    Q_OBJECT

private slots:
    void aMoveStartsOnceAndEndsOnceWhenQuiet_data();
    void aMoveStartsOnceAndEndsOnceWhenQuiet();
    void aHeldButtonKeepsTheMoveGoing();
    void aPlaceChangeWithoutEventsIsSeen();
    void nothingHappensWithoutAChange();
    void changesWhileSettlingOrHiddenAreNotMoves();
};

void TestSizeMoveWatcher::aMoveStartsOnceAndEndsOnceWhenQuiet_data()
{
    QTest::addColumn<bool>("resize");
    QTest::newRow("move") << false;
    QTest::newRow("resize") << true;
}

void TestSizeMoveWatcher::aMoveStartsOnceAndEndsOnceWhenQuiet()
{
    QFETCH(bool, resize);
    Watched w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    for (int step = 1; step <= 4; ++step) {
        if (resize)
            w.window.resize(200 + step * 10, 150 + step * 5);
        else
            w.window.move(100 + step * 10, 100 + step * 5);
        w.clock->advance(kQuietMs / 4);
    }
    // Each change came within the quiet time of the one before.
    QCOMPARE(w.entered->count(), 1);
    QCOMPARE(w.exited->count(), 0);
    w.clock->advance(kQuietMs + kPollMs);
    QCOMPARE(w.exited->count(), 1);
    QCOMPARE(w.entered->count(), 1);
    QVERIFY(!w.watcher->isActive());
}

void TestSizeMoveWatcher::aHeldButtonKeepsTheMoveGoing()
{
    Watched w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.buttonHeld = true;
    w.window.move(150, 130);
    w.clock->advance(kPollMs);
    QCOMPARE(w.entered->count(), 1);
    w.clock->advance(kQuietMs * 4);
    QCOMPARE(w.exited->count(), 0);
    QVERIFY(w.watcher->isActive());
    w.buttonHeld = false;
    w.clock->advance(kQuietMs + kPollMs);
    QCOMPARE(w.exited->count(), 1);
}

// A window manager that moves the frame without telling the window.
void TestSizeMoveWatcher::aPlaceChangeWithoutEventsIsSeen()
{
    Watched w(/*probe=*/true);
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.clock->advance(kPollMs * 3);
    QCOMPARE(w.entered->count(), 0);
    w.buttonHeld = true;
    w.place.translate(60, 0);
    w.clock->advance(kPollMs);
    QCOMPARE(w.entered->count(), 1);
    w.place.translate(60, 0);
    w.buttonHeld = false;
    w.clock->advance(kPollMs + kQuietMs + kPollMs);
    QCOMPARE(w.exited->count(), 1);
    QCOMPARE(w.entered->count(), 1);
}

void TestSizeMoveWatcher::nothingHappensWithoutAChange()
{
    Watched w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.window.move(w.window.pos());
    QMoveEvent same(w.window.pos(), w.window.pos());
    QCoreApplication::sendEvent(&w.window, &same);
    w.clock->advance(kQuietMs * 2);
    QCOMPARE(w.entered->count(), 0);
    QCOMPARE(w.exited->count(), 0);
}

// The window hiding and showing itself (as the snapshot does) is not a move.
void TestSizeMoveWatcher::changesWhileSettlingOrHiddenAreNotMoves()
{
    Watched w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.window.hide();
    w.window.move(300, 200);
    w.window.show();
    w.watcher->settleFor(kQuietMs);
    w.window.move(305, 205);  // the window system still placing it
    // What the window system does on showing arrives while the time stands.
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.clock->advance(kQuietMs * 3);
    QCOMPARE(w.entered->count(), 0);
    // Once settled, the next change is the user's again.
    w.window.move(400, 250);
    w.clock->advance(kPollMs);
    QCOMPARE(w.entered->count(), 1);
    w.clock->advance(kQuietMs + kPollMs);
    QCOMPARE(w.exited->count(), 1);
}

QTEST_MAIN(TestSizeMoveWatcher)
#include "tst_size_move_watcher.moc"
