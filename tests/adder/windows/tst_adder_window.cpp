#include <QtTest>

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "check_list_box.h"
#include "adder_window.h"
#include "single_list_box.h"
#include "status_bar.h"
#include "about_box.h"
#include "accessible_tree.h"
#include "clipboard_writer.h"
#include "german_locale.h"
#include "message_recorder.h"
#include "modal_dialog.h"
#include "test_main.h"

using namespace tsgxadd;

namespace {

// A clipboard held open by someone else: every write fails.
class RefusingClipboard : public ClipboardWriter {
public:
    void WriteText(const QString &) override { throw ClipboardError("held by another program"); }
};

QList<int> AllTwelve() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}; }

// Long enough for a loaded machine, short beside the test's own time limit.
constexpr int kDialogTimeoutMs = 5000;

}  // namespace

class AdderWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startState();
    void layout_data();
    void layout();
    void tabOrder();
    void tallyThroughMouse_data();
    void tallyThroughMouse();
    void keyboardTicksAndSwitchesGrip();
    void gripListNeverEmpties();
    void clearStaysUntilPressed();
    void copyPlacesTheCaption_data();
    void copyPlacesTheCaption();
    void refusedClipboardReportsAndChangesNothing();
    void localeSeparator();
    void aboutBoxOpensModally();
    void escapeAndAltXExit();
    void keyboardAlone();
    void valuesForScreenReaders();
    void listsCopyNothing();

private:
    void makeForm(std::unique_ptr<ClipboardWriter> clipboard = nullptr);
    void clickCheck(int position);
    void clickGrip(int row, Qt::KeyboardModifiers modifiers = {});
    QString total() const { return form_->ResultLabel->text(); }
    QString status() const { return form_->StatusBar1->SimpleText(); }

    const std::vector<gravix::MessageRecord> &messages() const { return recorder_->records; }

    std::unique_ptr<gravix::test::MessageRecorder> recorder_;
    std::unique_ptr<TForm1> form_;
};

void AdderWindowTest::init()
{
    recorder_ = std::make_unique<gravix::test::MessageRecorder>();
    makeForm();
}

void AdderWindowTest::cleanup()
{
    form_.reset();
    recorder_.reset();
}

void AdderWindowTest::makeForm(std::unique_ptr<ClipboardWriter> clipboard)
{
    form_ = std::make_unique<TForm1>(std::move(clipboard));
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void AdderWindowTest::clickCheck(int position)
{
    QTest::mouseClick(form_->CheckListBox1->viewport(), Qt::LeftButton, {},
                      form_->CheckListBox1->CheckRect(position - 1).center());
}

void AdderWindowTest::clickGrip(int row, Qt::KeyboardModifiers modifiers)
{
    QListWidget *list = form_->ListBox1;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                      list->visualItemRect(list->item(row)).center());
}

