// The launcher window offscreen: controls and layout, the snapshot steps with
// a stand-in screen, the flat colour while moving, and starting fake tools.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "accessible_tree.h"
#include "launcher_fakes.h"
#include "pasTranslucent.h"

using namespace tsgxlaunch;
using namespace tsgxlaunch::testing;

namespace {

const QColor kFlat(16, 25, 33);

// Returns once everything posted so far has been handled: a reaction queued
// by what the test did comes before this.
void LetPostedEventsRun()
{
    bool reached = false;
    QTimer::singleShot(0, [&reached] { reached = true; });
    QVERIFY(QTest::qWaitFor([&reached] { return reached; }));
}

struct Launcher {
    QList<FakeGrabber::Request> grabs;
    FakeGrabber *grabber = nullptr;
    FakeClock *clock = nullptr;  // the move watcher's: time passes when the test says
    bool buttonHeld = false;
    std::unique_ptr<TfrmTranslucent> form;
    int grabsAtCreation = 0;
    bool eventLoopRan = false;
    QObject loopWatch;  // ends the watch below with the fixture

    explicit Launcher(QColor screen = QColor(20, 20, 20), bool canGrab = true,
                      std::unique_ptr<ProgramStarter> starter = nullptr)
    {
        auto fake = std::make_unique<FakeGrabber>(&grabs);
        fake->colour = screen;
        fake->canGrab = canGrab;
        grabber = fake.get();
        fake->eventLoopRan = &eventLoopRan;
        // Fires as soon as anything runs the event loop.
        QTimer::singleShot(0, &loopWatch, [this] { eventLoopRan = true; });
        LauncherServices services;
        services.grabber = std::move(fake);
        services.starter = std::move(starter);
        services.buttonHeld = [this] { return buttonHeld; };
        auto fakeClock = std::make_unique<FakeClock>();
        clock = fakeClock.get();
        services.clock = std::move(fakeClock);
        // The form shows itself while it is being created; note it from the first grab on.
        form = std::make_unique<TfrmTranslucent>(std::move(services));
        grabber->window = form.get();
        // One snapshot, or two where showing revealed a frame other than guessed.
        grabsAtCreation = int(grabs.size());
    }

    // As a user would: moves and sizes start once the window stands still on
    // the screen. What the window system does on showing arrives first, while
    // the watcher's time stands; then that time passes.
    bool WaitUntilSettled() const
    {
        if (!QTest::qWaitForWindowExposed(form.get()))
            return false;
        LetPostedEventsRun();
        for (int i = 0; i < 100 && form->Watcher()->Settling(); ++i)
            clock->advance(SizeMoveWatcher::kPollMs);
        return !form->Watcher()->Settling();
    }

    // Time enough for a move or resize, quiet from now on, to be over.
    void LetTheQuietTimePass() const { clock->advance(SizeMoveWatcher::kQuietMs + SizeMoveWatcher::kPollMs); }

    QColor PictureAt(int x, int y) const { return form->imgRect->pixmap().toImage().pixelColor(x, y); }
};

}  // namespace

class TestLauncherWindow : public QObject {
    Q_OBJECT

private slots:
    void init() { qputenv("PATH", originalPath_); }
    void cleanupTestCase() { qputenv("PATH", originalPath_); }

    void controlsAsDesigned_data();
    void controlsAsDesigned();
    void windowAsDesigned();
    void creationTakesTheFirstSnapshot();
    void withoutAScreenThePictureIsTheTintOverBlack();
    void layoutFollowsTheSizeWithinLimits_data();
    void layoutFollowsTheSizeWithinLimits();
    void enterAndExitSizeMove();
    void aMoveShowsFlatUntilReleasedThenANewPicture();
    void buttonsStartTheirToolEveryClick_data();
    void buttonsStartTheirToolEveryClick();
    void aProgramInTheCurrentDirectoryIsNotStarted();
    void aMissingToolChangesNothing();
    void escapeDoesNothingAltXCloses();
    void keyboardStartsTheFocusedTool_data();
    void keyboardStartsTheFocusedTool();
    void buttonsForScreenReaders();

private:
    QByteArray originalPath_ = qgetenv("PATH");
};

void TestLauncherWindow::controlsAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Button1") << "Button1" << "Three-spring Calculator" << QRect(8, 8, 145, 25);
    QTest::newRow("Button2") << "Button2" << "Adding Machine" << QRect(8, 39, 145, 25);
    QTest::newRow("Button3") << "Button3" << "Four-spring Color Table" << QRect(8, 70, 145, 25);
    QTest::newRow("Button4") << "Button4" << "Routine Designer" << QRect(8, 101, 145, 25);
}

