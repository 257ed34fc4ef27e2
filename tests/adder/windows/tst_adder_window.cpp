/*
 * Drives the adding machine window with real mouse and keyboard events and checks what it shows.
 * The checks cover fixed size and geometry, tab order, totals and status, Clear's visibility,
 * copying, the error when the clipboard refuses, the decimal separator, the modal About box, exit
 * keys and what screen readers see. init builds a MessageRecorder and a fresh, shown window before
 * each test, and cleanup tears them down in reverse. makeWindow can replace the window mid-test
 * with other services. Controls are reached only through AdderControls, whose pointers point into
 * the current window.
 */
#include <QtTest>

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <memory>
#include <optional>

#include "about_box.h"
#include "accessible_tree.h"
#include "adder_controls.h"
#include "adder_window.h"
#include "clipboard_writer.h"
#include "german_locale.h"
#include "message_recorder.h"
#include "modal_dialog.h"
#include "test_main.h"

using namespace tsgxadd;
using tsgxadd::testing::AdderControls;

namespace {

// A clipboard held open by someone else: every write fails.
class RefusingClipboard : public ClipboardWriter {
public:
    // Throws on every write, so the window's error path runs without needing a real clipboard held
    // open.
    void writeText(const QString &) override { throw ClipboardError("held by another program"); }
};

QList<int> allTwelve() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}; }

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
    void makeWindow(AdderServices services = {});
    void clickCheck(int position);
    void clickGrip(int row, Qt::KeyboardModifiers modifiers = {});
    QString total() const { return ui_->totalLabel->text(); }
    QString status() const { return ui_->singleTensionsBar->text(); }

    const std::vector<gravix::MessageRecord> &messages() const { return recorder_->records; }

    std::unique_ptr<gravix::test::MessageRecorder> recorder_;
    std::unique_ptr<AdderWindow> window_;
    // Optional because AdderControls has no default constructor and must be rebuilt for each new
    // window.
    std::optional<AdderControls> ui_;
};

void AdderWindowTest::init()
{
    // The recorder is made first and released last, so it outlives every window built in a test.
    recorder_ = std::make_unique<gravix::test::MessageRecorder>();
    makeWindow();
}

void AdderWindowTest::cleanup()
{
    // ui_ holds raw pointers into the window, so it goes before the window does.
    ui_.reset();
    window_.reset();
    recorder_.reset();
}

void AdderWindowTest::makeWindow(AdderServices services)
{
    // Replacing window_ destroys the old window, so ui_ is dropped first to avoid dangling
    // pointers.
    ui_.reset();
    window_ = std::make_unique<AdderWindow>(std::move(services));
    // Looking up the controls fails the test if any object name is missing.
    ui_.emplace(*window_);
    window_->show();
    // Waiting for exposure makes the geometry and the click positions reflect a laid-out window.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void AdderWindowTest::clickCheck(int position)
{
    // Clicks the centre of the check mark of row position − 1, so the click toggles the mark
    // rather than only selecting the row.
    QTest::mouseClick(ui_->springPositionList->viewport(), Qt::LeftButton, {},
                      ui_->springPositionList->checkRect(position - 1).center());
}

void AdderWindowTest::clickGrip(int row, Qt::KeyboardModifiers modifiers)
{
    QListWidget *list = ui_->gripList;
    // Modifiers let a test try a Ctrl+click on an item.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                      list->visualItemRect(list->item(row)).center());
}

void AdderWindowTest::startState()
{
    QCOMPARE(window_->windowTitle(), QString("Tazmer Sports Gravix"));
    // The size is fixed: minimum equals maximum and there is no maximise button.
    QCOMPARE(window_->size(), QSize(368, 247));
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(ui_->gripList->selectedText(), QString("Inner Grip"));
    QCOMPARE(total(), QString("0"));
    QCOMPARE(status(), QString());
    QVERIFY(ui_->clearButton->isHidden());
    QCOMPARE(ui_->springPositionList->count(), 12);
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(ui_->springPositionList->item(i)->text(), QString::number(i + 1));
        QVERIFY(!ui_->springPositionList->isChecked(i));
    }
    // Every item fits without scrolling.
    const QRect last = ui_->springPositionList->visualItemRect(ui_->springPositionList->item(11));
    QVERIFY(ui_->springPositionList->viewport()->rect().contains(last));
    // Item heights of 13 for positions and 16 for grips keep all items visible without scrolling.
    QCOMPARE(last.height(), 13);
    QCOMPARE(ui_->gripList->visualItemRect(ui_->gripList->item(1)).height(), 16);
    QVERIFY(ui_->gripList->viewport()->rect().contains(
        ui_->gripList->visualItemRect(ui_->gripList->item(1))));
}

