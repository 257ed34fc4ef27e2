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
#include "print_preview.h"
#include "thin_slider.h"
#include "about_box.h"
#include "U_printpreview.h"
#include "U_routine.h"
#include "status_panels.h"
#include "application_frame.h"
#include "built_cycle.h"
#include "cycle_page.h"
#include "designer_state.h"
#include "message_recorder.h"
#include "modal_dialog.h"
#include "soak_kit.h"
#include "test_main.h"

using namespace tsgxroutine;
using gravix::test::MessageRecorder;

namespace {

// Texts a user might paste: digits, signs, the hexadecimal forms, both
// decimal separators, blanks, control characters, other scripts, long runs.
QString RandomPaste(gravix::test::SoakRun &run)
{
    static const QStringList pieces = {
        "0", "1", "7", "9", "42", "196", "999", "-", "+", "$", "0x", "0X", "F", "ff", "a", "z", " ", "  ",
        ".", ",", "1.5", "2,5", "e", "E5", "\t", "\n", "\r", "\x01", "\x7f", "\u00e4", "\u20ac", "\u0663",
        "\U0001F4AA", "\u00a0", "2147483647", "-2147483648", "4294967296", "$7FFFFFFF", "0x80000000"};
    QString text;
    const int n = run.below(10) == 0 ? 40 : run.below(6);
    for (int i = 0; i < n; ++i)
        text += pieces.at(run.below(int(pieces.size())));
    return text;
}

QString SpringCaption(const TForm1 &form)
{
    for (QAction *a : {form.N11, form.N21, form.N31})
        if (a->isChecked())
            return a->text();
    return {};
}

QString GripCaption(const TForm1 &form)
{
    for (QAction *a : {form.Inner1, form.Outer1})
        if (a->isChecked())
            return a->text();
    return {};
}

gravix::GripPosition GripOf(const QString &caption)
{
    return caption == "Outer" ? gravix::GripPosition::Outer : gravix::GripPosition::Inner;
}

// The inputs as the window shows them.
struct Shown {
    QString maximum;
    QString springs;
    QString grip;
    int intensity = 0;
    QString Describe() const
    {
        return QStringLiteral("maximum '%1', %2 springs, %3, intensity %4")
            .arg(maximum, springs, grip)
            .arg(intensity);
    }
};

Shown ShownInputs(const TForm1 &form)
{
    return {form.Edit1->text(), form.Label3->text(), form.Label5->text(), form.ThinTrackBar1->value()};
}

CycleGrid ExpectedCycle(const Shown &in, std::int32_t maximum)
{
    return routine_test::BuiltCycle(maximum, in.springs.toInt(), GripOf(in.grip),
                                    static_cast<Intensity>(in.intensity));
}

class Soak {
public:
    Soak(TForm1 &form, unsigned seed) : form_(form), run_(seed, 40) {}

    // Runs the steps; returns the failure (empty when none).
    QString Run(int steps)
    {
        for (int i = 0; i < steps; ++i, run_.nextStep()) {
            const QString problem = Step(i);
            if (!problem.isEmpty())
                return run_.report(problem);
        }
        return {};
    }

    int previews = 0;
    int errors = 0;
    int abouts = 0;
    int exits = 0;

private:
    int Pick(int n) { return run_.below(n); }
    void Log(const QString &what) { run_.note(what); }

    QWidget *KeyTarget() { return gravix::test::KeyTarget(&form_); }

    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString &text = {})
    {
        QWidget *target = KeyTarget();
        Log(QStringLiteral("key %1 mods %2 to %3")
                .arg(QKeySequence(key).toString())
                .arg(int(mods))
                .arg(target->objectName().isEmpty() ? target->metaObject()->className() : target->objectName()));
        if (text.isNull())
            QTest::keyClick(target, key, mods);
        else
            QTest::sendKeyEvent(QTest::Click, target, key, text, mods);
        gravix::test::LetAnimatedClicksFinish(&form_);
    }