void AdderWindowTest::startState()
{
    QCOMPARE(form_->windowTitle(), QString("Tazmer Sports Gravix"));
    QCOMPARE(form_->size(), QSize(368, 247));
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    QVERIFY(!(form_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(form_->ListBox1->SelectedText(), QString("Inner Grip"));
    QCOMPARE(total(), QString("0"));
    QCOMPARE(status(), QString());
    QVERIFY(form_->ButtonClear->isHidden());
    QCOMPARE(form_->CheckListBox1->Count(), 12);
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(form_->CheckListBox1->item(i)->text(), QString::number(i + 1));
        QVERIFY(!form_->CheckListBox1->Checked(i));
    }
    // Every item fits without scrolling.
    const QRect last = form_->CheckListBox1->visualItemRect(form_->CheckListBox1->item(11));
    QVERIFY(form_->CheckListBox1->viewport()->rect().contains(last));
    QCOMPARE(last.height(), 13);
    QCOMPARE(form_->ListBox1->visualItemRect(form_->ListBox1->item(1)).height(), 16);
    QVERIFY(form_->ListBox1->viewport()->rect().contains(
        form_->ListBox1->visualItemRect(form_->ListBox1->item(1))));
}

void AdderWindowTest::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");

    QTest::newRow("Label2") << "Label2" << QRect(6, 8, 107, 19) << "Spring Position";
    QTest::newRow("CheckListBox1") << "CheckListBox1" << QRect(39, 32, 41, 160) << "";
    QTest::newRow("Label3") << "Label3" << QRect(120, 80, 91, 19) << "Grip Position";
    QTest::newRow("ListBox1") << "ListBox1" << QRect(125, 102, 81, 39) << "";
    QTest::newRow("ButtonClipBoard") << "ButtonClipBoard" << QRect(231, 96, 131, 21)
                                     << "Copy to Clipboard";
    QTest::newRow("ButtonAbout") << "ButtonAbout" << QRect(231, 120, 131, 21) << "&About";
    QTest::newRow("Label1") << "Label1" << QRect(100, 161, 131, 19) << "Tension in Pounds";
    QTest::newRow("ResultLabel") << "ResultLabel" << QRect(100, 186, 131, 24) << "0";
    QTest::newRow("ButtonClear") << "ButtonClear" << QRect(37, 194, 45, 21) << "Clear";
    QTest::newRow("ButtonExit") << "ButtonExit" << QRect(300, 194, 61, 21) << "- E&xit -";
    QTest::newRow("StatusBar1") << "StatusBar1" << QRect(0, 222, 368, 25) << "";
}

void AdderWindowTest::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    auto *w = form_->findChild<QWidget *>(name);
    QVERIFY(w);
    QCOMPARE(w->geometry(), place);
    if (auto *label = qobject_cast<QLabel *>(w))
        QCOMPARE(label->text(), text);
    if (auto *button = qobject_cast<QPushButton *>(w))
        QCOMPARE(button->text(), text);
}

void AdderWindowTest::tabOrder()
{
    const QList<QWidget *> expected = {form_->CheckListBox1, form_->ListBox1, form_->ButtonClear,
                                       form_->ButtonClipBoard, form_->ButtonAbout,
                                       form_->ButtonExit};
    QList<QWidget *> chain;
    QWidget *w = form_->CheckListBox1;
    do {
        if (w->focusPolicy() & Qt::TabFocus && expected.contains(w))
            chain << w;
        w = w->nextInFocusChain();
    } while (w != form_->CheckListBox1 && chain.size() < expected.size());
    QCOMPARE(chain, expected);
}

void AdderWindowTest::tallyThroughMouse_data()
{
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<int>("gripRow");
    QTest::addColumn<QString>("expectedTotal");
    QTest::addColumn<QString>("expectedStatus");
    QTest::addColumn<bool>("clearShown");

    QTest::newRow("nothing, outer") << QList<int>{} << 1 << "0" << "" << false;
    QTest::newRow("1, inner") << QList<int>{1} << 0 << "13.715" << "13.715  " << false;
    QTest::newRow("1, outer") << QList<int>{1} << 1 << "9.6005" << "9.6005  " << false;
    QTest::newRow("12, outer") << QList<int>{12} << 1 << "137.9875" << "137.9875  " << false;
    QTest::newRow("1+2, inner") << QList<int>{1, 2} << 0 << "35.34" << "13.715  21.625  " << true;
    QTest::newRow("1+2, outer") << QList<int>{1, 2} << 1 << "24.738" << "9.6005  15.1375  "
                                << true;
    QTest::newRow("3+6+9, outer") << QList<int>{3, 6, 9} << 1 << "159.6945"
                                  << "21.8995  49.5495  88.2455  " << true;
    QTest::newRow("neighbours 3+4") << QList<int>{3, 4} << 0 << "73.98" << "31.285  42.695  "
                                    << true;
    QTest::newRow("all, inner") << AllTwelve() << 0 << "1072.18"
                                << "13.715  21.625  31.285  42.695  55.865  " << true;
    QTest::newRow("all, outer") << AllTwelve() << 1 << "750.526"
                                << "9.6005  15.1375  21.8995  29.8865  39.1055  " << true;
}

