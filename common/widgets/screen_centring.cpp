#include "screen_centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace gravix {

void CentreOnScreen(QWidget *window)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = window->frameGeometry().size();
    window->move(area.x() + (area.width() - outer.width()) / 2,
                 area.y() + (area.height() - outer.height()) / 2);
}

namespace {

class FirstShowCentring : public QObject {
public:
    explicit FirstShowCentring(QWidget *window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
        poll_.setInterval(kPollMs);
        connect(&poll_, &QTimer::timeout, this, &FirstShowCentring::checkFrame);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !poll_.isActive() && polls_ == 0) {
            CentreOnScreen(window_);
            poll_.start();
        }
        return false;
    }

private:
    // X11 tells of the frame without an event Qt passes on, and may frame the
    // window after its first paint: look until the frame shows, then centre
    // once more with it; give up quietly where there is no frame at all.
    static constexpr int kPollMs = 25;
    static constexpr int kMaxPolls = 80;

    void checkFrame()
    {
        const bool framed = window_->frameGeometry().size() != window_->size();
        if (framed)
            CentreOnScreen(window_);
        if (framed || ++polls_ >= kMaxPolls) {
            poll_.stop();
            window_->removeEventFilter(this);
            deleteLater();
        }
    }

    QWidget *window_;
    QTimer poll_;
    int polls_ = 0;
};

}  // namespace

void CentreOnFirstShow(QWidget *window) { new FirstShowCentring(window); }

}  // namespace gravix
