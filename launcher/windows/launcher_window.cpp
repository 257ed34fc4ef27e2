#include "launcher_window.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>

#include "button_keys.h"
#include "desktop_probe.h"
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

LauncherWindow::LauncherWindow(LauncherServices services, QWidget *parent)
    : QWidget(parent), services_(std::move(services))
{
    if (!services_.grabber)
        services_.grabber = std::make_unique<QtScreenGrabber>();
    if (!services_.starter)
        services_.starter = std::make_unique<DetachedProgramStarter>();
    if (!services_.buttonHeld)
        services_.buttonHeld = gravix::isMouseButtonHeld;
    if (!services_.place)
        services_.place = [this] { return gravix::clientAreaInDevicePixels(this).value_or(geometry()); };
    if (!services_.compositorBlends)
        services_.compositorBlends = [] { return compositorBlends(probeDesktop()); };
    look_ = chooseGlassLook(services_.grabber->canCapture(), services_.compositorBlends());

    setObjectName(QStringLiteral("launcherWindow"));
    setWindowTitle(QStringLiteral("Tazmer Sports Gravix"));
    // A small tool window with only a close box.
    const Qt::WindowFlags flags =
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    // Qt lets tool windows close without ending the program; this one is the program.
    setAttribute(Qt::WA_QuitOnClose, true);
    setFont(gravix::pixelFont(QStringLiteral("Tahoma"), 11));
    createControls();
    showGlassLook();

    // Ask the window manager for the frame now, so the first snapshot and the
    // outer size are right before the window is first seen.
    frameMargins_ = gravix::estimateFrameExtents(flags).value_or(QMargins());  // device pixels

    // Only the snapshot must be taken again where the window goes; elsewhere
    // moves are the window system's own business (on Wayland a window hidden
    // and shown again would lose its place).
    if (followsMoves(look_)) {
        watcher_ = new SizeMoveWatcher(this, services_.buttonHeld, services_.place, SizeMoveWatcher::kQuietMs,
                                       SizeMoveWatcher::kPollMs, std::move(services_.clock));
        connect(watcher_, &SizeMoveWatcher::started, this, &LauncherWindow::onSizeMoveStarted);
        connect(watcher_, &SizeMoveWatcher::ended, this, &LauncherWindow::onSizeMoveEnded);
    }

    setOuterSize(toDevicePixels(kDesignedOuterSize));
    move(kDesignedPosition);
    background_ = std::make_unique<Bitmap24>();
}

LauncherWindow::~LauncherWindow() = default;

void LauncherWindow::showGlassLook()
{
    switch (look_) {
    case GlassLook::Snapshot:
        break;
    case GlassLook::Translucent:
        // The compositor blends the window over whatever lies beneath, live:
        // the tint's layer takes the place of the snapshot.
        setAttribute(Qt::WA_TranslucentBackground);
        backgroundPicture_->hide();
        break;
    case GlassLook::FlatTint: {
        const QColor window = palette().color(QPalette::Window);
        const RgbTint flat = flatGlassColor(
            {std::uint8_t(window.red()), std::uint8_t(window.green()), std::uint8_t(window.blue())}, tint_,
            strength_);
        gravix::setWindowColor(this, gravix::bgr(flat.red, flat.green, flat.blue));
        backgroundPicture_->hide();
        break;
    }
    }
}

void LauncherWindow::paintEvent(QPaintEvent *event)
{
    if (look_ != GlassLook::Translucent) {
        QWidget::paintEvent(event);
        return;
    }
    const RgbaTint overlay = glassOverlay(tint_, strength_);
    QPainter painter(this);
    // Replaces what the buffer held: the tint's own alpha is what the compositor blends.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), QColor(overlay.colour.red, overlay.colour.green, overlay.colour.blue, overlay.alpha));
}

