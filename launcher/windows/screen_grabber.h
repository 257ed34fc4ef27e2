#pragma once
// Copies what the screen shows inside a rectangle. Replaceable, so tests can
// hand the window a known picture.

#include <QImage>
#include <QRect>

namespace tsgxlaunch {

class ScreenGrabber {
public:
    virtual ~ScreenGrabber() = default;
    // A picture of the rectangle (global coordinates in device pixels, one
    // picture pixel each) with black where the rectangle leaves the screens;
    // a null image where the platform cannot copy the screen at all.
    virtual QImage grab(const QRect &screenRect) = 0;
};

// QScreen::grabWindow on X11. Other platforms (Wayland, offscreen) do not
// give other programs' pixels, so there it returns a null image.
class QtScreenGrabber : public ScreenGrabber {
public:
    QImage grab(const QRect &screenRect) override;
};

}  // namespace tsgxlaunch
