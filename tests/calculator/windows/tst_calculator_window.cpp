#include <QtTest>

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <memory>

#include "about_box.h"
#include "bevel_panel.h"
#include "calculator_fixture.h"
#include "modal_dialog.h"
#include "test_main.h"

using tsgxcalc::TForm1;
using tsgxcalc::test::Calculator;

class CalculatorWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QApplication::clipboard()->clear(); }
    void startState();
    void controlsAsLaidOut_data();
    void controlsAsLaidOut();
    void browseToEntryAndBack();
    void listFromEntryKeptWhileBrowsing();
    void hideListInBrowseRefinds();
    void refindOnEnteringTrackBar_data();
    void refindOnEnteringTrackBar();
    void findSettings_data();
    void findSettings();
    void entryTakesWholePart_data();
    void entryTakesWholePart();
    void listRanges_data();
    void listRanges();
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
    QCOMPARE(c.form->windowTitle(), QString("  Tazmer Sports"));
    QCOMPARE(c.tension(), QString("45"));
    QCOMPARE(c.form->Spring1Label->text(), QString("1"));
    QCOMPARE(c.form->Spring2Label->text(), QString("3"));
    QCOMPARE(c.form->Spring3Label->text(), QString(""));
    QCOMPARE(c.form->tbPosLabel->text(), QString("1"));
    QCOMPARE(c.form->TrackBar1->minimum(), 1);
    QCOMPARE(c.form->TrackBar1->maximum(), 55);
    QCOMPARE(c.form->ResultLabel->text(), QString("Resulting Tension"));
    QVERIFY(c.form->TrackBar1->hasFocus());
    QVERIFY(c.form->Edit1->isHidden());
    QVERIFY(c.form->Button1->isHidden());
    QVERIFY(c.form->Button3->isHidden());
    QVERIFY(c.form->ListBox1->isHidden());
    QVERIFY(c.form->Panel1->isHidden());
    QVERIFY(c.form->SpringItems[1]->isChecked());
    QVERIFY(c.form->GripItems[0]->isChecked());
    QVERIFY(c.form->PageSizeButtons[0]->isChecked());
    QVERIFY(c.form->RangeButtons[0]->isChecked());
    QCOMPARE(c.form->listRange(), (tsgxcalc::ListRange{2, 452}));
    // Nothing more runs once the window is up: no list is built for the hidden list box.
    QCoreApplication::processEvents();
    QCOMPARE(c.form->state().ListFills(), 0u);
    QCOMPARE(c.form->ListBox1->count(), 0);
}

void CalculatorWindowTest::controlsAsLaidOut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("SpringGroup1") << "SpringGroup1" << QRect(8, 8, 100, 97) << "";
    QTest::newRow("GripGroup2") << "GripGroup2" << QRect(117, 8, 100, 97) << "";
    QTest::newRow("TensionResult") << "TensionResult" << QRect(117, 133, 100, 32)
                                   << "Click here to enter a value.";
    QTest::newRow("Edit1") << "Edit1" << QRect(148, 135, 41, 27) << "";
    QTest::newRow("Button1") << "Button1" << QRect(126, 169, 91, 22) << "";
    QTest::newRow("Button3") << "Button3" << QRect(126, 199, 91, 22) << "";
    QTest::newRow("ButtonAbout") << "ButtonAbout" << QRect(126, 229, 91, 22) << "";
    QTest::newRow("SpeedButtonCenter") << "SpeedButtonCenter" << QRect(8, 229, 22, 22) << "Center Calculator (Alt+N)";
    QTest::newRow("SpeedButtonDateTime") << "SpeedButtonDateTime" << QRect(36, 229, 22, 22) << "Date and Time (Alt+D)";
    QTest::newRow("SpeedButtonP1") << "SpeedButtonP1" << QRect(64, 229, 22, 22) << "Percentages (Alt+P)";
    QTest::newRow("SpeedButtonConv") << "SpeedButtonConv" << QRect(92, 229, 22, 22) << "Conversion (Alt+C)";
    QTest::newRow("TrackBar1") << "TrackBar1" << QRect(8, 256, 254, 41) << "";
    QTest::newRow("PanelTrack") << "PanelTrack" << QRect(228, 8, 34, 137) << "PageSize Setting";
    QTest::newRow("SpeedButton10") << "SpeedButton10" << QRect(6, 84, 22, 22) << "Page step 10 (Ctrl+0)";
    QTest::newRow("tbPosLabel") << "tbPosLabel" << QRect(2, 116, 30, 15) << "TrackBar Position";
    QTest::newRow("ListBox1") << "ListBox1" << QRect(272, 8, 82, 345) << "";
    QTest::newRow("Panel1") << "Panel1" << QRect(8, 311, 254, 42) << "Tension List Setting";
    QTest::newRow("SpeedButton6") << "SpeedButton6" << QRect(149, 10, 22, 22) << "List the tensions over 295 up to 452 (Alt+6)";
    QTest::newRow("Button2") << "Button2" << QRect(188, 10, 60, 22) << "";
}