void AdderWindowTest::layout_data()
{
    // Each row is named after the control's object name.
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");

    // Geometries are in pixels relative to the window.
    QTest::newRow("springPositionCaption") << QRect(6, 8, 107, 19) << "Spring Position";
    QTest::newRow("springPositionList") << QRect(39, 32, 41, 160) << "";
    QTest::newRow("gripPositionCaption") << QRect(120, 80, 91, 19) << "Grip Position";
    QTest::newRow("gripList") << QRect(125, 102, 81, 39) << "";
    QTest::newRow("copyButton") << QRect(231, 96, 131, 21) << "Copy to Clipboard";
    QTest::newRow("aboutButton") << QRect(231, 120, 131, 21) << "&About";
    QTest::newRow("tensionCaption") << QRect(100, 161, 131, 19) << "Tension in Pounds";
    QTest::newRow("totalLabel") << QRect(100, 186, 131, 24) << "0";
    QTest::newRow("clearButton") << QRect(37, 194, 45, 21) << "Clear";
    QTest::newRow("exitButton") << QRect(300, 194, 61, 21) << "- E&xit -";
    QTest::newRow("singleTensionsBar") << QRect(0, 222, 368, 25) << "";
}

void AdderWindowTest::layout()
{
    QFETCH(QRect, place);
    QFETCH(QString, text);
    // The data tag is the control's object name, so QVERIFY(w) catches a renamed control.
    auto *w = window_->findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(w);
    QCOMPARE(w->geometry(), place);
    // Only labels and buttons have their text compared; the lists' empty entries are not checked.
    if (auto *label = qobject_cast<QLabel *>(w))
        QCOMPARE(label->text(), text);
    if (auto *button = qobject_cast<QPushButton *>(w))
        QCOMPARE(button->text(), text);
}

void AdderWindowTest::tabOrder()
{
    const QList<QWidget *> expected = {ui_->springPositionList, ui_->gripList, ui_->clearButton,
                                       ui_->copyButton, ui_->aboutButton,
                                       ui_->exitButton};
    QList<QWidget *> chain;
    QWidget *w = ui_->springPositionList;
    // Walks the focus chain, which holds hidden widgets too, and keeps only expected tab-focusable
    // ones. The walk stops when it wraps around or has collected enough, so it cannot loop
    // forever.
    do {
        if (w->focusPolicy() & Qt::TabFocus && expected.contains(w))
            chain << w;
        w = w->nextInFocusChain();
    } while (w != ui_->springPositionList && chain.size() < expected.size());
    QCOMPARE(chain, expected);
}

void AdderWindowTest::tallyThroughMouse_data()
{
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<int>("gripRow");
    QTest::addColumn<QString>("expectedTotal");
    QTest::addColumn<QString>("expectedStatus");
    QTest::addColumn<bool>("clearShown");

    // The arithmetic is the tally's; these rows wire each path to it: the grip
    // alone, one tick, ticks on both sides of a grip change, and a full list.
    QTest::newRow("nothing, outer") << QList<int>{} << 1 << "0" << "" << false;
    QTest::newRow("1, inner") << QList<int>{1} << 0 << "13.715" << "13.715  " << false;
    QTest::newRow("1+2, outer") << QList<int>{1, 2} << 1 << "24.738" << "9.6005  15.1375  "
                                << true;
    QTest::newRow("all, outer") << allTwelve() << 1 << "750.526"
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
    QCOMPARE(ui_->gripList->selectedRow(), gripRow);
    for (qsizetype i = half; i < positions.size(); ++i)
        clickCheck(positions[i]);

    // Checks the exact set: every listed position is ticked, and no other.
    for (int k = 1; k <= 12; ++k)
        QCOMPARE(ui_->springPositionList->isChecked(k - 1), positions.contains(k));
    QCOMPARE(total(), expectedTotal);
    QCOMPARE(status(), expectedStatus);
    QCOMPARE(!ui_->clearButton->isHidden(), clearShown);
}

