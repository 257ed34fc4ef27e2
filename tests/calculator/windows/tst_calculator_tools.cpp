/*
 * Tests the calculator's tool buttons (percentages, conversion, date and time, centre) and its F1
 * help, each test with its own fixture. The fixture records message boxes in boxes() instead of
 * showing them; only messageBoxesFitTheirCaptions builds a bare CalculatorWindow so the real boxes
 * show. Modal dialogs are inspected through whileShown, which clicks a button and runs a callback
 * while the dialog is up; whileToolShown also closes them with OK. Expected dialog texts come from
 * the same model functions the window uses, given '.' as separator, which relies on the C default
 * locale restored before and after every test. Help tests point setHelpFile at a file before
 * building the fixture and check either the help window or the single error box.
 */
#include <QtTest>

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMessageBox>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>
#include <clocale>
#include <functional>
#include <optional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "calculator_fixture.h"
#include "centred_over.h"
#include "conversion_dialog.h"
#include "german_locale.h"
#include "help_window.h"
#include "message_boxes.h"
#include "modal_dialog.h"
#include "percentage_dialog.h"
#include "qt_colors.h"
#include "test_main.h"
#include "tool_values.h"

using namespace tsgxcalc;
using namespace tsgxcalc::test;

namespace {

// The exact text of the error box both tools show for input they cannot read; invalidInput
// compares the whole text against it.
const QString kInvalidInput =
    QStringLiteral("Invalid input.\n\nAvoid this error by entering integers only.");

// Clicks a tool button whose dialog is modal; inspect() sees the dialog while
// it is shown, then its OK button closes it. Returns whether one was shown and
// closed that way.
template <class Dialog>
bool whileToolShown(QToolButton *button, const std::function<void(Dialog *)> &inspect)
{
    // The dialog's own OK button is clicked rather than accept() being called, so the button's
    // wiring is tested too. Only a dialog both shown and closed that way yields true.
    const auto result = gravix::test::whileShown<Dialog>(
        [&] { QTest::mouseClick(button, Qt::LeftButton); },
        [&](Dialog *dialog) {
            inspect(dialog);
            QTest::mouseClick(okButton(dialog), Qt::LeftButton);
        });
    return result.shown && result.closedByAct;
}

QStringList memoLines(const PercentageDialog *dialog)
{
    // Split on '\n', so a trailing newline in the memo would add an empty last element and fail
    // the comparison with the model's lines.
    return percentageMemo(dialog)->toPlainText().split(QLatin1Char('\n'));
}

QStringList toQt(const std::vector<std::string> &lines)
{
    // Converting the model's std::string lines to a QStringList lets QCOMPARE report the first
    // differing element.
    QStringList out;
    for (const auto &line : lines)
        out << QString::fromStdString(line);
    return out;
}

QStringList valueTexts(const ConversionDialog *dialog)
{
    // The texts come in conversionValueLabels order, which conversionDialog compares as pounds,
    // slugs, kilograms, newtons.
    QStringList texts;
    for (const QLabel *label : conversionValueLabels(dialog))
        texts << label->text();
    return texts;
}

}  // namespace

class CalculatorToolsTest : public QObject {
    Q_OBJECT
private slots:
    // The C locale makes '.' the decimal separator that the expected values below are built with.
    // cleanup puts it back after each test, including after localeSeparator switches to German.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void percentagesDialog_data();
    void percentagesDialog();
    void percentagesDialogLaidOut();
    void conversionDialog_data();
    void conversionDialog();
    void conversionDialogLaidOut();
    void localeSeparator();
    void invalidInput_data();
    void invalidInput();
    void dateAndTime_data();
    void dateAndTime();
    void messageBoxesFitTheirCaptions_data();
    void messageBoxesFitTheirCaptions();
    void centreButton();
    void centreButtonWhereTheDesktopPlacesWindows();
    void helpByFocusedControl_data();
    void helpByFocusedControl();
    void openHelpComesToTheFront();
    void noHelpWithoutNumber();
    void missingHelpFile();
    void helpFileBounded_data();
    void helpFileBounded();
    void topicLoadsOnlySmallFilesOfItsFolder();
};

// The lines are the model's for the tension in hand: the edit's text while
// entering, the shown tension (rounded to even) while browsing.
void CalculatorToolsTest::percentagesDialog_data()
{
    QTest::addColumn<bool>("entry");
    QTest::addColumn<QString>("text");
    // Entry reads the edit's text as typed; browsing reads the shown tension. 84.5 is the halfway
    // case for the rounding applied while browsing.
    QTest::newRow("entry 170") << true << "170";
    QTest::newRow("browse 84.5") << false << "84.5";
}

