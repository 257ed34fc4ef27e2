// The launcher window offscreen: controls and layout, the snapshot steps with
// a stand-in screen, the flat colour while moving, and starting fake tools.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>

#include "accessible_tree.h"
#include "launcher_controls.h"
#include "launcher_fakes.h"
#include "launcher_window.h"

using namespace tsgxlaunch;
using namespace tsgxlaunch::testing;

namespace {

// The window colour the launcher switches to while it is being moved;
// aMoveShowsFlatUntilReleasedThenANewPicture expects it both during and after the move.
const QColor kFlat(16, 25, 33);

// Returns once everything posted so far has been handled: a reaction queued
// by what the test did comes before this.
void letPostedEventsRun()
{
    // A zero-delay timer is queued behind every event already posted, so once it has fired, the
    // events ahead of it have been handled too.
    bool reached = false;
    // The lambda captures a local by reference, which is fine because qWaitFor below spins the
    // event loop until the flag is set, before the function returns.
    QTimer::singleShot(0, [&reached] { reached = true; });
    QVERIFY(QTest::qWaitFor([&reached] { return reached; }));
}

// Fixture that builds a LauncherWindow on fakes: a one-colour FakeGrabber that logs every grab, a
// FakeClock that moves only when told, and a button state the test can set. It shows the window
// exactly once, in its constructor, and records what happened before and at that first show.
struct Launcher {
    // Log filled by the FakeGrabber; it outlives the window because it is declared before it.
    QList<FakeGrabber::Request> grabs;
    // Non-owning pointer; the window owns the grabber through LauncherServices, so the test can
    // still change its colour after construction.
    FakeGrabber *grabber = nullptr;
    FakeClock *clock = nullptr;  // the move watcher's: time passes when the test says
    // Read through services.buttonHeld every time the window asks, so flipping it in a test takes
    // effect at once.
    bool buttonHeld = false;
    std::unique_ptr<LauncherWindow> window;
    // Optional only so it can be built after the window exists.
    std::optional<LauncherControls> ui;
    // Both captured before show() is called, so the test can check that building the window
    // neither shows it nor takes a snapshot.
    bool visibleBeforeShow = false;
    int grabsBeforeShow = 0;
    int grabsAtFirstShow = 0;
    // Set by the zero-delay timer below as soon as any event loop runs; each grab copies its
    // value, which tells whether the snapshot waited for events.
    bool eventLoopRan = false;
    QObject loopWatch;  // ends the watch below with the fixture

    // capturable and blends: what the desktop allows (a plain X11 screen by default).
    explicit Launcher(QColor screen = QColor(20, 20, 20), bool canGrab = true,
                      std::unique_ptr<ProgramStarter> starter = nullptr, bool capturable = true,
                      bool blends = false)
    {
        // The grabber's settings are set before it is handed to the services, because the window
        // may grab while it is being constructed or first shown.
        auto fake = std::make_unique<FakeGrabber>(&grabs);
        fake->colour = screen;
        fake->canGrab = canGrab;
        fake->capturable = capturable;
        grabber = fake.get();
        fake->eventLoopRan = &eventLoopRan;
        // Fires as soon as anything runs the event loop.
        QTimer::singleShot(0, &loopWatch, [this] { eventLoopRan = true; });
        // Ownership of the grabber, starter and clock passes to the window here; only the raw
        // pointers kept above stay with the fixture.
        LauncherServices services;
        services.grabber = std::move(fake);
        services.starter = std::move(starter);
        // Captures this, so the window reads the fixture's current buttonHeld value rather than a
        // copy taken at construction.
        services.buttonHeld = [this] { return buttonHeld; };
        services.compositorBlends = [blends] { return blends; };
        auto fakeClock = std::make_unique<FakeClock>();
        clock = fakeClock.get();
        services.clock = std::move(fakeClock);
        // grabber->window is still null during construction, so any grab made here would be logged
        // as windowVisible false whatever the real state.
        window = std::make_unique<LauncherWindow>(std::move(services));
        // Built right after the window, so every test gets the same controls that windowAsDesigned
        // checks.
        ui.emplace(*window);
        grabber->window = window.get();
        visibleBeforeShow = window->isVisible();
        grabsBeforeShow = int(grabs.size());
        // Shown as its main shows it: one snapshot, or two where showing
        // revealed a frame other than guessed.
        window->show();
        // theFirstShowTakesTheFirstSnapshot accepts either one or two grabs here.
        grabsAtFirstShow = int(grabs.size());
    }

