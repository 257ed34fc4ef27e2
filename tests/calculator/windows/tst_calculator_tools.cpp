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
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "calculator_fixture.h"
#include "centred_over.h"
#include "form_convert.h"
#include "form_percentage.h"
#include "german_locale.h"
#include "help_window.h"
#include "message_boxes.h"
#include "modal_dialog.h"
#include "qt_colors.h"
#include "test_main.h"
#include "tool_values.h"

using namespace tsgxcalc;
using tsgxcalc::test::Calculator;

namespace {

const QString kInvalidInput =
    QStringLiteral("Invalid input.\n\nAvoid this error by entering integers only.");

// Clicks a tool button whose dialog is modal; inspect() sees the dialog while
// it is shown, then its OK button closes it. Returns whether one was shown and
// closed that way.
template <class Dialog>
bool whileToolShown(QToolButton *button, const std::function<void(Dialog *)> &inspect)
{
    const auto result = gravix::test::whileShown<Dialog>(
        [&] { QTest::mouseClick(button, Qt::LeftButton); },
        [&](Dialog *dialog) {
            inspect(dialog);
            QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
        });
    return result.shown && result.closedByAct;
}

QStringList memoLines(const TFormPercentage *form)
{
    return form->PercMemo->toPlainText().split(QLatin1Char('\n'));
}

}  // namespace

class CalculatorToolsTest : public QObject {
    Q_OBJECT
private slots:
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
    void dateAndTime();
    void centreButton();
    void helpByFocusedControl_data();
    void helpByFocusedControl();
    void noHelpWithoutNumber();
    void missingHelpFile();
    void helpFileBounded_data();
    void helpFileBounded();
    void topicLoadsOnlySmallFilesOfItsFolder();
};

void CalculatorToolsTest::percentagesDialog_data()
{
    QTest::addColumn<bool>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("eighth");
    QTest::addColumn<QString>("last");
    QTest::newRow("entry 170") << true << "170" << "40 percent : 68" << "110 percent : 187"
                               << "160 percent : 272";
    QTest::newRow("entry 0") << true << "0" << "40 percent : 0" << "110 percent : 0"
                             << "160 percent : 0";
    QTest::newRow("browse 45") << false << "45" << "40 percent : 18" << "110 percent : 49.5"
                               << "160 percent : 72";
    QTest::newRow("browse 84.5 is 84") << false << "84.5" << "40 percent : 33.6"
                                       << "110 percent : 92.4" << "160 percent : 134.4";
    QTest::newRow("browse 31.5 is 32") << false << "31.5" << "40 percent : 12.8"
                                       << "110 percent : 35.2" << "160 percent : 51.2";
}

void CalculatorToolsTest::percentagesDialog()
{
    QFETCH(bool, entry);
    QFETCH(QString, text);
    QFETCH(QString, first);
    QFETCH(QString, eighth);
    QFETCH(QString, last);
    Calculator calc;
    if (entry)
        calc.enterValue(text);
    else
        calc.showTension(text);
    QPointer<TFormPercentage> shown;
    QStringList lines;
    QVERIFY(whileToolShown<TFormPercentage>(calc.form->SpeedButtonP1, [&](TFormPercentage *dialog) {
        shown = dialog;
        lines = memoLines(dialog);
        QVERIFY(dialog->isModal());
        QCOMPARE(dialog->parentWidget(), calc.form.get());
    }));
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines.first(), first);
    QCOMPARE(lines.at(7), eighth);
    QCOMPARE(lines.last(), last);
    QVERIFY(calc.boxes().empty());
    QVERIFY(shown.isNull());  // freed once closed
    // The buttons leave the window's state alone.
    QCOMPARE(calc.form->Edit1->isHidden(), !entry);
    if (entry)
        QCOMPARE(calc.form->Edit1->text(), text);
}

