// The main window reached the ways a user reaches it: clicks, keys sent to
// the control with the focus, Tab, accelerators and the wheel. Each case
// walks one path; the tensions expected are read off the tension tables.

#include <QtTest>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBrowser>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolButton>

#include "calculator_fixture.h"
#include "help_window.h"
#include "modal_dialog.h"
#include "number_text.h"
#include "percentage_dialog.h"
#include "test_main.h"

using tsgxcalc::test::Calculator;

namespace {

QString general(double tension) { return QString::fromStdString(gravix::formatGeneral(tension)); }

// Positions of a table entry, joined as the spring labels show them.
QString positionsOf(const gravix::SettingEntry &entry)
{
    QStringList p;
    for (int i = 0; i < 3; ++i)
        if (entry.setting.positions[std::size_t(i)] != 0)
            p << QString::number(entry.setting.positions[std::size_t(i)]);
    return p.join('-');
}

// Where the slider's thumb sits when it shows `value`.
QPoint thumbCentre(const QSlider *slider, int value)
{
    QStyleOptionSlider opt;
    opt.initFrom(slider);
    opt.subControls = QStyle::SC_All;
    opt.orientation = slider->orientation();
    opt.minimum = slider->minimum();
    opt.maximum = slider->maximum();
    opt.sliderPosition = value;
    opt.sliderValue = value;
    opt.singleStep = slider->singleStep();
    opt.pageStep = slider->pageStep();
    opt.tickPosition = slider->tickPosition();
    opt.tickInterval = slider->tickInterval();
    return slider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, slider).center();
}

// Entry, then Show List, then Find Settings for `typed`: browse with the list.
void browseWithList(Calculator &c, const QString &typed)
{
    c.clickTension();
    c.type(typed);
    QTest::mouseClick(c.showListButton(), Qt::LeftButton);
    QTest::mouseClick(c.findSettingsButton(), Qt::LeftButton);
}

}  // namespace

class InputPathsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QApplication::clipboard()->clear(); }

    void findSettingsWithListShown_data();
    void findSettingsWithListShown();
    void focusArrivingInListIsNoChoice();
    void listChoiceByClickAndByKeys();
    void listKeysChooseTheCurrentItem_data();
    void listKeysChooseTheCurrentItem();

    void editTabsOut();

    void sliderShowsChosenTable_data();
    void sliderShowsChosenTable();

    void radioGroupIsOneTabStop();
    void radioArrowsChoose_data();
    void radioArrowsChoose();
    void tabOrderWithList();

    void focusedButtonPressedByKey_data();
    void focusedButtonPressedByKey();
    void keysForPictureButtons_data();
    void keysForPictureButtons();
    void keysForToggleButtons();
    void keyForEnteringAValue();
    void pressActionOfButtonsWithoutFocus();
    void findSettingsPressedFromAnotherWindow();
    void helpByKeyboard();
};

// ---------------------------------------------------------------------------
// The list: only the user's choice counts.

void InputPathsTest::findSettingsWithListShown_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("Find Settings clicked") << false;
    QTest::newRow("Alt+F") << true;
}

void InputPathsTest::findSettingsWithListShown()
{
    QFETCH(bool, byKeyboard);
    Calculator c;
    auto find = [&] {
        if (byKeyboard)
            c.accelerator(Qt::Key_F, c.findSettingsButton());
        else
            QTest::mouseClick(c.findSettingsButton(), Qt::LeftButton);
    };
    // Click the shown tension, type 200, Show List, Find Settings.
    c.clickTension();
    c.type("200");
    QCOMPARE(c.wantedTensionEdit()->text(), QString("200"));
    QTest::mouseClick(c.showListButton(), Qt::LeftButton);
    QVERIFY(!c.tensionList()->isHidden());
    find();
    // Two springs, inner grip: 200 is first reached by entry 34, 3-11.
    QTRY_COMPARE(c.tension(), QString("202.97"));
    QCOMPARE(c.positions(), QString("3-11"));
    QCOMPARE(c.tensionSlider()->value(), 34);
    QVERIFY(!c.tensionList()->isHidden());

    // And every later search with the list shown.
    c.clickTension();
    c.type("161");
    find();
    QTRY_COMPARE(c.tension(), QString("161.71"));
    QCOMPARE(c.positions(), QString("1-10"));
}