void CalculatorToolsTest::percentagesDialog()
{
    QFETCH(bool, entry);
    QFETCH(QString, text);
    Calculator calc;
    // holdTension puts the text in the edit when entry is true, and in the shown tension
    // otherwise.
    calc.holdTension(entry, text);
    QPointer<PercentageDialog> shown;
    QStringList lines;
    // The callback runs inside the modal loop. A failing QVERIFY there returns only from the
    // lambda, so the lines are copied out and compared after the dialog closes.
    QVERIFY(whileToolShown<PercentageDialog>(calc.percentagesButton(), [&](PercentageDialog *dialog) {
        shown = dialog;
        lines = memoLines(dialog);
        QVERIFY(dialog->isModal());
        QCOMPARE(dialog->parentWidget(), calc.window.get());
        // The dialog must be transient for the main window, so the window system keeps it with and
        // above that window.
        QCOMPARE(dialog->windowHandle()->transientParent(), calc.window->windowHandle());
    }));
    // The expected lines come from the model with the same tension and the '.' separator; passing
    // !entry makes browsing read the shown value as the window does.
    const auto base = readPercentageBase(text.toStdString(), !entry, '.');
    QVERIFY(base);
    QCOMPARE(lines, toQt(percentageLines(*base, '.')));
    QVERIFY(calc.boxes().empty());
    // QPointer becomes null once the dialog is deleted, so closing must free the dialog, not
    // merely hide it.
    QVERIFY(shown.isNull());  // freed once closed
    // The buttons leave the window's state alone.
    QCOMPARE(calc.wantedTensionEdit()->isHidden(), !entry);
    if (entry)
        QCOMPARE(calc.wantedTensionEdit()->text(), text);
}

void CalculatorToolsTest::percentagesDialogLaidOut()
{
    Calculator calc;
    QVERIFY(whileToolShown<PercentageDialog>(calc.percentagesButton(), [&](PercentageDialog *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Percentages"));
        // Size, colours and geometry are exact pixel values; a layout change must be mirrored
        // here.
        QCOMPARE(d->size(), QSize(134, 224));
        QCOMPARE(d->palette().color(QPalette::Window), gravix::toQColor(0x00DCDCDC));
        QCOMPARE(d->font().pixelSize(), 11);
        QPlainTextEdit *memo = percentageMemo(d);
        QCOMPARE(memo->geometry(), QRect(6, 8, 122, 185));
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->focusPolicy(), Qt::NoFocus);
        QCOMPARE(memo->frameShape(), QFrame::NoFrame);
        QCOMPARE(memo->palette().color(QPalette::Base), gravix::toQColor(0x00DCDCDC));
        QCOMPARE(memo->palette().color(QPalette::Text), gravix::toQColor(gravix::kNavy));
        QCOMPARE(memo->font().pixelSize(), 11);
        // All thirteen lines fit without scrolling.
        QCOMPARE(memo->verticalScrollBar()->maximum(), 0);
        QCOMPARE(okButton(d)->text(), QStringLiteral("OK"));
        QCOMPARE(okButton(d)->geometry(), QRect(29, 199, 75, 21));
        // Centred over the main window (no frames offscreen).
        const QString off = gravix::test::notCentredOver(d->frameGeometry(), calc.window->frameGeometry());
        QVERIFY2(off.isEmpty(), qPrintable(off));
    }));
}

// The values are the model's for the tension in hand, each under its unit:
// the shown tension while browsing, the edit's text while entering.
void CalculatorToolsTest::conversionDialog_data()
{
    QTest::addColumn<bool>("entry");
    QTest::addColumn<QString>("text");
    QTest::newRow("browse 45") << false << "45";
    QTest::newRow("entry 104") << true << "104";
}

void CalculatorToolsTest::conversionDialog()
{
    QFETCH(bool, entry);
    QFETCH(QString, text);
    Calculator calc;
    calc.holdTension(entry, text);
    QPointer<ConversionDialog> shown;
    QStringList seen;
    QVERIFY(whileToolShown<ConversionDialog>(calc.conversionButton(), [&](ConversionDialog *d) {
        shown = d;
        seen = valueTexts(d);
        for (QLabel *l : conversionValueLabels(d))
            QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
        QCOMPARE(d->parentWidget(), calc.window.get());
        QCOMPARE(d->windowHandle()->transientParent(), calc.window->windowHandle());
    }));
    // Unlike the percentages, the pounds value is read the same way in entry and browsing, with no
    // flag.
    const auto pounds = readConversionValue(text.toStdString(), '.');
    QVERIFY(pounds);
    const ConversionTexts expected = convertPounds(*pounds, '.');
    QCOMPARE(seen, toQt({expected.pounds, expected.slugs, expected.kilograms, expected.newtons}));
    QVERIFY(calc.boxes().empty());
    QVERIFY(shown.isNull());
}

