#pragma once
// Copies what the screen shows inside a rectangle. Replaceable, so tests can
// hand the window a known picture.

#include <QImage>
#include <QRect>

namespace tsgxlaunch {

class ScreenGrabber {
public:
    virtual ~ScreenGrabber() = default;
    // Whether this desktop lets the screen be copied at all, decided once:
    // where it does not, grab is never asked.
    virtual bool canCapture() const = 0;
    // A picture of the rectangle (global coordinates in device pixels, one
    // picture pixel each) with black where the rectangle leaves the screens;
    // a null image where the platform cannot copy the screen at all.
    virtual QImage grab(const QRect &screenRect) = 0;
};

// QScreen::grabWindow on a plain X11 screen. Wayland and offscreen give no
// other program's pixels, and under Xwayland or a compositing manager the
// copy is black or stale: there it cannot capture.
class QtScreenGrabber : public ScreenGrabber {
public:
    QtScreenGrabber();
    bool canCapture() const override { return canCapture_; }
    QImage grab(const QRect &screenRect) override;

private:
    bool canCapture_;
};

}  // namespace tsgxlaunch
