// Random input to the routine designer through real events only: clicks on
// every control, the menus by mouse and by keyboard, the keys a user has,
// wheel turns, accelerators and pastes of random text into the maximum box.
// After every step the window must agree with the model: the labels match
// the menus and the slider, and a Training Cycle builds exactly the model's
// cycle for the shown inputs (or reports the conversion error).
//
// GRAVIX_SOAK_STEPS and GRAVIX_SOAK_SEED set the size and the first seed; a
// failure prints its seed and the last steps.

#include <QtTest>

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWheelEvent>

#include "numeric_edit.h"
#include "page_view.h"
#include "thin_slider.h"
#include "about_box.h"
#include "preview_dialog.h"
#include "routine_window.h"
#include "panel_status_bar.h"
#include "application_frame.h"
#include "built_cycle.h"
#include "cycle_page.h"
#include "designer_state.h"
#include "message_recorder.h"
#include "modal_dialog.h"
#include "preview_controls.h"
#include "routine_controls.h"
#include "soak_kit.h"
#include "test_main.h"

using namespace tsgxroutine;
using namespace routine_test;
using gravix::test::MessageRecorder;

namespace {

// Texts a user might paste: digits, signs, the hexadecimal forms, both
// decimal separators, blanks, control characters, other scripts, long runs.
QString randomPaste(gravix::test::SoakRun &run)
{
    // The pieces include the edges of a 32-bit signed integer and values just past them, in both
    // decimal and the "$" and "0x" hexadecimal forms.
    static const QStringList pieces = {
        "0", "1", "7", "9", "42", "196", "999", "-", "+", "$", "0x", "0X", "F", "ff", "a", "z", " ", "  ",
        ".", ",", "1.5", "2,5", "e", "E5", "\t", "\n", "\r", "\x01", "\x7f", "\u00e4", "\u20ac", "\u0663",
        "\U0001F4AA", "\u00a0", "2147483647", "-2147483648", "4294967296", "$7FFFFFFF", "0x80000000"};
    QString text;
    // One paste in ten joins 40 pieces, which makes a long run; the rest join 0 to 5 pieces, so an
    // empty paste is possible.
    const int n = run.below(10) == 0 ? 40 : run.below(6);
    for (int i = 0; i < n; ++i)
        text += pieces.at(run.below(int(pieces.size())));
    return text;
}

// An item's text as the menu shows it, without its mnemonic's marker.
QString shownText(const QAction *item) { return QString(item->text()).remove(QLatin1Char('&')); }

// Returns the text of the first checked spring item, or an empty string if none is checked; check
// compares this with the label.
QString springCaption(const RoutineWindow &form)
{
    for (QAction *a : {oneSpringItem(form), twoSpringsItem(form), threeSpringsItem(form)})
        if (a->isChecked())
            return shownText(a);
    return {};
}

QString gripCaption(const RoutineWindow &form)
{
    for (QAction *a : {innerGripItem(form), outerGripItem(form)})
        if (a->isChecked())
            return shownText(a);
    return {};
}

// Any text other than "Outer", including an empty one, maps to Inner.
gravix::GripPosition gripOf(const QString &caption)
{
    return caption == "Outer" ? gravix::GripPosition::Outer : gravix::GripPosition::Inner;
}

// The inputs as the window shows them.
struct Shown {
    QString maximum;
    QString springs;
    QString grip;
    int intensity = 0;
    QString describe() const
    {
        return QStringLiteral("maximum '%1', %2 springs, %3, intensity %4")
            .arg(maximum, springs, grip)
            .arg(intensity);
    }
};

// Reads the label texts, not the menus, so a Training Cycle is predicted from what the user sees.
Shown shownInputs(const RoutineWindow &form)
{
    return {maximumEdit(form)->text(), springCountLabel(form)->text(), gripLabel(form)->text(),
            intensitySlider(form)->value()};
}

// in.springs.toInt() gives 0 for text that is not a number; the slider value is cast directly to
// Intensity.
CycleGrid expectedCycle(const Shown &in, std::int32_t maximum)
{
    return routine_test::builtCycle(maximum, in.springs.toInt(), gripOf(in.grip),
                                    static_cast<Intensity>(in.intensity));
}

// Drives one seeded run against one window: each step sends a random input, handles any dialog it
// opens, then checks the invariants. The counters show which outcomes the run reached.
class Soak {
public:
    Soak(RoutineWindow &form, unsigned seed) : form_(form), run_(seed, 40) {}

