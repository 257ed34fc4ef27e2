// Random input on the launcher, through the window as the window system
// delivers it: clicks anywhere, keys, wheel turns. After every step each tool
// was started once per activation of its button and nothing else was
// started; the window closed exactly when Exit was activated.

#include <QtTest>

#include <QPushButton>
#include <memory>
#include <optional>

#include "launcher_controls.h"
#include "launcher_fakes.h"
#include "launcher_window.h"
#include "soak_kit.h"

using namespace tsgxlaunch;
using namespace tsgxlaunch::testing;
using gravix::test::SoakRun;

namespace {

// Keys the random key step picks from. Space, Return and keypad Enter can activate the focused
// button, and Alt+X is treated below as closing the launcher; the rest are expected to start
// nothing.
const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> kKeys = {
    {Qt::Key_Tab, {}},           {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Left, {}},
    {Qt::Key_Right, {}},         {Qt::Key_Up, {}},                     {Qt::Key_Down, {}},
    {Qt::Key_PageUp, {}},        {Qt::Key_PageDown, {}},               {Qt::Key_Home, {}},
    {Qt::Key_End, {}},           {Qt::Key_Delete, {}},                 {Qt::Key_Backspace, {}},
    {Qt::Key_Return, {}},        {Qt::Key_Enter, Qt::KeypadModifier},  {Qt::Key_Escape, {}},
    {Qt::Key_Space, {}},         {Qt::Key_Space, Qt::ShiftModifier},   {Qt::Key_Return, Qt::ShiftModifier},
    {Qt::Key_A, Qt::AltModifier}, {Qt::Key_C, {}},                     {Qt::Key_1, {}},
    {Qt::Key_F1, {}},            {Qt::Key_X, {}},                      {Qt::Key_X, Qt::AltModifier},
};

// Tool names in the same order as the first four entries of buttons(). activated() maps button
// index i to kPrograms[i], so the two lists must be reordered together.
const QStringList kPrograms = {"tsgxcalc", "tsgxadd", "tintgrid", "tsgxroutine"};

// One seeded soak run. The starter appends each real tool start to started, while activated()
// appends to expected what the input should have started. Both lists outlive each window, so
// check() compares the whole run's history, not only the current window's.
struct Soak {
    SoakRun run;
    QStringList started;
    QStringList expected;
    QList<FakeGrabber::Request> grabs;
    std::unique_ptr<LauncherWindow> window;
    std::optional<LauncherControls> ui;
    int closes = 0;

    explicit Soak(quint32 seed) : run(seed) { open(); }