void AdderWindowTest::tallyThroughMouse()
{
    QFETCH(QList<int>, positions);
    QFETCH(int, gripRow);
    QFETCH(QString, expectedTotal);
    QFETCH(QString, expectedStatus);
    QFETCH(bool, clearShown);

    // Half the ticks before choosing the grip, half after: both recalculate.
    const qsizetype half = positions.size() / 2;
    for (qsizetype i = 0; i < half; ++i)
        clickCheck(positions[i]);
    clickGrip(gripRow);
    QCOMPARE(form_->ListBox1->ItemIndex(), gripRow);
    for (qsizetype i = half; i < positions.size(); ++i)
        clickCheck(positions[i]);

    for (int k = 1; k <= 12; ++k)
        QCOMPARE(form_->CheckListBox1->Checked(k - 1), positions.contains(k));
    QCOMPARE(total(), expectedTotal);
    QCOMPARE(status(), expectedStatus);
    QCOMPARE(!form_->ButtonClear->isHidden(), clearShown);
}

void AdderWindowTest::keyboardTicksAndSwitchesGrip()
{
    TCheckListBox *checks = form_->CheckListBox1;
    checks->setFocus();
    checks->setCurrentRow(0);
    QTest::keyClick(checks, Qt::Key_Space);
    QCOMPARE(total(), QString("13.715"));
    QTest::keyClick(checks, Qt::Key_Down);
    QCOMPARE(total(), QString("13.715"));  // moving alone ticks nothing
    QTest::keyClick(checks, Qt::Key_Space);
    QCOMPARE(total(), QString("35.34"));

    form_->ListBox1->setFocus();
    QTest::keyClick(form_->ListBox1, Qt::Key_Down);
    QCOMPARE(form_->ListBox1->SelectedText(), QString("Outer Grip"));
    QCOMPARE(total(), QString("24.738"));
    QCOMPARE(status(), QString("9.6005  15.1375  "));
    QTest::keyClick(form_->ListBox1, Qt::Key_Up);
    QCOMPARE(total(), QString("35.34"));
    QCOMPARE(status(), QString("13.715  21.625  "));

    // And back to outer by mouse.
    clickGrip(1);
    QCOMPARE(total(), QString("24.738"));

    checks->setFocus();
    QTest::keyClick(checks, Qt::Key_Space);  // unticks position 2 again
    QCOMPARE(total(), QString("9.6005"));
}

void AdderWindowTest::gripListNeverEmpties()
{
    clickCheck(1);
    clickGrip(1);
    QCOMPARE(total(), QString("9.6005"));
    clickGrip(1, Qt::ControlModifier);
    QCOMPARE(form_->ListBox1->SelectedText(), QString("Outer Grip"));
    // The free strip below the two items.
    QListWidget *list = form_->ListBox1;
    const QRect below = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      QPoint(below.center().x(), list->viewport()->height() - 1));
    QCOMPARE(form_->ListBox1->SelectedText(), QString("Outer Grip"));
    QCOMPARE(total(), QString("9.6005"));
}

void AdderWindowTest::clearStaysUntilPressed()
{
    clickGrip(1);
    clickCheck(1);
    clickCheck(2);
    QVERIFY(!form_->ButtonClear->isHidden());
    clickCheck(2);
    QCOMPARE(total(), QString("9.6005"));
    QVERIFY(!form_->ButtonClear->isHidden());
    clickCheck(1);
    QCOMPARE(total(), QString("0"));
    QVERIFY(!form_->ButtonClear->isHidden());

    clickCheck(5);
    clickCheck(9);
    QSignalSpy perItem(form_->CheckListBox1, &TCheckListBox::ClickCheck);
    QTest::mouseClick(form_->ButtonClear, Qt::LeftButton);
    QCOMPARE(perItem.count(), 0);
    for (int i = 0; i < 12; ++i)
        QVERIFY(!form_->CheckListBox1->Checked(i));
    QCOMPARE(total(), QString("0"));
    QCOMPARE(status(), QString());
    QVERIFY(form_->ButtonClear->isHidden());
    QCOMPARE(form_->ListBox1->SelectedText(), QString("Outer Grip"));

    clickCheck(12);
    QCOMPARE(total(), QString("137.9875"));
    QVERIFY(form_->ButtonClear->isHidden());
}