void CalculatorToolsTest::conversionDialogLaidOut()
{
    Calculator calc;
    QVERIFY(whileToolShown<ConversionDialog>(calc.conversionButton(), [&](ConversionDialog *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Conversion"));
        QCOMPARE(d->size(), QSize(168, 215));
        QCOMPARE(d->palette().color(QPalette::Window), gravix::toQColor(0x00E4E4E4));
        QCOMPARE(d->font().pixelSize(), 11);
        // The value labels' texts are the conversion's (conversionDialog).
        const struct {
            const char *name;
            const char *parent;  // nullptr: the dialog itself
            QRect geometry;
            const char *caption;  // nullptr: a value
        } table[] = {
            {"englishUnitsGroup", nullptr, {8, 8, 152, 81}, " English Units "},
            {"poundsUnitLabel", "englishUnitsGroup", {18, 25, 35, 13}, "Pounds"},
            {"poundsValueLabel", "englishUnitsGroup", {81, 25, 48, 13}, nullptr},
            {"slugsUnitLabel", "englishUnitsGroup", {18, 51, 25, 13}, "Slugs"},
            {"slugsValueLabel", "englishUnitsGroup", {81, 52, 48, 13}, nullptr},
            {"metricUnitsGroup", nullptr, {8, 95, 152, 81}, " Metric Units "},
            {"kilogramsUnitLabel", "metricUnitsGroup", {18, 24, 45, 13}, "Kilograms"},
            {"kilogramsValueLabel", "metricUnitsGroup", {81, 24, 48, 13}, nullptr},
            {"newtonsUnitLabel", "metricUnitsGroup", {18, 51, 42, 13}, "Newtons"},
            {"newtonsValueLabel", "metricUnitsGroup", {81, 51, 48, 13}, nullptr},
            {"okButton", nullptr, {44, 182, 81, 23}, "OK"},
        };
        for (const auto &row : table) {
            QWidget *w = partNamed(d, QString::fromLatin1(row.name));
            // partNamed finds the widget by object name; a null parent in the table means a direct
            // child of the dialog.
            QCOMPARE(w->parentWidget(), row.parent ? partNamed(d, QString::fromLatin1(row.parent)) : d);
            QCOMPARE(w->pos(), row.geometry.topLeft());
            QCOMPARE(w->height(), row.geometry.height());
            QVERIFY2(w->width() >= row.geometry.width(), row.name);
            if (row.caption) {
                QString caption;
                // The caption is read from whichever of the three widget types matches. Any other
                // type leaves it empty, so a row with a caption then fails.
                if (auto *g = qobject_cast<QGroupBox *>(w))
                    caption = g->title();
                else if (auto *l = qobject_cast<QLabel *>(w))
                    caption = l->text();
                else if (auto *b = qobject_cast<QPushButton *>(w))
                    caption = b->text();
                QCOMPARE(caption, QString::fromLatin1(row.caption));
            }
            QCOMPARE(w->font().pixelSize(), 11);
        }
        const QString off = gravix::test::notCentredOver(d->frameGeometry(), calc.window->frameGeometry());
        QVERIFY2(off.isEmpty(), qPrintable(off));
    }));
}

void CalculatorToolsTest::localeSeparator()
{
    // For its lifetime, the German locale makes ',' the separator for input and output. 105,885
    // pounds therefore reads as 105.885 and shows as 471,0000 newtons.
    const gravix::test::GermanQtLocale german;
    Calculator calc;
    calc.showTension(QStringLiteral("105,885"));
    QString newtons;
    QVERIFY(whileToolShown<ConversionDialog>(calc.conversionButton(), [&](ConversionDialog *d) {
        newtons = conversionValueLabels(d)[3]->text();
    }));
    QCOMPARE(newtons, QStringLiteral("471,0000"));
    calc.showTension(QStringLiteral("45"));
    QStringList lines;
    QVERIFY(whileToolShown<PercentageDialog>(calc.percentagesButton(),
                                             [&](PercentageDialog *d) { lines = memoLines(d); }));
    QCOMPARE(lines.value(7), QStringLiteral("110 percent : 49,5"));
}