void InputPathsTest::focusArrivingInListIsNoChoice()
{
    Calculator c;
    browseWithList(c, "45");
    QCOMPARE(c.tension(), QString("45"));
    QVERIFY(c.tensionSlider()->hasFocus());
    // Tab from the slider through both radio groups into the list.
    for (int i = 0; i < 6 && !c.tensionList()->hasFocus(); ++i)
        c.tab();
    QVERIFY(c.tensionList()->hasFocus());
    QVERIFY(!c.tensionSlider()->isHidden());
    QVERIFY(c.wantedTensionEdit()->isHidden());
    QCOMPARE(c.tension(), QString("45"));
    QCOMPARE(c.tensionCaptionLabel()->text(), QString("Resulting Tension"));

    // In entry with the list the typed text survives Tab into the list.
    c.clickTension();
    c.type("123");
    c.tensionList()->setCurrentRow(-1);
    c.tab();
    QVERIFY(c.findSettingsButton()->hasFocus());
    c.tab();
    QVERIFY(c.tensionList()->hasFocus());
    QCOMPARE(c.wantedTensionEdit()->text(), QString("123"));
}

void InputPathsTest::listChoiceByClickAndByKeys()
{
    Calculator c;
    browseWithList(c, "45");
    // A click on an item while browsing: entry with the list, its whole part in the edit.
    c.clickListItem("161.75");
    QVERIFY(c.tensionSlider()->isHidden());
    QVERIFY(!c.wantedTensionEdit()->isHidden());
    QCOMPARE(c.wantedTensionEdit()->text(), QString("161"));
    QVERIFY(c.tensionList()->hasFocus());
    // A press dragged to another item chooses the one let go over.
    const auto from = c.tensionList()->visualItemRect(c.tensionList()->currentItem()).center();
    const auto to = c.tensionList()->visualItemRect(c.tensionList()->item(c.tensionList()->currentRow() + 2)).center();
    QTest::mousePress(c.tensionList()->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(c.tensionList()->viewport(), to);
    QTest::mouseRelease(c.tensionList()->viewport(), Qt::LeftButton, {}, to);
    QCOMPARE(c.tensionList()->currentItem()->text(), QString("169.62"));
    QCOMPARE(c.wantedTensionEdit()->text(), QString("169"));
    c.clickListItem("161.75");
    // Moving the selection with the keys chooses too: 161.75 is entry 24, 168.76 the next.
    c.key(Qt::Key_Down);
    QCOMPARE(c.wantedTensionEdit()->text(), QString("168"));
    c.key(Qt::Key_Home);
    QCOMPARE(c.wantedTensionEdit()->text(), QString("45"));
    c.key(Qt::Key_End);
    QCOMPARE(c.wantedTensionEdit()->text(), QString("345"));
    c.key(Qt::Key_Up);
    QCOMPARE(c.wantedTensionEdit()->text(), QString("323"));
    QTest::mouseClick(c.findSettingsButton(), Qt::LeftButton);
    QCOMPARE(c.tension(), QString("323.19"));

    // From browse, a key that moves the selection switches to entry as a click does.
    QVERIFY(c.tensionSlider()->hasFocus());
    for (int i = 0; i < 6 && !c.tensionList()->hasFocus(); ++i)
        c.tab();
    QVERIFY(c.tensionList()->hasFocus());
    QVERIFY(!c.tensionSlider()->isHidden());
    // The take-up refilled the list: the focus made its first row current.
    QCOMPARE(c.tensionList()->currentRow(), 0);
    c.key(Qt::Key_PageDown);
    QVERIFY(c.tensionList()->currentRow() > 0);
    QVERIFY(c.tensionSlider()->isHidden());
    QCOMPARE(c.wantedTensionEdit()->text(),
             gravix::wholePart(c.tensionList()->currentItem()->text().toStdString()).c_str());
}

// Tab into the list makes its first item current without choosing it; the
// keys that name an item then choose that one, as in a radio group.
void InputPathsTest::listKeysChooseTheCurrentItem_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::newRow("Home") << int(Qt::Key_Home) << false;
    QTest::newRow("Up at the top") << int(Qt::Key_Up) << false;
    QTest::newRow("Page Up at the top") << int(Qt::Key_PageUp) << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << false;
    QTest::newRow("Enter") << int(Qt::Key_Return) << false;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
}