void CalculatorWindowTest::controlsAsLaidOut()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, toolTip);
    Calculator c;
    auto *w = c.form->findChild<QWidget *>(name);
    QVERIFY2(w, qPrintable(name));
    QCOMPARE(w->geometry(), geometry);
    QCOMPARE(w->toolTip(), toolTip);
    if (auto *tool = qobject_cast<QToolButton *>(w))
        QCOMPARE(tool->focusPolicy(), Qt::NoFocus);
}

void CalculatorWindowTest::browseToEntryAndBack()
{
    Calculator c;
    c.clickTension();
    QCOMPARE(c.client(), QSize(225, 259));
    QVERIFY(c.form->TrackBar1->isHidden());
    QVERIFY(c.form->PanelTrack->isHidden());
    QVERIFY(c.form->TensionResult->isHidden());
    QCOMPARE(c.tension(), QString(""));
    QVERIFY(!c.form->Edit1->isHidden());
    QVERIFY(c.form->Edit1->hasFocus());
    QCOMPARE(c.form->Edit1->text(), QString("45"));
    QCOMPARE(c.form->Edit1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(!c.form->Button1->isHidden());
    QVERIFY(!c.form->Button3->isHidden());
    QCOMPARE(c.form->ResultLabel->text(), QString("Enter a value"));
    QCOMPARE(c.positions(), QString(""));

    c.findSettings("100");
    QCOMPARE(c.client(), QSize(270, 305));
    QVERIFY(c.form->Edit1->isHidden());
    QVERIFY(c.form->Button1->isHidden());
    QVERIFY(c.form->Button3->isHidden());
    QVERIFY(!c.form->PanelTrack->isHidden());
    QVERIFY(c.form->TrackBar1->hasFocus());
    QCOMPARE(c.form->ResultLabel->text(), QString("Resulting Tension"));
    // 100 is first reached by 1-7 (101.17).
    QCOMPARE(c.tension(), QString("101.17"));
    QCOMPARE(c.positions(), QString("1-7"));
}

void CalculatorWindowTest::listFromEntryKeptWhileBrowsing()
{
    Calculator c;
    c.clickTension();
    QTest::mouseClick(c.form->Button3, Qt::LeftButton);
    QCOMPARE(c.client(), QSize(362, 361));
    QCOMPARE(c.form->windowTitle(), QString("  Tazmer Sports Gravix"));
    QVERIFY(!c.form->ListBox1->isHidden());
    QVERIFY(!c.form->Panel1->isHidden());
    QVERIFY(c.form->Button3->isHidden());
    QCOMPARE(c.form->ListBox1->count(), 55);

    // Entry with list -> Hide List -> entry.
    QTest::mouseClick(c.form->Button2, Qt::LeftButton);
    QCOMPARE(c.client(), QSize(225, 259));
    QCOMPARE(c.form->windowTitle(), QString("  Tazmer Sports"));
    QVERIFY(!c.form->Button3->isHidden());
    QVERIFY(c.form->ListBox1->isHidden());

    // Show it again and browse with it: the list stays, Show List stays hidden.
    QTest::mouseClick(c.form->Button3, Qt::LeftButton);
    c.findSettings("200");
    QCOMPARE(c.client(), QSize(362, 361));
    QVERIFY(!c.form->ListBox1->isHidden());
    QVERIFY(c.form->Button3->isHidden());
    QCOMPARE(c.form->windowTitle(), QString("  Tazmer Sports Gravix"));
}

void CalculatorWindowTest::hideListInBrowseRefinds()
{
    Calculator c;
    c.clickTension();
    QTest::mouseClick(c.form->Button3, Qt::LeftButton);
    c.findSettings("");  // counts as 30: entry 1
    QCOMPARE(c.tension(), QString("45"));
    // A spring count chosen meanwhile takes effect when Hide List hands the slider the focus.
    c.chooseSprings(3);
    QTest::mouseClick(c.form->Button2, Qt::LeftButton);
    QCOMPARE(c.client(), QSize(270, 305));
    QCOMPARE(c.form->windowTitle(), QString("  Tazmer Sports"));
    QVERIFY(c.form->ListBox1->isHidden());
    QCOMPARE(c.tension(), QString("100.865"));
    QCOMPARE(c.form->TrackBar1->maximum(), 120);
}

void CalculatorWindowTest::refindOnEnteringTrackBar_data()
{
    QTest::addColumn<int>("springs");
    QTest::addColumn<bool>("outer");
    QTest::addColumn<int>("startEntry");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("positions");
    QTest::addColumn<QString>("tension");
    QTest::addColumn<int>("maximum");
    QTest::newRow("3 springs carries 45") << 3 << false << 0 << 1 << "1-3-5" << "100.865" << 120;
    QTest::newRow("outer 2 springs carries 45") << 2 << true << 0 << 3 << "2-4" << "45.024" << 55;
    QTest::newRow("tie entry 19 refinds 18") << 3 << false << 19 << 18 << "1-6-8" << "190.385" << 120;
    // 235.145 lies above every single spring: the last entry.
    QTest::newRow("1 spring pulls position back") << 1 << false << 40 << 12 << "12" << "197.125" << 12;
}

void CalculatorWindowTest::refindOnEnteringTrackBar()
{
    QFETCH(int, springs);
    QFETCH(bool, outer);
    QFETCH(int, startEntry);
    QFETCH(int, entry);
    QFETCH(QString, positions);
    QFETCH(QString, tension);
    QFETCH(int, maximum);
    Calculator c;
    if (startEntry > 0) {
        c.chooseSprings(3);
        c.reenterTrackBar();
        c.form->TrackBar1->setValue(startEntry);
    }
    // Nothing changes until the slider is taken up again.
    const QString tensionBefore = c.tension();
    const QString positionsBefore = c.positions();
    const int maximumBefore = c.form->TrackBar1->maximum();
    c.chooseSprings(springs);
    if (outer)
        c.chooseOuter();
    QCOMPARE(c.tension(), tensionBefore);
    QCOMPARE(c.positions(), positionsBefore);
    QCOMPARE(c.form->TrackBar1->maximum(), maximumBefore);
    c.reenterTrackBar();
    QCOMPARE(c.form->TrackBar1->maximum(), maximum);
    QCOMPARE(c.form->TrackBar1->value(), entry);
    QCOMPARE(c.form->tbPosLabel->text(), QString::number(entry));
    QCOMPARE(c.positions(), positions);
    QCOMPARE(c.tension(), tension);
}

void CalculatorWindowTest::findSettings_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tension");
    QTest::addColumn<QString>("positions");
    QTest::newRow("empty counts as 30") << "" << "45" << "1-3";
    QTest::newRow("999 gives last") << "999" << "345.12" << "10-12";
    QTest::newRow("0 gives first") << "0" << "45" << "1-3";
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

void CalculatorWindowTest::entryTakesWholePart_data()
{
    QTest::addColumn<int>("springs");
    QTest::addColumn<bool>("outer");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("edit");
    QTest::newRow("9.6005") << 1 << true << 1 << "9.6005" << "9";
    QTest::newRow("197.125") << 1 << false << 12 << "197.125" << "197";
}

void CalculatorWindowTest::entryTakesWholePart()
{
    QFETCH(int, springs);
    QFETCH(bool, outer);
    QFETCH(int, entry);
    QFETCH(QString, shown);
    QFETCH(QString, edit);
    Calculator c;
    c.chooseSprings(springs);
    if (outer)
        c.chooseOuter();
    c.reenterTrackBar();
    c.form->TrackBar1->setValue(entry);
    QCOMPARE(c.tension(), shown);
    c.clickTension();
    QCOMPARE(c.form->Edit1->text(), edit);
}

void CalculatorWindowTest::listRanges_data()
{
    QTest::addColumn<int>("springs");
    QTest::addColumn<bool>("outer");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("2 inner range 3") << 2 << false << 3 << 21 << "157.35" << "228.41";
    QTest::newRow("1 outer range 3 empty") << 1 << true << 3 << 0 << "" << "";
    QTest::newRow("3 inner range 6") << 3 << false << 6 << 45 << "296.575" << "451.005";
}

void CalculatorWindowTest::listRanges()
{
    QFETCH(int, springs);
    QFETCH(bool, outer);
    QFETCH(int, button);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    Calculator c;
    c.clickTension();
    QTest::mouseClick(c.form->Button3, Qt::LeftButton);
    c.chooseSprings(springs);
    if (outer)
        c.chooseOuter();
    QTest::mouseClick(c.form->RangeButtons[std::size_t(button - 1)], Qt::LeftButton);
    QVERIFY(c.form->RangeButtons[std::size_t(button - 1)]->isChecked());
    QVERIFY(!c.form->RangeButtons[0]->isChecked() || button == 1);
    QCOMPARE(c.form->ListBox1->count(), count);
    if (count > 0) {
        QCOMPARE(c.form->ListBox1->item(0)->text(), first);
        QCOMPARE(c.form->ListBox1->item(count - 1)->text(), last);
    }
    // The shown setting and the slider are left as they were.
    QCOMPARE(c.form->TrackBar1->maximum(), 55);
}

void CalculatorWindowTest::choosingFromListInBrowse()
{
    Calculator c;
    c.clickTension();
    QTest::mouseClick(c.form->Button3, Qt::LeftButton);
    c.findSettings("45");  // browse with list
    QVERIFY(!c.form->TrackBar1->isHidden());

    const auto items = c.form->ListBox1->findItems("161.75", Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    c.form->ListBox1->scrollToItem(items.first());
    QTest::mouseClick(c.form->ListBox1->viewport(), Qt::LeftButton, {},
                      c.form->ListBox1->visualItemRect(items.first()).center());
    // Browse with list -> entry with list.
    QVERIFY(c.form->TrackBar1->isHidden());
    QVERIFY(c.form->PanelTrack->isHidden());
    QVERIFY(c.form->TensionResult->isHidden());
    QVERIFY(!c.form->Edit1->isHidden());
    QVERIFY(!c.form->Button1->isHidden());
    QVERIFY(c.form->Button3->isHidden());
    QCOMPARE(c.form->ResultLabel->text(), QString("Enter a value"));
    QCOMPARE(c.positions(), QString(""));
    QCOMPARE(c.form->Edit1->text(), QString("161"));
    QCOMPARE(c.client(), QSize(362, 361));

    // A further choice only changes the edit; Find Settings then finds 161.71.
    c.clickListItem("45");
    QCOMPARE(c.form->Edit1->text(), QString("45"));
    c.clickListItem("161.75");
    QTest::mouseClick(c.form->Button1, Qt::LeftButton);
    QCOMPARE(c.tension(), QString("161.71"));
    QCOMPARE(c.positions(), QString("1-10"));
}

void CalculatorWindowTest::sliderMovesShowSetting()
{
    Calculator c;
    c.chooseSprings(3);
    c.reenterTrackBar();
    QTest::keyClick(c.form->TrackBar1, Qt::Key_End);
    QCOMPARE(c.form->tbPosLabel->text(), QString("120"));
    QCOMPARE(c.positions(), QString("8-10-12"));
    QCOMPARE(c.tension(), QString("451.005"));
    QTest::keyClick(c.form->TrackBar1, Qt::Key_Home);
    QCOMPARE(c.positions(), QString("1-3-5"));
}

void CalculatorWindowTest::pageSizeButtons()
{
    Calculator c;
    QCOMPARE(c.form->TrackBar1->pageStep(), 2);
    QTest::keyClick(c.form->TrackBar1, Qt::Key_PageUp);
    QCOMPARE(c.form->TrackBar1->value(), 3);
    QTest::mouseClick(c.form->PageSizeButtons[3], Qt::LeftButton);
    QVERIFY(c.form->PageSizeButtons[3]->isChecked());
    QVERIFY(!c.form->PageSizeButtons[0]->isChecked());
    QCOMPARE(c.form->TrackBar1->pageStep(), 10);
    QTest::keyClick(c.form->TrackBar1, Qt::Key_PageUp);
    QCOMPARE(c.form->TrackBar1->value(), 13);
    QTest::mouseClick(c.form->PageSizeButtons[2], Qt::LeftButton);
    QCOMPARE(c.form->TrackBar1->pageStep(), 5);
}

// The box is the shared numeric edit (its keys are tested with it), wired
// with the window's length limit.
void CalculatorWindowTest::keyFilter()
{
    Calculator c;
    c.clickTension();
    c.form->Edit1->clear();
    QTest::keyClicks(c.form->Edit1, "a1 -+.b2");
    QCOMPARE(c.form->Edit1->text(), QString("12"));
    QTest::keyClicks(c.form->Edit1, "34");
    QCOMPARE(c.form->Edit1->text(), QString("123"));  // at most 3 characters
    QTest::keyClick(c.form->Edit1, Qt::Key_Backspace);
    QCOMPARE(c.form->Edit1->text(), QString("12"));
}

void CalculatorWindowTest::unreadableShownTensionCounts190_1()
{
    // Pasted junk becomes the shown tension; entering the slider searches 190.1.
    Calculator c;
    c.clickTension();
    c.form->Edit1->clear();
    QApplication::clipboard()->setText("x!?");
    c.form->Edit1->paste();
    QTest::mouseClick(c.form->Button1, Qt::LeftButton);
    // Two springs, inner grip: entry 30 is 1-11 (185.4), entry 31 is 4-10 (190.69).
    QCOMPARE(c.form->TrackBar1->value(), 31);
    QCOMPARE(c.form->tbPosLabel->text(), QString("31"));
    QCOMPARE(c.tension(), QString("190.69"));
    QCOMPARE(c.positions(), QString("4-10"));

    // A very long paste is cut to three characters and handled the same way.
    c.clickTension();
    c.form->Edit1->clear();
    QApplication::clipboard()->setText(QString(100000, QChar('9')));
    c.form->Edit1->paste();
    QCOMPARE(c.form->Edit1->text(), QString("999"));
}

void CalculatorWindowTest::windowActivationDoesNotRefind()
{
    // Coming back from another window is no entry into the slider.
    Calculator c;
    c.chooseSprings(3);
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QApplication::setActiveWindow(c.form.get());
    QVERIFY(QTest::qWaitForWindowActive(c.form.get()));
    QVERIFY(c.form->TrackBar1->hasFocus());
    QCOMPARE(c.tension(), QString("45"));
    QCOMPARE(c.form->TrackBar1->maximum(), 55);
}

void CalculatorWindowTest::aboutBoxOpensAndIsFreed()
{
    Calculator c;
    QPointer<gravix::AboutBox> seen;
    QString product;
    QWidget *owner = nullptr;
    const auto shown = gravix::test::whileShown<gravix::AboutBox>(
        [&] { QTest::mouseClick(c.form->ButtonAbout, Qt::LeftButton); },
        [&](gravix::AboutBox *box) {
            seen = box;
            product = box->findChild<QLabel *>(QStringLiteral("productName"))->text();
            owner = box->parentWidget();
            QTest::keyClick(box, Qt::Key_Return);
        });
    QVERIFY(shown.shown);
    QVERIFY(shown.closedByAct);
    QCOMPARE(product, QString("Tazmer Sports Gravix Calculator"));
    QCOMPARE(owner, c.form.get());
    QVERIFY(seen.isNull());
}

GRAVIX_TEST_MAIN_TITLED(CalculatorWindowTest, "Tazmer Sports Gravix Calculator")

#include "tst_calculator_window.moc"