    // Runs the steps; returns the failure (empty when none).
    QString run(int steps)
    {
        // nextStep is called only after a step passes, so report sees the failing step together
        // with the steps logged before it.
        for (int i = 0; i < steps; ++i, run_.nextStep()) {
            const QString problem = step(i);
            if (!problem.isEmpty())
                return run_.report(problem);
        }
        return {};
    }

    // Public counters that the test reads after the run to require that each kind of outcome
    // happened at least once.
    int previews = 0;
    int errors = 0;
    int abouts = 0;
    int exits = 0;

private:
    int pick(int n) { return run_.below(n); }
    void logStep(const QString &what) { run_.note(what); }

    QWidget *keyTarget() { return gravix::test::keyTarget(&form_); }

    void pressKey(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString &text = {})
    {
        QWidget *target = keyTarget();
        logStep(QStringLiteral("key %1 mods %2 to %3")
                .arg(QKeySequence(key).toString())
                .arg(int(mods))
                .arg(target->objectName().isEmpty() ? target->metaObject()->className() : target->objectName()));
        // With no text given, QTest derives the key's text itself; otherwise the event carries
        // exactly the text supplied.
        if (text.isNull())
            QTest::keyClick(target, key, mods);
        else
            QTest::sendKeyEvent(QTest::Click, target, key, text, mods);
        gravix::test::letAnimatedClicksFinish(&form_);
    }

    void click(QWidget *w, QPoint at = {})
    {
        // A null point, which includes a deliberate (0,0), means a random point inside the widget;
        // the max with 1 avoids pick(0) on a widget of zero size.
        if (at.isNull())
            at = QPoint(pick(std::max(1, w->width())), pick(std::max(1, w->height())));
        logStep(QStringLiteral("click %1 at %2,%3").arg(w->objectName()).arg(at.x()).arg(at.y()));
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
    }

    void turnWheel(QWidget *w, int delta)
    {
        logStep(QStringLiteral("wheel %1 over %2").arg(delta).arg(w->objectName()));
        // A delta of 120 is one wheel notch; the event is sent straight to the widget at its
        // centre, without any mouse movement first.
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    }

    // Opens the item's menu from the menu bar with the mouse and clicks the item.
    void chooseByMouse(QAction *item)
    {
        // The title is the top-level menu action whose menu holds the item; if several menus hold
        // it, the last one found is used.
        QAction *title = nullptr;
        for (QAction *top : mainMenu(form_)->actions())
            if (top->menu() && top->menu()->actions().contains(item))
                title = top;
        logStep(QStringLiteral("menu %1 > %2 by mouse").arg(title->text(), item->text()));
        QTest::mouseClick(mainMenu(form_), Qt::LeftButton, {}, mainMenu(form_)->actionGeometry(title).center());
        QMenu *menu = title->menu();
        // If the menu never appears, the step ends after the title click; check later closes any
        // popup left open.
        if (!QTest::qWaitForWindowExposed(menu))
            return;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }

