// Random input to the print preview window through real events only: the
// zoom box typed into, chosen from by keyboard and mouse and turned with the
// wheel, keys and the wheel on the page, Grayscale, Save as PDF (cancelled or
// saved), Cancel and Esc. After every step: the zoom is within its limits and
// the box shows the zoom in force, the view's greyscale follows the box.
//
// GRAVIX_SOAK_STEPS and GRAVIX_SOAK_SEED set the size and the first seed; a
// failure prints its seed and the last steps.

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include "page_view.h"
#include "application_frame.h"
#include "built_cycle.h"
#include "cycle_page.h"
#include "message_recorder.h"
#include "modal_dialog.h"
#include "preview_fixture.h"
#include "preview_rules.h"
#include "soak_kit.h"
#include "test_main.h"

using namespace tsgxroutine;
using namespace preview_test;

namespace {

// PreviewSoak drives one shown preview dialog with one random input per step and checks the whole
// window after each step. The public counters saves, closes and typed are read by the test once
// the run is over.
class PreviewSoak {
public:
    // The dialog is held by reference, so it must outlive the soak. The seed feeds every later
    // pick, so the same seed replays the same inputs. Save dialogs answered with a name write into
    // folder.
    PreviewSoak(PreviewDialog &form, unsigned seed, const QString &folder)
        : form_(form), run_(seed, 40), folder_(folder) {}

    // Returns an empty string when every step passed. Otherwise it stops at the first step whose
    // check reports a problem and returns run_.report's text for it.
    QString run(int steps)
    {
        // nextStep sits in the increment, so a failing step returns before it is reached.
        for (int i = 0; i < steps; ++i, run_.nextStep()) {
            const QString problem = step();
            if (!problem.isEmpty())
                return run_.report(problem);
        }
        return {};
    }

    // Counts save dialogs answered with a name. The count also numbers the file, so the first save
    // is soak-1.
    int saves = 0;
    // Counts the steps that found the window hidden, after Cancel or Esc, and showed it again. The
    // test requires at least one.
    int closes = 0;
    // Counts calls of typeZoom. The test requires at least one.
    int typed = 0;

private:
    // Every random choice comes from the run's seeded source, a value below n.
    int pick(int n) { return run_.below(n); }
    // Notes go into the run's log of steps, which the report shows on a failure.
    void logStep(const QString &what) { run_.note(what); }

    // Each key goes to whatever keyTarget gives for the form at that moment, so the target can
    // change between the keys of one typed text.
    QWidget *keyTarget() { return gravix::test::keyTarget(&form_); }

    // Widgets without an object name are logged by their class name.
    static QString nameOf(QWidget *w)
    {
        return w->objectName().isEmpty() ? QString::fromUtf8(w->metaObject()->className()) : w->objectName();
    }

    // The editable box takes its keys through its line edit, so either widget counts as the box.
    bool isBox(QWidget *w) const { return w == zoomBox(form_) || w == zoomBox(form_)->lineEdit(); }

    void pressKey(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget *target = keyTarget();
        // editing_ changes only for keys that reach the box; keys to other controls leave an edit
        // as it was.
        if (isBox(target)) {
            // Return and Enter end an edit of the box; a key that types or
            // deletes starts one.
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                editing_ = false;
            else if (key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Space ||
                     (key >= Qt::Key_0 && key <= Qt::Key_Z) || key == Qt::Key_Plus || key == Qt::Key_Minus)
                editing_ = true;
        }
        // Logged before the key is sent, so a key that ends in a failure still shows among the
        // last steps.
        logStep(QStringLiteral("key %1 mods %2 to %3").arg(QKeySequence(key).toString()).arg(int(mods)).arg(nameOf(target)));
        QTest::keyClick(target, key, mods);
        gravix::test::letAnimatedClicksFinish(&form_);
    }