void CalculatorToolsTest::invalidInput_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<bool>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("listShown");
    // Entry rows start in entry with a valid 12. The bad text is then set directly into the edit,
    // which is how pasting is modelled.
    QTest::newRow("percentages, empty edit") << "percentages" << true << "" << false;
    QTest::newRow("percentages, empty edit, list shown") << "percentages" << true << "" << true;
    QTest::newRow("percentages, negative pasted") << "percentages" << true << "-5" << false;
    QTest::newRow("percentages, fraction pasted") << "percentages" << true << "4.5" << false;
    QTest::newRow("conversion, empty edit") << "conversion" << true << "" << false;
    QTest::newRow("conversion, empty edit, list shown") << "conversion" << true << "" << true;
    QTest::newRow("conversion, letters pasted") << "conversion" << true << "x1" << false;
    // Only a test can put text that is no number where the tension shows;
    // the edit is hidden then and keeps its text.
    QTest::newRow("percentages, browsing") << "percentages" << false << "abc" << false;
    QTest::newRow("conversion, browsing") << "conversion" << false << "abc" << false;
}

void CalculatorToolsTest::invalidInput()
{
    QFETCH(QString, tool);
    QFETCH(bool, entry);
    QFETCH(QString, text);
    QFETCH(bool, listShown);
    Calculator calc;
    if (entry) {
        // setText below bypasses typing, so any text can reach the edit whatever it would accept
        // from keys.
        calc.enterValue(QStringLiteral("12"));
        if (listShown)
            QTest::mouseClick(calc.showListButton(), Qt::LeftButton);
        calc.wantedTensionEdit()->setText(text);
    } else {
        calc.showTension(text);
    }
    const QString editBefore = calc.wantedTensionEdit()->text();
    QToolButton *button = tool == QLatin1String("percentages") ? calc.percentagesButton()
                                                               : calc.conversionButton();
    // No dialog comes up; had one come up, it would be closed so the test goes on.
    const auto dialog = gravix::test::whileShown<QDialog>(
        [&] { QTest::mouseClick(button, Qt::LeftButton); }, [](QDialog *d) { d->reject(); });
    QVERIFY(!dialog.shown);
    // Exactly one recorded box, an Error with the fixed invalid-input text.
    QCOMPARE(int(calc.boxes().size()), 1);
    QCOMPARE(calc.boxes()[0].kind, gravix::MessageKind::Error);
    QCOMPARE(calc.boxes()[0].caption, QStringLiteral("Error"));
    QCOMPARE(calc.boxes()[0].text, kInvalidInput);
    // In entry the edit afterwards holds 170, whatever the bad text was; while browsing it keeps
    // what it held before.
    QCOMPARE(calc.wantedTensionEdit()->text(), entry ? QStringLiteral("170") : editBefore);
    QCOMPARE(calc.wantedTensionEdit()->isHidden(), !entry);
    QCOMPARE(calc.tensionList()->isHidden(), !listShown);
    // No dialog remains as a child of the window.
    QVERIFY(calc.window->findChildren<QDialog *>().isEmpty());
}

// The date in the short format of the C library's time locale, as `date +%x`
// prints it (the German one writes the year in full where the toolkit's
// short format has two digits), the time in its time format.
void CalculatorToolsTest::dateAndTime_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("dateFormat");  // in QDate's words
    QTest::newRow("C") << false << "MM/dd/yy";
    QTest::newRow("de_DE.UTF-8") << true << "dd.MM.yyyy";
}

