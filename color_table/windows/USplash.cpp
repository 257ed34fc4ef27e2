#include "USplash.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <cstring>

#include "jpeg_decoder.h"

namespace tintgrid {

namespace {

QImage toImage(const RgbPicture &picture)
{
    QImage image(picture.width, picture.height, QImage::Format_RGB888);
    const std::size_t rowBytes = std::size_t(picture.width) * 3;
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(image.scanLine(y), picture.rgb.data() + rowBytes * y, rowBytes);
    return image;
}

}  // namespace

TSplashForm::TSplashForm(std::span<const std::uint8_t> jpeg, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("SplashForm"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);

    splash = new QLabel(this);
    splash->setObjectName(QStringLiteral("splash"));
    splash->setAccessibleName(QStringLiteral("Splash picture"));
    if (const auto picture = DecodeJpeg(jpeg)) {
        splash->setPixmap(QPixmap::fromImage(toImage(*picture)));
        splash->setGeometry(0, 0, picture->width, picture->height);
        hasPicture_ = true;
    } else {
        splash->setGeometry(0, 0, 0, 0);
    }
    // Sized to its content; a window needs at least one pixel.
    setFixedSize(splash->size().expandedTo(QSize(1, 1)));

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TSplashForm::ShowAndPaint()
{
    show();
    // Wait, briefly, for the window system to map the window; painting
    // before that puts nothing on screen.
    const QDeadlineTimer deadline(2000);
    while (!(windowHandle() && windowHandle()->isExposed()) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

std::unique_ptr<QWidget> BuildBehindSplash(std::span<const std::uint8_t> jpeg,
                                           const std::function<std::unique_ptr<QWidget>()> &build)
{
    auto splashForm = std::make_unique<TSplashForm>(jpeg);
    splashForm->ShowAndPaint();
    auto mainWindow = build();
    splashForm->hide();
    return mainWindow;
}

}  // namespace tintgrid