    // An open list holds the mouse: a click elsewhere lands on it, outside
    // it, and closes it.
    void click(QWidget *w)
    {
        // The point is random inside w. std::max(1, …) keeps the bound at least 1 for a widget of
        // zero size; for example, a widget 0 pixels wide is clicked at x 0.
        const QPoint at(pick(std::max(1, w->width())), pick(std::max(1, w->height())));
        if (QWidget *popup = QApplication::activePopupWidget()) {
            logStep(QStringLiteral("click %1 at %2,%3 closes the open list").arg(nameOf(w)).arg(at.x()).arg(at.y()));
            // The point is mapped to global coordinates and back into the popup's, so the click
            // hits the same screen spot but is delivered to the list, which closes.
            QTest::mouseClick(popup, Qt::LeftButton, {}, popup->mapFromGlobal(w->mapToGlobal(at)));
            return;
        }
        logStep(QStringLiteral("click %1 at %2,%3").arg(nameOf(w)).arg(at.x()).arg(at.y()));
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
    }

    void turnWheel(QWidget *w, int delta, Qt::KeyboardModifiers mods)
    {
        // An open list holds the wheel as it holds the mouse, so the event goes to it.
        if (QWidget *popup = QApplication::activePopupWidget())
            w = popup;
        logStep(QStringLiteral("wheel %1 mods %2 over %3").arg(delta).arg(int(mods)).arg(nameOf(w)));
        // The wheel turns at the widget's centre, vertically only; 120 is one notch of a standard
        // wheel.
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, mods, Qt::NoScrollPhase,
                      false);
        QApplication::sendEvent(w, &e);
    }

    QString randomZoomText()
    {
        // Holds the seven item texts (one of them in capitals), percentages that have no item,
        // values outside the zoom limits, and text that is no number: empty, blank, letters, a
        // negative, a comma and a point, a non-ASCII letter, and a prefix of an item.
        static const QStringList texts = {"50",  "100", "150", "200", "zoom to width", "zoom to height",
                                          "zoom to fit", "ZOOM TO FIT", "75", "110", "20", "5", "300",
                                          "", " ", "abc", "-50", "1,5", "1.5", "\u00e4", "zoom", "1"};
        // Each text is equally likely.
        return texts.at(pick(int(texts.size())));
    }

