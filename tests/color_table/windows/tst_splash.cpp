// The splash window: the stored picture at its size, borderless and on top,
// shown while the main window is built and gone afterwards, also when the
// build fails.

#include <QtTest>
#include <future>

#include <stdexcept>

#include "color_table_window.h"
#include "splash_picture.h"
#include "splash_screen.h"

using namespace tintgrid;

namespace {

QList<SplashScreen *> splashWindows()
{
    QList<SplashScreen *> found;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *splash = qobject_cast<SplashScreen *>(w))
            found << splash;
    return found;
}

}  // namespace

class TestSplashScreen : public QObject {
    Q_OBJECT
private slots:
    void showsTheStoredPicture()
    {
        SplashScreen splash(splashPictureJpeg());
        QVERIFY(splash.hasPicture());
        QCOMPARE(splash.pixmap().size(), QSize(375, 500));
        QCOMPARE(splash.size(), QSize(375, 500));
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
        splash.showAndPaint();
        QVERIFY(splash.isVisible());
        // Centred on the screen.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(qAbs(splash.frameGeometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(splash.frameGeometry().center().y() - screen.center().y()) <= 1);
    }

    // As the program does it: decoded and made ready on a thread of its own
    // beforehand; the window shows the decoder's pixels unchanged.
    void aPictureMadeReadyOnAnotherThreadShowsTheDecodedPixels()
    {
        auto ready = std::async(std::launch::async, [] { return splashImage(decodeJpeg(splashPictureJpeg())); });
        SplashScreen splash(ready.get());
        QVERIFY(splash.hasPicture());
        QCOMPARE(splash.size(), QSize(375, 500));

        const auto decoded = decodeJpeg(splashPictureJpeg());
        QVERIFY(decoded);
        const QImage shown = splash.grab().toImage();
        for (const QPoint p : {QPoint(0, 0), QPoint(374, 0), QPoint(187, 250), QPoint(13, 411), QPoint(374, 499)}) {
            const std::size_t at = (std::size_t(p.y()) * decoded->width + p.x()) * 3;
            QCOMPARE(shown.pixelColor(p), QColor(decoded->rgb[at], decoded->rgb[at + 1], decoded->rgb[at + 2]));
        }

        SplashScreen none(splashImage(std::nullopt));
        QVERIFY(!none.hasPicture());
        QCOMPARE(none.size(), QSize(1, 1));
    }

    // What the user sees of a picture that does not decode: a window that
    // comes up all the same, one pixel of plain button face, no part of the
    // picture and nothing in its place.
    void corruptPictureLeavesItEmpty()
    {
        const auto data = splashPictureJpeg();
        SplashScreen splash(data.first(data.size() / 3));
        QVERIFY(!splash.hasPicture());
        QVERIFY(splash.pixmap().isNull());
        splash.showAndPaint();

        QVERIFY(splash.isVisible());
        QCOMPARE(splash.size(), QSize(1, 1));
        const QImage shown = splash.grab().toImage();
        QCOMPARE(shown.size(), QSize(1, 1));
        QCOMPARE(shown.pixelColor(0, 0), splash.palette().color(QPalette::Button));
    }

    void mainWindowIsBuiltBehindTheSplash()
    {
        bool splashWasUp = false;
        auto window = buildBehindSplash(splashPictureJpeg(), [&] {
            const auto up = splashWindows();
            splashWasUp = up.size() == 1 && up.first()->isVisible();
            return std::make_unique<ColorTableWindow>();
        });
        QVERIFY(splashWasUp);
        QVERIFY(qobject_cast<ColorTableWindow *>(window.get()));
        QVERIFY(splashWindows().isEmpty());
    }

    void splashGoesAlsoWhenTheBuildFails()
    {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, buildBehindSplash(splashPictureJpeg(), []() -> std::unique_ptr<QWidget> {
            throw std::runtime_error("no table");
        }));
        QVERIFY(splashWindows().isEmpty());
    }
};

QTEST_MAIN(TestSplashScreen)
#include "tst_splash.moc"
