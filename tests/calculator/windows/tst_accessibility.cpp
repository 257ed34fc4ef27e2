// What a screen reader learns from the calculator's windows: every control
// has a name that says what it is, a control that shows a value gives that
// value (as its name or its text) and what it is as its description.

#include <QtTest>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolButton>

#include "accessible_tree.h"
#include "bevel_panel.h"
#include "calculator_fixture.h"
#include "conversion_dialog.h"
#include "help_window.h"
#include "modal_dialog.h"
#include "percentage_dialog.h"
#include "test_main.h"

using namespace tsgxcalc::test;

namespace {

// Looks up Qt's accessibility interface for the widget and stops the whole run with qFatal, naming
// the widget's objectName, when there is none. Every helper below can therefore use the result
// without a null check, and a widget without an interface ends the run instead of failing quietly.
QAccessibleInterface *accessible(QWidget *w)
{
    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(w);
    if (!access)
        qFatal("no accessible interface for %s", qPrintable(w->objectName()));
    return access;
}

// Reads the Name text a screen reader is given; because it goes through accessible(), a widget
// with no interface stops the run rather than being compared as an empty string.
QString nameOf(QWidget *w) { return accessible(w)->text(QAccessible::Name); }
// Reads the Description text, the part that says what a control is when its name is a value.
QString descriptionOf(QWidget *w) { return accessible(w)->text(QAccessible::Description); }

// Every control says what it is, by the rule all the suite's windows keep.
void checkEveryControlNamed(QWidget *window)
{
    // accessibleNameProblems gives one line per unnamed or badly named control in the window's
    // tree. Joining the lines with newlines puts every problem into one failure message, so the
    // check does not stop at the first one.
    const QStringList problems = gravix::test::accessibleNameProblems(window);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

}  // namespace

// Each slot builds its own Calculator fixture, so no window state carries over from one test to
// the next. Each _data slot feeds rows to the slot of the same name through QFETCH.
class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void mainWindowControlsNamed();
    void valuesAreWhatTheLabelsShow_data();
    void valuesAreWhatTheLabelsShow();
    void editSliderAndListGiveTheirValues();
    void buttonsWithoutFocusNameTheirKeys_data();
    void buttonsWithoutFocusNameTheirKeys();
    void shownTensionOffersItsClick();
    void dialogsNamed();
    void helpWindowNamed();
};

void AccessibilityTest::mainWindowControlsNamed()
{
    Calculator c;
    // The general rule is checked over the whole window first; the exact names below then pin the
    // wording of particular controls.
    checkEveryControlNamed(c.window.get());
    // Captions are the names where there are captions.
    QCOMPARE(nameOf(c.findSettingsButton()), QString("Find Settings"));
    QCOMPARE(nameOf(c.showListButton()), QString("Show List"));
    QCOMPARE(nameOf(c.hideListButton()), QString("Hide List"));
    QCOMPARE(nameOf(c.aboutButton()), QString("About"));
    QCOMPARE(nameOf(c.springCountGroup()), QString("Spring Count"));
    QCOMPARE(nameOf(c.gripPositionGroup()), QString("Grip Position"));
    QCOMPARE(nameOf(c.outerGripItem()), QString("Outer"));
    QCOMPARE(nameOf(c.springPositionsLabel()), QString("Spring Positions"));
    // The panels, the edit, the slider and the list are compared as exact strings too, so a change
    // to any of these names must be made here as well.
    QCOMPARE(nameOf(c.pageSizePanel()), QString("PageSize Setting"));
    QCOMPARE(nameOf(c.tensionListPanel()), QString("Tension List Setting"));
    QCOMPARE(nameOf(c.wantedTensionEdit()), QString("Wanted tension"));
    QCOMPARE(nameOf(c.tensionSlider()), QString("Settings by tension"));
    QCOMPARE(nameOf(c.tensionList()), QString("Tension list"));
}

