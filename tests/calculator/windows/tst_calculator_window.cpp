/*
 * Tests the calculator window through the Calculator fixture, which builds the window and hands
 * out its controls. Each test slot makes its own fixture, drives it with QTest mouse and key
 * events, and checks geometry, visibility, focus, captions and computed tensions. The window
 * switches between a browse layout with the slider and an entry layout with an edit box, and
 * either can carry the tension list; each switch is checked against a client size. The expected
 * values show that a search lands on the first slider entry whose tension reaches the wanted
 * value, and that it happens only when the slider is taken up again.
 */
#include <QtTest>

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QToolTip>
#include <memory>

#include "about_box.h"
#include "bevel_panel.h"
#include "calculator_fixture.h"
#include "modal_dialog.h"
#include "test_main.h"

using tsgxcalc::test::Calculator;

namespace {

// The tool tip the pointer brings up resting over the middle of a control:
// its own, or else that of the nearest container with one.
QString toolTipShownOver(QWidget *w)
{
    // The event carries both the local and the global position of the middle, so it looks like a
    // real pointer rest there.
    const QPoint middle = w->rect().center();
    QHelpEvent rest(QEvent::ToolTip, middle, w->mapToGlobal(middle));
    QApplication::sendEvent(w, &rest);
    // When no tip appears, the result is an empty string, which is what the rows without a tip
    // expect.
    const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    // The tool tip is shared by the whole application, so it is hidden here so it cannot be read
    // again for a later check.
    QToolTip::hideText();
    return shown;
}

}  // namespace

class CalculatorWindowTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs init before every test function; clearing the clipboard keeps text pasted in one
    // test from reaching another.
    void init() { QApplication::clipboard()->clear(); }
    void startState();
    void controlsAsLaidOut_data();
    void controlsAsLaidOut();
    void browseToEntryAndBack();
    void listFromEntryKeptWhileBrowsing();
    void hideListInBrowseRefinds();
    void refindOnEnteringSlider_data();
    void refindOnEnteringSlider();
    void findSettings_data();
    void findSettings();
    void entryTakesWholePart();
    void listRange();
    void choosingFromListInBrowse();
    void sliderMovesShowSetting();
    void pageSizeButtons();
    void keyFilter();
    void unreadableShownTensionCounts190_1();
    void windowActivationDoesNotRefind();
    void aboutBoxOpensAndIsFreed();
};

void CalculatorWindowTest::startState()
{
    Calculator c;
    QCOMPARE(c.client(), QSize(270, 305));
    QCOMPARE(c.window->windowTitle(), QString("  Tazmer Sports"));
    QCOMPARE(c.tension(), QString("45"));
    QCOMPARE(c.springPositionLabel(1)->text(), QString("1"));
    QCOMPARE(c.springPositionLabel(2)->text(), QString("3"));
    QCOMPARE(c.springPositionLabel(3)->text(), QString(""));
    QCOMPARE(c.sliderPositionLabel()->text(), QString("1"));
    QCOMPARE(c.tensionSlider()->minimum(), 1);
    QCOMPARE(c.tensionSlider()->maximum(), 55);
    QCOMPARE(c.tensionCaptionLabel()->text(), QString("Resulting Tension"));
    QVERIFY(c.tensionSlider()->hasFocus());
    QVERIFY(c.wantedTensionEdit()->isHidden());
    QVERIFY(c.findSettingsButton()->isHidden());
    QVERIFY(c.showListButton()->isHidden());
    QVERIFY(c.tensionList()->isHidden());
    QVERIFY(c.tensionListPanel()->isHidden());
    QVERIFY(c.springCountItem(2)->isChecked());
    QVERIFY(c.innerGripItem()->isChecked());
    QVERIFY(c.pageSizeButton(2)->isChecked());
    QVERIFY(c.listRangeButton(1)->isChecked());
    // The default list range goes with list range button 1, which is checked just above.
    QCOMPARE(c.window->state().listRange(), (tsgxcalc::ListRange{2, 452}));
    // Nothing more runs once the window is up: no list is built for the hidden list box.
    QCoreApplication::processEvents();
    // Processing pending events first shows that no queued work fills the hidden list after
    // start-up.
    QCOMPARE(c.window->state().listFills(), 0u);
    QCOMPARE(c.tensionList()->count(), 0);
}

