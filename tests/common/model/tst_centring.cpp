/*
 * Checks gravix::centredOrigin against table rows. Each expected origin is the start plus half of
 * what the area leaves beside the window, halved with the remainder dropped.
 */
#include <QtTest>

#include "centring.h"

class CentringTest : public QObject {
    Q_OBJECT
private slots:
    void centredOrigin_data();
    void centredOrigin();
};

void CentringTest::centredOrigin_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("origin");
    QTest::newRow("276 on 1024") << 0 << 1024 << 276 << 374;
    QTest::newRow("remainder dropped") << 0 << 1025 << 276 << 374;
    QTest::newRow("height") << 0 << 768 << 334 << 217;
    QTest::newRow("over an owner") << 300 << 276 << 140 << 368;
    // A window wider than the area gives a negative origin: (800 - 1001) / 2 is -100.5, cut toward
    // zero to -100.
    QTest::newRow("larger than the area") << 0 << 800 << 1001 << -100;
}

void CentringTest::centredOrigin()
{
    QFETCH(int, start);
    QFETCH(int, area);
    QFETCH(int, window);
    QFETCH(int, origin);
    QCOMPARE(gravix::centredOrigin(start, area, window), origin);
}

QTEST_APPLESS_MAIN(CentringTest)
#include "tst_centring.moc"
