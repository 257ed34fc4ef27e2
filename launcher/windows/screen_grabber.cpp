#include "screen_grabber.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "desktop_probe.h"

namespace tsgxlaunch {

namespace {

// The screen's rectangle in device pixels: Qt keeps a screen's top-left
// corner as the window system has it and scales only its size.
QRect deviceGeometry(const QScreen *screen)
{
    const QRect logical = screen->geometry();
    return QRect(logical.topLeft(), (QSizeF(logical.size()) * screen->devicePixelRatio()).toSize());
}

// The device pixels of part (relative to the screen's corner) as the screen
// shows them. QScreen::grabWindow takes device-independent coordinates, which
// at a scale other than 1 cannot name every device pixel; a grab from the
// screen's corner, though, starts on a device pixel at any scale, and the
// part is cut from it.
QImage grabDevicePixels(QScreen *screen, const QRect &part)
{
    const qreal ratio = screen->devicePixelRatio();
    const QSize logical = screen->geometry().size();
    const int width = std::min(int(std::ceil((part.right() + 1) / ratio)), logical.width());
    const int height = std::min(int(std::ceil((part.bottom() + 1) / ratio)), logical.height());
    QImage shot = screen->grabWindow(0, 0, 0, width, height).toImage();
    // Device pixels one to one from here on.
    shot.setDevicePixelRatio(1);
    return shot.copy(part);
}

}  // namespace

QtScreenGrabber::QtScreenGrabber() : canCapture_(canReadScreen(probeDesktop())) {}

QImage QtScreenGrabber::grab(const QRect &screenRect)
{
    if (screenRect.isEmpty() || !canCapture_)
        return {};
    QImage picture(screenRect.size(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    bool onScreen = false;
    bool copied = false;
    // Each screen gives the part of the rectangle it shows; the rest stays black.
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect screenArea = deviceGeometry(screen);
        const QRect part = screenRect.intersected(screenArea);
        if (part.isEmpty())
            continue;
        onScreen = true;
        const QImage shot = grabDevicePixels(screen, part.translated(-screenArea.topLeft()));
        if (shot.isNull())
            continue;
        painter.drawImage(part.topLeft() - screenRect.topLeft(), shot);
        copied = true;
    }
    painter.end();
    if (onScreen && !copied)
        return {};
    return picture;
}

}  // namespace tsgxlaunch
