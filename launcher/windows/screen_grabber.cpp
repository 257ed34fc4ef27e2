#include "screen_grabber.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace tsgxlaunch {

QImage QtScreenGrabber::grab(const QRect &screenRect)
{
    if (screenRect.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    QImage picture(screenRect.size(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    bool onScreen = false;
    bool copied = false;
    // Each screen gives the part of the rectangle it shows; the rest stays black.
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect part = screenRect.intersected(screen->geometry());
        if (part.isEmpty())
            continue;
        onScreen = true;
        const QPoint local = part.topLeft() - screen->geometry().topLeft();
        const QPixmap shot = screen->grabWindow(0, local.x(), local.y(), part.width(), part.height());
        if (shot.isNull())
            continue;
        painter.drawPixmap(part.topLeft() - screenRect.topLeft(), shot);
        copied = true;
    }
    painter.end();
    if (onScreen && !copied)
        return {};
    return picture;
}

}  // namespace tsgxlaunch
