#include <QtTest>

#include "window_placement.h"

// Which platforms let a program put its windows where it wants: a compositor
// that places windows itself must not be asked to, nor waited for.
class WindowPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void byPlatform_data();
    void byPlatform();
};

void WindowPlacementTest::byPlatform_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("canPlace");
    QTest::newRow("X11") << "xcb" << true;
    QTest::newRow("offscreen") << "offscreen" << true;
    QTest::newRow("Wayland") << "wayland" << false;
    QTest::newRow("Wayland through EGL") << "wayland-egl" << false;
    QTest::newRow("Wayland on Broadcom") << "wayland-brcm" << false;
}

void WindowPlacementTest::byPlatform()
{
    QFETCH(QString, platform);
    QFETCH(bool, canPlace);
    QCOMPARE(gravix::platformCanPlaceWindows(platform), canPlace);
}

QTEST_GUILESS_MAIN(WindowPlacementTest)
#include "tst_window_placement.moc"
