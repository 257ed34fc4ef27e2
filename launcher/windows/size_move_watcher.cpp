/*
 * Infers when the user starts and ends a move or resize. Move and Resize events and the periodic
 * ticks both call lookAtPlace, which emits started when the place first differs from the settled
 * rectangle. Each tick then checks whether the place has rested for quietMs; if no button is held,
 * ended is emitted and the final place is settled.
 */
#include "size_move_watcher.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace tsgxlaunch {

void SteadyWatcherClock::startTicks(int intervalMs, std::function<void()> tick)
{
    QObject::connect(&ticks_, &QTimer::timeout, std::move(tick));
    ticks_.start(intervalMs);
}

SizeMoveWatcher::SizeMoveWatcher(QWidget *window, ButtonProbe buttonHeld, PlaceProbe place, int quietMs,
                                 int pollMs, std::unique_ptr<WatcherClock> clock)
    : QObject(window), window_(window), buttonHeld_(std::move(buttonHeld)), place_(std::move(place)),
      clock_(std::move(clock)), quietMs_(quietMs)
{
    if (!place_)
        place_ = [w = window_] { return w->geometry(); };
    if (!clock_)
        clock_ = std::make_unique<SteadyWatcherClock>();
    // The settling period starts already expired, so only settleFor opens one.
    settlingUntilMs_ = clock_->nowMs();
    clock_->startTicks(pollMs, [this] { onTick(); });
    window_->installEventFilter(this);
    settle();
}

void SizeMoveWatcher::settle() { settled_ = lastSeen_ = place_(); }

void SizeMoveWatcher::settleFor(int ms)
{
    settle();
    settlingUntilMs_ = clock_->nowMs() + ms;
}

bool SizeMoveWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        lookAtPlace();
    return false;
}

void SizeMoveWatcher::onTick()
{
    lookAtPlace();
    // Example: with quietMs 300 and the last change at 1000 ms, the first tick at 1300 ms or later
    // ends the move.
    if (active_ && clock_->nowMs() - lastChangeMs_ >= quietMs_)
        onQuietTimeElapsed();
}

void SizeMoveWatcher::lookAtPlace()
{
    if (!window_->isVisible())
        return;
    const bool exposed = window_->windowHandle() && window_->windowHandle()->isExposed();
    // Before a move starts, a window that is settling or not exposed only refreshes its resting
    // place, so the window system's own placement never counts as a move.
    if (!active_ && (isSettling() || !exposed)) {
        // Still being placed after showing itself: not the user's doing.
        settle();
        return;
    }
    const QRect now = place_();
    if (!active_) {
        if (now == settled_)
            return;
        active_ = true;
        lastSeen_ = now;
        lastChangeMs_ = clock_->nowMs();
        emit started();
        return;
    }
    if (now != lastSeen_) {
        lastSeen_ = now;
        lastChangeMs_ = clock_->nowMs();
    }
}

void SizeMoveWatcher::onQuietTimeElapsed()
{
    if (buttonHeld_ && buttonHeld_()) {
        // Held still, but still held: the quiet time starts again.
        lastChangeMs_ = clock_->nowMs();
        return;
    }
    active_ = false;
    emit ended();
    settle();
}

}  // namespace tsgxlaunch