void CalculatorToolsTest::percentagesDialogLaidOut()
{
    Calculator calc;
    QVERIFY(whileToolShown<TFormPercentage>(calc.form->SpeedButtonP1, [&](TFormPercentage *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Percentages"));
        QCOMPARE(d->size(), QSize(134, 224));
        QCOMPARE(d->palette().color(QPalette::Window), gravix::toQColor(0x00DCDCDC));
        QCOMPARE(d->font().pixelSize(), 11);
        QCOMPARE(d->PercMemo->objectName(), QStringLiteral("PercMemo"));
        QCOMPARE(d->PercMemo->geometry(), QRect(6, 8, 122, 185));
        QVERIFY(d->PercMemo->isReadOnly());
        QCOMPARE(d->PercMemo->focusPolicy(), Qt::NoFocus);
        QCOMPARE(d->PercMemo->frameShape(), QFrame::NoFrame);
        QCOMPARE(d->PercMemo->palette().color(QPalette::Base), gravix::toQColor(0x00DCDCDC));
        QCOMPARE(d->PercMemo->palette().color(QPalette::Text), gravix::toQColor(gravix::kNavy));
        QCOMPARE(d->PercMemo->font().pixelSize(), 11);
        // All thirteen lines fit without scrolling.
        QCOMPARE(d->PercMemo->verticalScrollBar()->maximum(), 0);
        QCOMPARE(d->BitBtn1->text(), QStringLiteral("OK"));
        QCOMPARE(d->BitBtn1->geometry(), QRect(29, 199, 75, 21));
        // Centred over the main window (no frames offscreen).
        const QString off = gravix::test::NotCentredOver(d->frameGeometry(), calc.form->frameGeometry());
        QVERIFY2(off.isEmpty(), qPrintable(off));
    }));
}

void CalculatorToolsTest::conversionDialog_data()
{
    QTest::addColumn<bool>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("values");  // pounds, slugs, kilograms, newtons
    QTest::newRow("browse 45") << false << "45"
                               << QStringList{"45.0000", "1.3986", "20.4119", "200.1700"};
    QTest::newRow("browse 451.005") << false << "451.005"
                                    << QStringList{"451.0050", "14.0177", "204.5745", "2006.1702"};
    QTest::newRow("entry 104") << true << "104"
                               << QStringList{"104.0000", "3.2324", "47.1741", "462.6151"};
    QTest::newRow("browse 105.885") << false << "105.885"
                                    << QStringList{"105.8850", "3.2910", "48.0291", "471.0000"};
    QTest::newRow("entry tie 615") << true << "615"
                                   << QStringList{"615.0000", "19.1148", "278.9622", "2735.6563"};
    QTest::newRow("browse tie 1.15625") << false << "1.15625"
                                        << QStringList{"1.1563", "0.0359", "0.5245", "5.1433"};
}

void CalculatorToolsTest::conversionDialog()
{
    QFETCH(bool, entry);
    QFETCH(QString, text);
    QFETCH(QStringList, values);
    Calculator calc;
    if (entry)
        calc.enterValue(text);
    else
        calc.showTension(text);
    QPointer<TFormConvert> shown;
    QStringList seen;
    QVERIFY(whileToolShown<TFormConvert>(calc.form->SpeedButtonConv, [&](TFormConvert *d) {
        shown = d;
        for (QLabel *l : {d->PoundLabel, d->SlugLabel, d->KilogLabel, d->NewtonLabel}) {
            seen << l->text();
            QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
        }
        QCOMPARE(d->parentWidget(), calc.form.get());
    }));
    QCOMPARE(seen, values);
    QVERIFY(calc.boxes().empty());
    QVERIFY(shown.isNull());
}

void CalculatorToolsTest::conversionDialogLaidOut()
{
    Calculator calc;
    QVERIFY(whileToolShown<TFormConvert>(calc.form->SpeedButtonConv, [&](TFormConvert *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Conversion"));
        QCOMPARE(d->size(), QSize(168, 215));
        QCOMPARE(d->palette().color(QPalette::Window), gravix::toQColor(0x00E4E4E4));
        QCOMPARE(d->font().pixelSize(), 11);
        const struct {
            QWidget *w;
            const char *name;
            QWidget *parent;
            QRect geometry;
            const char *caption;
        } table[] = {
            {d->GroupBox1, "GroupBox1", d, {8, 8, 152, 81}, " English Units "},
            {d->Label1, "Label1", d->GroupBox1, {18, 25, 35, 13}, "Pounds"},
            {d->PoundLabel, "PoundLabel", d->GroupBox1, {81, 25, 48, 13}, "45.0000"},
            {d->Label2, "Label2", d->GroupBox1, {18, 51, 25, 13}, "Slugs"},
            {d->SlugLabel, "SlugLabel", d->GroupBox1, {81, 52, 48, 13}, "1.3986"},
            {d->GroupBox2, "GroupBox2", d, {8, 95, 152, 81}, " Metric Units "},
            {d->Label3, "Label3", d->GroupBox2, {18, 24, 45, 13}, "Kilograms"},
            {d->KilogLabel, "KilogLabel", d->GroupBox2, {81, 24, 48, 13}, "20.4119"},
            {d->Label4, "Label4", d->GroupBox2, {18, 51, 42, 13}, "Newtons"},
            {d->NewtonLabel, "NewtonLabel", d->GroupBox2, {81, 51, 48, 13}, "200.1700"},
            {d->BitBtn1, "BitBtn1", d, {44, 182, 81, 23}, "OK"},
        };
        for (const auto &row : table) {
            QCOMPARE(row.w->objectName(), QString::fromLatin1(row.name));
            QCOMPARE(row.w->parentWidget(), row.parent);
            QCOMPARE(row.w->pos(), row.geometry.topLeft());
            QCOMPARE(row.w->height(), row.geometry.height());
            QVERIFY2(row.w->width() >= row.geometry.width(), row.name);
            QString caption;
            if (auto *g = qobject_cast<QGroupBox *>(row.w))
                caption = g->title();
            else if (auto *l = qobject_cast<QLabel *>(row.w))
                caption = l->text();
            else if (auto *b = qobject_cast<QPushButton *>(row.w))
                caption = b->text();
            QCOMPARE(caption, QString::fromLatin1(row.caption));
            QCOMPARE(row.w->font().pixelSize(), 11);
        }
        const QString off = gravix::test::NotCentredOver(d->frameGeometry(), calc.form->frameGeometry());
        QVERIFY2(off.isEmpty(), qPrintable(off));
    }));
}