void InputPathsTest::listKeysChooseTheCurrentItem()
{
    QFETCH(int, key);
    QFETCH(bool, keypad);
    Calculator c;
    browseWithList(c, "200");
    QCOMPARE(c.tension(), QString("202.97"));
    for (int i = 0; i < 6 && !c.tensionList()->hasFocus(); ++i)
        c.tab();
    QVERIFY(c.tensionList()->hasFocus());
    QCOMPARE(c.tensionList()->currentRow(), 0);
    QVERIFY(!c.tensionSlider()->isHidden());  // arriving chose nothing
    c.key(Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
    // The first item, 45, chosen: entry with the list, its pounds in the edit.
    QVERIFY(c.tensionSlider()->isHidden());
    QCOMPARE(c.wantedTensionEdit()->text(), QString("45"));
    QCOMPARE(c.tensionList()->currentRow(), 0);
    QVERIFY(c.tensionList()->item(0)->isSelected());
    QVERIFY(c.tensionList()->hasFocus());
    // Chosen again from entry: the edit takes the item's pounds once more.
    c.wantedTensionEdit()->setText(QStringLiteral("7"));
    c.key(Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(c.wantedTensionEdit()->text(), QString("45"));
    // End chooses the last item, as before.
    c.key(Qt::Key_End);
    QCOMPARE(c.wantedTensionEdit()->text(), QString("345"));
}

// ---------------------------------------------------------------------------
// The edit (its keys are the shared numeric edit's): Tab leaves it in the
// window's keyboard order.

void InputPathsTest::editTabsOut()
{
    Calculator c;
    c.clickTension();
    QVERIFY(c.wantedTensionEdit()->hasFocus());
    c.tab();
    QVERIFY(c.findSettingsButton()->hasFocus());
    c.backtab();
    QVERIFY(c.wantedTensionEdit()->hasFocus());
    c.backtab();
    QVERIFY(c.innerGripItem()->hasFocus());
    QCOMPARE(c.wantedTensionEdit()->text(), QString("45"));
}

// ---------------------------------------------------------------------------
// The slider: whatever moves it shows an entry of the chosen table.

void InputPathsTest::sliderShowsChosenTable_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("wheel without the focus") << "wheel";
    QTest::newRow("arrow keys after Tab") << "keys";
    QTest::newRow("click in the channel") << "click";
    QTest::newRow("drag of the thumb") << "drag";
}

void InputPathsTest::sliderShowsChosenTable()
{
    QFETCH(QString, path);
    Calculator c;
    const auto outer = gravix::buildSettingTable(2, gravix::GripPosition::Outer);
    // Choose Outer: the radio button takes the focus from the slider.
    Calculator::clickRadio(c.outerGripItem());
    QVERIFY(c.outerGripItem()->isChecked());
    QVERIFY(!c.tensionSlider()->hasFocus());
    QCOMPARE(c.tension(), QString("45"));  // nothing shows the choice yet

    auto *slider = c.tensionSlider();
    if (path == "wheel") {
        c.wheel(slider, 1);
        QVERIFY(!slider->hasFocus());
    } else if (path == "keys") {
        c.tab();
        QVERIFY(slider->hasFocus());
        c.key(Qt::Key_Right);
        c.key(Qt::Key_PageUp);
    } else if (path == "click") {
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 10, slider->height() / 2));
    } else {
        // The press takes the slider up first, which moves the thumb to
        // entry 3 (45.024, the first to reach the shown 45): grab it there.
        const QPoint thumb = thumbCentre(slider, 3);
        const QPoint middle(slider->width() / 2, thumb.y());
        QTest::mousePress(slider, Qt::LeftButton, {}, thumb);
        QTest::mouseMove(slider, middle);
        QTest::mouseRelease(slider, Qt::LeftButton, {}, middle);
    }
    const int k = slider->value();
    QCOMPARE(slider->maximum(), outer.size());
    QCOMPARE(c.sliderPositionLabel()->text(), QString::number(k));
    QCOMPARE(c.tension(), general(outer.entry(k).tension));
    QCOMPARE(c.positions(), positionsOf(outer.entry(k)));
    QVERIFY2(k > 3, "the slider moved on from the entry the take-up finds");

    // Back to Inner and 3 springs; one more turn takes the new choice up again.
    Calculator::clickRadio(c.innerGripItem());
    Calculator::clickRadio(c.springCountItem(3));
    QCOMPARE(c.window->state().chosenSpringCount(), 3);
    c.wheel(slider, -1);
    QVERIFY(!slider->hasFocus());
    const auto inner3 = gravix::buildSettingTable(3, gravix::GripPosition::Inner);
    QCOMPARE(slider->maximum(), inner3.size());
    QCOMPARE(c.tension(), general(inner3.entry(slider->value()).tension));
    QCOMPARE(c.positions(), positionsOf(inner3.entry(slider->value())));
}