    // As a user would: moves and sizes start once the window stands still on
    // the screen. What the window system does on showing arrives first, while
    // the watcher's time stands; then that time passes.
    bool waitUntilSettled() const
    {
        // The window system's own reaction to showing arrives first; only then is the fake time
        // advanced, so nothing can time out early.
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        // Any resize or move event queued by the showing reaches the watcher before the fake time
        // starts moving.
        letPostedEventsRun();
        // At most 100 polls of fake time are allowed; if the watcher is still settling after that,
        // false is returned and the caller's QVERIFY fails instead of the loop spinning forever.
        for (int i = 0; i < 100 && window->sizeMoveWatcher()->isSettling(); ++i)
            clock->advance(SizeMoveWatcher::kPollMs);
        return !window->sizeMoveWatcher()->isSettling();
    }

    // Time enough for a move or resize, quiet from now on, to be over.
    void letTheQuietTimePass() const { clock->advance(SizeMoveWatcher::kQuietMs + SizeMoveWatcher::kPollMs); }

    // Reads from the label's pixmap, i.e. what is actually displayed, not from
    // window.background().
    QColor pictureAt(int x, int y) const { return ui->backgroundPicture->pixmap().toImage().pixelColor(x, y); }
};

}  // namespace

// Offscreen tests of the launcher window: its design, its snapshot steps through a fake screen and
// clock, its look when it cannot capture, and starting tools with real scripts or a recording
// starter.
class TestLauncherWindow : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test: some tests replace PATH so that DetachedProgramStarter finds scripts
    // in temporary folders, and this stops one test's PATH from leaking into the next.
    void init() { qputenv("PATH", originalPath_); }
    void cleanupTestCase() { qputenv("PATH", originalPath_); }

    void controlsAsDesigned_data();
    void controlsAsDesigned();
    void windowAsDesigned();
    void theFirstShowTakesTheFirstSnapshot();
    void withoutAScreenThePictureIsTheTintOverBlack();
    void layoutFollowsTheSizeWithinLimits_data();
    void layoutFollowsTheSizeWithinLimits();
    void aMoveShowsFlatUntilReleasedThenANewPicture();
    void withoutCaptureTheCompositorBlendsTheTint();
    void withNeitherTheTintLiesFlatOverTheWindowColour();
    void buttonsStartTheirToolEveryClick_data();
    void buttonsStartTheirToolEveryClick();
    void aProgramInTheCurrentDirectoryIsNotStarted();
    void aMissingToolChangesNothing();
    void escapeDoesNothingAltXCloses();
    void keyboardStartsTheFocusedTool_data();
    void keyboardStartsTheFocusedTool();
    void buttonsForScreenReaders();

private:
    // Read when the test object is created, before any test function has changed PATH.
    QByteArray originalPath_ = qgetenv("PATH");
};

void TestLauncherWindow::controlsAsDesigned_data()
{
    // Row fields: the button's object name, its caption, and its geometry relative to the client
    // area.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    // The tool buttons sit 31 pixels apart, starting at y = 8, 39, 70 and 101; each is 25 high,
    // which leaves 6 pixels between them.
    QTest::newRow("calculator") << "calculatorButton" << "Three-spring Calculator" << QRect(8, 8, 145, 25);
    QTest::newRow("adding machine") << "addingMachineButton" << "Adding Machine" << QRect(8, 39, 145, 25);
    QTest::newRow("color table") << "colorTableButton" << "Four-spring Color Table" << QRect(8, 70, 145, 25);
    QTest::newRow("routine") << "routineButton" << "Routine Designer" << QRect(8, 101, 145, 25);
}

