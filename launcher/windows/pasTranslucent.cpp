#include "pasTranslucent.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "button_keys.h"
#include "font_substitutions.h"
#include "form_kit.h"
#include "x11_desktop.h"

namespace tsgxlaunch {

namespace {

constexpr QPoint kDesignedPosition{132, 186};
constexpr QSize kDesignedOuterSize{200, 215};
constexpr int kOuterMinimum = 190;
constexpr int kOuterMaximum = 300;
constexpr int kRepaintWaitMs = 120;
constexpr int kLongestExtraWaitMs = 1000;
// How long after showing itself again the window's own changes of place and
// size are the window system placing it, not the user moving it.
constexpr int kSettleAfterShowMs = 200;
// Exit keeps its distance to the lower-right corner of the client area.
constexpr int kExitFromRight = 57;
constexpr int kExitFromBottom = 31;

}  // namespace

TfrmTranslucent::TfrmTranslucent(LauncherServices services, QWidget *parent)
    : QWidget(parent), services_(std::move(services))
{
    if (!services_.grabber)
        services_.grabber = std::make_unique<QtScreenGrabber>();
    if (!services_.starter)
        services_.starter = std::make_unique<DetachedProgramStarter>();
    if (!services_.buttonHeld)
        services_.buttonHeld = gravix::isMouseButtonHeld;
    if (!services_.place)
        services_.place = [this] { return gravix::clientAreaOnScreen(this).value_or(geometry()); };

    setObjectName(QStringLiteral("frmTranslucent"));
    setWindowTitle(QStringLiteral("Tazmer Sports Gravix"));
    // A small tool window with only a close box.
    const Qt::WindowFlags flags =
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    // Qt lets tool windows close without ending the program; this one is the program.
    setAttribute(Qt::WA_QuitOnClose, true);
    setFont(gravix::pixelFont(QStringLiteral("Tahoma"), 11));
    CreateControls();

    // Ask the window manager for the frame now, so the first snapshot and the
    // outer size are right before the window is first seen.
    frameMargins_ = gravix::estimateFrameExtents(flags).value_or(QMargins());

    watcher_ = new SizeMoveWatcher(this, services_.buttonHeld, services_.place, SizeMoveWatcher::kQuietMs,
                                   SizeMoveWatcher::kPollMs, std::move(services_.clock));
    connect(watcher_, &SizeMoveWatcher::entered, this, &TfrmTranslucent::WMENTERSIZEMOVE);
    connect(watcher_, &SizeMoveWatcher::exited, this, &TfrmTranslucent::WMEXITSIZEMOVE);

    FormCreate();
}

TfrmTranslucent::~TfrmTranslucent() { FormDestroy(); }

void TfrmTranslucent::CreateControls()
{
    // Created first, so it lies beneath every button; sized by FormResize.
    imgRect = gravix::makeLabel(this, "imgRect", {});
    imgRect->setAccessibleName(QStringLiteral("Tinted background"));

    using gravix::makeButton;
    Button1 = makeButton(this, "Button1", {8, 8, 145, 25}, QStringLiteral("Three-spring Calculator"));
    Button2 = makeButton(this, "Button2", {8, 39, 145, 25}, QStringLiteral("Adding Machine"));
    Button3 = makeButton(this, "Button3", {8, 70, 145, 25}, QStringLiteral("Four-spring Color Table"));
    Button4 = makeButton(this, "Button4", {8, 101, 145, 25}, QStringLiteral("Routine Designer"));
    btnExit = makeButton(this, "btnExit", {135, 160, 49, 21}, QStringLiteral("E&xit"));
    btnExit->setAccessibleName(QStringLiteral("Exit"));

    // A focused button is pressed by Enter as well as Space.
    for (QPushButton *button : {Button1, Button2, Button3, Button4, btnExit})
        gravix::enterPressesWhenFocused(button);

    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, Button4);
    setTabOrder(Button4, btnExit);

    connect(Button1, &QPushButton::clicked, this, &TfrmTranslucent::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TfrmTranslucent::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TfrmTranslucent::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TfrmTranslucent::Button4Click);
    connect(btnExit, &QPushButton::clicked, this, &TfrmTranslucent::btnExitClick);
}

void TfrmTranslucent::FormCreate()
{
    SetOuterSize(kDesignedOuterSize.width(), kDesignedOuterSize.height());
    move(kDesignedPosition);
    tint_ = kGlassTint;
    strength_ = kGlassStrength;
    background_ = std::make_unique<Bitmap24>();
    DrawBackground();
}

void TfrmTranslucent::FormDestroy() { background_.reset(); }

void TfrmTranslucent::SetOuterSize(int width, int height)
{
    ApplyOuterLimits();
    resize(width - frameMargins_.left() - frameMargins_.right(),
           height - frameMargins_.top() - frameMargins_.bottom());
    // A hidden window hears of its new size only when shown; the layout cannot wait.
    if (!isVisible())
        FormResize();
}