void CalculatorToolsTest::localeSeparator()
{
    const gravix::test::GermanQtLocale german;
    Calculator calc;
    calc.showTension(QStringLiteral("105,885"));
    QString newtons;
    QVERIFY(whileToolShown<TFormConvert>(calc.form->SpeedButtonConv,
                                     [&](TFormConvert *d) { newtons = d->NewtonLabel->text(); }));
    QCOMPARE(newtons, QStringLiteral("471,0000"));
    calc.showTension(QStringLiteral("45"));
    QStringList lines;
    QVERIFY(whileToolShown<TFormPercentage>(calc.form->SpeedButtonP1,
                                        [&](TFormPercentage *d) { lines = memoLines(d); }));
    QCOMPARE(lines.value(7), QStringLiteral("110 percent : 49,5"));
}

void CalculatorToolsTest::invalidInput_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<bool>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("listShown");
    QTest::newRow("percentages, empty edit") << "P1" << true << "" << false;
    QTest::newRow("percentages, empty edit, list shown") << "P1" << true << "" << true;
    QTest::newRow("percentages, negative pasted") << "P1" << true << "-5" << false;
    QTest::newRow("percentages, fraction pasted") << "P1" << true << "4.5" << false;
    QTest::newRow("conversion, empty edit") << "Conv" << true << "" << false;
    QTest::newRow("conversion, empty edit, list shown") << "Conv" << true << "" << true;
    QTest::newRow("conversion, letters pasted") << "Conv" << true << "x1" << false;
    // Only a test can put text that is no number where the tension shows;
    // the edit is hidden then and keeps its text.
    QTest::newRow("percentages, browsing") << "P1" << false << "abc" << false;
    QTest::newRow("conversion, browsing") << "Conv" << false << "abc" << false;
}

void CalculatorToolsTest::invalidInput()
{
    QFETCH(QString, tool);
    QFETCH(bool, entry);
    QFETCH(QString, text);
    QFETCH(bool, listShown);
    Calculator calc;
    if (entry) {
        calc.enterValue(QStringLiteral("12"));
        if (listShown)
            QTest::mouseClick(calc.form->Button3, Qt::LeftButton);
        calc.form->Edit1->setText(text);
    } else {
        calc.showTension(text);
    }
    const QString editBefore = calc.form->Edit1->text();
    QToolButton *button = tool == QLatin1String("P1") ? calc.form->SpeedButtonP1
                                                      : calc.form->SpeedButtonConv;
    // No dialog comes up; had one come up, it would be closed so the test goes on.
    const auto dialog = gravix::test::whileShown<QDialog>(
        [&] { QTest::mouseClick(button, Qt::LeftButton); }, [](QDialog *d) { d->reject(); });
    QVERIFY(!dialog.shown);
    QCOMPARE(int(calc.boxes().size()), 1);
    QCOMPARE(calc.boxes()[0].kind, gravix::MessageKind::Error);
    QCOMPARE(calc.boxes()[0].caption, QStringLiteral("Error"));
    QCOMPARE(calc.boxes()[0].text, kInvalidInput);
    QCOMPARE(calc.form->Edit1->text(), entry ? QStringLiteral("170") : editBefore);
    QCOMPARE(calc.form->Edit1->isHidden(), !entry);
    QCOMPARE(calc.form->ListBox1->isHidden(), !listShown);
    QVERIFY(calc.form->findChildren<QDialog *>().isEmpty());
}