// ---------------------------------------------------------------------------
// Radio groups: one tab stop each, arrows move and choose.

void InputPathsTest::radioGroupIsOneTabStop()
{
    Calculator c;
    QVERIFY(c.tensionSlider()->hasFocus());
    c.tab();
    QVERIFY(c.springCountItem(2)->hasFocus());  // the chosen "2"
    c.tab();
    QVERIFY(c.innerGripItem()->hasFocus());  // the chosen "Inner"
    c.tab();
    QVERIFY(c.tensionSlider()->hasFocus());  // browse has nothing more to Tab to
    c.backtab();
    QVERIFY(c.innerGripItem()->hasFocus());
    c.backtab();
    QVERIFY(c.springCountItem(2)->hasFocus());
    c.backtab();
    QVERIFY(c.tensionSlider()->hasFocus());
}

void InputPathsTest::radioArrowsChoose_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("chosen");  // 0-based item chosen and focused afterwards
    QTest::newRow("springs Down") << "springs" << int(Qt::Key_Down) << 2;
    QTest::newRow("springs Right") << "springs" << int(Qt::Key_Right) << 2;
    QTest::newRow("springs Up") << "springs" << int(Qt::Key_Up) << 0;
    QTest::newRow("springs Left") << "springs" << int(Qt::Key_Left) << 0;
    QTest::newRow("grip Down") << "grip" << int(Qt::Key_Down) << 1;
    QTest::newRow("grip Up wraps") << "grip" << int(Qt::Key_Up) << 1;
    QTest::newRow("springs Home") << "springs" << int(Qt::Key_Home) << 0;
    QTest::newRow("springs End") << "springs" << int(Qt::Key_End) << 2;
    QTest::newRow("grip End") << "grip" << int(Qt::Key_End) << 1;
}

void InputPathsTest::radioArrowsChoose()
{
    QFETCH(QString, group);
    QFETCH(int, key);
    QFETCH(int, chosen);
    Calculator c;
    const bool springs = group == "springs";
    c.tab(springs ? 1 : 2);
    c.key(Qt::Key(key));
    QAbstractButton *item = springs ? c.springCountItem(chosen + 1)
                                    : chosen == 0 ? c.innerGripItem() : c.outerGripItem();
    QVERIFY(item->isChecked());
    QVERIFY(item->hasFocus());
    QCOMPARE(c.window->state().chosenSpringCount(), springs ? chosen + 1 : 2);
    // The choice waits for the slider to be taken up.
    QCOMPARE(c.tension(), QString("45"));
    // The chosen item is now the group's one tab stop: out to the other
    // group and back lands on it.
    if (springs) {
        c.tab();
        c.backtab();
    } else {
        c.backtab();
        c.tab();
    }
    QVERIFY(item->hasFocus());
}

void InputPathsTest::tabOrderWithList()
{
    Calculator c;
    c.clickTension();
    c.accelerator(Qt::Key_S, c.showListButton());
    QVERIFY(!c.tensionList()->isHidden());
    // Entry with the list: edit, Find Settings, list, then round to the radio groups.
    c.wantedTensionEdit()->setFocus(Qt::TabFocusReason);
    const QList<QWidget *> expected = {c.findSettingsButton(), c.tensionList(), c.springCountItem(2),
                                       c.innerGripItem(), c.wantedTensionEdit()};
    for (QWidget *w : expected) {
        c.tab();
        QCOMPARE(Calculator::focused(), w);
    }
    // Tab never leaves the edit's text or the list's choice behind.
    QCOMPARE(c.wantedTensionEdit()->text(), QString("45"));
    QVERIFY(c.tensionSlider()->isHidden());
}