void TestLauncherWindow::controlsAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    Launcher launcher;
    // Looked up by name directly, not through LauncherControls, so a missing button fails this
    // QVERIFY with the row's name.
    auto *button = launcher.window->findChild<QPushButton *>(name);
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->geometry(), geometry);
    // None of the tool buttons is a default button.
    QVERIFY(!button->isDefault());
    QCOMPARE(button->font().pixelSize(), 11);
}

void TestLauncherWindow::windowAsDesigned()
{
    Launcher launcher;
    LauncherWindow &window = *launcher.window;
    const LauncherControls &ui = *launcher.ui;
    QCOMPARE(window.windowTitle(), QStringLiteral("Tazmer Sports Gravix"));
    QCOMPARE(window.font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(window.font().pixelSize(), 11);
    const Qt::WindowFlags flags = window.windowFlags();
    // WindowType_Mask isolates the window type from the hint bits, so the comparison checks that
    // the type is exactly Qt::Tool.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // With this attribute set, closing the launcher lets the application quit;
    // escapeDoesNothingAltXCloses and keyboardStartsTheFocusedTool close it through Exit.
    QVERIFY(window.testAttribute(Qt::WA_QuitOnClose));

    // The ampersand makes Alt+X the mnemonic for this button.
    QCOMPARE(ui.exitButton->text(), QStringLiteral("E&xit"));
    QCOMPARE(ui.exitButton->size(), QSize(49, 21));
    QVERIFY(!ui.backgroundPicture->accessibleName().isEmpty());
    // The picture lies beneath every button.
    const QObjectList stack = window.children();
    // Siblings are painted in the order they appear in children(), so a label earlier in the list
    // than the first button is drawn underneath it.
    QVERIFY(stack.indexOf(ui.backgroundPicture) < stack.indexOf(ui.calculatorButton));

    // Tab order: the four tools, then Exit, then round again.
    const QList<QWidget *> order{ui.calculatorButton, ui.addingMachineButton, ui.colorTableButton, ui.routineButton,
                                 ui.exitButton};
    // Each button's successor in the focus chain, once widgets with no focus (such as the picture
    // label) are skipped, must be the next entry in the list; the modulo wraps Exit back to the
    // calculator.
    for (int i = 0; i < order.size(); ++i) {
        QWidget *next = order[i]->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        QCOMPARE(next, order[(i + 1) % order.size()]);
    }
}

void TestLauncherWindow::theFirstShowTakesTheFirstSnapshot()
{
    // A screen of 20,20,20 comes out of the tint as 22,24,27, which is the colour expected at both
    // corners below.
    Launcher launcher(QColor(20, 20, 20));
    LauncherWindow &window = *launcher.window;
    const LauncherControls &ui = *launcher.ui;
    // Its main shows it: creating it neither shows it nor pictures the screen.
    QVERIFY(!launcher.visibleBeforeShow);
    QCOMPARE(launcher.grabsBeforeShow, 0);
    QVERIFY(window.isVisible());
    // The outer frame is fixed at 132,186, size 200 by 215; the client size is that outer size
    // minus the frame margins, which depend on the platform.
    QCOMPARE(window.frameGeometry(), QRect(132, 186, 200, 215));
    const QMargins frame = window.frameMargins();
    const QSize client(200 - frame.left() - frame.right(), 215 - frame.top() - frame.bottom());
    QCOMPARE(window.size(), client);
    // Exit is 49 by 21, so this keeps 57 - 49 = 8 pixels to the right edge and 31 - 21 = 10 pixels
    // to the bottom edge.
    QCOMPARE(ui.exitButton->pos(), QPoint(client.width() - 57, client.height() - 31));
    QCOMPARE(ui.backgroundPicture->geometry(), QRect(QPoint(0, 0), client));

    // The picture is of what lies behind the client area, taken while the window was hidden.
    QVERIFY(launcher.grabsAtFirstShow >= 1 && launcher.grabsAtFirstShow <= 2);
    // In global coordinates the client area starts at the frame's corner plus the left and top
    // margins, and this is the rectangle asked of the screen.
    QCOMPARE(launcher.grabs.last().rect, QRect(QPoint(132 + frame.left(), 186 + frame.top()), client));
    // Every grab, including a possible second one, was made while the window was hidden, so the
    // launcher never photographs itself.
    for (const auto &grab : launcher.grabs)
        QCOMPARE(grab.windowVisible, false);
    // Nothing of the never-shown window covers the screen, so the first
    // snapshot waits for no repaint of the windows beneath.
    QCOMPARE(launcher.grabs.first().eventLoopRan, false);

    // The stored background and the displayed pixmap both have exactly the client size, so the
    // picture is neither stretched nor cropped.
    QCOMPARE(window.background().width(), client.width());
    QCOMPARE(window.background().height(), client.height());
    QCOMPARE(ui.backgroundPicture->pixmap().size(), client);
    QCOMPARE(launcher.pictureAt(0, 0), QColor(22, 24, 27));
    QCOMPARE(launcher.pictureAt(client.width() - 1, client.height() - 1), QColor(22, 24, 27));
}

void TestLauncherWindow::withoutAScreenThePictureIsTheTintOverBlack()
{
    // With canGrab false the fake hands back a null image, even though capture is reported as
    // possible.
    Launcher launcher(Qt::white, /*canGrab=*/false);
    QVERIFY(launcher.window->isVisible());
    // Checked at two points, because a null snapshot must still give a full client-area picture of
    // the tint over black, not just a corner.
    QCOMPARE(launcher.pictureAt(5, 5), QColor(5, 8, 10));
    QCOMPARE(launcher.pictureAt(150, 150), QColor(5, 8, 10));
}

void TestLauncherWindow::layoutFollowsTheSizeWithinLimits_data()
{
    // The requested size and the expected resulting size are both outer frame sizes; the window
    // clamps each side to between 190 and 300.
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("outer");
    QTest::newRow("300 x 300") << QSize(300, 300) << QSize(300, 300);
    QTest::newRow("beyond both maxima") << QSize(420, 500) << QSize(300, 300);
    QTest::newRow("below both minima") << QSize(100, 40) << QSize(190, 190);
    // Width 250 lies within the limits and stays; height 150 is below the minimum and becomes 190,
    // so each side is clamped on its own.
    QTest::newRow("one in, one below") << QSize(250, 150) << QSize(250, 190);
    QTest::newRow("the limits themselves") << QSize(190, 300) << QSize(190, 300);
}

void TestLauncherWindow::layoutFollowsTheSizeWithinLimits()
{
    QFETCH(QSize, requested);
    QFETCH(QSize, outer);
    Launcher launcher;
    LauncherWindow &window = *launcher.window;
    const LauncherControls &ui = *launcher.ui;
    const QMargins frame = window.frameMargins();
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    // Captured before the resize, so the test can show that the resize alone does not replace the
    // picture.
    const QSize before = ui.backgroundPicture->pixmap().size();
    // Exit's offset from the lower-right corner, to be compared after the resize.
    const QPoint exitFromCorner = QPoint(window.width(), window.height()) - ui.exitButton->pos();
    // The window must stand still first; otherwise the resize could be absorbed into the settling
    // that follows the show.
    QVERIFY(launcher.waitUntilSettled());

    // resize() takes a client size, hence the frame margins are subtracted from the outer size
    // being requested.
    window.resize(requested - frameSize);
    QTRY_COMPARE(window.frameGeometry().size(), outer);
    // Lets the layout react to the new size before positions are checked.
    letPostedEventsRun();
    const QSize client = outer - frameSize;
    // Exit keeps its distance to the lower-right corner; the tools stay put.
    QCOMPARE(QPoint(client.width(), client.height()) - ui.exitButton->pos(), exitFromCorner);
    QCOMPARE(ui.backgroundPicture->geometry(), QRect(QPoint(0, 0), client));
    QCOMPARE(ui.routineButton->geometry(), QRect(8, 101, 145, 25));
    // The picture is not redrawn by the resize itself...
    QCOMPARE(ui.backgroundPicture->pixmap().size(), before);
    // ...but when the sizing is over, a new snapshot fills the client area.
    launcher.letTheQuietTimePass();
    // Only after the quiet time, with no button held, does the watcher trigger a new snapshot,
    // whose size is the new client area.
    QCOMPARE(ui.backgroundPicture->pixmap().size(), client);
    QCOMPARE(launcher.grabs.last().rect.size(), client);
}

// Counts the times a widget is hidden.
struct HideCounter : QObject {
    int hides = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The event is only counted, never consumed, so the window still handles its hide
        // normally.
        if (event->type() == QEvent::Hide)
            ++hides;
        return false;
    }
};

