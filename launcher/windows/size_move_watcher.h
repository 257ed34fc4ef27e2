#pragma once
// X11 tells a window neither that the user starts dragging or sizing it nor
// that the drag ends. This watcher infers both: the first change of the
// window's place or size starts a move or resize, and it ends once place and
// size have rested for a short while with no mouse button held.
//
// Some window managers tell a window of its new place only when a move is
// over, so besides Move and Resize events the watcher also looks at where the
// window really is a few times a second.

#include <QObject>
#include <QRect>
#include <QTimer>
#include <functional>

class QWidget;

namespace tsgxlaunch {

class SizeMoveWatcher : public QObject {
    Q_OBJECT
public:
    using ButtonProbe = std::function<bool()>;
    using PlaceProbe = std::function<QRect()>;  // the window's client area on the screen

    SizeMoveWatcher(QWidget *window, ButtonProbe buttonHeld, PlaceProbe place = {}, int quietMs = 300,
                    int pollMs = 50);

    // Takes the window's present place and size as its resting ones.
    void Settle();
    // After the window has shown itself again, and until it is on the screen,
    // its changes only settle: the window system is still placing it.
    void SettleFor(int ms);

    bool Active() const { return active_; }
    bool Settling() const { return settling_.isActive(); }

signals:
    void entered();  // a move or resize has started
    void exited();   // it has ended

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Look();
    void QuietTimeout();

    QWidget *window_;
    ButtonProbe buttonHeld_;
    PlaceProbe place_;
    QRect settled_;
    QRect lastSeen_;
    bool active_ = false;
    QTimer quiet_;
    QTimer settling_;
    QTimer poll_;
};

}  // namespace tsgxlaunch