    // The menus by keyboard: Alt to the menu bar, arrows, then Return, Esc or
    // a typed character (an item's first character chooses it).
    void chooseByKeyboard()
    {
        logStep("menu by keyboard: Alt");
        // Pressing and releasing Alt alone moves the keyboard to the menu bar.
        QTest::keyPress(&form_, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(&form_, Qt::Key_Alt, Qt::NoModifier);
        // Zero to three Rights pick a title, Down opens its menu, and zero to three more Downs
        // move through its items.
        const int right = pick(4);
        for (int i = 0; i < right; ++i)
            pressKey(Qt::Key_Right);
        pressKey(Qt::Key_Down);
        const int down = pick(4);
        for (int i = 0; i < down; ++i)
            pressKey(Qt::Key_Down);
        // The menu is closed with Esc one time in five, gets a typed character one time in five,
        // and gets Return three times in five.
        const int end = pick(5);
        if (end == 0) {
            pressKey(Qt::Key_Escape);
        } else if (end == 1) {
            static const char typed[] = {'1', '2', '3', 'i', 'o', 'O'};
            const QString character(QLatin1Char(typed[pick(int(std::size(typed)))]));
            logStep("type " + character);
            QTest::keyClicks(keyTarget(), character);
            // A character no item of the open menu starts with leaves it open.
            if (QApplication::activePopupWidget())
                pressKey(Qt::Key_Escape);
        } else {
            pressKey(Qt::Key_Return);
        }
    }

    void paste()
    {
        const QString text = randomPaste(run_);
        QGuiApplication::clipboard()->setText(text);
        // The text is percent-encoded in the log so control characters and other scripts stay
        // readable in the report.
        logStep(QStringLiteral("paste %1 into the maximum").arg(QString::fromLatin1(text.toUtf8().toPercentEncoding())));
        click(maximumEdit(form_));
        if (pick(2))
            QTest::keyClick(maximumEdit(form_), Qt::Key_A, Qt::ControlModifier);  // refused: a control character
        else
            maximumEdit(form_)->selectAll();  // a mouse selection, as a triple click makes
        // Shift+Insert pastes the clipboard over the selection made just before.
        QTest::keyClick(maximumEdit(form_), Qt::Key_Insert, Qt::ShiftModifier);
    }

    void randomInput()
    {
        static const Qt::Key keys[] = {Qt::Key_Tab,     Qt::Key_Backtab, Qt::Key_Left,     Qt::Key_Right,
                                       Qt::Key_Up,      Qt::Key_Down,    Qt::Key_PageUp,   Qt::Key_PageDown,
                                       Qt::Key_Home,    Qt::Key_End,     Qt::Key_Delete,   Qt::Key_Backspace,
                                       Qt::Key_Return,  Qt::Key_Enter,   Qt::Key_Escape,   Qt::Key_Space,
                                       Qt::Key_0,       Qt::Key_5,       Qt::Key_9,        Qt::Key_A,
                                       Qt::Key_Minus,   Qt::Key_Period,  Qt::Key_Comma,    Qt::Key_Dollar};
        QWidget *controls[] = {maximumEdit(form_),      trainingCycleButton(form_), aboutButton(form_),
                               exitButton(form_),       settingsGroup(form_),       maximumLabel(form_),
                               springCountLabel(form_), gripLabel(form_),           intensityLabel(form_),
                               instructionsLabel(form_), intensitySlider(form_),    statusBar(form_),
                               clientArea(form_)};
        QAction *items[] = {printItem(form_),     exitItem(form_),      oneSpringItem(form_),
                            twoSpringsItem(form_), threeSpringsItem(form_), innerGripItem(form_),
                            outerGripItem(form_), aboutItem(form_)};
        // Out of 100: 40 single keys, 20 random clicks, 8 mouse menu choices, 6 keyboard menu
        // runs, 8 wheel turns, 8 pastes, 4 button accelerators and 6 centred Training Cycle
        // clicks.
        const int kind = pick(100);
        if (kind < 40) {
            const Qt::Key key = keys[pick(int(std::size(keys)))];
            // One key in ten gets Shift and one in ten gets Ctrl; the rest are unmodified.
            const int mod = pick(10);
            const Qt::KeyboardModifiers mods = mod == 0 ? Qt::ShiftModifier
                                               : mod == 1 ? Qt::ControlModifier
                                                          : Qt::NoModifier;
            // Some keys carry the characters X11 attaches to them.
            QString text;
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
                text = "\t";
            else if (key == Qt::Key_Delete)
                text = "\x7f";
            else if (key == Qt::Key_Escape)
                text = "\x1b";
            else if (key == Qt::Key_Return || key == Qt::Key_Enter)
                text = "\r";
            // Backtab always carries Shift, as it does on a real keyboard; each key carries its
            // character text half the time.
            pressKey(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : mods, pick(2) ? text : QString());
        } else if (kind < 60) {
            click(controls[pick(int(std::size(controls)))]);
        } else if (kind < 68) {
            chooseByMouse(items[pick(int(std::size(items)))]);
        } else if (kind < 74) {
            chooseByKeyboard();
        } else if (kind < 82) {
            // Three wheel turns in four go to the slider; the rest go to a random control.
            turnWheel(pick(4) ? static_cast<QWidget *>(intensitySlider(form_)) : controls[pick(int(std::size(controls)))],
                  pick(2) ? 120 : -120);
        } else if (kind < 90) {
            paste();
        } else if (kind < 94) {
            // Accelerators of the buttons: Alt+A (About), Alt+X (Exit).
            pressKey(pick(3) ? Qt::Key_A : Qt::Key_X, Qt::AltModifier);
        } else {
            // A click at the centre lands on the button itself, unlike the random clicks, so a
            // cycle is actually requested.
            click(trainingCycleButton(form_), trainingCycleButton(form_)->rect().center());
        }
    }

    // One step: the input, with whatever modal window it brings up looked at
    // and closed; then the invariants.
    QString step(int)
    {
        // A hidden window means an earlier step ran Exit; it is shown again and must become active
        // before input continues.
        if (!form_.isVisible()) {
            // Exit closed the window; a user starts the program again.
            form_.show();
            if (!QTest::qWaitForWindowActive(&form_))
                return "the window did not come back after Exit";
            logStep("window shown again");
        }
        // Inputs, cycle and message count are taken before the input, because check compares the
        // state after the step against them.
        const Shown before = shownInputs(form_);
        const CycleGrid cycleBefore = form_.cycle();
        const std::size_t messagesBefore = messages_.records.size();
        QString modalProblem;
        bool previewShown = false;
        QString stuck;
        // Each second, the timer notes the active modal window, so a timed-out step can name the
        // dialog that stayed up.
        QTimer watch;
        watch.setInterval(1000);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (QWidget *m = QApplication::activeModalWidget()) {
                stuck = QStringLiteral("%1 '%2'").arg(m->metaObject()->className(), m->windowTitle());
            }
        });
        watch.start();
        // The input runs first; the second lambda handles each dialog once the third reports it is
        // ready, within 5000 ms.
        const auto shown = gravix::test::whileShown<QDialog>(
            [&] { randomInput(); },
            [&](QDialog *dialog) {
                // A preview is checked against the inputs from before the step, then closed; the
                // About box closes with OK; any other dialog is a failure.
                if (auto *preview = qobject_cast<PreviewDialog *>(dialog)) {
                    previewShown = true;
                    modalProblem = lookAtPreview(*preview, before);
                    closePreview(*preview);
                } else if (auto *about = qobject_cast<gravix::AboutBox *>(dialog)) {
                    ++abouts;
                    logStep("About box closed with OK");
                    QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
                } else {
                    modalProblem = QStringLiteral("unexpected dialog %1").arg(dialog->metaObject()->className());
                }
            },
            // Once the dialog is up and active, and a preview has made its page.
            [](QDialog *dialog) {
                // A preview is ready only after its first activation and once its page view has
                // finished making pages; other dialogs only need to be visible and active.
                if (!dialog->isVisible() || QApplication::activeWindow() != dialog)
                    return false;
                auto *preview = qobject_cast<PreviewDialog *>(dialog);
                return !preview ||
                       (!preview->isFirstActivationPending() && !preview_test::pageView(*preview)->isMakingPages());
            },
            5000);
        // A menu left open by the last key is closed as Esc closes it, so
        // the next step starts from the window.
        if (shown.timedOut)
            return QStringLiteral("a dialog had to be closed by force: %1 (one was handled: %2)")
                .arg(stuck)
                .arg(shown.shown);
        if (!modalProblem.isEmpty())
            return modalProblem;
        return check(before, cycleBefore, messagesBefore, previewShown);
    }