// Where the screen cannot be read but the compositor blends: the window is
// translucent, the tint at its alpha over nothing, and it is never hidden to
// take a picture, however it is moved and sized.
void TestLauncherWindow::withoutCaptureTheCompositorBlendsTheTint()
{
    // capturable false makes canCapture() report no capture; blends true tells the window the
    // compositor can blend, which selects the translucent look.
    Launcher launcher(Qt::white, true, nullptr, /*capturable=*/false, /*blends=*/true);
    LauncherWindow &window = *launcher.window;
    const LauncherControls &ui = *launcher.ui;
    QCOMPARE(window.glassLook(), GlassLook::Translucent);
    QVERIFY(window.testAttribute(Qt::WA_TranslucentBackground));
    // The translucent look has no size-move watcher, because nothing needs to be re-photographed
    // after a move.
    QVERIFY(!window.sizeMoveWatcher());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The background label is hidden, so only the translucent fill is drawn behind the buttons.
    QVERIFY(!ui.backgroundPicture->isVisible());

    // What the compositor is handed: premultiplied, the tint times 38/255
    // (so over black it shows 5, 7, 10).
    const QImage drawn = window.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Checked one pixel inside opposite corners, away from the edges.
    for (const QPoint at : {QPoint(2, 2), QPoint(window.width() - 3, window.height() - 3)}) {
        const QRgb pixel = drawn.pixel(at);
        QCOMPARE(qAlpha(pixel), 38);
        // Premultiplying can round each channel by one, hence a tolerance of one; the failing
        // pixel is printed in hex.
        QVERIFY2(std::abs(qRed(pixel) - 5) <= 1 && std::abs(qGreen(pixel) - 7) <= 1 && std::abs(qBlue(pixel) - 10) <= 1,
                 qPrintable(QString::number(pixel, 16)));
    }

    // Installed only after the first show, so the hides counted are those caused by the move and
    // resize below.
    HideCounter counter;
    window.installEventFilter(&counter);
    window.move(window.pos() + QPoint(40, 25));
    window.resize(window.size() + QSize(30, 20));
    // Real time is waited here, not fake time: the wait lets the window system's move and resize
    // events be delivered, and the span is longer than one quiet period plus two polls.
    QTest::qWait(SizeMoveWatcher::kQuietMs + 2 * SizeMoveWatcher::kPollMs);
    QCOMPARE(counter.hides, 0);
    QVERIFY(window.isVisible());
    // No grab at any point: not at the first show, not after the move or the resize.
    QVERIFY(launcher.grabs.isEmpty());
    // The stored background remains empty, because no snapshot was ever taken.
    QCOMPARE(window.background().width(), 0);
}