void AdderWindowTest::keyboardTicksAndSwitchesGrip()
{
    CheckListBox *checks = ui_->springPositionList;
    checks->setFocus();
    // Makes position 1 current, so Space acts on it.
    checks->setCurrentRow(0);
    QTest::keyClick(checks, Qt::Key_Space);
    QCOMPARE(total(), QString("13.715"));
    QTest::keyClick(checks, Qt::Key_Down);
    QCOMPARE(total(), QString("13.715"));  // moving alone ticks nothing
    QTest::keyClick(checks, Qt::Key_Space);
    QCOMPARE(total(), QString("35.34"));

    ui_->gripList->setFocus();
    QTest::keyClick(ui_->gripList, Qt::Key_Down);
    QCOMPARE(ui_->gripList->selectedText(), QString("Outer Grip"));
    QCOMPARE(total(), QString("24.738"));
    QCOMPARE(status(), QString("9.6005  15.1375  "));
    QTest::keyClick(ui_->gripList, Qt::Key_Up);
    QCOMPARE(total(), QString("35.34"));
    QCOMPARE(status(), QString("13.715  21.625  "));

    // And back to outer by mouse.
    clickGrip(1);
    QCOMPARE(total(), QString("24.738"));

    checks->setFocus();
    // The current row is still the one that Down moved to, so Space unticks position 2, leaving 1
    // under the outer grip.
    QTest::keyClick(checks, Qt::Key_Space);  // unticks position 2 again
    QCOMPARE(total(), QString("9.6005"));
}

void AdderWindowTest::gripListNeverEmpties()
{
    clickCheck(1);
    clickGrip(1);
    QCOMPARE(total(), QString("9.6005"));
    // Ctrl+click on the selected item would deselect it in many selection modes; the grip list
    // keeps it.
    clickGrip(1, Qt::ControlModifier);
    QCOMPARE(ui_->gripList->selectedText(), QString("Outer Grip"));
    // The free strip below the two items.
    QListWidget *list = ui_->gripList;
    // The item's rect only supplies x; y is the viewport's last pixel row, below both items.
    const QRect below = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      QPoint(below.center().x(), list->viewport()->height() - 1));
    QCOMPARE(ui_->gripList->selectedText(), QString("Outer Grip"));
    QCOMPARE(total(), QString("9.6005"));
}

void AdderWindowTest::clearStaysUntilPressed()
{
    // Clear appears at two ticks and stays through unticking to one and then to none.
    clickGrip(1);
    clickCheck(1);
    clickCheck(2);
    QVERIFY(!ui_->clearButton->isHidden());
    clickCheck(2);
    QCOMPARE(total(), QString("9.6005"));
    QVERIFY(!ui_->clearButton->isHidden());
    clickCheck(1);
    QCOMPARE(total(), QString("0"));
    QVERIFY(!ui_->clearButton->isHidden());

    clickCheck(5);
    clickCheck(9);
    // The spy shows that Clear unticks without emitting a per-item toggle for each position.
    QSignalSpy perItem(ui_->springPositionList, &CheckListBox::toggledByUser);
    QTest::mouseClick(ui_->clearButton, Qt::LeftButton);
    QCOMPARE(perItem.count(), 0);
    for (int i = 0; i < 12; ++i)
        QVERIFY(!ui_->springPositionList->isChecked(i));
    QCOMPARE(total(), QString("0"));
    QCOMPARE(status(), QString());
    QVERIFY(ui_->clearButton->isHidden());
    // Clear keeps the chosen grip.
    QCOMPARE(ui_->gripList->selectedText(), QString("Outer Grip"));

    clickCheck(12);
    // Position 12 alone under outer gives 137.9875; one tick is not enough to bring Clear back.
    QCOMPARE(total(), QString("137.9875"));
    QVERIFY(ui_->clearButton->isHidden());
}

void AdderWindowTest::copyPlacesTheCaption_data()
{
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<int>("gripRow");
    QTest::addColumn<QString>("copied");
    // With nothing ticked, the copy is the shown "0".
    QTest::newRow("nothing ticked") << QList<int>{} << 0 << "0";
    QTest::newRow("1+2 outer") << QList<int>{1, 2} << 1 << "24.738";
}