void AccessibilityTest::valuesAreWhatTheLabelsShow_data()
{
    // steps is a space-separated list of actions that valuesAreWhatTheLabelsShow runs in order.
    // shown holds six expected texts, in the order of that test's labels array. An empty entry
    // means the label shows nothing, and its description is checked instead of its name.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("shown");  // tension, spring 1..3, position, result label
    // A fresh window: tension 45, springs at 1 and 3, the third spring label empty, slider
    // position 1.
    QTest::newRow("start") << "" << QStringList{"45", "1", "3", "", "1", "Resulting Tension"};
    // Tab, Down and Backtab change the spring count to 3, then End moves the slider to position
    // 120. That gives 451.005 with springs at 8, 10 and 12.
    QTest::newRow("3 springs, End") << "springs3 end"
                                    << QStringList{"451.005", "8", "10", "12", "120", "Resulting Tension"};
    // Clicking the shown tension switches to entry. Every value label then empties except the
    // slider position, and the caption changes to "Enter a value".
    QTest::newRow("entry") << "entry" << QStringList{"", "", "", "", "1", "Enter a value"};
}

void AccessibilityTest::valuesAreWhatTheLabelsShow()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, shown);
    Calculator c;
    // SkipEmptyParts makes the empty "start" row run no steps at all. A word matching none of the
    // branches is ignored.
    for (const QString &step : steps.split(' ', Qt::SkipEmptyParts)) {
        if (step == "springs3") {
            c.tab();
            c.key(Qt::Key_Down);
            c.backtab();
        } else if (step == "end") {
            c.key(Qt::Key_End);
        } else if (step == "entry") {
            c.clickTension();
        }
    }
    // This order must match the columns of the shown list in the data rows.
    QLabel *labels[] = {c.shownTensionLabel(), c.springPositionLabel(1), c.springPositionLabel(2),
                        c.springPositionLabel(3), c.sliderPositionLabel(), c.tensionCaptionLabel()};
    for (std::size_t i = 0; i < std::size(labels); ++i) {
        QCOMPARE(labels[i]->text(), shown.at(int(i)));
        // A label showing a value is named by that value, so a screen reader reads the number
        // itself.
        if (!shown.at(int(i)).isEmpty())
            QCOMPARE(nameOf(labels[i]), shown.at(int(i)));
        else  // showing nothing, it still says what it is
            QVERIFY2(!descriptionOf(labels[i]).trimmed().isEmpty(), qPrintable(labels[i]->objectName()));
    }
    // What they are is said beside the value, never instead of it.
    QCOMPARE(descriptionOf(c.shownTensionLabel()), QString("Click here to enter a value."));
    // relations(QAccessible::Label) returns pairs of interface and relation. Exactly one entry,
    // the caption label, must label the shown tension, so its meaning is read along with its
    // value.
    const auto labelledBy = accessible(c.shownTensionLabel())->relations(QAccessible::Label);
    QCOMPARE(labelledBy.size(), 1);
    QCOMPARE(labelledBy.first().first->object(), c.tensionCaptionLabel());
    // Descriptions carry the key that reaches a control and the ordinal of each spring, which the
    // values alone cannot convey.
    QVERIFY(descriptionOf(c.tensionSlider()).contains("Alt+E"));
    QVERIFY(descriptionOf(c.springPositionLabel(1)).contains("first spring"));
    QVERIFY(descriptionOf(c.springPositionLabel(3)).contains("third spring"));
    QVERIFY(descriptionOf(c.sliderPositionLabel()).contains("Slider position"));
}