// Neither read nor blended: the tint over the window's own colour, never over black.
void TestLauncherWindow::withNeitherTheTintLiesFlatOverTheWindowColour()
{
    // Read before the launcher is built; the expected colour below is the tint applied channel by
    // channel to this palette colour.
    const QColor plain = QApplication::palette().color(QPalette::Window);
    Launcher launcher(Qt::white, true, nullptr, /*capturable=*/false, /*blends=*/false);
    LauncherWindow &window = *launcher.window;
    QCOMPARE(window.glassLook(), GlassLook::FlatTint);
    QVERIFY(!window.testAttribute(Qt::WA_TranslucentBackground));
    // The flat look never grabs, so it has no watcher either.
    QVERIFY(!window.sizeMoveWatcher());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(launcher.grabs.isEmpty());

    const QColor expected(tintedChannel(std::uint8_t(plain.red()), kGlassTint.red, kGlassStrength),
                          tintedChannel(std::uint8_t(plain.green()), kGlassTint.green, kGlassStrength),
                          tintedChannel(std::uint8_t(plain.blue()), kGlassTint.blue, kGlassStrength));
    const QImage drawn = window.grab().toImage();
    QCOMPARE(drawn.pixelColor(2, 2), expected);
    QCOMPARE(drawn.pixelColor(window.width() - 3, window.height() - 3), expected);
    // The tint over black is 5,8,10, which is far below this lightness, so this tells the two
    // results apart as long as the palette's window colour is light.
    QVERIFY(expected.lightness() > 100);
}