    void Click(QWidget *w, QPoint at = {})
    {
        if (at.isNull())
            at = QPoint(Pick(std::max(1, w->width())), Pick(std::max(1, w->height())));
        Log(QStringLiteral("click %1 at %2,%3").arg(w->objectName()).arg(at.x()).arg(at.y()));
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
    }

    void Wheel(QWidget *w, int delta)
    {
        Log(QStringLiteral("wheel %1 over %2").arg(delta).arg(w->objectName()));
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    }

    // Opens the item's menu from the menu bar with the mouse and clicks the item.
    void ChooseByMouse(QAction *item)
    {
        QAction *title = nullptr;
        for (QAction *top : form_.MainMenu1->actions())
            if (top->menu() && top->menu()->actions().contains(item))
                title = top;
        Log(QStringLiteral("menu %1 > %2 by mouse").arg(title->text(), item->text()));
        QTest::mouseClick(form_.MainMenu1, Qt::LeftButton, {}, form_.MainMenu1->actionGeometry(title).center());
        QMenu *menu = title->menu();
        if (!QTest::qWaitForWindowExposed(menu))
            return;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }

    // The menus by keyboard: Alt to the menu bar, arrows, Return.
    void ChooseByKeyboard()
    {
        Log("menu by keyboard: Alt");
        QTest::keyPress(&form_, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(&form_, Qt::Key_Alt, Qt::NoModifier);
        const int right = Pick(4);
        for (int i = 0; i < right; ++i)
            Key(Qt::Key_Right);
        Key(Qt::Key_Down);
        const int down = Pick(4);
        for (int i = 0; i < down; ++i)
            Key(Qt::Key_Down);
        Key(Pick(5) == 0 ? Qt::Key_Escape : Qt::Key_Return);
    }

    void Paste()
    {
        const QString text = RandomPaste(run_);
        QGuiApplication::clipboard()->setText(text);
        Log(QStringLiteral("paste %1 into the maximum").arg(QString::fromLatin1(text.toUtf8().toPercentEncoding())));
        Click(form_.Edit1);
        if (Pick(2))
            QTest::keyClick(form_.Edit1, Qt::Key_A, Qt::ControlModifier);  // refused: a control character
        else
            form_.Edit1->selectAll();  // a mouse selection, as a triple click makes
        QTest::keyClick(form_.Edit1, Qt::Key_Insert, Qt::ShiftModifier);
    }

    void RandomInput()
    {
        static const Qt::Key keys[] = {Qt::Key_Tab,     Qt::Key_Backtab, Qt::Key_Left,     Qt::Key_Right,
                                       Qt::Key_Up,      Qt::Key_Down,    Qt::Key_PageUp,   Qt::Key_PageDown,
                                       Qt::Key_Home,    Qt::Key_End,     Qt::Key_Delete,   Qt::Key_Backspace,
                                       Qt::Key_Return,  Qt::Key_Enter,   Qt::Key_Escape,   Qt::Key_Space,
                                       Qt::Key_0,       Qt::Key_5,       Qt::Key_9,        Qt::Key_A,
                                       Qt::Key_Minus,   Qt::Key_Period,  Qt::Key_Comma,    Qt::Key_Dollar};
        QWidget *controls[] = {form_.Edit1, form_.ButtonCycle, form_.ButtonAbout, form_.Button1, form_.GroupBox1,
                               form_.Label1, form_.Label3, form_.Label5, form_.Label6, form_.Label7,
                               form_.ThinTrackBar1, form_.StatusBar1, form_.ClientArea};
        QAction *items[] = {form_.Print1, form_.Exit1, form_.N11, form_.N21, form_.N31,
                            form_.Inner1, form_.Outer1, form_.About1};
        const int kind = Pick(100);
        if (kind < 40) {
            const Qt::Key key = keys[Pick(int(std::size(keys)))];
            const int mod = Pick(10);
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
            Key(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : mods, Pick(2) ? text : QString());
        } else if (kind < 60) {
            Click(controls[Pick(int(std::size(controls)))]);
        } else if (kind < 68) {
            ChooseByMouse(items[Pick(int(std::size(items)))]);
        } else if (kind < 74) {
            ChooseByKeyboard();
        } else if (kind < 82) {
            Wheel(Pick(4) ? static_cast<QWidget *>(form_.ThinTrackBar1) : controls[Pick(int(std::size(controls)))],
                  Pick(2) ? 120 : -120);
        } else if (kind < 90) {
            Paste();
        } else if (kind < 94) {
            // Accelerators of the buttons: Alt+A (About), Alt+X (Exit).
            Key(Pick(3) ? Qt::Key_A : Qt::Key_X, Qt::AltModifier);
        } else {
            Click(form_.ButtonCycle, form_.ButtonCycle->rect().center());
        }
    }

    // One step: the input, with whatever modal window it brings up looked at
    // and closed; then the invariants.
    QString Step(int)
    {
        if (!form_.isVisible()) {
            // Exit closed the window; a user starts the program again.
            form_.show();
            if (!QTest::qWaitForWindowActive(&form_))
                return "the window did not come back after Exit";
            Log("window shown again");
        }
        const Shown before = ShownInputs(form_);
        const CycleGrid cycleBefore = form_.Cycle;
        const std::size_t messagesBefore = messages_.records.size();
        QString modalProblem;
        bool previewShown = false;
        QString stuck;
        QTimer watch;
        watch.setInterval(1000);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (QWidget *m = QApplication::activeModalWidget()) {
                stuck = QStringLiteral("%1 '%2'").arg(m->metaObject()->className(), m->windowTitle());
            }
        });
        watch.start();
        const auto shown = gravix::test::whileShown<QDialog>(
            [&] { RandomInput(); },
            [&](QDialog *dialog) {
                if (auto *preview = qobject_cast<TForm2 *>(dialog)) {
                    previewShown = true;
                    modalProblem = LookAtPreview(*preview, before);
                    ClosePreview(*preview);
                } else if (auto *about = qobject_cast<gravix::AboutBox *>(dialog)) {
                    ++abouts;
                    Log("About box closed with OK");
                    QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
                } else {
                    modalProblem = QStringLiteral("unexpected dialog %1").arg(dialog->metaObject()->className());
                }
            },
            // Once the dialog is up and active, and a preview has made its page.
            [](QDialog *dialog) {
                if (!dialog->isVisible() || QApplication::activeWindow() != dialog)
                    return false;
                auto *preview = qobject_cast<TForm2 *>(dialog);
                return !preview || (!preview->FirstActivationPending() && !preview->PrintPreview1->IsMakingPages());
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
        return Check(before, cycleBefore, messagesBefore, previewShown);
    }

    QString LookAtPreview(TForm2 &preview, const Shown &in)
    {
        ++previews;
        const auto maximum = ReadMaximum(in.maximum.toStdString()).maximum;
        if (!maximum)
            return "a preview for text that is no whole number: " + in.Describe();
        const CycleGrid expected = ExpectedCycle(in, *maximum);
        if (!(form_.Cycle == expected))
            return "the cycle is not the model's for " + in.Describe();
        if (preview.windowTitle() != gravix::applicationTitle())
            return "preview caption " + preview.windowTitle();
        if (preview.PrintPreview1->TotalPages() != 1 || !(preview.PrintPreview1->PageAt(1) == DrawCyclePage(expected)))
            return "the preview's page is not the model's for " + in.Describe();
        return {};
    }

    void ClosePreview(TForm2 &preview)
    {
        switch (Pick(3)) {
        case 0:
            Log("preview closed by Cancel");
            QTest::mouseClick(preview.Button1, Qt::LeftButton);
            break;
        case 1:
            Log("preview closed by Esc");
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &preview, Qt::Key_Escape);
            break;
        default:
            Log("preview closed by its close box");
            preview.close();
        }
    }