void LauncherWindow::createControls()
{
    // Created first, so it lies beneath every button; sized by layOutForSize.
    backgroundPicture_ = gravix::makeLabel(this, "backgroundPicture", {});
    // From the corner, as the screen lies behind it: a picture half a pixel
    // off the label's size must not be centred.
    backgroundPicture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    backgroundPicture_->setAccessibleName(QStringLiteral("Tinted background"));

    using gravix::makeButton;
    calculatorButton_ =
        makeButton(this, "calculatorButton", {8, 8, 145, 25}, QStringLiteral("Three-spring Calculator"));
    addingMachineButton_ =
        makeButton(this, "addingMachineButton", {8, 39, 145, 25}, QStringLiteral("Adding Machine"));
    colorTableButton_ =
        makeButton(this, "colorTableButton", {8, 70, 145, 25}, QStringLiteral("Four-spring Color Table"));
    routineButton_ = makeButton(this, "routineButton", {8, 101, 145, 25}, QStringLiteral("Routine Designer"));
    exitButton_ = makeButton(this, "exitButton", {135, 160, 49, 21}, QStringLiteral("E&xit"));
    exitButton_->setAccessibleName(QStringLiteral("Exit"));

    // A focused button is pressed by Enter as well as Space.
    for (QPushButton *button :
         {calculatorButton_, addingMachineButton_, colorTableButton_, routineButton_, exitButton_})
        gravix::enterPressesWhenFocused(button);

    setTabOrder(calculatorButton_, addingMachineButton_);
    setTabOrder(addingMachineButton_, colorTableButton_);
    setTabOrder(colorTableButton_, routineButton_);
    setTabOrder(routineButton_, exitButton_);

    const std::pair<QPushButton *, QString> tools[] = {{calculatorButton_, QStringLiteral("tsgxcalc")},
                                                       {addingMachineButton_, QStringLiteral("tsgxadd")},
                                                       {colorTableButton_, QStringLiteral("tintgrid")},
                                                       {routineButton_, QStringLiteral("tsgxroutine")}};
    // Copied into the lambda by name: clang 14 cannot capture a structured binding.
    for (const auto &[button, program] : tools)
        connect(button, &QPushButton::clicked, this,
                [this, program = program] { services_.starter->start(program); });
    connect(exitButton_, &QPushButton::clicked, this, &QWidget::close);
}

QSize LauncherWindow::toDevicePixels(QSize size) const
{
    return (QSizeF(size) * devicePixelRatioF()).toSize();
}

QSize LauncherWindow::frameThickness() const
{
    return {frameMargins_.left() + frameMargins_.right(), frameMargins_.top() + frameMargins_.bottom()};
}

void LauncherWindow::setOuterSize(QSize outer)
{
    applyOuterLimits();
    // The window manager draws its frame in device pixels, unscaled: at a
    // scale other than 1 a frame of odd thickness leaves the client area half
    // a pixel to round.
    resize((QSizeF(outer - frameThickness()) / devicePixelRatioF()).toSize());
    // A hidden window hears of its new size only when shown; the layout cannot wait.
    if (!isVisible())
        layOutForSize();
}

// The limits hold for the outer size, so they move with the frame; where the
// scale leaves half a pixel, the client area stays within them.
void LauncherWindow::applyOuterLimits()
{
    const qreal ratio = devicePixelRatioF();
    const QSizeF smallest = QSizeF(toDevicePixels({kOuterMinimum, kOuterMinimum}) - frameThickness()) / ratio;
    const QSizeF largest = QSizeF(toDevicePixels({kOuterMaximum, kOuterMaximum}) - frameThickness()) / ratio;
    setMinimumSize(int(std::ceil(smallest.width())), int(std::ceil(smallest.height())));
    setMaximumSize(int(std::floor(largest.width())), int(std::floor(largest.height())));
}

QMargins LauncherWindow::realFrameMargins() const
{
    if (auto announced = gravix::frameExtents(this))
        return *announced;
    // Elsewhere only Qt knows it, device-independent.
    const QMargins logical = windowHandle()->frameMargins();
    const qreal ratio = devicePixelRatioF();
    return QMargins(qRound(logical.left() * ratio), qRound(logical.top() * ratio), qRound(logical.right() * ratio),
                    qRound(logical.bottom() * ratio));
}