void CalculatorToolsTest::dateAndTime()
{
    QFETCH(bool, german);
    QFETCH(QString, dateFormat);
    std::optional<gravix::test::GermanCLocale> locale;
    // setlocale is process-wide, so the current LC_TIME name is copied and the scope guard
    // restores it. This happens even when the test skips or fails, so no other test inherits the
    // German locale. The copy is needed because a later setlocale call may overwrite the string it
    // returned.
    const QByteArray timeLocaleBefore = std::setlocale(LC_TIME, nullptr);
    const auto restore = qScopeGuard([&] { std::setlocale(LC_TIME, timeLocaleBefore.constData()); });
    if (german) {
        locale.emplace(LC_TIME);
        // made() is false when the system cannot build the German locale; the test is then
        // skipped, not failed.
        if (!locale->made())
            QSKIP("localedef cannot make a German locale here (package locales missing)");
        QVERIFY(locale->inForce());
    } else {
        std::setlocale(LC_TIME, "C");
    }
    Calculator calc;
    // before and after bracket the click, so the date may match either one, which covers a click
    // that crosses midnight.
    const QDateTime before = QDateTime::currentDateTime();
    QTest::mouseClick(calc.dateTimeButton(), Qt::LeftButton);
    const QDateTime after = QDateTime::currentDateTime();
    QCOMPARE(int(calc.boxes().size()), 1);
    QCOMPARE(calc.boxes()[0].kind, gravix::MessageKind::Information);
    QCOMPARE(calc.boxes()[0].caption, QStringLiteral("Information"));
    const QStringList lines = calc.boxes()[0].text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0] == before.date().toString(dateFormat) || lines[0] == after.date().toString(dateFormat),
             qPrintable(lines[0]));
    // The time holds the seconds and no time zone.
    const QTime shown = QTime::fromString(lines[1], QStringLiteral("HH:mm:ss"));
    QVERIFY2(shown.isValid(), qPrintable(lines[1]));
    // The shown time has whole seconds, so the lower bound drops the milliseconds: a before of
    // 10:00:05.700 allows 10:00:05. When the date changed during the click, neither bound applies.
    QVERIFY(shown >= before.time().addMSecs(-before.time().msec()) || before.date() != after.date());
    QVERIFY(shown <= after.time() || before.date() != after.date());
}

// The real message boxes: as wide as their caption needs in a title bar
// (the caption in bold beside an icon and three buttons a line high each),
// wider where their text needs it.
void CalculatorToolsTest::messageBoxesFitTheirCaptions_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("caption");
    QTest::newRow("date and time") << "dateTimeButton" << "Information";
    QTest::newRow("invalid input") << "percentagesButton" << "Error";
}

void CalculatorToolsTest::messageBoxesFitTheirCaptions()
{
    QFETCH(QString, tool);
    QFETCH(QString, caption);
    // A window of its own, without the fixture's recorder: the real boxes show.
    CalculatorWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (tool == "percentagesButton") {
        // Entry with an empty edit: the percentages cannot be read.
        QTest::mouseClick(window.findChild<QWidget *>("shownTensionLabel"), Qt::LeftButton);
        window.findChild<QLineEdit *>("wantedTensionEdit")->clear();
    }
    QString title;
    int width = 0;
    bool textWhole = false;
    // The third lambda says when the box is ready: visible and laid out with a non-zero width, so
    // the width read is the final one.
    const auto box = gravix::test::whileShown<QMessageBox>(
        [&] { QTest::mouseClick(window.findChild<QToolButton *>(tool), Qt::LeftButton); },
        [&](QMessageBox *b) {
            title = b->windowTitle();
            width = b->width();
            const auto *text = b->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            // qt_msgbox_label is the object name Qt gives a message box's text label. A width at
            // least its size hint means the text is not cut.
            textWhole = text && text->width() >= text->sizeHint().width();
            b->accept();
        },
        [](QMessageBox *b) { return b->isVisible() && b->width() > 0; });
    QVERIFY(box.shown && !box.timedOut);
    QCOMPARE(title, caption);
    QVERIFY(textWhole);
    QFont face = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    face.setBold(true);
    const QFontMetrics metrics(face);
    // The caption in bold title font needs its own advance plus four line heights for the icon and
    // three buttons. A 60 px caption with 16 px lines needs at least 124 px.
    QVERIFY2(width >= metrics.horizontalAdvance(caption) + 4 * metrics.height(),
             qPrintable(QStringLiteral("%1 px for \"%2\"").arg(width).arg(caption)));
    // The box must also be at least as wide as the calculator's own widthForCaption computes for
    // this caption.
    QVERIFY(width >= gravix::widthForCaption(caption));
}

void CalculatorToolsTest::centreButton()
{
    Calculator calc;
    calc.window->move(3, 5);
    // Moving a window is asynchronous under a window manager, so the test waits until the frame is
    // really at 3,5.
    QTRY_COMPARE(calc.window->frameGeometry().topLeft(), QPoint(3, 5));
    QTest::mouseClick(calc.centreButton(), Qt::LeftButton);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize outer = calc.window->frameGeometry().size();
    // The centre uses integer halves: with a 1920 px wide screen at x 0 and a 400 px frame, x is
    // (1920 − 400) / 2 = 760.
    QCOMPARE(calc.window->frameGeometry().topLeft(),
             QPoint(screen.x() + (screen.width() - outer.width()) / 2,
                    screen.y() + (screen.height() - outer.height()) / 2));
    QVERIFY(calc.boxes().empty());
}

