#pragma once
// The launcher window: four buttons that start the tools and an Exit button
// on a "stained glass" background. Where the screen can be read, that is a
// tinted snapshot of the screen behind the client area, taken as the window
// is first shown and after every move or resize; where it cannot, the window
// is translucent and the compositor lays the tint over what lies beneath, or,
// with no compositor to blend, the tint lies flat over the window colour.

#include <QMargins>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "glass_look.h"
#include "program_starter.h"
#include "screen_grabber.h"
#include "size_move_watcher.h"
#include "translucent_tint.h"

class QLabel;
class QPushButton;

namespace tsgxlaunch {

// What the window borrows from the platform; each part left empty gets the real one.
struct LauncherServices {
    std::unique_ptr<ScreenGrabber> grabber;
    std::unique_ptr<ProgramStarter> starter;
    SizeMoveWatcher::ButtonProbe buttonHeld;
    SizeMoveWatcher::PlaceProbe place;
    std::unique_ptr<WatcherClock> clock;
    // Whether the compositor blends a translucent window over what lies beneath.
    std::function<bool()> compositorBlends;
};

class LauncherWindow : public QWidget {
    Q_OBJECT
public:
    // Placed and sized as designed, not yet shown.
    explicit LauncherWindow(LauncherServices services = {}, QWidget *parent = nullptr);
    ~LauncherWindow() override;

    // Where the glass is a snapshot, the first show pictures the screen
    // behind the client area before the window covers it.
    void setVisible(bool visible) override;

    const Bitmap24 &background() const { return *background_; }
    GlassLook glassLook() const { return look_; }
    // Only where the glass is a snapshot; null elsewhere.
    SizeMoveWatcher *sizeMoveWatcher() const { return watcher_; }
    // The frame the window system puts around the client area, as far as
    // known, in device pixels (the window manager does not scale it).
    QMargins frameMargins() const { return frameMargins_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    void createControls();
    // Sets the window up for the look chosen at start.
    void showGlassLook();
    // Exit keeps to the lower-right corner, the picture fills the client area.
    void layOutForSize();
    // Sizes and the frame in device pixels; the window's own size is Qt's.
    QSize toDevicePixels(QSize size) const;
    QSize frameThickness() const;  // left and right, top and bottom together
    void setOuterSize(QSize outer);
    void applyOuterLimits();
    QMargins realFrameMargins() const;
    bool adoptRealFrameMargins();
    // Where the client area is on the screen, in device pixels.
    QRect clientAreaInDevicePixels() const;
    void letWindowsBeneathRepaint(int ms);

    // The tinted picture of what the screen shows at source (device pixels).
    void pictureScreenBehind(const QRect &source);
    // Steps aside for a new picture of where the window now is, then shows again.
    void retakePicture();
    // Lets the window system finish placing the window before a change counts
    // as the user's move.
    void settleAfterShowing();

    void onSizeMoveStarted();
    void onSizeMoveEnded();

    LauncherServices services_;
    GlassLook look_ = GlassLook::Snapshot;
    SizeMoveWatcher *watcher_ = nullptr;
    std::unique_ptr<Bitmap24> background_;
    RgbTint tint_ = kGlassTint;
    std::uint8_t strength_ = kGlassStrength;
    QMargins frameMargins_;
    bool shownBefore_ = false;

    QLabel *backgroundPicture_ = nullptr;
    QPushButton *calculatorButton_ = nullptr;
    QPushButton *addingMachineButton_ = nullptr;
    QPushButton *colorTableButton_ = nullptr;
    QPushButton *routineButton_ = nullptr;
    QPushButton *exitButton_ = nullptr;
};

}  // namespace tsgxlaunch