    QString lookAtPreview(PreviewDialog &preview, const Shown &in)
    {
        ++previews;
        // A preview is allowed only if the maximum shown before the step reads as a whole number.
        const auto maximum = readMaximum(in.maximum.toStdString()).maximum;
        if (!maximum)
            return "a preview for text that is no whole number: " + in.describe();
        const CycleGrid expected = expectedCycle(in, *maximum);
        if (!(form_.cycle() == expected))
            return "the cycle is not the model's for " + in.describe();
        if (preview.windowTitle() != gravix::applicationTitle())
            return "preview caption " + preview.windowTitle();
        const PageView *pageView = preview_test::pageView(preview);
        // The page must be exactly one page, equal to drawCyclePage of the expected cycle.
        if (pageView->pageCount() != 1 || !(pageView->pageAt(1) == drawCyclePage(expected)))
            return "the preview's page is not the model's for " + in.describe();
        return {};
    }

    void closePreview(PreviewDialog &preview)
    {
        // Cancel, Esc and the close box are each chosen one time in three.
        switch (pick(3)) {
        case 0:
            logStep("preview closed by Cancel");
            QTest::mouseClick(preview_test::cancelButton(preview), Qt::LeftButton);
            break;
        case 1:
            logStep("preview closed by Esc");
            // Esc goes to the focused widget if there is one, otherwise to the preview itself.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &preview, Qt::Key_Escape);
            break;
        default:
            logStep("preview closed by its close box");
            preview.close();
        }
    }