    // Types into the zoom box and, mostly, ends the edit.
    void typeZoom()
    {
        ++typed;
        QLineEdit *edit = zoomBox(form_)->lineEdit();
        // The click puts the keys into the line edit. If a list is open, the click only closes it,
        // and the typing then goes wherever keyTarget points.
        click(edit);
        const QString text = randomZoomText();
        // Ctrl+A selects the box's text, so the typed text replaces it instead of adding to it.
        pressKey(Qt::Key_A, Qt::ControlModifier);
        logStep(QStringLiteral("type '%1' to %2").arg(text, nameOf(keyTarget())));
        // Typing counts as an edit only when the keys really reach the box.
        if (isBox(keyTarget()))
            editing_ = true;
        for (const QChar c : text) {
            // Characters without a key of their own come as text alone.
            if (c.unicode() < 0x80)
                QTest::keyClick(keyTarget(), c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, keyTarget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        // Five endings, equally likely: Return, keypad Enter, Tab, Shift+Backtab, or nothing. In
        // one case of five the edit is left open, and check then skips the text comparison.
        switch (pick(5)) {
        case 0: pressKey(Qt::Key_Return); break;
        case 1: pressKey(Qt::Key_Enter, Qt::KeypadModifier); break;
        case 2: pressKey(Qt::Key_Tab); break;
        case 3: pressKey(Qt::Key_Backtab, Qt::ShiftModifier); break;
        default: break;  // left as typed
        }
    }

    // The list opened by keyboard and an item taken by keys or the mouse.
    void chooseZoom()
    {
        // The click, then Alt+Down on the line edit, opens the list the way the keyboard test
        // does.
        QComboBox *box = zoomBox(form_);
        click(box->lineEdit());
        pressKey(Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView *list = box->view();
        // If the keys went elsewhere and no list opened, the step ends here.
        if (!list->isVisible())
            return;
        // Half the time the keyboard chooses. It makes 0 to 7 moves, two in three of them Down,
        // then ends with Return five times in six and Escape otherwise.
        if (pick(2)) {
            const int moves = pick(8);
            for (int i = 0; i < moves; ++i)
                pressKey(pick(3) ? Qt::Key_Down : Qt::Key_Up);
            pressKey(pick(6) ? Qt::Key_Return : Qt::Key_Escape);
        } else {
            // A user's click comes later than a double click would.
            QTest::qWait(QApplication::doubleClickInterval() + 5);
            // The index is below count, so it always names an existing item. With the seven items
            // that is 0 to 6.
            const int index = pick(box->count());
            logStep(QStringLiteral("click item %1").arg(index));
            // The click lands on the item's centre in viewport coordinates, where visualRect gives
            // it.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(index, 0)).center());
        }
    }

    void randomInput()
    {
        // Escape is one key in nineteen here, and randomInput lets only a quarter of those
        // through.
        static const Qt::Key keys[] = {Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,
                                       Qt::Key_Down, Qt::Key_PageUp,  Qt::Key_PageDown, Qt::Key_Home,   Qt::Key_End,
                                       Qt::Key_Plus, Qt::Key_Minus,   Qt::Key_Delete,  Qt::Key_Backspace,
                                       Qt::Key_Return, Qt::Key_Space, Qt::Key_5,       Qt::Key_Z,       Qt::Key_Escape};
        // Holds every control of the window that a click may land on, the page through its
        // viewport.
        QWidget *controls[] = {toolBar(form_), grayscaleBox(form_), zoomLabel(form_), zoomBox(form_),
                               pageView(form_)->viewport(), printButton(form_), saveAsPdfButton(form_),
                               cancelButton(form_)};
        // kind runs from 0 to 99, so the shares are: 35 keys, 17 typing, 10 list choices, 13 wheel
        // turns, 17 clicks, 3 resizes and 5 direct Save as PDF clicks.
        const int kind = pick(100);
        if (kind < 35) {
            const Qt::Key key = keys[pick(int(std::size(keys)))];
            // In three cases of four the Escape becomes a Down key, so closing stays rare.
            if (key == Qt::Key_Escape && pick(4))
                return pressKey(Qt::Key_Down);  // Esc closes the window: not too often
            // Backtab always comes with Shift. Any other key gets Shift one time in eight.
            pressKey(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : (pick(8) == 0 ? Qt::ShiftModifier : Qt::NoModifier));
        } else if (kind < 52) {
            typeZoom();
        } else if (kind < 62) {
            chooseZoom();
        } else if (kind < 75) {
            // The wheel turns over the page or the box with equal chance, one notch up or down,
            // and with Ctrl half the time.
            QWidget *over = pick(2) ? pageView(form_)->viewport() : static_cast<QWidget *>(zoomBox(form_));
            turnWheel(over, pick(2) ? 120 : -120, pick(2) ? Qt::ControlModifier : Qt::NoModifier);
        } else if (kind < 92) {
            QWidget *w = controls[pick(int(std::size(controls)))];
            // Cancel or Save as PDF picked from the list goes through only one time in three;
            // otherwise the Grayscale box is clicked in its place.
            if ((w == cancelButton(form_) || w == saveAsPdfButton(form_)) && pick(3))
                w = grayscaleBox(form_);  // closing and saving: now and then
            click(w);
        } else if (kind < 95) {
            // Width runs from 680 to 1179 and height from 440 to 839. The low ends match the
            // smallest frame the window allows.
            const QSize size(680 + pick(500), 440 + pick(400));
            logStep(QStringLiteral("resize to %1x%2").arg(size.width()).arg(size.height()));
            form_.resize(size);
        } else {
            // Save as PDF clicked directly, besides the chance it has among the controls.
            click(saveAsPdfButton(form_));
        }
    }

    // The save dialog: mostly cancelled, now and then a file saved.
    void answerSaveDialog(QFileDialog *dialog)
    {
        // Two dialogs in three are cancelled.
        if (pick(3)) {
            logStep("save dialog cancelled with Esc");
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        ++saves;
        // The name has no extension. check looks for target_ with ".pdf" added, so the save must
        // add it.
        target_ = QStringLiteral("%1/soak-%2").arg(folder_).arg(saves);
        logStep("save dialog answered with " + target_);
        dialog->setDirectory(folder_);
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!name)
            return;
        name->setFocus();
        // Ctrl+A replaces the name the dialog suggests.
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, target_);
        QTest::keyClick(name, Qt::Key_Return);
    }

    QString step()
    {
        // A hidden window means Cancel or Esc closed it in an earlier step. It is shown again and
        // must become active before any input.
        if (!form_.isVisible()) {
            ++closes;
            form_.show();
            if (!QTest::qWaitForWindowActive(&form_))
                return "the preview did not come back";
            logStep("preview shown again");
        }
        // Cleared on each step, so the file check only applies to a save answered in this step.
        target_.clear();
        // Zoom and state are taken before the input so that a change can end an edit afterwards.
        const int zoomBefore = pageView(form_)->zoom();
        const ZoomState stateBefore = pageView(form_)->zoomState();
        QString modalProblem;
        // randomInput runs while any QDialog that becomes visible and active is handed to the
        // second lambda. The count 5000 is the limit passed to whileShown.
        const auto shown = gravix::test::whileShown<QDialog>(
            [&] { randomInput(); },
            [&](QDialog *dialog) {
                // Only the save dialog is expected. FakePrinters(false) keeps Print disabled, so
                // no print dialog should open.
                if (auto *save = qobject_cast<QFileDialog *>(dialog))
                    answerSaveDialog(save);
                else
                    modalProblem = QStringLiteral("unexpected dialog %1").arg(dialog->metaObject()->className());
            },
            [](QDialog *dialog) { return dialog->isVisible() && QApplication::activeWindow() == dialog; }, 5000);
        // A dialog that had to be closed by force ends the run as a failure.
        if (shown.timedOut)
            return "a dialog had to be closed by force";
        if (!modalProblem.isEmpty())
            return modalProblem;
        // The state after the step is logged indented, under the inputs of the step.
        logStep(QStringLiteral("    box '%1' item %2, zoom %4 state %5")
                .arg(zoomBox(form_)->currentText())
                .arg(zoomBox(form_)->currentIndex())
                .arg(pageView(form_)->zoom())
                .arg(int(pageView(form_)->zoomState())));
        // A change of the zoom, or the focus leaving the box, ends an edit.
        if (zoomBefore != pageView(form_)->zoom() || stateBefore != pageView(form_)->zoomState() ||
            !zoomBox(form_)->lineEdit()->hasFocus())
            editing_ = false;
        // The check runs after editing_ is updated, so an edit ended in this step is judged as
        // ended.
        return check();
    }

    QString check()
    {
        // messages_ lives as long as the soak, so any message box from any step fails the run.
        if (!messages_.records.empty())
            return "a message: " + messages_.records.back().text;
        // An override cursor still set after a step counts as a stuck hourglass.
        if (QApplication::overrideCursor())
            return "the hourglass stayed";
        if (!target_.isEmpty() && !QFile::exists(target_ + ".pdf"))
            return "no file saved at " + target_;
        // The caption is checked only while the window is shown, since a closed window waits for
        // the next step.
        if (form_.isVisible() && form_.windowTitle() != gravix::applicationTitle())
            return "caption " + form_.windowTitle();
        // The page from the first activation must survive every input: exactly one page.
        if (pageView(form_)->pageCount() != 1)
            return "pages: " + QString::number(pageView(form_)->pageCount());
        const PageView *preview = pageView(form_);
        // The limits come from PageView; the zoom test holds them at 20 and 200.
        if (preview->zoom() < PageView::kZoomMin || preview->zoom() > PageView::kZoomMax)
            return QStringLiteral("zoom %1").arg(preview->zoom());
        if (preview->isGrayscale() != grayscaleBox(form_)->isChecked())
            return "greyscale view and box differ";
        // The box shows the zoom in force, except in the middle of an edit.
        QComboBox *box = zoomBox(form_);
        if (QApplication::activePopupWidget())
            return {};  // the list is open: the box is being chosen from
        // zoomItemFor gives the item for the zoom in force, or -1 where the zoom has none; 110,
        // for example, gives -1.
        const int item = zoomItemFor(preview->zoomState(), preview->zoom());
        // The item is compared even during an edit; only the shown text may differ then.
        if (box->currentIndex() != item)
            return QStringLiteral("item %1 selected at zoom %2 (state %3); it should be %4")
                .arg(box->currentIndex())
                .arg(preview->zoom())
                .arg(int(preview->zoomState()))
                .arg(item);
        // With no item, the box must show no text at all.
        const QString shown = item >= 0 ? box->itemText(item) : QString();
        if (!editing_ && box->currentText() != shown)
            return QStringLiteral("the box shows '%1' at zoom %2; it should show '%3'")
                .arg(box->currentText())
                .arg(preview->zoom())
                .arg(shown);
        return {};
    }

    PreviewDialog &form_;
    gravix::test::SoakRun run_;
    QString folder_;
    QString target_;
    bool editing_ = false;  // text typed into the zoom box and not yet ended
    // Records every message box raised while the soak exists.
    MessageRecorder messages_;
};

}  // namespace

class TestPreviewSoak : public QObject {
    Q_OBJECT

private slots:
    // SoakSeeds starts from 1, 2 and 3 unless GRAVIX_SOAK_SEED sets the first seed. Each seed is a
    // data row named after its number.
    void randomInput_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (const quint32 seed : gravix::test::SoakSeeds({1, 2, 3}))
            QTest::newRow(qPrintable(QString::number(seed))) << unsigned(seed);
    }