    // Builds a fresh launcher with fake services and waits until it is active, so that the first
    // input reaches it.
    void open()
    {
        auto grabber = std::make_unique<FakeGrabber>(&grabs);
        LauncherServices services;
        services.grabber = std::move(grabber);
        services.starter = std::make_unique<RecordingStarter>(&started);
        services.buttonHeld = [] { return false; };
        // The controls point into the current window. They are dropped before the assignment below
        // destroys the old window, and rebuilt only once the new one exists.
        ui.reset();
        window = std::make_unique<LauncherWindow>(std::move(services));
        ui.emplace(*window);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    std::vector<QPushButton *> buttons() const
    {
        // Exit must stay last: activated() treats indexes 0 to 3 as the tool buttons.
        return {ui->calculatorButton, ui->addingMachineButton, ui->colorTableButton, ui->routineButton, ui->exitButton};
    }

    // What activating a button must do: a tool's start, or the close.
    void activated(QPushButton *button, int times, bool &closing)
    {
        // For example, a double-click on buttons()[2] appends "tintgrid" twice.
        for (int i = 0; i < 4; ++i)
            if (button == buttons()[std::size_t(i)])
                for (int n = 0; n < times; ++n)
                    expected << kPrograms[i];
        if (button == ui->exitButton)
            closing = true;
    }

    // One random step; says whether it must close the window.
    bool step()
    {
        bool closing = false;
        // Picks the kind of step: 0–39 click, 40–87 key, 88–95 wheel, 96–99 pointer move. The last
        // two never expect a start or a close.
        const int kind = run.below(100);
        if (kind < 40) {
            QPoint at = gravix::test::pointOnSomeControl(run, window.get());
            // Exit is rare: every close costs a new window and its snapshot.
            if (window->childAt(at) == ui->exitButton && !run.chance(0.05))
                at = QPoint(170, 10);
            // The expectation comes from whatever lies under the final point, after any redirect
            // away from Exit. A double-click counts as two activations, and Shift is held on about
            // one click in ten.
            const bool twice = run.chance(0.1);
            const Qt::KeyboardModifiers modifiers = run.chance(0.1) ? Qt::ShiftModifier : Qt::NoModifier;
            run.note(QStringLiteral("%1 at %2,%3 on %4")
                         .arg(twice ? "double-click" : "click")
                         .arg(at.x())
                         .arg(at.y())
                         .arg(gravix::test::controlName(window->childAt(at) ? window->childAt(at) : window.get())));
            // Only a QPushButton that is itself the child at the point counts; any other widget
            // there expects nothing. The expectation is recorded before the click is delivered.
            if (auto *button = qobject_cast<QPushButton *>(window->childAt(at)))
                activated(button, twice ? 2 : 1, closing);
            gravix::test::clickAt(window.get(), at, modifiers, twice);
        } else if (kind < 88) {
            auto [key, modifiers] = run.pick(kKeys);
            // Focus is read before the key is sent, since the key itself may move it.
            auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
            // Space with any modifier, or Return/Enter with no modifier but the keypad one, would
            // press the focused button. Shift+Return does not; keypad Enter does.
            const bool presses = key == Qt::Key_Space
                                 || ((key == Qt::Key_Return || key == Qt::Key_Enter)
                                     && (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier);
            // Most presses on Exit become a plain Tab, and most Alt+X become a plain X, so closes
            // stay rare.
            if (focused == ui->exitButton && presses && !run.chance(0.05))
                key = Qt::Key_Tab, modifiers = {};
            if (key == Qt::Key_X && modifiers == Qt::AltModifier && !run.chance(0.05))
                modifiers = {};
            run.note(QStringLiteral("key %1 on %2")
                         .arg(gravix::test::keyText(key, modifiers))
                         .arg(gravix::test::controlName(QApplication::focusWidget())));
            // Recomputed because the key may just have been replaced: a Space on Exit turned into
            // Tab no longer presses.
            const bool pressesNow = key == Qt::Key_Space
                                    || ((key == Qt::Key_Return || key == Qt::Key_Enter)
                                        && (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier);
            if (focused && pressesNow)
                activated(focused, 1, closing);
            // Alt+X must close the launcher whatever has focus.
            if (key == Qt::Key_X && modifiers == Qt::AltModifier)
                closing = true;
            gravix::test::pressKey(window.get(), key, modifiers);
        } else if (kind < 96) {
            gravix::test::turnWheelAtRandom(run, window.get(), gravix::test::pointOnSomeControl(run, window.get()));
        } else {
            gravix::test::moveToNoted(run, window.get(), gravix::test::pointOnSomeControl(run, window.get()));
        }
        // Lets clicks run to their end before returning, so check() sees their effects.
        gravix::test::letAnimatedClicksFinish(window.get());
        return closing;
    }

    // Returns an empty string when the launcher matches the expectation, otherwise the first
    // mismatch; the starts are compared before the visibility.
    QString check(bool closing) const
    {
        if (started != expected)
            return QStringLiteral("started %1, expected %2").arg(started.join(','), expected.join(','));
        // Equality is the failure: still visible after Exit was activated, or hidden without it.
        if (window->isVisible() == closing)
            return closing ? QStringLiteral("Exit was activated but the launcher is still open")
                           : QStringLiteral("the launcher closed without Exit");
        return {};
    }
};

}  // namespace

class TestLauncherSoak : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { gravix::test::quietPlatformNotes(); }

    void randomInput()
    {
        const int steps = gravix::test::soakSteps(1000);
        // Each seed gets a fresh Soak and window, independent of the seeds before it.
        for (const quint32 seed : gravix::test::SoakSeeds({1, 20240611})) {
            Soak soak(seed);
            for (int i = 0; i < steps; ++i) {
                // Called before step(), so the notes step() makes belong to this step.
                soak.run.nextStep();
                const bool closing = soak.step();
                const QString failure = soak.check(closing);
                if (!failure.isEmpty())
                    QFAIL(qPrintable(soak.run.report(failure)));
                // After a close, open() replaces the window, while started and expected keep
                // accumulating across windows.
                if (closing) {
                    ++soak.closes;
                    soak.open();
                }
            }
            qInfo("seed %u: %d steps, %d tool starts, %d closes", seed, steps, int(soak.started.size()),
                  soak.closes);
        }
    }
};

QTEST_MAIN(TestLauncherSoak)
#include "tst_soak.moc"
