/*
 * Filters the window's Move and Resize events. The first change away from the settled geometry
 * emits entered, and each later change restarts the single-shot quiet timer. The timer's timeout
 * emits exited and settles again, unless the button probe still reports a held button. While
 * settling_ runs, changes only move the settled geometry.
 */
#include "size_move_watcher.h"

#include <QEvent>
#include <QWidget>

namespace tsgxlaunch {

SizeMoveWatcher::SizeMoveWatcher(QWidget *window, ButtonProbe buttonHeld, int quietMs)
    : QObject(window), window_(window), buttonHeld_(std::move(buttonHeld))
{
    quiet_.setSingleShot(true);
    quiet_.setInterval(quietMs);
    connect(&quiet_, &QTimer::timeout, this, &SizeMoveWatcher::QuietTimeout);
    settling_.setSingleShot(true);
    window_->installEventFilter(this);
    Settle();
}

void SizeMoveWatcher::Settle() { settled_ = window_->geometry(); }

void SizeMoveWatcher::SettleFor(int ms)
{
    Settle();
    settling_.start(ms);
}

bool SizeMoveWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window_ || (event->type() != QEvent::Move && event->type() != QEvent::Resize))
        return false;
    if (!window_->isVisible() || settling_.isActive()) {
        // Hidden or still being placed: not the user's doing.
        if (!active_)
            Settle();
        return false;
    }
    if (!active_) {
        // A Move or Resize that leaves the geometry where it settled starts nothing.
        if (window_->geometry() == settled_)
            return false;
        active_ = true;
        emit entered();
    }
    quiet_.start();
    return false;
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