void AdderWindowTest::copyPlacesTheCaption_data()
{
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<int>("gripRow");
    QTest::addColumn<QString>("copied");
    QTest::newRow("nothing ticked") << QList<int>{} << 0 << "0";
    QTest::newRow("1+2 outer") << QList<int>{1, 2} << 1 << "24.738";
}

void AdderWindowTest::copyPlacesTheCaption()
{
    QFETCH(QList<int>, positions);
    QFETCH(int, gripRow);
    QFETCH(QString, copied);
    QGuiApplication::clipboard()->setText("something else");
    clickGrip(gripRow);
    for (int p : positions)
        clickCheck(p);
    QTest::mouseClick(form_->ButtonClipBoard, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    QVERIFY(messages().empty());
}

void AdderWindowTest::refusedClipboardReportsAndChangesNothing()
{
    makeForm(std::make_unique<RefusingClipboard>());
    QGuiApplication::clipboard()->setText("kept");
    clickCheck(1);
    clickCheck(2);
    QTest::mouseClick(form_->ButtonClipBoard, Qt::LeftButton);

    QCOMPARE(messages().size(), std::size_t(1));
    QCOMPARE(messages()[0].kind, gravix::MessageKind::Error);
    QCOMPARE(messages()[0].caption, QString("Error"));
    QCOMPARE(messages()[0].text, QString("Cannot open clipboard"));
    QCOMPARE(total(), QString("35.34"));
    QCOMPARE(status(), QString("13.715  21.625  "));
    QVERIFY(!form_->ButtonClear->isHidden());
    QVERIFY(form_->CheckListBox1->Checked(0) && form_->CheckListBox1->Checked(1));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("kept"));
}

void AdderWindowTest::localeSeparator()
{
    {
        const gravix::test::GermanQtLocale german;
        clickGrip(1);
        clickCheck(1);
        clickCheck(2);
    }
    QCOMPARE(total(), QString("24,738"));
    QCOMPARE(status(), QString("9,6005  15,1375  "));
}

void AdderWindowTest::aboutBoxOpensModally()
{
    QString product;
    bool ownedByForm = false;
    const auto about = gravix::test::whileShown<gravix::AboutBox>(
        [&] { QTest::mouseClick(form_->ButtonAbout, Qt::LeftButton); },
        [&](gravix::AboutBox *box) {
            product = box->findChild<QLabel *>(QStringLiteral("productName"))->text();
            ownedByForm = box->parentWidget() == form_.get();
            QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
        },
        {}, kDialogTimeoutMs);
    QVERIFY2(about.shown, "no About box came up");
    QVERIFY2(!about.timedOut, "a modal window other than the About box had to be closed");
    QVERIFY(about.closedByAct);
    QCOMPARE(product, QString("Tazmer Sports Gravix Adding Machine"));
    QVERIFY(ownedByForm);
    QVERIFY(form_->findChildren<gravix::AboutBox *>().isEmpty());
}

void AdderWindowTest::escapeAndAltXExit()
{
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QTest::keyClick(form_.get(), Qt::Key_Escape);
    QVERIFY(!form_->isVisible());

    makeForm();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    // A mnemonic presses its button the animated way, a moment later.
    QTest::keyClick(form_.get(), Qt::Key_X, Qt::AltModifier);
    QTRY_VERIFY(!form_->isVisible());
}