// Where the desktop places windows itself the button says so instead of
// silently doing nothing, and asks for no position.
void CalculatorToolsTest::centreButtonWhereTheDesktopPlacesWindows()
{
    // The fixture is told the desktop places windows itself, so the button must report that in a
    // box and leave the window at 3,5.
    Calculator calc({.canPlaceWindows = [] { return false; }});
    calc.window->move(3, 5);
    QTRY_COMPARE(calc.window->frameGeometry().topLeft(), QPoint(3, 5));
    QTest::mouseClick(calc.centreButton(), Qt::LeftButton);
    QCOMPARE(calc.boxes().size(), size_t(1));
    QCOMPARE(calc.boxes()[0].kind, gravix::MessageKind::Information);
    QCOMPARE(calc.boxes()[0].caption, QStringLiteral("Information"));
    QCOMPARE(calc.boxes()[0].text, QStringLiteral("This desktop places windows itself."));
    QCOMPARE(calc.window->frameGeometry().topLeft(), QPoint(3, 5));
}

void CalculatorToolsTest::helpByFocusedControl_data()
{
    QTest::addColumn<QString>("control");
    // context is the help number the focused control asks for; the edit and Find Settings both use
    // 4, the list and Show List both use 5.
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("title");
    QTest::newRow("grip item") << "gripPositionOuter" << 1 << "Grip Position";
    QTest::newRow("spring item") << "springCount3" << 2 << "Spring Count";
    QTest::newRow("slider") << "tensionSlider" << 3 << "Slider";
    QTest::newRow("edit") << "wantedTensionEdit" << 4 << "Entering a Value";
    QTest::newRow("find settings") << "findSettingsButton" << 4 << "Entering a Value";
    QTest::newRow("show list") << "showListButton" << 5 << "Tension List";
    QTest::newRow("list") << "tensionList" << 5 << "Tension List";
}

void CalculatorToolsTest::helpByFocusedControl()
{
    QFETCH(QString, control);
    QFETCH(int, context);
    QFETCH(QString, title);
    setHelpFile(QStringLiteral(CALCULATOR_HELP_FILE));
    Calculator calc;
    QWidget *target = calc.control(control);
    // Controls with context 4 or 5 are used here after the shown tension has been clicked into
    // entry; the list must also be shown before it can take F1.
    if (context >= 4)
        QTest::mouseClick(calc.shownTensionLabel(), Qt::LeftButton);
    if (control == QLatin1String("tensionList"))
        QTest::mouseClick(calc.showListButton(), Qt::LeftButton);
    calc.pressF1On(target);
    QVERIFY(calc.boxes().empty());
    HelpWindow *help = calc.window->helpWindow();
    QVERIFY(help);
    QTRY_VERIFY(help->isVisible());
    QCOMPARE(help->currentContext(), context);
    QCOMPARE(help->currentTitle(), title);
    QVERIFY(topicPage(help)->toPlainText().startsWith(title));
    // The contents list has six entries, one of them Keyboard.
    QCOMPARE(topicList(help)->count(), 6);
    QCOMPARE(topicList(help)->currentItem()->text(), title);
    // The keys are a link away from every topic.
    QCOMPARE(topicList(help)->findItems(QStringLiteral("Keyboard"), Qt::MatchExactly).size(), 1);
    // Topics link to each other with topic:N URLs; every page holds such a link to the keyboard
    // topic.
    QVERIFY(topicPage(help)->toHtml().contains(QStringLiteral("topic:%1").arg(kKeyboardHelpContext)));

    // The other topics are a click away, from the contents and from the page.
    QListWidgetItem *other = topicList(help)->item(context == 1 ? 1 : 0);
    QTest::mouseClick(topicList(help)->viewport(), Qt::LeftButton, {},
                      topicList(help)->visualItemRect(other).center());
    QCOMPARE(help->currentTitle(), other->text());
    // Emitting anchorClicked stands for clicking a topic link on the page, which must bring back
    // the first context.
    emit topicPage(help)->anchorClicked(QUrl(QStringLiteral("topic:%1").arg(context)));
    QCOMPARE(help->currentContext(), context);
}