void AccessibilityTest::editSliderAndListGiveTheirValues()
{
    Calculator c;
    // One PageUp from the start leaves the slider's value interface reporting 3, with a maximum of
    // 55.
    c.key(Qt::Key_PageUp);
    QAccessibleValueInterface *slider = accessible(c.tensionSlider())->valueInterface();
    QVERIFY(slider);
    QCOMPARE(slider->currentValue().toInt(), 3);
    QCOMPARE(slider->maximumValue().toInt(), 55);

    c.clickTension();
    c.type("161");
    QAccessibleTextInterface *edit = accessible(c.wantedTensionEdit())->textInterface();
    QVERIFY(edit);
    // text(0, characterCount()) reads the edit's whole contents, so it must be exactly the typed
    // 161 and nothing more.
    QCOMPARE(edit->text(0, edit->characterCount()), QString("161"));

    c.accelerator(Qt::Key_S, c.showListButton());
    // The list is shown and range 3 is picked through their keys. The list must then expose 21
    // children, each named by its tension text, from 157.35 to 228.41.
    c.accelerator(Qt::Key_3, c.listRangeButton(3));
    QAccessibleInterface *list = accessible(c.tensionList());
    QCOMPARE(list->childCount(), 21);
    QCOMPARE(list->child(0)->text(QAccessible::Name), QString("157.35"));
    QCOMPARE(list->child(20)->text(QAccessible::Name), QString("228.41"));
}

void AccessibilityTest::buttonsWithoutFocusNameTheirKeys_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    // An empty tooltip means the button has none. The page-size and list-range buttons rely on
    // their name and description alone.
    QTest::addColumn<QString>("toolTip");  // the window's own, without the key
    QTest::newRow("centre") << "centreButton" << "Center Calculator" << "Alt+N" << "Center Calculator";
    QTest::newRow("date and time") << "dateTimeButton" << "Date and Time" << "Alt+D" << "Date and Time";
    QTest::newRow("percentages") << "percentagesButton" << "Percentages" << "Alt+P" << "Percentages";
    QTest::newRow("conversion") << "conversionButton" << "Conversion" << "Alt+C" << "Conversion";
    QTest::newRow("page size 2") << "pageSize2Button" << "Page size 2" << "Ctrl+2" << "";
    QTest::newRow("page size 10") << "pageSize10Button" << "Page size 10" << "Ctrl+0" << "";
    QTest::newRow("list range 1") << "listRange1Button" << "List range 1" << "Alt+1" << "";
    QTest::newRow("list range 6") << "listRange6Button" << "List range 6" << "Alt+6" << "";
}

void AccessibilityTest::buttonsWithoutFocusNameTheirKeys()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, key);
    QFETCH(QString, toolTip);
    Calculator c;
    auto *b = c.control<QToolButton>(button);
    // These buttons never take the keyboard focus, so the key at the end of the description is the
    // only keyboard route a screen reader announces.
    QCOMPARE(b->focusPolicy(), Qt::NoFocus);
    QCOMPARE(nameOf(b), name);
    // For example, the centre button's description must end in "(Alt+N)". The failure message
    // prints the whole description.
    QVERIFY2(descriptionOf(b).endsWith("(" + key + ")"), qPrintable(descriptionOf(b)));
    QCOMPARE(b->toolTip(), toolTip);
    // QKeySequence parses the portable key text, so "Ctrl+0" compares equal to the shortcut
    // whatever the platform's display form is.
    QCOMPARE(b->shortcut(), QKeySequence(key));
}

// The shown tension is no stop of the keyboard order; a screen reader
// presses it as the mouse clicks it, and learns the key that does the same.
void AccessibilityTest::shownTensionOffersItsClick()
{
    Calculator c;
    QAccessibleInterface *shown = accessible(c.shownTensionLabel());
    QCOMPARE(shown->role(), QAccessible::StaticText);  // still read as the value it shows
    QCOMPARE(nameOf(c.shownTensionLabel()), QString("45"));
    QAccessibleActionInterface *actions = shown->actionInterface();
    QVERIFY(actions);
    const QString press = QAccessibleActionInterface::pressAction();
    QVERIFY(actions->actionNames().contains(press));
    // keyBindingsForAction returns keys in native text, so the expected key is converted the same
    // way before comparing.
    QCOMPARE(actions->keyBindingsForAction(press), QStringList{QKeySequence("Alt+E").toString(QKeySequence::NativeText)});
    // The press must act exactly like the mouse click that the following checks describe.
    actions->doAction(press);
    // As a click: entry, the whole pounds in the edit, the edit focused.
    QVERIFY(c.shownTensionLabel()->isHidden());
    QVERIFY(!c.wantedTensionEdit()->isHidden());
    QCOMPARE(c.wantedTensionEdit()->text(), QString("45"));
    // QTRY_VERIFY waits because the focus can arrive only after pending events are processed.
    QTRY_VERIFY(c.wantedTensionEdit()->hasFocus());
    QCOMPARE(c.tensionCaptionLabel()->text(), QString("Enter a value"));
}

