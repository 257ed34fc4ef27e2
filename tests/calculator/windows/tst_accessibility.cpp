// What a screen reader learns from the calculator's windows: every control
// has a name that says what it is, a control that shows a value gives that
// value (as its name or its text) and what it is as its description.

#include <QtTest>

#include <QAccessible>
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
#include "form_convert.h"
#include "form_percentage.h"
#include "help_window.h"
#include "modal_dialog.h"
#include "test_main.h"

using tsgxcalc::test::Calculator;

namespace {

QAccessibleInterface *accessible(QWidget *w)
{
    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(w);
    if (!access)
        qFatal("no accessible interface for %s", qPrintable(w->objectName()));
    return access;
}

QString nameOf(QWidget *w) { return accessible(w)->text(QAccessible::Name); }
QString descriptionOf(QWidget *w) { return accessible(w)->text(QAccessible::Description); }

// Every control says what it is, by the rule all the suite's windows keep.
void checkEveryControlNamed(QWidget *window)
{
    const QStringList problems = gravix::test::AccessibleNameProblems(window);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void mainWindowControlsNamed();
    void valuesAreWhatTheLabelsShow_data();
    void valuesAreWhatTheLabelsShow();
    void editSliderAndListGiveTheirValues();
    void buttonsWithoutFocusNameTheirKeys_data();
    void buttonsWithoutFocusNameTheirKeys();
    void dialogsNamed();
    void helpWindowNamed();
};

void AccessibilityTest::mainWindowControlsNamed()
{
    Calculator c;
    checkEveryControlNamed(c.form.get());
    // Captions are the names where there are captions.
    QCOMPARE(nameOf(c.form->Button1), QString("Find Settings"));
    QCOMPARE(nameOf(c.form->Button3), QString("Show List"));
    QCOMPARE(nameOf(c.form->Button2), QString("Hide List"));
    QCOMPARE(nameOf(c.form->ButtonAbout), QString("About"));
    QCOMPARE(nameOf(c.form->SpringGroup1), QString("Spring Count"));
    QCOMPARE(nameOf(c.form->GripGroup2), QString("Grip Position"));
    QCOMPARE(nameOf(c.form->GripItems[1]), QString("Outer"));
    QCOMPARE(nameOf(c.form->SpringPosLabel), QString("Spring Positions"));
    QCOMPARE(nameOf(c.form->PanelTrack), QString("PageSize Setting"));
    QCOMPARE(nameOf(c.form->Panel1), QString("Tension List Setting"));
    QCOMPARE(nameOf(c.form->Edit1), QString("Wanted tension"));
    QCOMPARE(nameOf(c.form->TrackBar1), QString("Settings by tension"));
    QCOMPARE(nameOf(c.form->ListBox1), QString("Tension list"));
}

void AccessibilityTest::valuesAreWhatTheLabelsShow_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("shown");  // tension, spring 1..3, position, result label
    QTest::newRow("start") << "" << QStringList{"45", "1", "3", "", "1", "Resulting Tension"};
    QTest::newRow("3 springs, End") << "springs3 end"
                                    << QStringList{"451.005", "8", "10", "12", "120", "Resulting Tension"};
    QTest::newRow("entry") << "entry" << QStringList{"", "", "", "", "1", "Enter a value"};
}

void AccessibilityTest::valuesAreWhatTheLabelsShow()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, shown);
    Calculator c;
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
    QLabel *labels[] = {c.form->TensionResult, c.form->Spring1Label, c.form->Spring2Label,
                        c.form->Spring3Label, c.form->tbPosLabel, c.form->ResultLabel};
    for (std::size_t i = 0; i < std::size(labels); ++i) {
        QCOMPARE(labels[i]->text(), shown.at(int(i)));
        if (!shown.at(int(i)).isEmpty())
            QCOMPARE(nameOf(labels[i]), shown.at(int(i)));
        else  // showing nothing, it still says what it is
            QVERIFY2(!descriptionOf(labels[i]).trimmed().isEmpty(), qPrintable(labels[i]->objectName()));
    }
    // What they are is said beside the value, never instead of it.
    QCOMPARE(descriptionOf(c.form->TensionResult), QString("Click here to enter a value."));
    const auto labelledBy = accessible(c.form->TensionResult)->relations(QAccessible::Label);
    QCOMPARE(labelledBy.size(), 1);
    QCOMPARE(labelledBy.first().first->object(), c.form->ResultLabel);
    QVERIFY(descriptionOf(c.form->TrackBar1).contains("Alt+E"));
    QVERIFY(descriptionOf(c.form->Spring1Label).contains("first spring"));
    QVERIFY(descriptionOf(c.form->Spring3Label).contains("third spring"));
    QVERIFY(descriptionOf(c.form->tbPosLabel).contains("Slider position"));
}