// F1 again while the help is open behind the main window brings the same
// help window to the front with the focus, at the new topic.
void CalculatorToolsTest::openHelpComesToTheFront()
{
    setHelpFile(QStringLiteral(CALCULATOR_HELP_FILE));
    Calculator calc;
    calc.pressF1On(calc.tensionSlider());
    QPointer<HelpWindow> help = calc.window->helpWindow();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowActive(help));
    // Activating the main window again puts the help window behind it, which is the situation the
    // second F1 must handle.
    calc.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(calc.window.get()));
    QVERIFY(help->isVisible() && !help->isActiveWindow());

    calc.pressF1On(calc.springCountItem(3));
    QTRY_VERIFY(help->isActiveWindow());
    QCOMPARE(calc.window->helpWindow(), help.data());
    QCOMPARE(help->currentContext(), 2);
    // Still active once any fallback had its moment: nothing took the focus back.
    QTest::qWait(400);
    QVERIFY(help->isActiveWindow());
    QVERIFY(calc.boxes().empty());
}

void CalculatorToolsTest::noHelpWithoutNumber()
{
    setHelpFile(QStringLiteral(CALCULATOR_HELP_FILE));
    Calculator calc;
    // Neither the About button nor the Hide List button in its panel has a help number, so F1
    // there shows neither a box nor a help window.
    calc.pressF1On(calc.aboutButton());
    QTest::mouseClick(calc.shownTensionLabel(), Qt::LeftButton);
    QTest::mouseClick(calc.showListButton(), Qt::LeftButton);
    calc.pressF1On(calc.hideListButton());  // in a panel without a number
    QVERIFY(calc.boxes().empty());
    QVERIFY(!calc.window->helpWindow());
    // The same keys on a numbered control do open it: the key reached the window.
    calc.pressF1On(calc.wantedTensionEdit());
    QVERIFY(calc.window->helpWindow());
}

void CalculatorToolsTest::missingHelpFile()
{
    // The temporary directory starts empty, so the help file is missing. The error must name it
    // with native separators.
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("TSGXCALC.HLP"));
    setHelpFile(missing);
    Calculator calc;
    calc.pressF1On(calc.tensionSlider());
    QCOMPARE(int(calc.boxes().size()), 1);
    QCOMPARE(calc.boxes()[0].caption, QStringLiteral("Error"));
    QVERIFY2(calc.boxes()[0].text.contains(QDir::toNativeSeparators(missing)), qPrintable(calc.boxes()[0].text));
    QVERIFY(!calc.window->helpWindow());

    // A file without the asked topic is a clear error as well.
    QFile partial(missing);
    QVERIFY(partial.open(QIODevice::WriteOnly));
    // The file holds only topic 1, while the slider asks for context 3, so the error must say
    // "context 3".
    partial.write("@topic 1 Grip Position\n<p>Only this.</p>\n");
    partial.close();
    calc.pressF1On(calc.tensionSlider());
    QCOMPARE(int(calc.boxes().size()), 2);
    QVERIFY2(calc.boxes()[1].text.contains(QStringLiteral("context 3")), qPrintable(calc.boxes()[1].text));
    // A help window may exist from an earlier step, but it must not be shown.
    QVERIFY(!calc.window->helpWindow() || calc.window->helpWindow()->isHidden());
}

// What may stand in the help file's place: F1 answers at once with what is
// wrong, however the file was made. A named pipe nobody writes to, a file
// far larger than any help file, more topics than any help file has.
void CalculatorToolsTest::helpFileBounded_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("words");
    QTest::newRow("named pipe") << "fifo" << "cannot be opened: it is a named pipe, not a file.";
    QTest::newRow("100 MB") << "large" << "is too large: a help file holds at most 1 MB.";
    QTest::newRow("1001 topics") << "topics" << "is damaged (line 1001: more than 1000 topics).";
}

void CalculatorToolsTest::helpFileBounded()
{
    QFETCH(QString, kind);
    QFETCH(QString, words);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TSGXCALC.HLP"));
    if (kind == QLatin1String("fifo")) {
        // Opening a named pipe for reading waits for a writer, so a reader that opened it would
        // hang; the timer below catches that.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (kind == QLatin1String("large")) {
            file.write("@topic 3 Slider\n<p>");
            // Resizing extends the file to 100 MiB, far over the 1 MB limit named in the error.
            QVERIFY(file.resize(100 * 1024 * 1024));  // the rest reads as zeros
        } else {
            for (int context = 1; context <= 1001; ++context)
                file.write(QStringLiteral("@topic %1 T\n").arg(context).toLatin1());
        }
    }
    setHelpFile(path);
    Calculator calc;
    QElapsedTimer timer;
    timer.start();
    calc.pressF1On(calc.tensionSlider());
    // F1 must answer within one second in every case.
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(int(calc.boxes().size()), 1);
    QCOMPARE(calc.boxes()[0].caption, QStringLiteral("Error"));
    // The whole message is compared: the path in quotes, then the row's words.
    QCOMPARE(calc.boxes()[0].text, QStringLiteral("The help file \"%1\" ").arg(path) + words);
    QVERIFY(!calc.window->helpWindow());
}