void CalculatorWindowTest::controlsAsLaidOut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("toolTip");
    // Each name is an object name found anywhere under the window, and each geometry is relative
    // to the control's own parent, not to the window.
    QTest::newRow("spring count") << "springCountGroup" << QRect(8, 8, 100, 97) << "";
    QTest::newRow("grip position") << "gripPositionGroup" << QRect(117, 8, 100, 97) << "";
    QTest::newRow("shown tension") << "shownTensionLabel" << QRect(117, 133, 100, 32)
                                   << "Click here to enter a value.";
    QTest::newRow("wanted tension") << "wantedTensionEdit" << QRect(148, 135, 41, 27) << "";
    QTest::newRow("Find Settings") << "findSettingsButton" << QRect(126, 169, 91, 22) << "";
    QTest::newRow("Show List") << "showListButton" << QRect(126, 199, 91, 22) << "";
    QTest::newRow("About") << "aboutButton" << QRect(126, 229, 91, 22) << "";
    QTest::newRow("centre") << "centreButton" << QRect(8, 229, 22, 22) << "Center Calculator";
    QTest::newRow("date and time") << "dateTimeButton" << QRect(36, 229, 22, 22) << "Date and Time";
    QTest::newRow("percentages") << "percentagesButton" << QRect(64, 229, 22, 22) << "Percentages";
    QTest::newRow("conversion") << "conversionButton" << QRect(92, 229, 22, 22) << "Conversion";
    QTest::newRow("slider") << "tensionSlider" << QRect(8, 256, 254, 41) << "";
    QTest::newRow("page-size panel") << "pageSizePanel" << QRect(228, 8, 34, 137) << "PageSize Setting";
    // The toggle buttons have none of their own: their panel's shows over them.
    QTest::newRow("page size 10") << "pageSize10Button" << QRect(6, 84, 22, 22) << "PageSize Setting";
    QTest::newRow("slider position") << "sliderPositionLabel" << QRect(2, 116, 30, 15) << "TrackBar Position";
    // It starts at x 272, past the 270-wide start client area, so it lies inside the window only
    // once the list widens it to 362.
    QTest::newRow("tension list") << "tensionList" << QRect(272, 8, 82, 345) << "";
    QTest::newRow("tension list panel") << "tensionListPanel" << QRect(8, 311, 254, 42) << "Tension List Setting";
    QTest::newRow("list range 6") << "listRange6Button" << QRect(149, 10, 22, 22) << "Tension List Setting";
    QTest::newRow("Hide List") << "hideListButton" << QRect(188, 10, 60, 22) << "Tension List Setting";
}

void CalculatorWindowTest::controlsAsLaidOut()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, toolTip);
    Calculator c;
    // The search is by object name, so renaming a control in the window breaks its row here.
    auto *w = c.window->findChild<QWidget *>(name);
    QVERIFY2(w, qPrintable(name));
    QCOMPARE(w->geometry(), geometry);
    // Shown where the user sees it: entry, then the list.
    if (!w->isVisible())
        c.clickTension();
    if (!w->isVisible())
        QTest::mouseClick(c.showListButton(), Qt::LeftButton);
    QVERIFY2(w->isVisible(), qPrintable(name));
    QCOMPARE(toolTipShownOver(w), toolTip);
    // Tool buttons must not take keyboard focus, so clicking one leaves the slider focused.
    if (auto *tool = qobject_cast<QToolButton *>(w))
        QCOMPARE(tool->focusPolicy(), Qt::NoFocus);
}