// ---------------------------------------------------------------------------
// A focused push button: Enter, keypad Enter and Space press it, in the main
// window and in the dialogs alike.

namespace {

// The focus onto a button that is no stop of the keyboard order, the one way
// a user gives it: pressed, then let go beside it, which clicks nothing.
void focusWithoutClick(QPushButton *button)
{
    QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-4, -4));
    QVERIFY(button->hasFocus());
    QVERIFY(!button->isDown());
}

}  // namespace

void InputPathsTest::focusedButtonPressedByKey_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    const char *buttons[] = {"findSettingsButton", "showListButton", "hideListButton", "aboutButton",
                             "percentages okButton", "conversion okButton"};
    for (const char *button : buttons) {
        QTest::addRow("%s, Enter", button) << QString(button) << int(Qt::Key_Return) << false;
        QTest::addRow("%s, keypad Enter", button) << QString(button) << int(Qt::Key_Enter) << true;
        QTest::addRow("%s, Space", button) << QString(button) << int(Qt::Key_Space) << false;
    }
}

void InputPathsTest::focusedButtonPressedByKey()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(bool, keypad);
    Calculator c;
    const auto press = [&] { c.key(Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier); };
    if (button == "findSettingsButton") {
        c.key(Qt::Key_E, Qt::AltModifier);
        c.type("200");
        c.tab();
        QVERIFY(c.findSettingsButton()->hasFocus());
        press();
        QCOMPARE(c.tension(), QString("202.97"));
        QVERIFY(c.tensionSlider()->hasFocus());
    } else if (button == "showListButton") {
        c.key(Qt::Key_E, Qt::AltModifier);
        c.tab(2);
        QVERIFY(c.showListButton()->hasFocus());
        press();
        QVERIFY(!c.tensionList()->isHidden());
    } else if (button == "hideListButton") {
        c.key(Qt::Key_E, Qt::AltModifier);
        c.accelerator(Qt::Key_S, c.showListButton());
        focusWithoutClick(c.hideListButton());
        QVERIFY(!c.tensionList()->isHidden());
        press();
        QVERIFY(c.tensionList()->isHidden());
        QCOMPARE(c.client(), QSize(225, 259));
    } else if (button == "aboutButton") {
        focusWithoutClick(c.aboutButton());
        QString title;
        const auto about = gravix::test::whileShown<QDialog>(press, [&](QDialog *d) {
            title = d->windowTitle();
            d->accept();
        });
        QVERIFY(about.shown && !about.timedOut);
        QCOMPARE(title, QString("About"));
    } else {
        // The dialog's one button has the focus from the start.
        QToolButton *tool = button.startsWith("percentages") ? c.percentagesButton() : c.conversionButton();
        QString focusedInDialog;
        const auto dialog = gravix::test::whileShown<QDialog>(
            [&] { QTest::mouseClick(tool, Qt::LeftButton); },
            [&](QDialog *d) {
                focusedInDialog = Calculator::focused() ? Calculator::focused()->objectName() : QString();
                press();
                QVERIFY(!d->isVisible());
                QCOMPARE(d->result(), int(QDialog::Accepted));
            },
            [](QDialog *d) { return d->isActiveWindow(); });
        QVERIFY(dialog.shown && dialog.closedByAct);
        QCOMPARE(focusedInDialog, QString("okButton"));
    }
}

// ---------------------------------------------------------------------------
// Keys for what only the mouse reached: the picture and toggle buttons never
// take the focus, and the shown tension is no stop of the keyboard order.

void InputPathsTest::keysForPictureButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::newRow("Percentages, Alt+P") << "percentagesButton" << int(Qt::Key_P);
    QTest::newRow("Conversion, Alt+C") << "conversionButton" << int(Qt::Key_C);
    QTest::newRow("Date and Time, Alt+D") << "dateTimeButton" << int(Qt::Key_D);
    QTest::newRow("Center Calculator, Alt+N") << "centreButton" << int(Qt::Key_N);
}

