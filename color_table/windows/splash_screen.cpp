#include "splash_screen.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace tintgrid {

QImage splashImage(const std::optional<RgbPicture> &picture)
{
    if (!picture)
        return {};
    const QImage rows(picture->rgb.data(), picture->width, picture->height, qsizetype(picture->width) * 3,
                      QImage::Format_RGB888);
    // The format a window's pixmap keeps, so showing it converts nothing;
    // the conversion copies, so the image outlives the decoded rows.
    return rows.convertToFormat(QImage::Format_RGB32);
}

SplashScreen::SplashScreen(std::span<const std::uint8_t> jpeg) : SplashScreen(decodeJpeg(jpeg)) {}

SplashScreen::SplashScreen(const std::optional<RgbPicture> &picture) : SplashScreen(splashImage(picture)) {}

SplashScreen::SplashScreen(const QImage &picture)
    : QSplashScreen(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture), Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("splashScreen"));
    setAccessibleName(QStringLiteral("Splash picture"));
    // Without a picture the window is one pixel of button face.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setFixedSize(size().expandedTo(QSize(1, 1)));
    // Centred in the screen's free area (QSplashScreen centres it in the whole screen).
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void SplashScreen::showAndPaint()
{
    show();
    // Wait, briefly, for the window system to map the window; painting
    // before that puts nothing on screen. The wait sleeps until an event
    // comes: spinning would take the processor from the X server and the
    // window manager, which do the mapping. QSplashScreen::repaint would
    // handle the user's input too, and does not wait for the mapping.
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(2000);
    while (!(windowHandle() && windowHandle()->isExposed()) && limit.isActive())
        loop.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    QWidget::repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

std::unique_ptr<QWidget> buildBehindSplash(std::span<const std::uint8_t> jpeg,
                                           const std::function<std::unique_ptr<QWidget>()> &build)
{
    return buildBehindSplash(splashImage(decodeJpeg(jpeg)), build);
}

std::unique_ptr<QWidget> buildBehindSplash(const QImage &picture,
                                           const std::function<std::unique_ptr<QWidget>()> &build)
{
    auto splash = std::make_unique<SplashScreen>(picture);
    splash->showAndPaint();
    auto mainWindow = build();
    splash->hide();
    return mainWindow;
}

}  // namespace tintgrid