void AdderWindowTest::copyPlacesTheCaption()
{
    QFETCH(QList<int>, positions);
    QFETCH(int, gripRow);
    QFETCH(QString, copied);
    // Other text is put there first, so a copy that never wrote would be seen.
    QGuiApplication::clipboard()->setText("something else");
    clickGrip(gripRow);
    for (int p : positions)
        clickCheck(p);
    QTest::mouseClick(ui_->copyButton, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    // A successful copy reports nothing.
    QVERIFY(messages().empty());
}

void AdderWindowTest::refusedClipboardReportsAndChangesNothing()
{
    // Replaces init's window with one whose clipboard refuses every write.
    makeWindow({.clipboard = std::make_unique<RefusingClipboard>()});
    QGuiApplication::clipboard()->setText("kept");
    clickCheck(1);
    clickCheck(2);
    QTest::mouseClick(ui_->copyButton, Qt::LeftButton);

    // The refusal gives exactly one error message and leaves the window and the system clipboard
    // as they were.
    QCOMPARE(messages().size(), std::size_t(1));
    QCOMPARE(messages()[0].kind, gravix::MessageKind::Error);
    QCOMPARE(messages()[0].caption, QString("Error"));
    QCOMPARE(messages()[0].text, QString("Cannot open clipboard"));
    QCOMPARE(total(), QString("35.34"));
    QCOMPARE(status(), QString("13.715  21.625  "));
    QVERIFY(!ui_->clearButton->isHidden());
    QVERIFY(ui_->springPositionList->isChecked(0) && ui_->springPositionList->isChecked(1));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("kept"));
}

void AdderWindowTest::localeSeparator()
{
    {
        // The German locale is active only while the clicks recalculate; after it ends, the texts
        // keep their commas.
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
    bool ownedByWindow = false;
    // The first lambda opens the box. The second records the product label and the owner while the
    // box is up, then presses OK.
    const auto about = gravix::test::whileShown<gravix::AboutBox>(
        [&] { QTest::mouseClick(ui_->aboutButton, Qt::LeftButton); },
        [&](gravix::AboutBox *box) {
            product = box->findChild<QLabel *>(QStringLiteral("productName"))->text();
            ownedByWindow = box->parentWidget() == window_.get();
            QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
        },
        {}, kDialogTimeoutMs);
    QVERIFY2(about.shown, "no About box came up");
    QVERIFY2(!about.timedOut, "a modal window other than the About box had to be closed");
    QVERIFY(about.closedByAct);
    QCOMPARE(product, QString("Tazmer Sports Gravix Adding Machine"));
    QVERIFY(ownedByWindow);
    // No About box is left among the window's children once it has closed.
    QVERIFY(window_->findChildren<gravix::AboutBox *>().isEmpty());
}

void AdderWindowTest::escapeAndAltXExit()
{
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // Escape alone hides the window.
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    QVERIFY(!window_->isVisible());

    // A fresh window replaces the hidden one for the Alt+X half.
    makeWindow();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // A mnemonic presses its button the animated way, a moment later.
    QTest::keyClick(window_.get(), Qt::Key_X, Qt::AltModifier);
    QTRY_VERIFY(!window_->isVisible());
}

// Everything from the keyboard, focus moved by Tab only: Space ticks the
// focused position, arrows and Home/End choose the grip, Enter or Space
// presses the focused button, Alt+A opens About and Enter closes it.
void AdderWindowTest::keyboardAlone()
{
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // Keys go to whichever widget has focus, so the test follows focus the way a user's keys
    // would.
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
    };
    // The spring list holds focus when the window first activates.
    QCOMPARE(QApplication::focusWidget(), ui_->springPositionList);
    key(Qt::Key_Space);
    QCOMPARE(total(), QString("13.715"));
    key(Qt::Key_Down);
    key(Qt::Key_Space);
    QCOMPARE(total(), QString("35.34"));
    // End moves to position 12: 35.34 + 197.125 = 232.465. Space again unticks it, going back to
    // 35.34.
    key(Qt::Key_End);
    key(Qt::Key_Space);
    QCOMPARE(total(), QString("232.465"));
    key(Qt::Key_Space);
    QCOMPARE(total(), QString("35.34"));
    QVERIFY(!ui_->clearButton->isHidden());

    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui_->gripList);
    QCOMPARE(total(), QString("35.34"));  // focus arriving chooses nothing
    key(Qt::Key_Down);
    QCOMPARE(total(), QString("24.738"));
    QCOMPARE(status(), QString("9.6005  15.1375  "));
    // Home and End choose the first and last grip.
    key(Qt::Key_Home);
    QCOMPARE(total(), QString("35.34"));
    key(Qt::Key_End);
    QCOMPARE(total(), QString("24.738"));

    // Other text is put there first, so Return on Copy is seen to write.
    QGuiApplication::clipboard()->setText("before");
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui_->clearButton);
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui_->copyButton);
    key(Qt::Key_Return);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("24.738"));

    key(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), ui_->clearButton);
    // Keypad Enter presses the focused button too.
    key(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(total(), QString("0"));
    QVERIFY(ui_->clearButton->isHidden());
    QCOMPARE(ui_->gripList->selectedText(), QString("Outer Grip"));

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
            // Return goes only to a box still showing, so if Escape did close it, the key cannot
            // land elsewhere.
            if (box->isVisible())
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        },
        [](gravix::AboutBox *box) { return QApplication::focusWidget() && box->isActiveWindow(); },
        kDialogTimeoutMs);
    QVERIFY(aboutShown && about.closedByAct && !about.timedOut);
    QVERIFY(window_->isVisible());
    // A window manager hands the activation back to the main window; the
    // offscreen platform hands it to nobody.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // Focus went to Copy when Clear hid under it, and closing About leaves it there.
    QCOMPARE(QApplication::focusWidget(), ui_->copyButton);

    // Clear hid itself, so Tab from the grip list goes on to Copy.
    key(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), ui_->gripList);
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui_->copyButton);
    // Two Tabs go from Copy past About to Exit.
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui_->exitButton);
    key(Qt::Key_Return);
    QVERIFY(!window_->isVisible());
}