bool LauncherWindow::adoptRealFrameMargins()
{
    if (!isVisible() || !windowHandle())
        return false;
    const QMargins real = realFrameMargins();
    if (real.isNull() || real == frameMargins_)
        return false;
    // Keep the outer size the window had with the frame it was thought to have.
    const QSize outer = toDevicePixels(size()) + frameThickness();
    frameMargins_ = real;
    setOuterSize(outer);
    return true;
}

bool LauncherWindow::event(QEvent *event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        adoptRealFrameMargins();
    return QWidget::event(event);
}

void LauncherWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOutForSize();
}

void LauncherWindow::layOutForSize()
{
    exitButton_->move(width() - kExitFromRight, height() - kExitFromBottom);
    backgroundPicture_->setGeometry(0, 0, width(), height());
}

QRect LauncherWindow::clientAreaInDevicePixels() const
{
    if (isVisible()) {
        if (auto area = gravix::clientAreaInDevicePixels(this))
            return *area;
        return QRect(mapToGlobal(QPoint(0, 0)) * devicePixelRatioF(), toDevicePixels(size()));
    }
    // Not shown yet: the frame goes where the window was placed, the client
    // area inside it.
    if (windowHandle() && !windowHandle()->frameMargins().isNull())
        return QRect(geometry().topLeft() * devicePixelRatioF(), toDevicePixels(size()));
    return QRect(pos() * devicePixelRatioF() + QPoint(frameMargins_.left(), frameMargins_.top()),
                 toDevicePixels(size()));
}

void LauncherWindow::letWindowsBeneathRepaint(int ms)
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

void LauncherWindow::setVisible(bool visible)
{
    const bool firstSnapshot = visible && !shownBefore_ && look_ == GlassLook::Snapshot;
    if (visible)
        shownBefore_ = true;
    if (firstSnapshot) {
        // Nothing of the never-shown window covers the screen, so this first
        // picture needs neither hide nor wait.
        pictureScreenBehind(clientAreaInDevicePixels());
    }
    QWidget::setVisible(visible);
    if (firstSnapshot)
        settleAfterShowing();
}

void LauncherWindow::pictureScreenBehind(const QRect &source)
{
    background_->setSize(source.width(), source.height());
    // Where nothing could be copied the picture stays black, so it shows the tint alone.
    const QImage shot = services_.grabber->grab(source);
    if (!shot.isNull()) {
        const QImage bgr = shot.convertToFormat(QImage::Format_BGR888);
        const int rows = std::min(bgr.height(), background_->height());
        const int bytes = std::min(bgr.width(), background_->width()) * 3;
        for (int y = 0; y < rows; ++y)
            std::copy_n(bgr.constScanLine(y), bytes, background_->row(y));
    }
    tintBitmap(*background_, tint_, strength_);

    const QImage view(background_->bits(), background_->width(), background_->height(),
                      background_->bytesPerLine(), QImage::Format_BGR888);
    QPixmap picture = QPixmap::fromImage(view);  // the pixmap keeps its own copy
    // One picture pixel on each device pixel, at every scale.
    picture.setDevicePixelRatio(devicePixelRatioF());
    backgroundPicture_->setPixmap(picture);
}

void LauncherWindow::retakePicture()
{
    const QRect source = clientAreaInDevicePixels();
    // Only a window on the screen covers what it would picture.
    if (isVisible()) {
        hide();
        letWindowsBeneathRepaint(kRepaintWaitMs);
    }
    pictureScreenBehind(source);
    show();
    settleAfterShowing();
}

void LauncherWindow::settleAfterShowing()
{
    watcher_->settleFor(kSettleAfterShowMs);
    // Showing may reveal a frame other than the one guessed; the snapshot was
    // then taken at the wrong place and size, so take it again.
    if (adoptRealFrameMargins())
        retakePicture();
}

void LauncherWindow::onSizeMoveStarted()
{
    const RgbTint flat = dragColor(tint_);
    gravix::setWindowColor(this, gravix::bgr(flat.red, flat.green, flat.blue));
    backgroundPicture_->hide();
}

void LauncherWindow::onSizeMoveEnded()
{
    retakePicture();
    backgroundPicture_->show();
}

}  // namespace tsgxlaunch
