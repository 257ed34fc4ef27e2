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

#include "print_preview.h"
#include "U_printpreview.h"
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
using gravix::test::MessageRecorder;

namespace {

class PreviewSoak {
public:
    PreviewSoak(TForm2 &form, unsigned seed, const QString &folder)
        : form_(form), run_(seed, 40), folder_(folder) {}

    QString Run(int steps)
    {
        for (int i = 0; i < steps; ++i, run_.nextStep()) {
            const QString problem = Step();
            if (!problem.isEmpty())
                return run_.report(problem);
        }
        return {};
    }

    int saves = 0;
    int closes = 0;
    int typed = 0;

private:
    int Pick(int n) { return run_.below(n); }
    void Log(const QString &what) { run_.note(what); }

    QWidget *KeyTarget() { return gravix::test::KeyTarget(&form_); }

    static QString NameOf(QWidget *w)
    {
        return w->objectName().isEmpty() ? QString::fromUtf8(w->metaObject()->className()) : w->objectName();
    }

    bool IsBox(QWidget *w) const { return w == form_.ComboBoxZoom || w == form_.ComboBoxZoom->lineEdit(); }

    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget *target = KeyTarget();
        if (IsBox(target)) {
            // Return and Enter end an edit of the box; a key that types or
            // deletes starts one.
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                editing_ = false;
            else if (key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Space ||
                     (key >= Qt::Key_0 && key <= Qt::Key_Z) || key == Qt::Key_Plus || key == Qt::Key_Minus)
                editing_ = true;
        }
        Log(QStringLiteral("key %1 mods %2 to %3").arg(QKeySequence(key).toString()).arg(int(mods)).arg(NameOf(target)));
        QTest::keyClick(target, key, mods);
        gravix::test::LetAnimatedClicksFinish(&form_);
    }

    // An open list holds the mouse: a click elsewhere lands on it, outside
    // it, and closes it.
    void Click(QWidget *w)
    {
        const QPoint at(Pick(std::max(1, w->width())), Pick(std::max(1, w->height())));
        if (QWidget *popup = QApplication::activePopupWidget()) {
            Log(QStringLiteral("click %1 at %2,%3 closes the open list").arg(NameOf(w)).arg(at.x()).arg(at.y()));
            QTest::mouseClick(popup, Qt::LeftButton, {}, popup->mapFromGlobal(w->mapToGlobal(at)));
            return;
        }
        Log(QStringLiteral("click %1 at %2,%3").arg(NameOf(w)).arg(at.x()).arg(at.y()));
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
    }