    QString check(const Shown &before, const CycleGrid &cycleBefore, std::size_t messagesBefore, bool previewShown)
    {
        // A menu still open is closed for the check, with Esc as a user would.
        for (int i = 0; i < 5 && QApplication::activePopupWidget(); ++i) {
            logStep("Esc closes the open menu");
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        }
        if (QApplication::activePopupWidget())
            return "a menu does not close on Esc";
        // After Exit there is no window to check; the step still counts as passed.
        if (!form_.isVisible()) {
            ++exits;
            return {};  // Exit; the next step shows the window again
        }
        // The labels match the menus and the slider.
        const auto springs = springCaption(form_);
        const auto grip = gripCaption(form_);
        // The label must equal the checked menu text, and that number must equal the model's
        // spring count.
        if (springCountLabel(form_)->text() != springs || springs.toInt() != form_.designer().currentSpringCount())
            return QStringLiteral("spring count label %1, menu %2, model %3")
                .arg(springCountLabel(form_)->text(), springs)
                .arg(form_.designer().currentSpringCount());
        if (gripLabel(form_)->text() != grip || gripOf(grip) != form_.designer().currentGrip())
            return QStringLiteral("grip label %1, menu %2").arg(gripLabel(form_)->text(), grip);
        int checked = 0;
        for (QAction *a : {oneSpringItem(form_), twoSpringsItem(form_), threeSpringsItem(form_),
                           innerGripItem(form_), outerGripItem(form_)})
            checked += a->isChecked();
        // Exactly one spring item and exactly one grip item checked gives 2; none or two in a
        // group gives a different count.
        if (checked != 2)
            return QStringLiteral("%1 radio items checked").arg(checked);
        const auto word = intensityWord(intensitySlider(form_)->value());
        // A slider value with no word fails, as does a label differing from that word.
        if (!word || intensityLabel(form_)->text() != QString::fromUtf8(word->data(), qsizetype(word->size())))
            return QStringLiteral("intensity label %1 at slider %2")
                .arg(intensityLabel(form_)->text())
                .arg(intensitySlider(form_)->value());
        if (maximumEdit(form_)->text().size() > 3)
            return "the maximum box holds more than 3 characters: " + maximumEdit(form_)->text();
        // The keyboard order is never left (a menu just closed may hold the
        // focus until the window takes it back).
        QCoreApplication::processEvents();
        QWidget *focus = QApplication::focusWidget();
        // A focus widget that is not visible is treated as having no focus.
        if (focus && !focus->isVisible())
            focus = nullptr;
        const QList<QWidget *> order = {maximumEdit(form_), trainingCycleButton(form_), intensitySlider(form_),
                                        aboutButton(form_), exitButton(form_),          mainMenu(form_)};
        if (focus && !order.contains(focus))
            return "focus on " + focus->objectName();

        // A Training Cycle: the model's cycle in a preview, or the conversion error.
        const bool errorShown = messages_.records.size() > messagesBefore;
        const auto read = readMaximum(before.maximum.toStdString());
        if (errorShown) {
            ++errors;
            const auto &box = messages_.records.back();
            // The expected message quotes the maximum text as it was before the step, which is the
            // text the Training Cycle converted.
            const QString expected = QStringLiteral("'%1' is not a valid integer value.").arg(before.maximum);
            if (read.maximum || box.text != expected || box.caption != gravix::applicationTitle())
                return QStringLiteral("error box '%1' for %2").arg(box.text, before.describe());
            // After an error, the cycle must be unchanged and no preview may have opened.
            if (!(form_.cycle() == cycleBefore) || previewShown)
                return "the cycle changed or a preview opened after a conversion error";
        } else if (!previewShown && !(form_.cycle() == cycleBefore)) {
            return "the cycle changed without a preview";
        }
        return {};
    }

    RoutineWindow &form_;
    gravix::test::SoakRun run_;
    // Counts message boxes shown while the soak runs; check compares its size before and after
    // each step.
    MessageRecorder messages_;
};

}  // namespace

class TestRoutineSoak : public QObject {
    Q_OBJECT

private slots:
    void randomInput_data()
    {
        QTest::addColumn<unsigned>("seed");
        // One data row is made per seed, named by the seed's number.
        for (const quint32 seed : gravix::test::SoakSeeds({1, 2, 3}))
            QTest::newRow(qPrintable(QString::number(seed))) << unsigned(seed);
    }

    void randomInput()
    {
        QFETCH(unsigned, seed);
        // 700 steps unless the environment sets another count.
        const int steps = gravix::test::soakSteps(700);
        RoutineWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        Soak soak(form, seed);
        const QString failure = soak.run(steps);
        if (!failure.isEmpty())
            qInfo().noquote() << failure;
        // The report is printed before QVERIFY2 fails, so the seed and last steps appear in the
        // log.
        QVERIFY2(failure.isEmpty(), "the soak failed: seed and last steps above");
        qInfo("seed %u: %d steps, %d previews, %d conversion errors, %d About boxes, %d exits", seed, steps,
              soak.previews, soak.errors, soak.abouts, soak.exits);
        // The soak reached what it set out to reach.
        QVERIFY(soak.previews > 0);
        QVERIFY(soak.abouts > 0);
        QVERIFY(soak.exits > 0);
    }
};

GRAVIX_TEST_MAIN(TestRoutineSoak)
#include "tst_routine_soak.moc"