void InputPathsTest::keysForPictureButtons()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    Calculator c;
    auto *b = c.control<QToolButton>(button);
    QVERIFY(b->accessibleDescription().endsWith(QStringLiteral("(Alt+%1)").arg(QChar(key))));
    c.window->move(3, 5);
    QTRY_COMPARE(c.window->frameGeometry().topLeft(), QPoint(3, 5));
    QString seen;
    const auto shown = gravix::test::whileShown<QDialog>(
        [&] { c.accelerator(Qt::Key(key), b); },
        [&](QDialog *d) {
            seen = d->windowTitle();
            QTest::keyClick(d, Qt::Key_Return);
        });
    QVERIFY(!shown.timedOut);
    QCOMPARE(c.window->focusWidget(), c.tensionSlider());  // the button took no focus
    if (button == "percentagesButton" || button == "conversionButton") {
        QVERIFY(shown.shown && shown.closedByAct);
        QCOMPARE(seen, button == "percentagesButton" ? QString("Percentages") : QString("Conversion"));
    } else if (button == "dateTimeButton") {
        QCOMPARE(int(c.boxes().size()), 1);
        QCOMPARE(c.boxes()[0].caption, QString("Information"));
    } else {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QSize outer = c.window->frameGeometry().size();
        QCOMPARE(c.window->frameGeometry().topLeft(),
                 QPoint(screen.x() + (screen.width() - outer.width()) / 2,
                        screen.y() + (screen.height() - outer.height()) / 2));
    }
}

void InputPathsTest::keysForToggleButtons()
{
    Calculator c;
    // Page steps on Ctrl+2, 3, 5 and 0 (for 10).
    const std::pair<Qt::Key, int> pages[] = {{Qt::Key_0, 10}, {Qt::Key_5, 5}, {Qt::Key_3, 3}, {Qt::Key_2, 2}};
    for (const auto &[key, step] : pages) {
        c.key(key, Qt::ControlModifier);
        QCOMPARE(c.tensionSlider()->pageStep(), step);
        QVERIFY(c.tensionSlider()->hasFocus());
    }
    // Keys act in the order typed: the page size is in force for the very next key.
    const int before = c.tensionSlider()->value();
    c.key(Qt::Key_0, Qt::ControlModifier);
    c.key(Qt::Key_PageUp);
    QCOMPARE(c.tensionSlider()->value(), before + 10);
    QVERIFY(c.pageSizeButton(10)->isChecked());

    // List ranges on Alt+1 to Alt+6, while the list shows.
    c.clickTension();
    const QString typed = c.wantedTensionEdit()->text();
    c.key(Qt::Key_3, Qt::AltModifier);
    QCOMPARE(c.wantedTensionEdit()->text(), typed);  // Alt+3 types nothing either
    QVERIFY(c.listRangeButton(1)->isChecked());  // no list, no range
    c.accelerator(Qt::Key_S, c.showListButton());
    c.accelerator(Qt::Key_3, c.listRangeButton(3));
    QVERIFY(c.listRangeButton(3)->isChecked());
    QCOMPARE(c.tensionList()->count(), 21);
    QCOMPARE(c.tensionList()->item(0)->text(), QString("157.35"));
    QVERIFY(c.wantedTensionEdit()->hasFocus());
    QCOMPARE(c.wantedTensionEdit()->text(), typed);
    c.accelerator(Qt::Key_6, c.listRangeButton(6));
    QCOMPARE(c.tensionList()->item(0)->text(), QString("297.75"));
}

void InputPathsTest::keyForEnteringAValue()
{
    Calculator c;
    c.key(Qt::Key_End);
    QCOMPARE(c.tension(), QString("345.12"));
    c.key(Qt::Key_E, Qt::AltModifier);
    QVERIFY(c.shownTensionLabel()->isHidden());
    QVERIFY(c.wantedTensionEdit()->hasFocus());
    QCOMPARE(c.wantedTensionEdit()->text(), QString("345"));
    c.type("99");  // the whole text was selected: typing replaces it
    QCOMPARE(c.wantedTensionEdit()->text(), QString("99"));
    c.key(Qt::Key_E, Qt::AltModifier);  // nothing to click in entry
    QCOMPARE(c.wantedTensionEdit()->text(), QString("99"));
    c.accelerator(Qt::Key_F, c.findSettingsButton());
    QCOMPARE(c.tension(), QString("101.17"));
}

