#include "USplash.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "jpeg_decoder.h"

namespace tintgrid {

QImage SplashImage(const std::optional<RgbPicture> &picture)
{
    if (!picture)
        return {};
    const QImage rows(picture->rgb.data(), picture->width, picture->height, qsizetype(picture->width) * 3,
                      QImage::Format_RGB888);
    // The format a window's pixmap keeps, so showing it converts nothing;
    // the conversion copies, so the image outlives the decoded rows.
    return rows.convertToFormat(QImage::Format_RGB32);
}

TSplashForm::TSplashForm(std::span<const std::uint8_t> jpeg, QWidget *parent)
    : TSplashForm(DecodeJpeg(jpeg), parent)
{
}

TSplashForm::TSplashForm(const std::optional<RgbPicture> &picture, QWidget *parent)
    : TSplashForm(SplashImage(picture), parent)
{
}

TSplashForm::TSplashForm(const QImage &picture, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("SplashForm"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);

    splash = new QLabel(this);
    splash->setObjectName(QStringLiteral("splash"));
    splash->setAccessibleName(QStringLiteral("Splash picture"));
    if (!picture.isNull()) {
        splash->setPixmap(QPixmap::fromImage(picture));
        splash->setGeometry(0, 0, picture.width(), picture.height());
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
    // before that puts nothing on screen. The wait sleeps until an event
    // comes: spinning would take the processor from the X server and the
    // window manager, which do the mapping.
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(2000);
    while (!(windowHandle() && windowHandle()->isExposed()) && limit.isActive())
        loop.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

std::unique_ptr<QWidget> BuildBehindSplash(std::span<const std::uint8_t> jpeg,
                                           const std::function<std::unique_ptr<QWidget>()> &build)
{
    return BuildBehindSplash(SplashImage(DecodeJpeg(jpeg)), build);
}

std::unique_ptr<QWidget> BuildBehindSplash(const QImage &picture,
                                           const std::function<std::unique_ptr<QWidget>()> &build)
{
    auto splashForm = std::make_unique<TSplashForm>(picture);
    splashForm->ShowAndPaint();
    auto mainWindow = build();
    splashForm->hide();
    return mainWindow;
}

}  // namespace tintgrid