void TestLauncherWindow::controlsAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    Launcher launcher;
    auto *button = launcher.form->findChild<QPushButton *>(name);
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->geometry(), geometry);
    QVERIFY(!button->isDefault());
    QCOMPARE(button->font().pixelSize(), 11);
}

void TestLauncherWindow::windowAsDesigned()
{
    Launcher launcher;
    TfrmTranslucent &form = *launcher.form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Tazmer Sports Gravix"));
    QCOMPARE(form.font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(form.font().pixelSize(), 11);
    const Qt::WindowFlags flags = form.windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(form.testAttribute(Qt::WA_QuitOnClose));

    QCOMPARE(form.btnExit->objectName(), QStringLiteral("btnExit"));
    QCOMPARE(form.btnExit->text(), QStringLiteral("E&xit"));
    QCOMPARE(form.btnExit->size(), QSize(49, 21));
    QCOMPARE(form.imgRect->objectName(), QStringLiteral("imgRect"));
    QVERIFY(!form.imgRect->accessibleName().isEmpty());
    // The picture lies beneath every button.
    const QObjectList stack = form.children();
    QVERIFY(stack.indexOf(form.imgRect) < stack.indexOf(form.Button1));

    // Tab order: the four tools, then Exit, then round again.
    const QList<QWidget *> order{form.Button1, form.Button2, form.Button3, form.Button4, form.btnExit};
    for (int i = 0; i < order.size(); ++i) {
        QWidget *next = order[i]->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        QCOMPARE(next, order[(i + 1) % order.size()]);
    }
}

void TestLauncherWindow::creationTakesTheFirstSnapshot()
{
    Launcher launcher(QColor(20, 20, 20));
    TfrmTranslucent &form = *launcher.form;
    QVERIFY(form.isVisible());
    QCOMPARE(form.frameGeometry(), QRect(132, 186, 200, 215));
    const QMargins frame = form.FrameMargins();
    const QSize client(200 - frame.left() - frame.right(), 215 - frame.top() - frame.bottom());
    QCOMPARE(form.size(), client);
    QCOMPARE(form.btnExit->pos(), QPoint(client.width() - 57, client.height() - 31));
    QCOMPARE(form.imgRect->geometry(), QRect(QPoint(0, 0), client));

    // The picture is of what lies behind the client area, taken while the window was hidden.
    QVERIFY(launcher.grabsAtCreation >= 1 && launcher.grabsAtCreation <= 2);
    QCOMPARE(launcher.grabs.last().rect, QRect(QPoint(132 + frame.left(), 186 + frame.top()), client));
    for (const auto &grab : launcher.grabs)
        QCOMPARE(grab.windowVisible, false);
    // Nothing of the never-shown window covers the screen, so the first
    // snapshot waits for no repaint of the windows beneath.
    QCOMPARE(launcher.grabs.first().eventLoopRan, false);

    QCOMPARE(form.Background().Width(), client.width());
    QCOMPARE(form.Background().Height(), client.height());
    QCOMPARE(form.imgRect->pixmap().size(), client);
    QCOMPARE(launcher.PictureAt(0, 0), QColor(22, 24, 27));
    QCOMPARE(launcher.PictureAt(client.width() - 1, client.height() - 1), QColor(22, 24, 27));
}

void TestLauncherWindow::withoutAScreenThePictureIsTheTintOverBlack()
{
    Launcher launcher(Qt::white, /*canGrab=*/false);
    QVERIFY(launcher.form->isVisible());
    QCOMPARE(launcher.PictureAt(5, 5), QColor(5, 8, 10));
    QCOMPARE(launcher.PictureAt(150, 150), QColor(5, 8, 10));
}

void TestLauncherWindow::layoutFollowsTheSizeWithinLimits_data()
{
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("outer");
    QTest::newRow("300 x 300") << QSize(300, 300) << QSize(300, 300);
    QTest::newRow("beyond both maxima") << QSize(420, 500) << QSize(300, 300);
    QTest::newRow("below both minima") << QSize(100, 40) << QSize(190, 190);
    QTest::newRow("one in, one below") << QSize(250, 150) << QSize(250, 190);
    QTest::newRow("the limits themselves") << QSize(190, 300) << QSize(190, 300);
}

void TestLauncherWindow::layoutFollowsTheSizeWithinLimits()
{
    QFETCH(QSize, requested);
    QFETCH(QSize, outer);
    Launcher launcher;
    TfrmTranslucent &form = *launcher.form;
    const QMargins frame = form.FrameMargins();
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize before = form.imgRect->pixmap().size();
    QVERIFY(launcher.WaitUntilSettled());

    form.resize(requested - frameSize);
    QTRY_COMPARE(form.frameGeometry().size(), outer);
    LetPostedEventsRun();
    const QSize client = outer - frameSize;
    QCOMPARE(form.btnExit->pos(), QPoint(client.width() - 57, client.height() - 31));
    QCOMPARE(form.imgRect->geometry(), QRect(QPoint(0, 0), client));
    QCOMPARE(form.Button4->geometry(), QRect(8, 101, 145, 25));
    // The picture is not redrawn by the resize itself...
    QCOMPARE(form.imgRect->pixmap().size(), before);
    // ...but when the sizing is over, a new snapshot fills the client area.
    launcher.LetTheQuietTimePass();
    QCOMPARE(form.imgRect->pixmap().size(), client);
    QCOMPARE(launcher.grabs.last().rect.size(), client);
}

void TestLauncherWindow::enterAndExitSizeMove()
{
    Launcher launcher(QColor(128, 128, 128));
    TfrmTranslucent &form = *launcher.form;
    form.WMENTERSIZEMOVE();
    QCOMPARE(form.palette().color(QPalette::Window), kFlat);
    QVERIFY(form.autoFillBackground());
    QVERIFY(!form.imgRect->isVisible());
    QVERIFY(form.Button1->isVisible() && form.btnExit->isVisible());

    launcher.grabber->colour = QColor(255, 0, 0);
    form.WMEXITSIZEMOVE();
    QCOMPARE(launcher.grabs.size(), launcher.grabsAtCreation + 1);
    QCOMPARE(launcher.grabs.last().windowVisible, false);
    QVERIFY(form.isVisible());
    QVERIFY(form.imgRect->isVisible());
    QCOMPARE(launcher.PictureAt(3, 3), QColor(222, 8, 10));
    // The flat colour stays; it shows only where the picture does not reach.
    QCOMPARE(form.palette().color(QPalette::Window), kFlat);
}

void TestLauncherWindow::aMoveShowsFlatUntilReleasedThenANewPicture()
{
    Launcher launcher(QColor(0, 0, 0));
    TfrmTranslucent &form = *launcher.form;
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(launcher.WaitUntilSettled());
    const int before = int(launcher.grabs.size());

    launcher.buttonHeld = true;
    const QPoint from = form.pos();
    form.move(from + QPoint(40, 25));
    QTRY_VERIFY(!form.imgRect->isVisible());
    QCOMPARE(form.palette().color(QPalette::Window), kFlat);
    // Well past the quiet time: a held button keeps the move going.
    launcher.clock->advance(SizeMoveWatcher::kQuietMs * 3);
    QVERIFY(!form.imgRect->isVisible());
    QCOMPARE(launcher.grabs.size(), before);

    launcher.grabber->colour = QColor(255, 255, 255);
    launcher.buttonHeld = false;
    launcher.LetTheQuietTimePass();
    QVERIFY(form.imgRect->isVisible());
    QCOMPARE(launcher.grabs.size(), before + 1);
    QCOMPARE(launcher.grabs.last().rect, QRect(form.mapToGlobal(QPoint(0, 0)), form.size()));
    QCOMPARE(launcher.PictureAt(10, 150), QColor(222, 224, 227));
    // Showing itself again is not taken for another move.
    QVERIFY(launcher.WaitUntilSettled());
    launcher.clock->advance(SizeMoveWatcher::kQuietMs * 3);
    QCOMPARE(launcher.grabs.size(), before + 1);
    QVERIFY(form.imgRect->isVisible());
}

void TestLauncherWindow::buttonsStartTheirToolEveryClick_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("program");
    QTest::newRow("Button1") << "Button1" << "tsgxcalc";
    QTest::newRow("Button2") << "Button2" << "tsgxadd";
    QTest::newRow("Button3") << "Button3" << "tintgrid";
    QTest::newRow("Button4") << "Button4" << "tsgxroutine";
}