void TestLauncherWindow::aMoveShowsFlatUntilReleasedThenANewPicture()
{
    // A black screen for the first picture; the colour is changed to white before the second, so
    // the new picture can be told apart from the old one.
    Launcher launcher(QColor(0, 0, 0));
    LauncherWindow &window = *launcher.window;
    const LauncherControls &ui = *launcher.ui;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(launcher.waitUntilSettled());
    const int before = int(launcher.grabs.size());

    // While the fake reports the mouse button as held, the watcher treats the move as still going
    // on.
    launcher.buttonHeld = true;
    const QPoint from = window.pos();
    window.move(from + QPoint(40, 25));
    // The label is hidden as soon as the move is seen; the window falls back to the flat kFlat
    // fill while the buttons stay visible.
    QTRY_VERIFY(!ui.backgroundPicture->isVisible());
    QCOMPARE(window.palette().color(QPalette::Window), kFlat);
    QVERIFY(window.autoFillBackground());
    QVERIFY(ui.calculatorButton->isVisible() && ui.exitButton->isVisible());
    // Well past the quiet time: a held button keeps the move going.
    launcher.clock->advance(SizeMoveWatcher::kQuietMs * 3);
    QVERIFY(!ui.backgroundPicture->isVisible());
    // No snapshot is taken while the button is held.
    QCOMPARE(launcher.grabs.size(), before);

    launcher.grabber->colour = QColor(255, 255, 255);
    launcher.buttonHeld = false;
    // After release, the quiet time plus one poll must pass before the watcher ends the move and
    // grabs once.
    launcher.letTheQuietTimePass();
    QVERIFY(window.isVisible());
    QVERIFY(ui.backgroundPicture->isVisible());
    QCOMPARE(launcher.grabs.size(), before + 1);
    QCOMPARE(launcher.grabs.last().windowVisible, false);
    // The snapshot covers the client area at its new global position, and the window was hidden
    // when it was taken.
    QCOMPARE(launcher.grabs.last().rect, QRect(window.mapToGlobal(QPoint(0, 0)), window.size()));
    // The white screen, tinted, gives 222,224,227.
    QCOMPARE(launcher.pictureAt(10, 150), QColor(222, 224, 227));
    // The flat colour stays; it shows only where the picture does not reach.
    QCOMPARE(window.palette().color(QPalette::Window), kFlat);
    // Showing itself again is not taken for another move.
    QVERIFY(launcher.waitUntilSettled());
    // Advancing well past the quiet time again must not cause another grab.
    launcher.clock->advance(SizeMoveWatcher::kQuietMs * 3);
    QCOMPARE(launcher.grabs.size(), before + 1);
    QVERIFY(ui.backgroundPicture->isVisible());
}

void TestLauncherWindow::buttonsStartTheirToolEveryClick_data()
{
    // Row fields: the button's object name, and the program name that button must start.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("program");
    QTest::newRow("calculator") << "calculatorButton" << "tsgxcalc";
    QTest::newRow("adding machine") << "addingMachineButton" << "tsgxadd";
    QTest::newRow("color table") << "colorTableButton" << "tintgrid";
    QTest::newRow("routine") << "routineButton" << "tsgxroutine";
}

