// The launcher window offscreen at a scale factor of 2 (its test runs with
// QT_SCALE_FACTOR=2): the screen is asked for the client area in device
// pixels, and the picture lands one picture pixel on each device pixel, on
// the first show and after a resize.

#include <QApplication>
#include <QLabel>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "launcher_controls.h"
#include "launcher_fakes.h"
#include "launcher_window.h"

using namespace tsgxlaunch;
using namespace tsgxlaunch::testing;

namespace {

// A screen whose every device pixel differs from its neighbours: a picture
// shifted by one, or taken at half the resolution and blown up, shows.
QColor screenPixel(int x, int y)
{
    return QColor((x * 73 + y * 151) & 255, (x * 199 ^ y * 37) & 255, ((x * x + y * 3) * 29) & 255);
}

struct PatternGrabber : ScreenGrabber {
    QList<QRect> requests;
    bool canCapture() const override { return true; }
    QImage grab(const QRect &rect) override
    {
        requests.append(rect);
        QImage image(rect.size(), QImage::Format_RGB32);
        for (int y = 0; y < rect.height(); ++y)
            for (int x = 0; x < rect.width(); ++x)
                image.setPixelColor(x, y, screenPixel(rect.x() + x, rect.y() + y));
        return image;
    }
};

QColor tinted(QColor c)
{
    return QColor(tintedChannel(std::uint8_t(c.red()), kGlassTint.red, kGlassStrength),
                  tintedChannel(std::uint8_t(c.green()), kGlassTint.green, kGlassStrength),
                  tintedChannel(std::uint8_t(c.blue()), kGlassTint.blue, kGlassStrength));
}

}  // namespace

class TestLauncherScaled : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }
    void thePictureHasOnePixelPerDevicePixel();

private:
    // The device pixels of the window's client area, as drawn, that are not
    // the tinted screen behind them; the buttons' rows and columns are left out.
    static int wrongPixels(LauncherWindow &window, const QRect &onScreen)
    {
        const QImage drawn = window.grab().toImage();
        if (drawn.size() != onScreen.size())
            return -1;
        const LauncherControls ui(window);
        const QList<QWidget *> buttons{ui.calculatorButton, ui.addingMachineButton, ui.colorTableButton,
                                       ui.routineButton, ui.exitButton};
        int wrong = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QPoint logical(x / 2, y / 2);
                if (std::any_of(buttons.begin(), buttons.end(), [&](QWidget *b) {
                        return b->geometry().adjusted(-1, -1, 1, 1).contains(logical);
                    }))
                    continue;
                if (drawn.pixelColor(x, y) != tinted(screenPixel(onScreen.x() + x, onScreen.y() + y)))
                    ++wrong;
            }
        }
        return wrong;
    }
};

void TestLauncherScaled::thePictureHasOnePixelPerDevicePixel()
{
    auto grabber = std::make_unique<PatternGrabber>();
    PatternGrabber &screen = *grabber;
    auto clock = std::make_unique<FakeClock>();
    FakeClock &time = *clock;
    LauncherServices services;
    services.grabber = std::move(grabber);
    services.buttonHeld = [] { return false; };
    services.clock = std::move(clock);
    LauncherWindow window(std::move(services));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The frame is in device pixels; the client area starts inside it.
    const QMargins frame = window.frameMargins();
    const QRect first(QPoint(2 * 132 + frame.left(), 2 * 186 + frame.top()), 2 * window.size());
    QCOMPARE(screen.requests.last(), first);
    QCOMPARE(window.background().width(), first.width());
    QCOMPARE(window.background().height(), first.height());
    QCOMPARE(wrongPixels(window, first), 0);

    // Sized larger: once the sizing is over, the new picture fills it, again
    // one pixel for each device pixel.
    for (int i = 0; i < 100 && window.sizeMoveWatcher()->isSettling(); ++i)
        time.advance(SizeMoveWatcher::kPollMs);
    window.resize(window.size() + QSize(30, 20));
    QTRY_VERIFY(window.sizeMoveWatcher()->isActive());
    time.advance(SizeMoveWatcher::kQuietMs + SizeMoveWatcher::kPollMs);
    const QRect sized(window.mapToGlobal(QPoint(0, 0)) * 2, 2 * window.size());
    QCOMPARE(screen.requests.last(), sized);
    QCOMPARE(wrongPixels(window, sized), 0);
}

QTEST_MAIN(TestLauncherScaled)
#include "tst_launcher_scaled.moc"
