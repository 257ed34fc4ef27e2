#pragma once
// X11 tells a window neither that the user starts dragging or sizing it nor
// that the drag ends. This watcher infers both: the first change of the
// window's geometry starts a move or resize, and it ends once the geometry has
// rested for a short while with no mouse button held.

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

    SizeMoveWatcher(QWidget *window, ButtonProbe buttonHeld, int quietMs = 300);

    // Takes the window's present geometry as its resting place.
    void Settle();
    // For a while after the window has been shown again by its own doing, its
    // geometry changes only settle: the window system is still placing it.
    void SettleFor(int ms);

    bool Active() const { return active_; }

signals:
    void entered();  // a move or resize has started
    void exited();   // it has ended

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void QuietTimeout();

    QWidget *window_;
    ButtonProbe buttonHeld_;
    QRect settled_;
    bool active_ = false;
    QTimer quiet_;
    QTimer settling_;
};

}  // namespace tsgxlaunch