void CalculatorWindowTest::browseToEntryAndBack()
{
    Calculator c;
    c.clickTension();
    // The entry layout shrinks the client area from 270x305 to 225x259 because the slider and
    // page-size panel are hidden.
    QCOMPARE(c.client(), QSize(225, 259));
    QVERIFY(c.tensionSlider()->isHidden());
    QVERIFY(c.pageSizePanel()->isHidden());
    QVERIFY(c.shownTensionLabel()->isHidden());
    QCOMPARE(c.tension(), QString(""));
    QVERIFY(!c.wantedTensionEdit()->isHidden());
    QVERIFY(c.wantedTensionEdit()->hasFocus());
    // The edit is filled with the tension shown before the switch, 45.
    QCOMPARE(c.wantedTensionEdit()->text(), QString("45"));
    QCOMPARE(c.wantedTensionEdit()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(!c.findSettingsButton()->isHidden());
    QVERIFY(!c.showListButton()->isHidden());
    QCOMPARE(c.tensionCaptionLabel()->text(), QString("Enter a value"));
    QCOMPARE(c.positions(), QString(""));

    // Finding settings hands control back to the browse layout and restores the full size.
    c.findSettings("100");
    QCOMPARE(c.client(), QSize(270, 305));
    QVERIFY(c.wantedTensionEdit()->isHidden());
    QVERIFY(c.findSettingsButton()->isHidden());
    QVERIFY(c.showListButton()->isHidden());
    QVERIFY(!c.pageSizePanel()->isHidden());
    QVERIFY(c.tensionSlider()->hasFocus());
    QCOMPARE(c.tensionCaptionLabel()->text(), QString("Resulting Tension"));
    // 100 is first reached by 1-7 (101.17).
    QCOMPARE(c.tension(), QString("101.17"));
    QCOMPARE(c.positions(), QString("1-7"));
}

void CalculatorWindowTest::listFromEntryKeptWhileBrowsing()
{
    Calculator c;
    c.clickTension();
    QTest::mouseClick(c.showListButton(), Qt::LeftButton);
    QCOMPARE(c.client(), QSize(362, 361));
    QCOMPARE(c.window->windowTitle(), QString("  Tazmer Sports Gravix"));
    QVERIFY(!c.tensionList()->isHidden());
    QVERIFY(!c.tensionListPanel()->isHidden());
    QVERIFY(c.showListButton()->isHidden());
    // The list holds 55 tensions, as many as the slider's entries 1 to 55 for two springs and the
    // inner grip.
    QCOMPARE(c.tensionList()->count(), 55);

    // Entry with list -> Hide List -> entry.
    QTest::mouseClick(c.hideListButton(), Qt::LeftButton);
    QCOMPARE(c.client(), QSize(225, 259));
    QCOMPARE(c.window->windowTitle(), QString("  Tazmer Sports"));
    QVERIFY(!c.showListButton()->isHidden());
    QVERIFY(c.tensionList()->isHidden());

    // Show it again and browse with it: the list stays, Show List stays hidden.
    QTest::mouseClick(c.showListButton(), Qt::LeftButton);
    // Searching while the list is open keeps it, so the window stays at 362x361 and keeps the
    // longer title.
    c.findSettings("200");
    QCOMPARE(c.client(), QSize(362, 361));
    QVERIFY(!c.tensionList()->isHidden());
    QVERIFY(c.showListButton()->isHidden());
    QCOMPARE(c.window->windowTitle(), QString("  Tazmer Sports Gravix"));
}

void CalculatorWindowTest::hideListInBrowseRefinds()
{
    Calculator c;
    c.clickTension();
    QTest::mouseClick(c.showListButton(), Qt::LeftButton);
    // An empty box is searched as 30, and the first two-spring entry, 45 at 1-3, already reaches
    // it.
    c.findSettings("");  // counts as 30: entry 1
    QCOMPARE(c.tension(), QString("45"));
    // A spring count chosen meanwhile takes effect when Hide List hands the slider the focus.
    c.chooseSprings(3);
    QTest::mouseClick(c.hideListButton(), Qt::LeftButton);
    QCOMPARE(c.client(), QSize(270, 305));
    QCOMPARE(c.window->windowTitle(), QString("  Tazmer Sports"));
    QVERIFY(c.tensionList()->isHidden());
    // With three springs the first entry, 100.865, already exceeds the earlier tension, so the
    // search lands on entry 1 and the slider grows to 120.
    QCOMPARE(c.tension(), QString("100.865"));
    QCOMPARE(c.tensionSlider()->maximum(), 120);
}

void CalculatorWindowTest::refindOnEnteringSlider_data()
{
    QTest::addColumn<int>("springs");
    QTest::addColumn<bool>("outer");
    QTest::addColumn<int>("startEntry");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("positions");
    QTest::addColumn<QString>("tension");
    QTest::addColumn<int>("maximum");
    // The start tension is 45: three springs give 100.865 at entry 1, and outer two springs first
    // reach 45 at entry 3 with 45.024.
    QTest::newRow("3 springs carries 45") << 3 << false << 0 << 1 << "1-3-5" << "100.865" << 120;
    QTest::newRow("outer 2 springs carries 45") << 2 << true << 0 << 3 << "2-4" << "45.024" << 55;
    // 235.145 lies above every single spring: the last entry.
    QTest::newRow("1 spring pulls position back") << 1 << false << 40 << 12 << "12" << "197.125" << 12;
}

void CalculatorWindowTest::refindOnEnteringSlider()
{
    QFETCH(int, springs);
    QFETCH(bool, outer);
    QFETCH(int, startEntry);
    QFETCH(int, entry);
    QFETCH(QString, positions);
    QFETCH(QString, tension);
    QFETCH(int, maximum);
    Calculator c;
    // For the last row the slider is first placed on entry 40 with three springs, so a change to
    // one spring must pull it back inside 1 to 12.
    if (startEntry > 0) {
        c.chooseSprings(3);
        c.reenterSlider();
        c.tensionSlider()->setValue(startEntry);
    }
    // Nothing changes until the slider is taken up again.
    const QString tensionBefore = c.tension();
    const QString positionsBefore = c.positions();
    const int maximumBefore = c.tensionSlider()->maximum();
    // Changing springs or grip by itself leaves tension, positions and slider range untouched; the
    // checks below prove it.
    c.chooseSprings(springs);
    if (outer)
        c.chooseOuter();
    QCOMPARE(c.tension(), tensionBefore);
    QCOMPARE(c.positions(), positionsBefore);
    QCOMPARE(c.tensionSlider()->maximum(), maximumBefore);
    // Taking up the slider again is what runs the search and rebuilds the range.
    c.reenterSlider();
    QCOMPARE(c.tensionSlider()->maximum(), maximum);
    QCOMPARE(c.tensionSlider()->value(), entry);
    QCOMPARE(c.sliderPositionLabel()->text(), QString::number(entry));
    QCOMPARE(c.positions(), positions);
    QCOMPARE(c.tension(), tension);
}

void CalculatorWindowTest::findSettings_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tension");
    QTest::addColumn<QString>("positions");
    // An empty box counts as 30, reached first by 45 at 1-3; 161 is first reached by 161.71 at
    // 1-10.
    QTest::newRow("empty counts as 30") << "" << "45" << "1-3";
    QTest::newRow("161") << "161" << "161.71" << "1-10";
}