void TestLauncherWindow::buttonsStartTheirToolEveryClick()
{
    QFETCH(QString, button);
    QFETCH(QString, program);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir base(dir.path());
    QVERIFY(base.mkpath("own") && base.mkpath("bin"));
    const QString record = base.filePath("record");
    QVERIFY(WriteRecordingProgram(base.filePath("bin/" + program), record));
    qputenv("PATH", QFile::encodeName(base.filePath("bin")) + ":/usr/bin:/bin");

    Launcher launcher(Qt::black, true, std::make_unique<DetachedProgramStarter>(base.filePath("own")));
    auto *target = launcher.form->findChild<QPushButton *>(button);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton);
    QTRY_COMPARE(RecordedStarts(record), QStringList{base.filePath("bin/" + program)});
    QTest::mouseClick(target, Qt::LeftButton);
    QTRY_COMPARE(RecordedStarts(record).size(), 2);
}

void TestLauncherWindow::aProgramInTheCurrentDirectoryIsNotStarted()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir base(dir.path());
    QVERIFY(base.mkpath("own") && base.mkpath("bin") && base.mkpath("cwd"));
    const QString planted = base.filePath("planted");
    const QString record = base.filePath("record");
    QVERIFY(WriteRecordingProgram(base.filePath("cwd/tsgxcalc"), planted));
    QVERIFY(WriteRecordingProgram(base.filePath("bin/tsgxadd"), record));
    // "." and an empty entry would both name the current directory.
    qputenv("PATH", QByteArray(".::") + QFile::encodeName(base.filePath("bin")) + ":/usr/bin:/bin");
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(base.filePath("cwd")));
    auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });

    DetachedProgramStarter starter(base.filePath("own"));
    QCOMPARE(starter.Resolve("tsgxcalc"), QString());
    Launcher launcher(Qt::black, true, std::make_unique<DetachedProgramStarter>(base.filePath("own")));
    QTest::mouseClick(launcher.form->Button1, Qt::LeftButton);
    QTest::mouseClick(launcher.form->Button2, Qt::LeftButton);
    QTRY_COMPARE(RecordedStarts(record).size(), 1);
    QCOMPARE(RecordedStarts(planted), QStringList());
}