void CalculatorToolsTest::dateAndTime()
{
    Calculator calc;
    const QDateTime before = QDateTime::currentDateTime();
    QTest::mouseClick(calc.form->SpeedButtonDateTime, Qt::LeftButton);
    const QDateTime after = QDateTime::currentDateTime();
    QCOMPARE(int(calc.boxes().size()), 1);
    QCOMPARE(calc.boxes()[0].kind, gravix::MessageKind::Information);
    QCOMPARE(calc.boxes()[0].caption, QStringLiteral("Information"));
    const QStringList lines = calc.boxes()[0].text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    const QLocale locale;
    QVERIFY2(lines[0] == locale.toString(before.date(), QLocale::ShortFormat)
                 || lines[0] == locale.toString(after.date(), QLocale::ShortFormat),
             qPrintable(lines[0]));
    // The long time holds the seconds and no time zone.
    const QString format = QString::fromStdString(
        WithoutTimeZone(locale.timeFormat(QLocale::LongFormat).toStdString()));
    const QTime shown = locale.toTime(lines[1], format);
    QVERIFY2(shown.isValid(), qPrintable(lines[1] + QStringLiteral(" / ") + format));
    QVERIFY(format.contains(QLatin1Char('s')));
    QVERIFY(shown >= before.time().addMSecs(-before.time().msec()) || before.date() != after.date());
    QVERIFY(shown <= after.time() || before.date() != after.date());
}

void CalculatorToolsTest::centreButton()
{
    Calculator calc;
    calc.form->move(3, 5);
    QTRY_COMPARE(calc.form->frameGeometry().topLeft(), QPoint(3, 5));
    QTest::mouseClick(calc.form->SpeedButtonCenter, Qt::LeftButton);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize outer = calc.form->frameGeometry().size();
    QCOMPARE(calc.form->frameGeometry().topLeft(),
             QPoint(screen.x() + (screen.width() - outer.width()) / 2,
                    screen.y() + (screen.height() - outer.height()) / 2));
    QVERIFY(calc.boxes().empty());
}

void CalculatorToolsTest::helpByFocusedControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("title");
    QTest::newRow("grip item") << "grip" << 1 << "Grip Position";
    QTest::newRow("spring item") << "springs" << 2 << "Spring Count";
    QTest::newRow("slider") << "TrackBar1" << 3 << "Slider";
    QTest::newRow("edit") << "Edit1" << 4 << "Entering a Value";
    QTest::newRow("find settings") << "Button1" << 4 << "Entering a Value";
    QTest::newRow("show list") << "Button3" << 5 << "Tension List";
    QTest::newRow("list") << "ListBox1" << 5 << "Tension List";
}

void CalculatorToolsTest::helpByFocusedControl()
{
    QFETCH(QString, control);
    QFETCH(int, context);
    QFETCH(QString, title);
    SetHelpFile(QStringLiteral(CALCULATOR_HELP_FILE));
    Calculator calc;
    QWidget *target = nullptr;
    if (control == QLatin1String("grip"))
        target = calc.form->GripItems[1];
    else if (control == QLatin1String("springs"))
        target = calc.form->SpringItems[2];
    else
        target = calc.form->findChild<QWidget *>(control);
    QVERIFY(target);
    if (context >= 4)
        QTest::mouseClick(calc.form->TensionResult, Qt::LeftButton);
    if (control == QLatin1String("ListBox1"))
        QTest::mouseClick(calc.form->Button3, Qt::LeftButton);
    calc.pressF1On(target);
    QVERIFY(calc.boxes().empty());
    THelpWindow *help = calc.form->helpWindow();
    QVERIFY(help);
    QTRY_VERIFY(help->isVisible());
    QCOMPARE(help->CurrentContext(), context);
    QCOMPARE(help->CurrentTitle(), title);
    QVERIFY(help->TopicText->toPlainText().startsWith(title));
    QCOMPARE(help->TopicList->count(), 5);
    QCOMPARE(help->TopicList->currentItem()->text(), title);

    // The other topics are a click away, from the contents and from the page.
    QListWidgetItem *other = help->TopicList->item(context == 1 ? 1 : 0);
    QTest::mouseClick(help->TopicList->viewport(), Qt::LeftButton, {},
                      help->TopicList->visualItemRect(other).center());
    QCOMPARE(help->CurrentTitle(), other->text());
    emit help->TopicText->anchorClicked(QUrl(QStringLiteral("topic:%1").arg(context)));
    QCOMPARE(help->CurrentContext(), context);
}