    void randomInput()
    {
        QFETCH(unsigned, seed);
        // 300 steps unless GRAVIX_SOAK_STEPS sets the count.
        const int steps = gravix::test::soakSteps(300);
        // A user's clicks in an open list are never as fast as a double click.
        QApplication::setDoubleClickInterval(20);
        // Saved files go into this folder, which is removed when the test ends.
        QTemporaryDir folder;
        const CycleGrid cycle = routine_test::defaultCycle();
        // No printer, so Print stays disabled and the only dialog a step can open is the save
        // dialog.
        PreviewDialog form({.printers = std::make_shared<FakePrinters>(false)},
                           [&cycle] { return drawCyclePage(cycle); });
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Waits for the first activation to make the page, so the very first check already sees
        // one page.
        QTRY_VERIFY(!form.isFirstActivationPending() && pageView(form)->pageCount() == 1);
        PreviewSoak soak(form, seed, folder.path());
        // The failure text is printed in full before QVERIFY2, which gives only a short message.
        const QString failure = soak.run(steps);
        if (!failure.isEmpty())
            qInfo().noquote() << failure;
        QVERIFY2(failure.isEmpty(), "the soak failed: seed and last steps above");
        qInfo("seed %u: %d steps, %d zoom texts typed, %d saves, %d closes", seed, steps, soak.typed, soak.saves,
              soak.closes);
        // Both counts must be above zero, so a seed that never types or never closes the window
        // fails the test.
        QVERIFY(soak.typed > 0);
        QVERIFY(soak.closes > 0);
    }
};

GRAVIX_TEST_MAIN(TestPreviewSoak)
#include "tst_preview_soak.moc"
