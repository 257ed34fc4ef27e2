#include <QtTest>

#include "screen_centring.h"

// Qt's idea of a window's frame, judged before it is used to place a window
// or to set its least size.
class WindowFrameTest : public QObject {
    Q_OBJECT
private slots:
    void frameFromQtRectangles_data();
    void frameFromQtRectangles();
};

void WindowFrameTest::frameFromQtRectangles_data()
{
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<QRect>("inner");
    QTest::addColumn<QMargins>("frame");

    const QRect preview(129, 108, 766, 551);
    QTest::newRow("framed") << QRect(124, 83, 776, 581) << preview << QMargins(5, 25, 5, 5);
    QTest::newRow("no frame") << preview << preview << QMargins();
    // The manager has reparented the window but not yet sized its frame window.
    QTest::newRow("frame window still 1 x 1") << QRect(129, 108, 1, 1) << preview << QMargins();
    QTest::newRow("frame window 1 x 1 with title offset") << QRect(124, 83, 1, 1) << preview << QMargins();
    QTest::newRow("frame window as wide, not yet as high") << QRect(124, 83, 776, 1) << preview << QMargins();
    QTest::newRow("frame window narrower than the window") << QRect(124, 83, 700, 581) << preview << QMargins();
}

void WindowFrameTest::frameFromQtRectangles()
{
    QFETCH(QRect, outer);
    QFETCH(QRect, inner);
    QFETCH(QMargins, frame);
    QCOMPARE(gravix::frameFromRectangles(outer, inner), frame);
}

QTEST_MAIN(WindowFrameTest)
#include "tst_window_frame.moc"
