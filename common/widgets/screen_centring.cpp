#include "screen_centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "x11_desktop.h"

namespace gravix {

namespace {

// Where the client area goes so that the outer window, frame included, sits in
// the middle of the area.
QPoint centredClientOrigin(const QRect &area, const QSize &client, const QMargins &frame)
{
    const int outerWidth = client.width() + frame.left() + frame.right();
    const int outerHeight = client.height() + frame.top() + frame.bottom();
    return {area.x() + (area.width() - outerWidth) / 2 + frame.left(),
            area.y() + (area.height() - outerHeight) / 2 + frame.top()};
}

QPoint centredClientOrigin(const QWidget *window, const QMargins &frame)
{
    return centredClientOrigin(QGuiApplication::primaryScreen()->geometry(), window->size(), frame);
}

// The frame as far as it is known: the window manager's own word on X11,
// otherwise what Qt reports.
QMargins knownFrame(const QWidget *window)
{
    if (auto extents = FrameExtents(window))
        return *extents;
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins qt(inner.left() - outer.left(), inner.top() - outer.top(),
                      outer.right() - inner.right(), outer.bottom() - inner.bottom());
    return qt.left() >= 0 && qt.top() >= 0 && qt.right() >= 0 && qt.bottom() >= 0 ? qt : QMargins();
}

}  // namespace

void CentreOnScreen(QWidget *window)
{
    if (!QGuiApplication::primaryScreen())
        return;
    // Placing the client area needs no trust in Qt's idea of the frame.
    window->setGeometry(QRect(centredClientOrigin(window, knownFrame(window)), window->size()));
}

namespace {

class FirstShowCentring : public QObject {
public:
    explicit FirstShowCentring(QWidget *window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
        poll_.setInterval(kPollMs);
        connect(&poll_, &QTimer::timeout, this, &FirstShowCentring::checkPlace);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show && polls_ == 0 && !poll_.isActive()) {
            CentreOnScreen(window_);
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

    void checkPlace()
    {
        bool centred = false;
        if (!QGuiApplication::primaryScreen()) {
            polls_ = kMaxPolls;
        } else if (auto client = ClientAreaOnScreen(window_)) {
            // On X11 only a frame the window manager has announced counts.
            if (auto frame = FrameExtents(window_)) {
                centred = client->topLeft() == centredClientOrigin(window_, *frame);
                if (!centred)
                    CentreOnScreen(window_);
            }
        } else {
            centred = window_->geometry().topLeft() == centredClientOrigin(window_, knownFrame(window_));
            if (!centred)
                CentreOnScreen(window_);
        }
        steady_ = centred ? steady_ + 1 : 0;
        if (steady_ >= kSteadyPolls || ++polls_ >= kMaxPolls) {
            poll_.stop();
            window_->removeEventFilter(this);
            deleteLater();
        }
    }

    QWidget *window_;
    QTimer poll_;
    int polls_ = 0;
    int steady_ = 0;
};

}  // namespace

void CentreOnFirstShow(QWidget *window) { new FirstShowCentring(window); }

void CentreOverWindow(QWidget *window, const QWidget *anchor)
{
    const QMargins anchorFrame = knownFrame(anchor);
    const QRect anchorOuter = anchor->geometry().marginsAdded(anchorFrame);
    QMargins ownFrame = anchorFrame;
    if (window->isVisible())
        ownFrame = knownFrame(window);
    else if (auto announced = EstimateFrameExtents(window->windowFlags()))
        ownFrame = *announced;
    // Placing the client area keeps the place whatever frame is put around it.
    window->setGeometry(QRect(centredClientOrigin(anchorOuter, window->size(), ownFrame), window->size()));
}

}  // namespace gravix
