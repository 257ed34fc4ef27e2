#include "size_move_watcher.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace tsgxlaunch {

SizeMoveWatcher::SizeMoveWatcher(QWidget *window, ButtonProbe buttonHeld, PlaceProbe place, int quietMs,
                                 int pollMs)
    : QObject(window), window_(window), buttonHeld_(std::move(buttonHeld)), place_(std::move(place))
{
    if (!place_)
        place_ = [w = window_] { return w->geometry(); };
    quiet_.setSingleShot(true);
    quiet_.setInterval(quietMs);
    connect(&quiet_, &QTimer::timeout, this, &SizeMoveWatcher::QuietTimeout);
    settling_.setSingleShot(true);
    connect(&poll_, &QTimer::timeout, this, &SizeMoveWatcher::Look);
    poll_.start(pollMs);
    window_->installEventFilter(this);
    Settle();
}

void SizeMoveWatcher::Settle() { settled_ = lastSeen_ = place_(); }

void SizeMoveWatcher::SettleFor(int ms)
{
    Settle();
    settling_.start(ms);
}

bool SizeMoveWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        Look();
    return false;
}

void SizeMoveWatcher::Look()
{
    if (!window_->isVisible())
        return;
    const bool exposed = window_->windowHandle() && window_->windowHandle()->isExposed();
    if (!active_ && (settling_.isActive() || !exposed)) {
        // Still being placed after showing itself: not the user's doing.
        Settle();
        return;
    }
    const QRect now = place_();
    if (!active_) {
        if (now == settled_)
            return;
        active_ = true;
        lastSeen_ = now;
        quiet_.start();
        emit entered();
        return;
    }
    if (now != lastSeen_) {
        lastSeen_ = now;
        quiet_.start();
    }
}

void SizeMoveWatcher::QuietTimeout()
{
    if (buttonHeld_ && buttonHeld_()) {
        quiet_.start();
        return;
    }
    active_ = false;
    emit exited();
    Settle();
}

}  // namespace tsgxlaunch