// Everything from the keyboard, focus moved by Tab only: Space ticks the
// focused position, arrows and Home/End choose the grip, Enter or Space
// presses the focused button, Alt+A opens About and Enter closes it.
void AdderWindowTest::keyboardAlone()
{
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
    };
    QCOMPARE(QApplication::focusWidget(), form_->CheckListBox1);
    key(Qt::Key_Space);
    QCOMPARE(total(), QString("13.715"));
    key(Qt::Key_Down);
    key(Qt::Key_Space);
    QCOMPARE(total(), QString("35.34"));
    key(Qt::Key_End);
    key(Qt::Key_Space);
    QCOMPARE(total(), QString("232.465"));
    key(Qt::Key_Space);
    QCOMPARE(total(), QString("35.34"));
    QVERIFY(!form_->ButtonClear->isHidden());

    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->ListBox1);
    QCOMPARE(total(), QString("35.34"));  // focus arriving chooses nothing
    key(Qt::Key_Down);
    QCOMPARE(total(), QString("24.738"));
    QCOMPARE(status(), QString("9.6005  15.1375  "));
    key(Qt::Key_Home);
    QCOMPARE(total(), QString("35.34"));
    key(Qt::Key_End);
    QCOMPARE(total(), QString("24.738"));

    QGuiApplication::clipboard()->setText("before");
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->ButtonClear);
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->ButtonClipBoard);
    key(Qt::Key_Return);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("24.738"));

    key(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), form_->ButtonClear);
    key(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(total(), QString("0"));
    QVERIFY(form_->ButtonClear->isHidden());
    QCOMPARE(form_->ListBox1->SelectedText(), QString("Outer Grip"));

    bool aboutShown = false;
    const auto about = gravix::test::whileShown<gravix::AboutBox>(
        [&] {
            // A mnemonic presses its button the animated way, a moment later.
            key(Qt::Key_A, Qt::AltModifier);
            (void)QTest::qWaitFor([&] { return aboutShown; }, kDialogTimeoutMs);
        },
        [&](gravix::AboutBox *box) {
            aboutShown = true;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // does nothing
            if (box->isVisible())
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        },
        [](gravix::AboutBox *box) { return QApplication::focusWidget() && box->isActiveWindow(); },
        kDialogTimeoutMs);
    QVERIFY(aboutShown && about.closedByAct && !about.timedOut);
    QVERIFY(form_->isVisible());
    // A window manager hands the activation back to the main window; the
    // offscreen platform hands it to nobody.
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QCOMPARE(QApplication::focusWidget(), form_->ButtonClipBoard);

    // Clear hid itself, so Tab from the grip list goes on to Copy.
    key(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), form_->ListBox1);
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->ButtonClipBoard);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->ButtonExit);
    key(Qt::Key_Return);
    QVERIFY(!form_->isVisible());
}

// Whatever shows a value gives it to a screen reader as its name; a
// description says what the value is.
void AdderWindowTest::valuesForScreenReaders()
{
    clickGrip(1);
    clickCheck(3);
    clickCheck(6);
    clickCheck(9);
    QAccessibleInterface *result = QAccessible::queryAccessibleInterface(form_->ResultLabel);
    QCOMPARE(result->text(QAccessible::Name), QString("159.6945"));
    QCOMPARE(result->text(QAccessible::Description), QString("Tension in Pounds"));
    auto *statusText = form_->StatusBar1->findChild<QLabel *>("SimpleText");
    QVERIFY(statusText);
    QCOMPARE(QAccessible::queryAccessibleInterface(statusText)->text(QAccessible::Name),
             QString("21.8995  49.5495  88.2455  "));

    const QList<QPair<QWidget *, QString>> named{
        {form_->CheckListBox1, "Spring Position"}, {form_->ListBox1, "Grip Position"},
        {form_->ButtonClipBoard, "Copy to Clipboard"}, {form_->ButtonAbout, "About"},
        {form_->ButtonClear, "Clear"}, {form_->ButtonExit, "Exit"}};
    for (const auto &[widget, name] : named)
        QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name);

    // The check items carry their marks to the screen reader.
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(form_->CheckListBox1);
    int checked = 0;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface *item = list->child(i);
        if (item->state().checkable && item->state().checked)
            ++checked;
    }
    QCOMPARE(checked, 3);
    const QStringList problems = gravix::test::AccessibleNameProblems(form_.get());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

// The clipboard is for the total: Ctrl+C in either list leaves it alone.
void AdderWindowTest::listsCopyNothing()
{
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QGuiApplication::clipboard()->setText("kept");
    QCOMPARE(QApplication::focusWidget(), form_->CheckListBox1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("kept"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->ListBox1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("kept"));
}

GRAVIX_TEST_MAIN(AdderWindowTest)
#include "tst_adder_window.moc"