void AccessibilityTest::editSliderAndListGiveTheirValues()
{
    Calculator c;
    c.key(Qt::Key_PageUp);
    QAccessibleValueInterface *slider = accessible(c.form->TrackBar1)->valueInterface();
    QVERIFY(slider);
    QCOMPARE(slider->currentValue().toInt(), 3);
    QCOMPARE(slider->maximumValue().toInt(), 55);

    c.clickTension();
    c.type("161");
    QAccessibleTextInterface *edit = accessible(c.form->Edit1)->textInterface();
    QVERIFY(edit);
    QCOMPARE(edit->text(0, edit->characterCount()), QString("161"));

    c.accelerator(Qt::Key_S, c.form->Button3);
    c.accelerator(Qt::Key_3, c.form->RangeButtons[2]);
    QAccessibleInterface *list = accessible(c.form->ListBox1);
    QCOMPARE(list->childCount(), 21);
    QCOMPARE(list->child(0)->text(QAccessible::Name), QString("157.35"));
    QCOMPARE(list->child(20)->text(QAccessible::Name), QString("228.41"));
}

void AccessibilityTest::buttonsWithoutFocusNameTheirKeys_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::newRow("centre") << "SpeedButtonCenter" << "Center Calculator" << "Alt+N";
    QTest::newRow("date and time") << "SpeedButtonDateTime" << "Date and Time" << "Alt+D";
    QTest::newRow("percentages") << "SpeedButtonP1" << "Percentages" << "Alt+P";
    QTest::newRow("conversion") << "SpeedButtonConv" << "Conversion" << "Alt+C";
    QTest::newRow("page size 2") << "SpeedButton7" << "Page size 2" << "Ctrl+2";
    QTest::newRow("page size 10") << "SpeedButton10" << "Page size 10" << "Ctrl+0";
    QTest::newRow("list range 1") << "SpeedButton1" << "List range 1" << "Alt+1";
    QTest::newRow("list range 6") << "SpeedButton6" << "List range 6" << "Alt+6";
}

void AccessibilityTest::buttonsWithoutFocusNameTheirKeys()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, key);
    Calculator c;
    auto *b = c.form->findChild<QToolButton *>(button);
    QVERIFY(b);
    QCOMPARE(b->focusPolicy(), Qt::NoFocus);
    QCOMPARE(nameOf(b), name);
    QVERIFY2(descriptionOf(b).endsWith("(" + key + ")"), qPrintable(descriptionOf(b)));
    QVERIFY2(b->toolTip().endsWith("(" + key + ")"), qPrintable(b->toolTip()));
    QCOMPARE(b->shortcut(), QKeySequence(key));
}

void AccessibilityTest::dialogsNamed()
{
    Calculator c;
    const auto percentages = gravix::test::whileShown<tsgxcalc::TFormPercentage>(
        [&] { QTest::mouseClick(c.form->SpeedButtonP1, Qt::LeftButton); },
        [&](tsgxcalc::TFormPercentage *d) {
            checkEveryControlNamed(d);
            QCOMPARE(nameOf(d), QString("Percentages"));
            QCOMPARE(nameOf(d->PercMemo), QString("Percentages"));
            QAccessibleTextInterface *memo = accessible(d->PercMemo)->textInterface();
            QVERIFY(memo);
            QVERIFY(memo->text(0, memo->characterCount()).startsWith("40 percent : 18\n"));
            QCOMPARE(nameOf(d->BitBtn1), QString("OK"));
            d->accept();
        });
    QVERIFY(percentages.shown);

    const auto conversion = gravix::test::whileShown<tsgxcalc::TFormConvert>(
        [&] { QTest::mouseClick(c.form->SpeedButtonConv, Qt::LeftButton); },
        [&](tsgxcalc::TFormConvert *d) {
            checkEveryControlNamed(d);
            QCOMPARE(nameOf(d), QString("Conversion"));
            const std::pair<QLabel *, const char *> values[] = {{d->PoundLabel, "Pounds"},
                                                                {d->SlugLabel, "Slugs"},
                                                                {d->KilogLabel, "Kilograms"},
                                                                {d->NewtonLabel, "Newtons"}};
            for (const auto &[label, unit] : values) {
                QCOMPARE(nameOf(label), label->text());
                QCOMPARE(descriptionOf(label), QString(unit));
            }
            QCOMPARE(nameOf(d->PoundLabel), QString("45.0000"));
            QCOMPARE(nameOf(d->GroupBox2), QString(" Metric Units "));
            d->accept();
        });
    QVERIFY(conversion.shown);
}

void AccessibilityTest::helpWindowNamed()
{
    tsgxcalc::SetHelpFile(QStringLiteral(CALCULATOR_HELP_FILE));
    Calculator c;
    c.key(Qt::Key_F1);
    tsgxcalc::THelpWindow *help = c.form->helpWindow();
    QVERIFY(help);
    checkEveryControlNamed(help);
    QCOMPARE(nameOf(help->TopicList), QString("Help topics"));
    QCOMPARE(nameOf(help->TopicText), QString("Help topic"));
    QAccessibleTextInterface *page = accessible(help->TopicText)->textInterface();
    QVERIFY(page && page->text(0, page->characterCount()).startsWith("Slider"));
    help->close();
}

GRAVIX_TEST_MAIN_TITLED(AccessibilityTest, "Tazmer Sports Gravix Calculator")

#include "tst_accessibility.moc"