// A topic is HTML and may name pictures; only a small picture file in the
// help file's own folder is loaded. A device, a named pipe, a file
// elsewhere or a picture declaring a huge size is left out (one clear
// pixel stands in its place), and the topic shows at once.
void CalculatorToolsTest::topicLoadsOnlySmallFilesOfItsFolder()
{
    // The outside directory holds the picture that must not be loaded even though links and paths
    // lead to it.
    QTemporaryDir outside;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("help"));
    QVERIFY(QDir().mkdir(folder));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(folder + QStringLiteral("/small.png")));
    QVERIFY(picture.save(outside.filePath(QStringLiteral("elsewhere.png"))));
    // A symbolic link inside the help folder points outside, so the check must look at where a
    // name leads, not only at the name.
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("elsewhere.png")), folder + QStringLiteral("/link.png")));
    QVERIFY(::mkfifo(QFile::encodeName(folder + QStringLiteral("/pipe.png")).constData(), 0644) == 0);
    // A few bytes of PNG header declaring 60000 x 60000 pixels.
    QImage tiny(1, 1, QImage::Format_RGB32);
    tiny.fill(Qt::blue);
    QByteArray png;
    {
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(tiny.save(&buffer, "PNG"));
    }
    const char huge[8] = {0, 0, char(0xEA), 0x60, 0, 0, char(0xEA), 0x60};
    // In a PNG, the 8 bytes at offset 16 follow the 8-byte signature and the IHDR chunk's length
    // and type, and hold its width and height.
    png.replace(16, 8, QByteArray(huge, 8));
    QFile forged(folder + QStringLiteral("/huge.png"));
    QVERIFY(forged.open(QIODevice::WriteOnly) && forged.write(png) == png.size());
    forged.close();

    // One source of each kind: a device, an absolute path outside, a relative path climbing with
    // "..", the symbolic link, the pipe, the forged size, and the one small picture that is
    // allowed.
    const QStringList sources{QStringLiteral("/dev/zero"), outside.filePath(QStringLiteral("elsewhere.png")),
                              QStringLiteral("../") + QFileInfo(outside.path()).fileName() +
                                  QStringLiteral("/elsewhere.png"),
                              QStringLiteral("link.png"), QStringLiteral("pipe.png"), QStringLiteral("huge.png"),
                              QStringLiteral("small.png")};
    QByteArray topic = "@topic 3 Slider\n<p>Pictures:</p>\n";
    for (const QString &source : sources)
        topic += "<img src=\"" + source.toUtf8() + "\">\n";
    QFile help(folder + QStringLiteral("/TSGXCALC.HLP"));
    QVERIFY(help.open(QIODevice::WriteOnly) && help.write(topic) == topic.size());
    help.close();
    setHelpFile(help.fileName());

    Calculator calc;
    QElapsedTimer timer;
    timer.start();
    calc.pressF1On(calc.tensionSlider());
    HelpWindow *shown = calc.window->helpWindow();
    QVERIFY(shown);
    QTRY_VERIFY(shown->isVisible());
    QVERIFY(calc.boxes().empty());
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    QTextDocument *page = topicPage(shown)->document();
    for (const QString &source : sources) {
        // resource() returns what the document holds for each source; every source left out must
        // be a single transparent pixel.
        const QImage loaded = qvariant_cast<QImage>(page->resource(QTextDocument::ImageResource, QUrl(source)));
        const bool wanted = source == QLatin1String("small.png");
        QVERIFY2(loaded.size() == (wanted ? QSize(8, 8) : QSize(1, 1)), qPrintable(source));
        QCOMPARE(loaded.pixelColor(0, 0), wanted ? QColor(Qt::red) : QColor(Qt::transparent));
    }
}

GRAVIX_TEST_MAIN_TITLED(CalculatorToolsTest, "Tazmer Sports Gravix Calculator")
#include "tst_calculator_tools.moc"