void CalculatorWindowTest::findSettings()
{
    QFETCH(QString, typed);
    QFETCH(QString, tension);
    QFETCH(QString, positions);
    Calculator c;
    c.clickTension();
    c.findSettings(typed);
    QCOMPARE(c.tension(), tension);
    QCOMPARE(c.positions(), positions);
}

void CalculatorWindowTest::entryTakesWholePart()
{
    // One spring, outer grip: entry 1 is 9.6005.
    Calculator c;
    c.chooseSprings(1);
    c.chooseOuter();
    c.reenterSlider();
    c.tensionSlider()->setValue(1);
    QCOMPARE(c.tension(), QString("9.6005"));
    c.clickTension();
    // The whole part is kept without rounding: 9.6005 gives 9, not 10.
    QCOMPARE(c.wantedTensionEdit()->text(), QString("9"));
}

void CalculatorWindowTest::listRange()
{
    Calculator c;
    c.clickTension();
    QTest::mouseClick(c.showListButton(), Qt::LeftButton);
    // List range button 3 rebuilds the list without touching the slider or the shown setting.
    QTest::mouseClick(c.listRangeButton(3), Qt::LeftButton);
    QVERIFY(c.listRangeButton(3)->isChecked());
    QVERIFY(!c.listRangeButton(1)->isChecked());
    // Two springs, inner grip: the tensions over 155 up to 235.
    QCOMPARE(c.tensionList()->count(), 21);
    // The first and last items, 157.35 and 228.41, lie inside the range over 155 up to 235.
    QCOMPARE(c.tensionList()->item(0)->text(), QString("157.35"));
    QCOMPARE(c.tensionList()->item(20)->text(), QString("228.41"));
    // The shown setting and the slider are left as they were.
    QCOMPARE(c.tensionSlider()->maximum(), 55);
}