void InputPathsTest::pressActionOfButtonsWithoutFocus()
{
    // A screen reader's Press works on the buttons that never take the focus.
    Calculator c;
    // The toggle buttons offer Toggle, the picture buttons Press.
    auto press = [](QWidget *w, const QString &action = QAccessibleActionInterface::pressAction()) {
        QAccessibleInterface *access = QAccessible::queryAccessibleInterface(w);
        QVERIFY(access && access->actionInterface());
        QVERIFY(access->actionInterface()->actionNames().contains(action));
        access->actionInterface()->doAction(action);
    };
    press(c.pageSizeButton(5), QAccessibleActionInterface::toggleAction());
    QTRY_COMPARE(c.tensionSlider()->pageStep(), 5);
    QVERIFY(c.pageSizeButton(5)->isChecked());
    QVERIFY(!c.pageSizeButton(2)->isChecked());
    QStringList lines;
    const auto shown = gravix::test::whileShown<tsgxcalc::PercentageDialog>(
        [&] {
            press(c.percentagesButton());
            QTRY_VERIFY(!c.percentagesButton()->isDown());
        },
        [&](tsgxcalc::PercentageDialog *d) {
            lines = tsgxcalc::test::percentageMemo(d)->toPlainText().split('\n');
            QTest::keyClick(d, Qt::Key_Return);
        });
    QVERIFY(shown.shown && shown.closedByAct);
    QCOMPARE(lines.value(0), QString("40 percent : 18"));
}

void InputPathsTest::findSettingsPressedFromAnotherWindow()
{
    // A screen reader presses Find Settings while the help window has the
    // keyboard: the slider cannot take the focus, and is taken up all the same.
    tsgxcalc::setHelpFile(QStringLiteral(CALCULATOR_HELP_FILE));
    Calculator c;
    c.clickTension();
    c.type("200");
    c.key(Qt::Key_F1);
    QVERIFY(c.window->helpWindow());
    QTRY_VERIFY(c.window->helpWindow()->isActiveWindow());
    QAccessibleInterface *find = QAccessible::queryAccessibleInterface(c.findSettingsButton());
    find->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!c.findSettingsButton()->isDown());
    QVERIFY(!c.window->isActiveWindow());
    QCOMPARE(c.tension(), QString("202.97"));
    QCOMPARE(c.positions(), QString("3-11"));
    QCOMPARE(c.tensionSlider()->value(), 34);
    // Coming back to the window takes nothing up again.
    QApplication::setActiveWindow(c.window.get());
    QTRY_VERIFY(c.window->isActiveWindow());
    QCOMPARE(c.tension(), QString("202.97"));
    c.window->helpWindow()->close();
}

void InputPathsTest::helpByKeyboard()
{
    tsgxcalc::setHelpFile(QStringLiteral(CALCULATOR_HELP_FILE));
    Calculator c;
    c.key(Qt::Key_F1);
    tsgxcalc::HelpWindow *help = c.window->helpWindow();
    QVERIFY(help);
    QTRY_VERIFY(help->isActiveWindow());
    QCOMPARE(help->currentTitle(), QString("Slider"));
    // The contents by the keys: each topic the keys reach shows.
    QListWidget *contents = tsgxcalc::test::topicList(help);
    contents->setFocus(Qt::TabFocusReason);
    const int row = contents->currentRow();
    QTest::keyClick(contents, row == 0 ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(help->currentTitle(), contents->currentItem()->text());
    QVERIFY(help->currentTitle() != QString("Slider"));
    QTest::keyClick(contents, Qt::Key_Escape);
    QTRY_VERIFY(!help->isVisible());
}

GRAVIX_TEST_MAIN_TITLED(InputPathsTest, "Tazmer Sports Gravix Calculator")

#include "tst_input_paths.moc"
