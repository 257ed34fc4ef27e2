#pragma once
// X11 tells a window neither that the user starts dragging or sizing it nor
// that the drag ends. This watcher infers both: the first change of the
// window's place or size starts a move or resize, and it ends once place and
// size have rested for a short while with no mouse button held.
//
// Some window managers tell a window of its new place only when a move is
// over, so besides Move and Resize events the watcher also looks at where the
// window really is a few times a second.

#include <QElapsedTimer>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <functional>
#include <memory>

class QWidget;

namespace tsgxlaunch {

// The time the watcher goes by: what time it is, and a call at regular
// intervals to look again. A test hands in a clock it moves on itself.
class WatcherClock {
public:
    virtual ~WatcherClock() = default;
    virtual qint64 nowMs() const = 0;
    // From now on, calls tick every intervalMs.
    virtual void startTicks(int intervalMs, std::function<void()> tick) = 0;
};

// The real time: a monotonic clock and a timer of the event loop.
class SteadyWatcherClock : public WatcherClock {
public:
    SteadyWatcherClock() { elapsed_.start(); }
    qint64 nowMs() const override { return elapsed_.elapsed(); }
    void startTicks(int intervalMs, std::function<void()> tick) override;

private:
    QElapsedTimer elapsed_;
    QTimer ticks_;
};

class SizeMoveWatcher : public QObject {
    Q_OBJECT
public:
    using ButtonProbe = std::function<bool()>;
    using PlaceProbe = std::function<QRect()>;  // the window's client area on the screen

    // How long place and size rest before a move or resize is over, and how
    // often the watcher looks where the window is.
    static constexpr int kQuietMs = 300;
    static constexpr int kPollMs = 50;

    // The clock defaults to the real time.
    SizeMoveWatcher(QWidget *window, ButtonProbe buttonHeld, PlaceProbe place = {}, int quietMs = kQuietMs,
                    int pollMs = kPollMs, std::unique_ptr<WatcherClock> clock = nullptr);

    // Takes the window's present place and size as its resting ones.
    void settle();
    // After the window has shown itself again, and until it is on the screen,
    // its changes only settle: the window system is still placing it.
    void settleFor(int ms);

    bool isActive() const { return active_; }
    bool isSettling() const { return clock_->nowMs() < settlingUntilMs_; }

signals:
    void started();  // a move or resize has started
    void ended();    // it has ended

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onTick();
    // Where the window is now: the start of a move, or its progress.
    void lookAtPlace();
    void onQuietTimeElapsed();

    QWidget *window_;
    ButtonProbe buttonHeld_;
    PlaceProbe place_;
    std::unique_ptr<WatcherClock> clock_;
    int quietMs_;
    QRect settled_;
    QRect lastSeen_;
    bool active_ = false;
    qint64 lastChangeMs_ = 0;
    qint64 settlingUntilMs_ = 0;
};

}  // namespace tsgxlaunch