void CalculatorToolsTest::noHelpWithoutNumber()
{
    SetHelpFile(QStringLiteral(CALCULATOR_HELP_FILE));
    Calculator calc;
    calc.pressF1On(calc.form->ButtonAbout);
    QTest::mouseClick(calc.form->TensionResult, Qt::LeftButton);
    QTest::mouseClick(calc.form->Button3, Qt::LeftButton);
    calc.pressF1On(calc.form->Button2);  // Hide List, in a panel without a number
    QVERIFY(calc.boxes().empty());
    QVERIFY(!calc.form->helpWindow());
    // The same keys on a numbered control do open it: the key reached the window.
    calc.pressF1On(calc.form->Edit1);
    QVERIFY(calc.form->helpWindow());
}

void CalculatorToolsTest::missingHelpFile()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("TSGXCALC.HLP"));
    SetHelpFile(missing);
    Calculator calc;
    calc.pressF1On(calc.form->TrackBar1);
    QCOMPARE(int(calc.boxes().size()), 1);
    QCOMPARE(calc.boxes()[0].caption, QStringLiteral("Error"));
    QVERIFY2(calc.boxes()[0].text.contains(QDir::toNativeSeparators(missing)), qPrintable(calc.boxes()[0].text));
    QVERIFY(!calc.form->helpWindow());

    // A file without the asked topic is a clear error as well.
    QFile partial(missing);
    QVERIFY(partial.open(QIODevice::WriteOnly));
    partial.write("@topic 1 Grip Position\n<p>Only this.</p>\n");
    partial.close();
    calc.pressF1On(calc.form->TrackBar1);
    QCOMPARE(int(calc.boxes().size()), 2);
    QVERIFY2(calc.boxes()[1].text.contains(QStringLiteral("context 3")), qPrintable(calc.boxes()[1].text));
    QVERIFY(!calc.form->helpWindow() || calc.form->helpWindow()->isHidden());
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
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (kind == QLatin1String("large")) {
            file.write("@topic 3 Slider\n<p>");
            QVERIFY(file.resize(100 * 1024 * 1024));  // the rest reads as zeros
        } else {
            for (int context = 1; context <= 1001; ++context)
                file.write(QStringLiteral("@topic %1 T\n").arg(context).toLatin1());
        }
    }
    SetHelpFile(path);
    Calculator calc;
    QElapsedTimer timer;
    timer.start();
    calc.pressF1On(calc.form->TrackBar1);
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(int(calc.boxes().size()), 1);
    QCOMPARE(calc.boxes()[0].caption, QStringLiteral("Error"));
    QCOMPARE(calc.boxes()[0].text, QStringLiteral("The help file \"%1\" ").arg(path) + words);
    QVERIFY(!calc.form->helpWindow());
}

// A topic is HTML and may name pictures; only a small picture file in the
// help file's own folder is loaded. A device, a named pipe, a file
// elsewhere or a picture declaring a huge size is left out (one clear
// pixel stands in its place), and the topic shows at once.
void CalculatorToolsTest::topicLoadsOnlySmallFilesOfItsFolder()
{
    QTemporaryDir outside;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("help"));
    QVERIFY(QDir().mkdir(folder));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(folder + QStringLiteral("/small.png")));
    QVERIFY(picture.save(outside.filePath(QStringLiteral("elsewhere.png"))));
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
    png.replace(16, 8, QByteArray(huge, 8));
    QFile forged(folder + QStringLiteral("/huge.png"));
    QVERIFY(forged.open(QIODevice::WriteOnly) && forged.write(png) == png.size());
    forged.close();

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
    SetHelpFile(help.fileName());

    Calculator calc;
    QElapsedTimer timer;
    timer.start();
    calc.pressF1On(calc.form->TrackBar1);
    THelpWindow *shown = calc.form->helpWindow();
    QVERIFY(shown);
    QTRY_VERIFY(shown->isVisible());
    QVERIFY(calc.boxes().empty());
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    QTextDocument *page = shown->TopicText->document();
    for (const QString &source : sources) {
        const QImage loaded = qvariant_cast<QImage>(page->resource(QTextDocument::ImageResource, QUrl(source)));
        const bool wanted = source == QLatin1String("small.png");
        QVERIFY2(loaded.size() == (wanted ? QSize(8, 8) : QSize(1, 1)), qPrintable(source));
        QCOMPARE(loaded.pixelColor(0, 0), wanted ? QColor(Qt::red) : QColor(Qt::transparent));
    }
}

GRAVIX_TEST_MAIN_TITLED(CalculatorToolsTest, "Tazmer Sports Gravix Calculator")
#include "tst_calculator_tools.moc"
