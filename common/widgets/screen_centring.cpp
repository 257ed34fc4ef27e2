#include "screen_centring.h"

#include <QEvent>
#include <QPointer>
#include <functional>
#include <optional>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "centring.h"
#include "window_placement.h"
#include "x11_desktop.h"

namespace gravix {

namespace {

// Where the client area goes so that the outer window, frame included, sits in
// the middle of the area.
QPoint centredClientOrigin(const QRect &area, const QSize &client, const QMargins &frame)
{
    const int outerWidth = client.width() + frame.left() + frame.right();
    const int outerHeight = client.height() + frame.top() + frame.bottom();
    return {centredOrigin(area.x(), area.width(), outerWidth) + frame.left(),
            centredOrigin(area.y(), area.height(), outerHeight) + frame.top()};
}

QPoint centredClientOrigin(const QWidget *window, const QMargins &frame)
{
    return centredClientOrigin(QGuiApplication::primaryScreen()->geometry(), window->size(), frame);
}

}  // namespace

QMargins frameFromRectangles(const QRect &outer, const QRect &inner)
{
    const QMargins qt(inner.left() - outer.left(), inner.top() - outer.top(),
                      outer.right() - inner.right(), outer.bottom() - inner.bottom());
    return qt.left() >= 0 && qt.top() >= 0 && qt.right() >= 0 && qt.bottom() >= 0 ? qt : QMargins();
}

QMargins knownFrame(const QWidget *window)
{
    if (auto extents = frameExtents(window))
        return *extents;
    return frameFromRectangles(window->frameGeometry(), window->geometry());
}

void centreOnScreen(QWidget *window)
{
    if (!canPlaceWindows() || !QGuiApplication::primaryScreen())
        return;
    // Placing the client area needs no trust in Qt's idea of the frame.
    window->setGeometry(QRect(centredClientOrigin(window, knownFrame(window)), window->size()));
}

namespace {

// The outer rectangle a window is centred in: the screen, or another window's frame.
using CentringArea = std::function<std::optional<QRect>()>;

std::optional<QRect> screenArea()
{
    if (!QGuiApplication::primaryScreen())
        return std::nullopt;
    return QGuiApplication::primaryScreen()->geometry();
}

class FirstShowCentring : public QObject {
public:
    FirstShowCentring(QWidget *window, CentringArea area) : QObject(window), window_(window), area_(std::move(area))
    {
        window->installEventFilter(this);
        poll_.setInterval(kPollMs);
        connect(&poll_, &QTimer::timeout, this, &FirstShowCentring::checkPlace);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show && polls_ == 0 && !poll_.isActive()) {
            if (const auto area = area_())
                place(*area, knownFrame(window_));
            poll_.start();
        }
        return false;
    }

private:
    // X11 frames and places a window after it is shown, without an event Qt
    // passes on: look until the framed window stands centred for a few looks
    // in a row, putting it back where the window manager placed it elsewhere.
    static constexpr int kPollMs = 25;
    static constexpr int kMaxPolls = 120;
    static constexpr int kSteadyPolls = 4;

    void place(const QRect &area, const QMargins &frame)
    {
        // Placing the client area needs no trust in Qt's idea of the frame.
        window_->setGeometry(QRect(centredClientOrigin(area, window_->size(), frame), window_->size()));
    }

    void checkPlace()
    {
        bool centred = false;
        const auto area = area_();
        if (!area) {
            polls_ = kMaxPolls;
        } else if (auto client = clientAreaOnScreen(window_)) {
            // On X11 only a frame the window manager has announced counts.
            if (auto frame = frameExtents(window_)) {
                centred = client->topLeft() == centredClientOrigin(*area, window_->size(), *frame);
                if (!centred)
                    place(*area, *frame);
            }
        } else {
            const QMargins frame = knownFrame(window_);
            centred = window_->geometry().topLeft() == centredClientOrigin(*area, window_->size(), frame);
            if (!centred)
                place(*area, frame);
        }
        steady_ = centred ? steady_ + 1 : 0;
        if (steady_ >= kSteadyPolls || ++polls_ >= kMaxPolls) {
            poll_.stop();
            window_->removeEventFilter(this);
            deleteLater();
        }
    }

    QWidget *window_;
    CentringArea area_;
    QTimer poll_;
    int polls_ = 0;
    int steady_ = 0;
};

// The anchor's outer rectangle, frame included as far as it is known.
std::optional<QRect> outerOf(const QWidget *anchor)
{
    if (!anchor)
        return std::nullopt;
    return anchor->geometry().marginsAdded(knownFrame(anchor));
}

}  // namespace

// Where the desktop places windows itself there is nothing to ask for and
// no frame to wait or look for.
void centreOnFirstShow(QWidget *window)
{
    if (canPlaceWindows())
        new FirstShowCentring(window, screenArea);
}

void centreOverWindow(QWidget *window, const QWidget *anchor)
{
    if (!canPlaceWindows())
        return;
    const QMargins anchorFrame = knownFrame(anchor);
    QMargins ownFrame = anchorFrame;
    if (window->isVisible())
        ownFrame = knownFrame(window);
    else if (auto announced = estimateFrameExtents(window->windowFlags()))
        ownFrame = *announced;
    const QRect area = *outerOf(anchor);
    window->setGeometry(QRect(centredClientOrigin(area, window->size(), ownFrame), window->size()));
    // The frame the window manager really puts round it may differ from
    // the announced one (a fixed size has no grip to size it by).
    if (!window->isVisible())
        new FirstShowCentring(window, [anchor = QPointer<const QWidget>(anchor)] { return outerOf(anchor.data()); });
}

}  // namespace gravix