    QString Check(const Shown &before, const CycleGrid &cycleBefore, std::size_t messagesBefore, bool previewShown)
    {
        // A menu still open is closed for the check, with Esc as a user would.
        for (int i = 0; i < 5 && QApplication::activePopupWidget(); ++i) {
            Log("Esc closes the open menu");
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        }
        if (QApplication::activePopupWidget())
            return "a menu does not close on Esc";
        if (!form_.isVisible()) {
            ++exits;
            return {};  // Exit; the next step shows the window again
        }
        // The labels match the menus and the slider.
        const auto springs = SpringCaption(form_);
        const auto grip = GripCaption(form_);
        if (form_.Label3->text() != springs || springs.toInt() != form_.Designer.CurrentSpringCount())
            return QStringLiteral("spring count label %1, menu %2, model %3")
                .arg(form_.Label3->text(), springs)
                .arg(form_.Designer.CurrentSpringCount());
        if (form_.Label5->text() != grip || GripOf(grip) != form_.Designer.CurrentGrip())
            return QStringLiteral("grip label %1, menu %2").arg(form_.Label5->text(), grip);
        int checked = 0;
        for (QAction *a : {form_.N11, form_.N21, form_.N31, form_.Inner1, form_.Outer1})
            checked += a->isChecked();
        if (checked != 2)
            return QStringLiteral("%1 radio items checked").arg(checked);
        const auto word = IntensityWord(form_.ThinTrackBar1->value());
        if (!word || form_.Label6->text() != QString::fromUtf8(word->data(), qsizetype(word->size())))
            return QStringLiteral("intensity label %1 at slider %2")
                .arg(form_.Label6->text())
                .arg(form_.ThinTrackBar1->value());
        if (form_.Edit1->text().size() > 3)
            return "the maximum box holds more than 3 characters: " + form_.Edit1->text();
        // The keyboard order is never left (a menu just closed may hold the
        // focus until the window takes it back).
        QCoreApplication::processEvents();
        QWidget *focus = QApplication::focusWidget();
        if (focus && !focus->isVisible())
            focus = nullptr;
        const QList<QWidget *> order = {form_.Edit1, form_.ButtonCycle, form_.ThinTrackBar1, form_.ButtonAbout,
                                        form_.Button1, form_.MainMenu1};
        if (focus && !order.contains(focus))
            return "focus on " + focus->objectName();

        // A Training Cycle: the model's cycle in a preview, or the conversion error.
        const bool errorShown = messages_.records.size() > messagesBefore;
        const auto read = ReadMaximum(before.maximum.toStdString());
        if (errorShown) {
            ++errors;
            const auto &box = messages_.records.back();
            const QString expected = QStringLiteral("'%1' is not a valid integer value.").arg(before.maximum);
            if (read.maximum || box.text != expected || box.caption != gravix::applicationTitle())
                return QStringLiteral("error box '%1' for %2").arg(box.text, before.Describe());
            if (!(form_.Cycle == cycleBefore) || previewShown)
                return "the cycle changed or a preview opened after a conversion error";
        } else if (!previewShown && !(form_.Cycle == cycleBefore)) {
            return "the cycle changed without a preview";
        }
        return {};
    }

    TForm1 &form_;
    gravix::test::SoakRun run_;
    MessageRecorder messages_;
};

}  // namespace

class TestRoutineSoak : public QObject {
    Q_OBJECT

private slots:
    void randomInput_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (const quint32 seed : gravix::test::SoakSeeds({1, 2, 3}))
            QTest::newRow(qPrintable(QString::number(seed))) << unsigned(seed);
    }

    void randomInput()
    {
        QFETCH(unsigned, seed);
        const int steps = gravix::test::SoakSteps(700);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        Soak soak(form, seed);
        const QString failure = soak.Run(steps);
        if (!failure.isEmpty())
            qInfo().noquote() << failure;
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