// Whatever shows a value gives it to a screen reader as its name; a
// description says what the value is.
void AdderWindowTest::valuesForScreenReaders()
{
    clickGrip(1);
    clickCheck(3);
    clickCheck(6);
    clickCheck(9);
    QAccessibleInterface *result = QAccessible::queryAccessibleInterface(ui_->totalLabel);
    // The total label's name is its value, and the caption describes it.
    QCOMPARE(result->text(QAccessible::Name), QString("159.6945"));
    QCOMPARE(result->text(QAccessible::Description), QString("Tension in Pounds"));
    // The status text is a child label of the bar, found by its object name.
    auto *statusText = ui_->singleTensionsBar->findChild<QLabel *>("statusText");
    QVERIFY(statusText);
    QCOMPARE(QAccessible::queryAccessibleInterface(statusText)->text(QAccessible::Name),
             QString("21.8995  49.5495  88.2455  "));

    // Names leave out the mnemonic ampersand and the dashes around Exit.
    const QList<QPair<QWidget *, QString>> named{
        {ui_->springPositionList, "Spring Position"}, {ui_->gripList, "Grip Position"},
        {ui_->copyButton, "Copy to Clipboard"}, {ui_->aboutButton, "About"},
        {ui_->clearButton, "Clear"}, {ui_->exitButton, "Exit"}};
    for (const auto &[widget, name] : named)
        QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name);

    // The check items carry their marks to the screen reader.
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(ui_->springPositionList);
    int checked = 0;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface *item = list->child(i);
        // Counts items that are checkable and checked; positions 3, 6 and 9 make three.
        if (item->state().checkable && item->state().checked)
            ++checked;
    }
    QCOMPARE(checked, 3);
    // Any problems found are joined into the failure message.
    const QStringList problems = gravix::test::accessibleNameProblems(window_.get());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

// The clipboard is for the total: Ctrl+C in either list leaves it alone.
void AdderWindowTest::listsCopyNothing()
{
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QGuiApplication::clipboard()->setText("kept");
    QCOMPARE(QApplication::focusWidget(), ui_->springPositionList);
    // Down first moves the current item, so Ctrl+C would have something to copy.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("kept"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui_->gripList);
    // The same check is made in the grip list, with the grip chosen earlier.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("kept"));
}

GRAVIX_TEST_MAIN(AdderWindowTest)
#include "tst_adder_window.moc"