// The limits hold for the outer size, so they move with the frame.
void TfrmTranslucent::ApplyOuterLimits()
{
    const int frameWidth = frameMargins_.left() + frameMargins_.right();
    const int frameHeight = frameMargins_.top() + frameMargins_.bottom();
    setMinimumSize(kOuterMinimum - frameWidth, kOuterMinimum - frameHeight);
    setMaximumSize(kOuterMaximum - frameWidth, kOuterMaximum - frameHeight);
}

bool TfrmTranslucent::AdoptRealFrameMargins()
{
    if (!isVisible() || !windowHandle())
        return false;
    const QMargins real = windowHandle()->frameMargins();
    if (real.isNull() || real == frameMargins_)
        return false;
    // Keep the outer size the window had with the frame it was thought to have.
    const int outerWidth = width() + frameMargins_.left() + frameMargins_.right();
    const int outerHeight = height() + frameMargins_.top() + frameMargins_.bottom();
    frameMargins_ = real;
    SetOuterSize(outerWidth, outerHeight);
    return true;
}

bool TfrmTranslucent::event(QEvent *event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        AdoptRealFrameMargins();
    return QWidget::event(event);
}

void TfrmTranslucent::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TfrmTranslucent::FormResize()
{
    btnExit->move(width() - kExitFromRight, height() - kExitFromBottom);
    imgRect->setGeometry(0, 0, width(), height());
}

QPoint TfrmTranslucent::ClientScreenPosition() const
{
    if (isVisible())
        return mapToGlobal(QPoint(0, 0));
    // Not shown yet: the frame goes where the window was placed, the client
    // area inside it.
    if (windowHandle() && !windowHandle()->frameMargins().isNull())
        return geometry().topLeft();
    return pos() + QPoint(frameMargins_.left(), frameMargins_.top());
}

void TfrmTranslucent::LetWindowsBeneathRepaint(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The windows beneath can only repaint once ours is really off the screen;
    // on a busy display that can take longer than the wait.
    QElapsedTimer extra;
    extra.start();
    while (windowHandle() && windowHandle()->isExposed() && extra.elapsed() < kLongestExtraWaitMs) {
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

void TfrmTranslucent::DrawBackground()
{
    background_->SetSize(imgRect->width(), imgRect->height());
    const QRect source(ClientScreenPosition(), imgRect->size());
    // Only a window on the screen covers what it would picture: the first
    // snapshot, taken before the window is shown, needs neither hide nor wait.
    if (isVisible()) {
        hide();
        LetWindowsBeneathRepaint(kRepaintWaitMs);
    }

    // Where nothing could be copied the picture stays black, so it shows the tint alone.
    const QImage shot = services_.grabber->Grab(source);
    if (!shot.isNull()) {
        const QImage bgr = shot.convertToFormat(QImage::Format_BGR888);
        const int rows = std::min(bgr.height(), background_->Height());
        const int bytes = std::min(bgr.width(), background_->Width()) * 3;
        for (int y = 0; y < rows; ++y)
            std::copy_n(bgr.constScanLine(y), bytes, background_->Row(y));
    }
    DrawTranslucent(strength_);

    const QImage view(background_->Bits(), background_->Width(), background_->Height(),
                      background_->BytesPerLine(), QImage::Format_BGR888);
    imgRect->setPixmap(QPixmap::fromImage(view));  // the image keeps its own copy
    show();
    watcher_->SettleFor(kSettleAfterShowMs);
    // Showing may reveal a frame other than the one guessed; the snapshot was
    // then taken at the wrong place and size, so take it again.
    if (AdoptRealFrameMargins())
        DrawBackground();
}

void TfrmTranslucent::DrawTranslucent(std::uint8_t strength)
{
    tsgxlaunch::DrawTranslucent(*background_, tint_, strength);
}

void TfrmTranslucent::WMENTERSIZEMOVE()
{
    const RgbTint flat = DragColor(tint_);
    gravix::setWindowColor(this, gravix::bgr(flat.red, flat.green, flat.blue));
    imgRect->hide();
}

void TfrmTranslucent::WMEXITSIZEMOVE()
{
    DrawBackground();
    imgRect->show();
}

void TfrmTranslucent::Button1Click() { services_.starter->Start(QStringLiteral("tsgxcalc")); }
void TfrmTranslucent::Button2Click() { services_.starter->Start(QStringLiteral("tsgxadd")); }
void TfrmTranslucent::Button3Click() { services_.starter->Start(QStringLiteral("tintgrid")); }
void TfrmTranslucent::Button4Click() { services_.starter->Start(QStringLiteral("tsgxroutine")); }

void TfrmTranslucent::btnExitClick() { close(); }

}  // namespace tsgxlaunch
