#pragma once
// The launcher window: four buttons that start the tools and an Exit button
// on a "stained glass" background, a tinted snapshot of the screen behind the
// client area, taken at creation and after every move or resize.

#include <QMargins>
#include <QWidget>
#include <cstdint>
#include <memory>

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
};

class TfrmTranslucent : public QWidget {
    Q_OBJECT
public:
    explicit TfrmTranslucent(LauncherServices services = {}, QWidget *parent = nullptr);
    ~TfrmTranslucent() override;

    QLabel *imgRect;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *Button3;
    QPushButton *Button4;
    QPushButton *btnExit;

    void FormCreate();
    void FormResize();
    void FormDestroy();
    void WMENTERSIZEMOVE();
    void WMEXITSIZEMOVE();
    void DrawBackground();
    void DrawTranslucent(std::uint8_t strength);

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void btnExitClick();

    const Bitmap24 &Background() const { return *background_; }
    SizeMoveWatcher *Watcher() const { return watcher_; }
    // The frame the window system puts around the client area, as far as known.
    QMargins FrameMargins() const { return frameMargins_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void CreateControls();
    void SetOuterSize(int width, int height);
    void ApplyOuterLimits();
    bool AdoptRealFrameMargins();
    QPoint ClientScreenPosition() const;
    void LetWindowsBeneathRepaint(int ms);

    LauncherServices services_;
    SizeMoveWatcher *watcher_ = nullptr;
    std::unique_ptr<Bitmap24> background_;
    RgbTint tint_{};
    std::uint8_t strength_ = 0;
    QMargins frameMargins_;
};

}  // namespace tsgxlaunch