void AccessibilityTest::dialogsNamed()
{
    Calculator c;
    // whileShown runs the first lambda to open the modal dialog and the second while it is up.
    // accept() ends the modal loop so the click returns, and the result's shown flag tells whether
    // such a dialog appeared at all.
    const auto percentages = gravix::test::whileShown<tsgxcalc::PercentageDialog>(
        [&] { QTest::mouseClick(c.percentagesButton(), Qt::LeftButton); },
        [&](tsgxcalc::PercentageDialog *d) {
            checkEveryControlNamed(d);
            QCOMPARE(nameOf(d), QString("Percentages"));
            QCOMPARE(nameOf(percentageMemo(d)), QString("Percentages"));
            QAccessibleTextInterface *memo = accessible(percentageMemo(d))->textInterface();
            QVERIFY(memo);
            // The memo's first line is the 40 percent entry for the starting tension of 45, which
            // is 18.
            QVERIFY(memo->text(0, memo->characterCount()).startsWith("40 percent : 18\n"));
            QCOMPARE(nameOf(okButton(d)), QString("OK"));
            d->accept();
        });
    QVERIFY(percentages.shown);

    const auto conversion = gravix::test::whileShown<tsgxcalc::ConversionDialog>(
        [&] { QTest::mouseClick(c.conversionButton(), Qt::LeftButton); },
        [&](tsgxcalc::ConversionDialog *d) {
            checkEveryControlNamed(d);
            QCOMPARE(nameOf(d), QString("Conversion"));
            const auto labels = conversionValueLabels(d);
            const char *units[] = {"Pounds", "Slugs", "Kilograms", "Newtons"};
            // Each value label is named by its shown text and described by its unit, in the order
            // Pounds, Slugs, Kilograms, Newtons.
            for (std::size_t i = 0; i < labels.size(); ++i) {
                QCOMPARE(nameOf(labels[i]), labels[i]->text());
                QCOMPARE(descriptionOf(labels[i]), QString(units[i]));
            }
            QCOMPARE(nameOf(labels[0]), QString("45.0000"));
            // The group's name keeps the spaces around its title.
            QCOMPARE(nameOf(partNamed(d, "metricUnitsGroup")), QString(" Metric Units "));
            d->accept();
        });
    QVERIFY(conversion.shown);
}

void AccessibilityTest::helpWindowNamed()
{
    // The help file must be set before the fixture is built, since F1 opens the help window from
    // it.
    tsgxcalc::setHelpFile(QStringLiteral(CALCULATOR_HELP_FILE));
    Calculator c;
    c.key(Qt::Key_F1);
    tsgxcalc::HelpWindow *help = c.window->helpWindow();
    QVERIFY(help);
    checkEveryControlNamed(help);
    QCOMPARE(nameOf(topicList(help)), QString("Help topics"));
    QCOMPARE(nameOf(topicPage(help)), QString("Help topic"));
    QAccessibleTextInterface *page = accessible(topicPage(help))->textInterface();
    // The page's text must begin with the Slider topic.
    QVERIFY(page && page->text(0, page->characterCount()).startsWith("Slider"));
    help->close();
}

GRAVIX_TEST_MAIN_TITLED(AccessibilityTest, "Tazmer Sports Gravix Calculator")

#include "tst_accessibility.moc"