void TestLauncherWindow::aMissingToolChangesNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    qputenv("PATH", QFile::encodeName(dir.path()));
    Launcher launcher(Qt::black, true, std::make_unique<DetachedProgramStarter>(dir.path()));
    TfrmTranslucent &form = *launcher.form;
    const QRect geometry = form.frameGeometry();
    const QImage picture = form.imgRect->pixmap().toImage();
    const int windows = QApplication::topLevelWidgets().size();

    DetachedProgramStarter starter(dir.path());
    QVERIFY(!starter.Start("tintgrid"));
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    LetPostedEventsRun();
    QVERIFY(form.isVisible());
    QCOMPARE(form.frameGeometry(), geometry);
    QCOMPARE(form.imgRect->pixmap().toImage(), picture);
    QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(launcher.grabs.size(), launcher.grabsAtCreation);
}

void TestLauncherWindow::escapeDoesNothingAltXCloses()
{
    Launcher launcher;
    TfrmTranslucent &form = *launcher.form;
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(form.isVisible());
    QTest::keyClick(&form, Qt::Key_X, Qt::AltModifier);
    QTRY_VERIFY(!form.isVisible());
}

void TestLauncherWindow::keyboardStartsTheFocusedTool_data()
{
    QTest::addColumn<int>("key");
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
    TfrmTranslucent &form = *launcher.form;
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.Button1);
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    const auto press = [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers); };

    press();
    QCOMPARE(started, QStringList{"tsgxcalc"});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Button3);
    press();
    press();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    press();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Button4);
    press();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(started, (QStringList{"tsgxcalc", "tintgrid", "tintgrid", "tsgxadd", "tsgxroutine"}));
    QVERIFY(form.isVisible());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.btnExit);
    press();
    QTRY_VERIFY(!form.isVisible());
    QCOMPARE(started.size(), 5);
}

// Each button is a push button named by its caption, pressed by its action.
void TestLauncherWindow::buttonsForScreenReaders()
{
    QStringList started;
    Launcher launcher(Qt::black, true, std::make_unique<RecordingStarter>(&started));
    TfrmTranslucent &form = *launcher.form;
    const QList<QPair<QPushButton *, QString>> buttons{{form.Button1, "Three-spring Calculator"},
                                                       {form.Button2, "Adding Machine"},
                                                       {form.Button3, "Four-spring Color Table"},
                                                       {form.Button4, "Routine Designer"},
                                                       {form.btnExit, "Exit"}};
    for (const auto &[button, name] : buttons) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(face->role(), QAccessible::Button);
        QCOMPARE(face->text(QAccessible::Name), name);
    }
    QAccessibleInterface *routine = QAccessible::queryAccessibleInterface(form.Button4);
    routine->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(started, QStringList{"tsgxroutine"});
    const QStringList problems = gravix::test::AccessibleNameProblems(&form);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

QTEST_MAIN(TestLauncherWindow)
#include "tst_launcher_window.moc"