void CalculatorWindowTest::choosingFromListInBrowse()
{
    Calculator c;
    c.clickTension();
    QTest::mouseClick(c.showListButton(), Qt::LeftButton);
    c.findSettings("45");  // browse with list
    QVERIFY(!c.tensionSlider()->isHidden());

    const auto items = c.tensionList()->findItems("161.75", Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    // Scrolling first puts the item inside the viewport, so the click at the centre of its
    // rectangle lands on it.
    c.tensionList()->scrollToItem(items.first());
    QTest::mouseClick(c.tensionList()->viewport(), Qt::LeftButton, {},
                      c.tensionList()->visualItemRect(items.first()).center());
    // Browse with list -> entry with list.
    QVERIFY(c.tensionSlider()->isHidden());
    QVERIFY(c.pageSizePanel()->isHidden());
    QVERIFY(c.shownTensionLabel()->isHidden());
    QVERIFY(!c.wantedTensionEdit()->isHidden());
    QVERIFY(!c.findSettingsButton()->isHidden());
    QVERIFY(c.showListButton()->isHidden());
    QCOMPARE(c.tensionCaptionLabel()->text(), QString("Enter a value"));
    QCOMPARE(c.positions(), QString(""));
    // The chosen 161.75 enters the edit as its whole part, 161, in the same way as 9.6005 gives 9.
    QCOMPARE(c.wantedTensionEdit()->text(), QString("161"));
    QCOMPARE(c.client(), QSize(362, 361));

    // A further choice only changes the edit; Find Settings then finds 161.71.
    c.clickListItem("45");
    QCOMPARE(c.wantedTensionEdit()->text(), QString("45"));
    c.clickListItem("161.75");
    QTest::mouseClick(c.findSettingsButton(), Qt::LeftButton);
    // The search for 161 lands on 161.71, the same result the findSettings row gives.
    QCOMPARE(c.tension(), QString("161.71"));
    QCOMPARE(c.positions(), QString("1-10"));
}

void CalculatorWindowTest::sliderMovesShowSetting()
{
    Calculator c;
    c.chooseSprings(3);
    c.reenterSlider();
    // End takes the slider to its maximum, 120, the highest three-spring setting, 8-10-12 at
    // 451.005.
    QTest::keyClick(c.tensionSlider(), Qt::Key_End);
    QCOMPARE(c.sliderPositionLabel()->text(), QString("120"));
    QCOMPARE(c.positions(), QString("8-10-12"));
    QCOMPARE(c.tension(), QString("451.005"));
    QTest::keyClick(c.tensionSlider(), Qt::Key_Home);
    QCOMPARE(c.positions(), QString("1-3-5"));
}

void CalculatorWindowTest::pageSizeButtons()
{
    Calculator c;
    // The default step of 2 matches page-size button 2, checked at start; PageUp from entry 1
    // gives 3.
    QCOMPARE(c.tensionSlider()->pageStep(), 2);
    QTest::keyClick(c.tensionSlider(), Qt::Key_PageUp);
    QCOMPARE(c.tensionSlider()->value(), 3);
    QTest::mouseClick(c.pageSizeButton(10), Qt::LeftButton);
    QVERIFY(c.pageSizeButton(10)->isChecked());
    QVERIFY(!c.pageSizeButton(2)->isChecked());
    QCOMPARE(c.tensionSlider()->pageStep(), 10);
    QTest::keyClick(c.tensionSlider(), Qt::Key_PageUp);
    // With a step of 10, PageUp moves from 3 to 13.
    QCOMPARE(c.tensionSlider()->value(), 13);
    QTest::mouseClick(c.pageSizeButton(5), Qt::LeftButton);
    QCOMPARE(c.tensionSlider()->pageStep(), 5);
}

// The box is the shared numeric edit (its keys are tested with it), wired
// with the window's length limit.
void CalculatorWindowTest::keyFilter()
{
    Calculator c;
    c.clickTension();
    c.wantedTensionEdit()->clear();
    // Only the digits survive: letters, space, sign and point are all refused, leaving 12.
    QTest::keyClicks(c.wantedTensionEdit(), "a1 -+.b2");
    QCOMPARE(c.wantedTensionEdit()->text(), QString("12"));
    QTest::keyClicks(c.wantedTensionEdit(), "34");
    // The 4 is refused by the three-character limit, and Backspace then removes the last digit.
    QCOMPARE(c.wantedTensionEdit()->text(), QString("123"));  // at most 3 characters
    QTest::keyClick(c.wantedTensionEdit(), Qt::Key_Backspace);
    QCOMPARE(c.wantedTensionEdit()->text(), QString("12"));
}

void CalculatorWindowTest::unreadableShownTensionCounts190_1()
{
    // Pasted junk becomes the shown tension; entering the slider searches 190.1.
    Calculator c;
    c.clickTension();
    c.wantedTensionEdit()->clear();
    QApplication::clipboard()->setText("x!?");
    // Pasting goes past the key filter, so the refused characters reach the box.
    c.wantedTensionEdit()->paste();
    QTest::mouseClick(c.findSettingsButton(), Qt::LeftButton);
    // Two springs, inner grip: entry 30 is 1-11 (185.4), entry 31 is 4-10 (190.69).
    QCOMPARE(c.tensionSlider()->value(), 31);
    QCOMPARE(c.sliderPositionLabel()->text(), QString("31"));
    QCOMPARE(c.tension(), QString("190.69"));
    QCOMPARE(c.positions(), QString("4-10"));

    // A very long paste is cut to three characters and handled the same way.
    c.clickTension();
    c.wantedTensionEdit()->clear();
    // The paste is far over the limit; the box keeps only the first three characters.
    QApplication::clipboard()->setText(QString(100000, QChar('9')));
    c.wantedTensionEdit()->paste();
    QCOMPARE(c.wantedTensionEdit()->text(), QString("999"));
}

void CalculatorWindowTest::windowActivationDoesNotRefind()
{
    // Coming back from another window is no entry into the slider.
    Calculator c;
    // Three springs are chosen but the slider is never taken up, so no search has run yet.
    c.chooseSprings(3);
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    // Activation goes through the window system, so the test waits until it has really happened
    // before going on.
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QApplication::setActiveWindow(c.window.get());
    QVERIFY(QTest::qWaitForWindowActive(c.window.get()));
    QVERIFY(c.tensionSlider()->hasFocus());
    // Regaining focus through window activation runs no search: tension and range keep their
    // two-spring values.
    QCOMPARE(c.tension(), QString("45"));
    QCOMPARE(c.tensionSlider()->maximum(), 55);
}

void CalculatorWindowTest::aboutBoxOpensAndIsFreed()
{
    Calculator c;
    // The guarded pointer turns null when the box is destroyed, which is how the test sees it
    // freed.
    QPointer<gravix::AboutBox> seen;
    QString product;
    QWidget *owner = nullptr;
    // The first function opens the box; the second runs while it is up, records what it shows and
    // closes it with Return.
    const auto shown = gravix::test::whileShown<gravix::AboutBox>(
        [&] { QTest::mouseClick(c.aboutButton(), Qt::LeftButton); },
        [&](gravix::AboutBox *box) {
            seen = box;
            product = box->findChild<QLabel *>(QStringLiteral("productName"))->text();
            // The box must be parented to the calculator window so that it opens over it as its
            // owner.
            owner = box->parentWidget();
            QTest::keyClick(box, Qt::Key_Return);
        });
    QVERIFY(shown.shown);
    // Return must count as closing the box by its act, not by some other way out.
    QVERIFY(shown.closedByAct);
    QCOMPARE(product, QString("Tazmer Sports Gravix Calculator"));
    QCOMPARE(owner, c.window.get());
    QVERIFY(seen.isNull());
}

GRAVIX_TEST_MAIN_TITLED(CalculatorWindowTest, "Tazmer Sports Gravix Calculator")

#include "tst_calculator_window.moc"