    void Wheel(QWidget *w, int delta, Qt::KeyboardModifiers mods)
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            w = popup;
        Log(QStringLiteral("wheel %1 mods %2 over %3").arg(delta).arg(int(mods)).arg(NameOf(w)));
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, mods, Qt::NoScrollPhase,
                      false);
        QApplication::sendEvent(w, &e);
    }

    QString RandomZoomText()
    {
        static const QStringList texts = {"50",  "100", "150", "200", "zoom to width", "zoom to height",
                                          "zoom to fit", "ZOOM TO FIT", "75", "110", "20", "5", "300",
                                          "", " ", "abc", "-50", "1,5", "1.5", "\u00e4", "zoom", "1"};
        return texts.at(Pick(int(texts.size())));
    }

    // Types into the zoom box and, mostly, ends the edit.
    void TypeZoom()
    {
        ++typed;
        QLineEdit *edit = form_.ComboBoxZoom->lineEdit();
        Click(edit);
        const QString text = RandomZoomText();
        Key(Qt::Key_A, Qt::ControlModifier);
        Log(QStringLiteral("type '%1' to %2").arg(text, NameOf(KeyTarget())));
        if (IsBox(KeyTarget()))
            editing_ = true;
        for (const QChar c : text) {
            // Characters without a key of their own come as text alone.
            if (c.unicode() < 0x80)
                QTest::keyClick(KeyTarget(), c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, KeyTarget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        switch (Pick(5)) {
        case 0: Key(Qt::Key_Return); break;
        case 1: Key(Qt::Key_Enter, Qt::KeypadModifier); break;
        case 2: Key(Qt::Key_Tab); break;
        case 3: Key(Qt::Key_Backtab, Qt::ShiftModifier); break;
        default: break;  // left as typed
        }
    }

    // The list opened by keyboard and an item taken by keys or the mouse.
    void ChooseZoom()
    {
        QComboBox *box = form_.ComboBoxZoom;
        Click(box->lineEdit());
        Key(Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView *list = box->view();
        if (!list->isVisible())
            return;
        if (Pick(2)) {
            const int moves = Pick(8);
            for (int i = 0; i < moves; ++i)
                Key(Pick(3) ? Qt::Key_Down : Qt::Key_Up);
            Key(Pick(6) ? Qt::Key_Return : Qt::Key_Escape);
        } else {
            // A user's click comes later than a double click would.
            QTest::qWait(QApplication::doubleClickInterval() + 5);
            const int index = Pick(box->count());
            Log(QStringLiteral("click item %1").arg(index));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(index, 0)).center());
        }
    }

    void RandomInput()
    {
        static const Qt::Key keys[] = {Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,
                                       Qt::Key_Down, Qt::Key_PageUp,  Qt::Key_PageDown, Qt::Key_Home,   Qt::Key_End,
                                       Qt::Key_Plus, Qt::Key_Minus,   Qt::Key_Delete,  Qt::Key_Backspace,
                                       Qt::Key_Return, Qt::Key_Space, Qt::Key_5,       Qt::Key_Z,       Qt::Key_Escape};
        QWidget *controls[] = {form_.ToolBar, form_.Grayscale, form_.Label1, form_.ComboBoxZoom,
                               form_.PrintPreview1->viewport(), form_.ButtonPrint, form_.SavePDFButton,
                               form_.Button1};
        const int kind = Pick(100);
        if (kind < 35) {
            const Qt::Key key = keys[Pick(int(std::size(keys)))];
            if (key == Qt::Key_Escape && Pick(4))
                return Key(Qt::Key_Down);  // Esc closes the window: not too often
            Key(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : (Pick(8) == 0 ? Qt::ShiftModifier : Qt::NoModifier));
        } else if (kind < 52) {
            TypeZoom();
        } else if (kind < 62) {
            ChooseZoom();
        } else if (kind < 75) {
            QWidget *over = Pick(2) ? form_.PrintPreview1->viewport() : static_cast<QWidget *>(form_.ComboBoxZoom);
            Wheel(over, Pick(2) ? 120 : -120, Pick(2) ? Qt::ControlModifier : Qt::NoModifier);
        } else if (kind < 92) {
            QWidget *w = controls[Pick(int(std::size(controls)))];
            if ((w == form_.Button1 || w == form_.SavePDFButton) && Pick(3))
                w = form_.Grayscale;  // closing and saving: now and then
            Click(w);
        } else if (kind < 95) {
            const QSize size(680 + Pick(500), 440 + Pick(400));
            Log(QStringLiteral("resize to %1x%2").arg(size.width()).arg(size.height()));
            form_.resize(size);
        } else {
            Click(form_.SavePDFButton);
        }
    }

    // The save dialog: mostly cancelled, now and then a file saved.
    void AnswerSaveDialog(QFileDialog *dialog)
    {
        if (Pick(3)) {
            Log("save dialog cancelled with Esc");
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        ++saves;
        target_ = QStringLiteral("%1/soak-%2").arg(folder_).arg(saves);
        Log("save dialog answered with " + target_);
        dialog->setDirectory(folder_);
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!name)
            return;
        name->setFocus();
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, target_);
        QTest::keyClick(name, Qt::Key_Return);
    }

    QString Step()
    {
        if (!form_.isVisible()) {
            ++closes;
            form_.show();
            if (!QTest::qWaitForWindowActive(&form_))
                return "the preview did not come back";
            Log("preview shown again");
        }
        target_.clear();
        const int zoomBefore = form_.PrintPreview1->Zoom();
        const ZoomState stateBefore = form_.PrintPreview1->GetZoomState();
        QString modalProblem;
        const auto shown = gravix::test::whileShown<QDialog>(
            [&] { RandomInput(); },
            [&](QDialog *dialog) {
                if (auto *save = qobject_cast<QFileDialog *>(dialog))
                    AnswerSaveDialog(save);
                else
                    modalProblem = QStringLiteral("unexpected dialog %1").arg(dialog->metaObject()->className());
            },
            [](QDialog *dialog) { return dialog->isVisible() && QApplication::activeWindow() == dialog; }, 5000);
        if (shown.timedOut)
            return "a dialog had to be closed by force";
        if (!modalProblem.isEmpty())
            return modalProblem;
        Log(QStringLiteral("    box '%1' item %2, zoom %4 state %5")
                .arg(form_.ComboBoxZoom->currentText())
                .arg(form_.ComboBoxZoom->currentIndex())
                .arg(form_.PrintPreview1->Zoom())
                .arg(int(form_.PrintPreview1->GetZoomState())));
        // A change of the zoom, or the focus leaving the box, ends an edit.
        if (zoomBefore != form_.PrintPreview1->Zoom() || stateBefore != form_.PrintPreview1->GetZoomState() ||
            !form_.ComboBoxZoom->lineEdit()->hasFocus())
            editing_ = false;
        return Check();
    }

    QString Check()
    {
        if (!messages_.records.empty())
            return "a message: " + messages_.records.back().text;
        if (QApplication::overrideCursor())
            return "the hourglass stayed";
        if (!target_.isEmpty() && !QFile::exists(target_ + ".pdf"))
            return "no file saved at " + target_;
        if (form_.isVisible() && form_.windowTitle() != gravix::applicationTitle())
            return "caption " + form_.windowTitle();
        if (form_.PrintPreview1->TotalPages() != 1)
            return "pages: " + QString::number(form_.PrintPreview1->TotalPages());
        const TPrintPreview *preview = form_.PrintPreview1;
        if (preview->Zoom() < TPrintPreview::kZoomMin || preview->Zoom() > TPrintPreview::kZoomMax)
            return QStringLiteral("zoom %1").arg(preview->Zoom());
        if (preview->Grayscale() != form_.Grayscale->isChecked())
            return "greyscale view and box differ";
        // The box shows the zoom in force, except in the middle of an edit.
        QComboBox *box = form_.ComboBoxZoom;
        if (QApplication::activePopupWidget())
            return {};  // the list is open: the box is being chosen from
        const int item = ZoomItemFor(preview->GetZoomState(), preview->Zoom());
        if (box->currentIndex() != item)
            return QStringLiteral("item %1 selected at zoom %2 (state %3); it should be %4")
                .arg(box->currentIndex())
                .arg(preview->Zoom())
                .arg(int(preview->GetZoomState()))
                .arg(item);
        const QString shown = item >= 0 ? box->itemText(item) : QString();
        if (!editing_ && box->currentText() != shown)
            return QStringLiteral("the box shows '%1' at zoom %2; it should show '%3'")
                .arg(box->currentText())
                .arg(preview->Zoom())
                .arg(shown);
        return {};
    }

    TForm2 &form_;
    gravix::test::SoakRun run_;
    QString folder_;
    QString target_;
    bool editing_ = false;  // text typed into the zoom box and not yet ended
    MessageRecorder messages_;
};

}  // namespace

class TestPreviewSoak : public QObject {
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
        const int steps = gravix::test::SoakSteps(300);
        // A user's clicks in an open list are never as fast as a double click.
        QApplication::setDoubleClickInterval(20);
        QTemporaryDir folder;
        const CycleGrid cycle = routine_test::DefaultCycle();
        TForm2 form([&cycle] { return DrawCyclePage(cycle); });
        form.PrintPreview1->SetPrinterAccess(std::make_shared<preview_test::FakePrinters>(false));
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTRY_VERIFY(!form.FirstActivationPending() && form.PrintPreview1->TotalPages() == 1);
        PreviewSoak soak(form, seed, folder.path());
        const QString failure = soak.Run(steps);
        if (!failure.isEmpty())
            qInfo().noquote() << failure;
        QVERIFY2(failure.isEmpty(), "the soak failed: seed and last steps above");
        qInfo("seed %u: %d steps, %d zoom texts typed, %d saves, %d closes", seed, steps, soak.typed, soak.saves,
              soak.closes);
        QVERIFY(soak.typed > 0);
        QVERIFY(soak.closes > 0);
    }
};

GRAVIX_TEST_MAIN(TestPreviewSoak)
#include "tst_preview_soak.moc"