void TestLauncherWindow::buttonsStartTheirToolEveryClick()
{
    QFETCH(QString, button);
    QFETCH(QString, program);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir base(dir.path());
    // Only bin is put on PATH; own is the folder passed to DetachedProgramStarter.
    QVERIFY(base.mkpath("own") && base.mkpath("bin"));
    const QString record = base.filePath("record");
    // The script logs its own path to record each time it runs, which is how the test sees that
    // the real starter ran it.
    QVERIFY(writeRecordingProgram(base.filePath("bin/" + program), record));
    // /usr/bin and /bin stay on PATH so that /bin/sh and the echo used inside the script can still
    // be found.
    qputenv("PATH", QFile::encodeName(base.filePath("bin")) + ":/usr/bin:/bin");

    Launcher launcher(Qt::black, true, std::make_unique<DetachedProgramStarter>(base.filePath("own")));
    auto *target = launcher.window->findChild<QPushButton *>(button);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton);
    // Polled with QTRY, because the program is started detached and writes to the record only some
    // time after the click.
    QTRY_COMPARE(recordedStarts(record), QStringList{base.filePath("bin/" + program)});
    QTest::mouseClick(target, Qt::LeftButton);
    // A second click starts the tool again; the log must have two lines, so an earlier start does
    // not block a new one.
    QTRY_COMPARE(recordedStarts(record).size(), 2);
}

void TestLauncherWindow::aProgramInTheCurrentDirectoryIsNotStarted()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir base(dir.path());
    // cwd holds a planted tsgxcalc that writes to its own log, separate from the record written by
    // bin's tsgxadd.
    QVERIFY(base.mkpath("own") && base.mkpath("bin") && base.mkpath("cwd"));
    const QString planted = base.filePath("planted");
    const QString record = base.filePath("record");
    QVERIFY(writeRecordingProgram(base.filePath("cwd/tsgxcalc"), planted));
    QVERIFY(writeRecordingProgram(base.filePath("bin/tsgxadd"), record));
    // "." and an empty entry would both name the current directory.
    qputenv("PATH", QByteArray(".::") + QFile::encodeName(base.filePath("bin")) + ":/usr/bin:/bin");
    const QString previous = QDir::currentPath();
    // The working directory is changed to the folder with the planted program; the scope guard
    // changes it back even if a check returns early.
    QVERIFY(QDir::setCurrent(base.filePath("cwd")));
    auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });

    DetachedProgramStarter starter(base.filePath("own"));
    // Resolving tsgxcalc fails outright, since the only copy of it lies in the current directory.
    QCOMPARE(starter.resolve("tsgxcalc"), QString());
    Launcher launcher(Qt::black, true, std::make_unique<DetachedProgramStarter>(base.filePath("own")));
    QTest::mouseClick(launcher.ui->calculatorButton, Qt::LeftButton);
    QTest::mouseClick(launcher.ui->addingMachineButton, Qt::LeftButton);
    // The adding machine's recorded start shows that both clicks have been handled, so the empty
    // planted log checked next is not merely too early.
    QTRY_COMPARE(recordedStarts(record).size(), 1);
    QCOMPARE(recordedStarts(planted), QStringList());
}

void TestLauncherWindow::aMissingToolChangesNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // PATH holds only the empty temporary folder, so no tool name can be resolved.
    qputenv("PATH", QFile::encodeName(dir.path()));
    Launcher launcher(Qt::black, true, std::make_unique<DetachedProgramStarter>(dir.path()));
    LauncherWindow &window = *launcher.window;
    const LauncherControls &ui = *launcher.ui;
    const QRect geometry = window.frameGeometry();
    const QImage picture = ui.backgroundPicture->pixmap().toImage();
    // Counted before the click, so a dialog or other new window opened by the failure would show
    // up as an extra top-level widget.
    const int windows = QApplication::topLevelWidgets().size();

    DetachedProgramStarter starter(dir.path());
    // The starter reports failure for an unknown tool; the click below must then change nothing
    // visible.
    QVERIFY(!starter.start("tintgrid"));
    QTest::mouseClick(ui.colorTableButton, Qt::LeftButton);
    // Lets any reaction posted by the click run before the window state is compared.
    letPostedEventsRun();
    QVERIFY(window.isVisible());
    QCOMPARE(window.frameGeometry(), geometry);
    QCOMPARE(ui.backgroundPicture->pixmap().toImage(), picture);
    QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // A failed start takes no new snapshot.
    QCOMPARE(launcher.grabs.size(), launcher.grabsAtFirstShow);
}

void TestLauncherWindow::escapeDoesNothingAltXCloses()
{
    Launcher launcher;
    LauncherWindow &window = *launcher.window;
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Escape is sent while the window is active and must not close it.
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(window.isVisible());
    QTest::keyClick(&window, Qt::Key_X, Qt::AltModifier);
    // Closing may finish only after the event loop has run, hence QTRY.
    QTRY_VERIFY(!window.isVisible());
}

void TestLauncherWindow::keyboardStartsTheFocusedTool_data()
{
    QTest::addColumn<int>("key");
    // Return, keypad Enter and Space must each press the focused button.
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

// Tab walks the five buttons; the key presses the focused one and only it:
// one start per press, and on Exit the launcher closes.
void TestLauncherWindow::keyboardStartsTheFocusedTool()
{
    QFETCH(int, key);
    QStringList started;
    Launcher launcher(Qt::black, true, std::make_unique<RecordingStarter>(&started));
    LauncherWindow &window = *launcher.window;
    const LauncherControls &ui = *launcher.ui;
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), ui.calculatorButton);
    // Keypad Enter is sent with the keypad modifier, as a real keypad would send it.
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    // Always sends the key to whatever has focus at that moment, so each press goes to the button
    // reached by the last Tab.
    const auto press = [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers); };

    // Sequence: calculator once, colour table twice, back one to the adding machine, forward two
    // to routine; expected starts are tsgxcalc, tintgrid, tintgrid, tsgxadd, tsgxroutine.
    press();
    QCOMPARE(started, QStringList{"tsgxcalc"});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui.colorTableButton);
    press();
    press();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    press();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui.routineButton);
    press();
    // Escape in the middle of the sequence neither starts anything nor closes the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(started, (QStringList{"tsgxcalc", "tintgrid", "tintgrid", "tsgxadd", "tsgxroutine"}));
    QVERIFY(window.isVisible());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui.exitButton);
    // Pressing Exit closes the window and starts nothing, so the count stays at 5.
    press();
    QTRY_VERIFY(!window.isVisible());
    QCOMPARE(started.size(), 5);
}

// Each button is a push button named by its caption, pressed by its action.
void TestLauncherWindow::buttonsForScreenReaders()
{
    QStringList started;
    Launcher launcher(Qt::black, true, std::make_unique<RecordingStarter>(&started));
    LauncherWindow &window = *launcher.window;
    const LauncherControls &ui = *launcher.ui;
    // The accessible name for Exit is the plain word, without the ampersand of the mnemonic.
    const QList<QPair<QPushButton *, QString>> buttons{{ui.calculatorButton, "Three-spring Calculator"},
                                                       {ui.addingMachineButton, "Adding Machine"},
                                                       {ui.colorTableButton, "Four-spring Color Table"},
                                                       {ui.routineButton, "Routine Designer"},
                                                       {ui.exitButton, "Exit"}};
    for (const auto &[button, name] : buttons) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(face->role(), QAccessible::Button);
        QCOMPARE(face->text(QAccessible::Name), name);
    }
    // Pressing through the accessibility action must start the tool just as a click does.
    QAccessibleInterface *routine = QAccessible::queryAccessibleInterface(ui.routineButton);
    routine->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(started, QStringList{"tsgxroutine"});
    // The shared helper walks the whole window; whatever it reports is printed line by line if the
    // check fails.
    const QStringList problems = gravix::test::accessibleNameProblems(&window);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

QTEST_MAIN(TestLauncherWindow)
#include "tst_launcher_window.moc"
