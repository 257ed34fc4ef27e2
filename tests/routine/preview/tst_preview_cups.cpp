// Printing the routine through a real CUPS scheduler to the cups-pdf virtual
// printer: the test starts cupsd itself (unless one is running), adds a queue,
// prints from the window past the modal print dialog, waits for the job and
// reads the text back from the PDF that cups-pdf writes.

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <unistd.h>

#include "print_preview.h"
#include "U_printpreview.h"
#include "application_frame.h"
#include "cycle_page.h"
#include "preview_fixture.h"
#include "printer_access.h"
#include "test_main.h"
#include "training_cycle.h"

using namespace preview_test;
using tsgxroutine::TForm2;

namespace {

bool Succeeds(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// lpstat -r succeeds either way; only its text tells.
bool SchedulerRunning() { return RunTool("lpstat", {"-r"}).startsWith("scheduler is running"); }

// Polls a condition for up to the given time without a fixed sleep.
template <typename Condition>
bool WaitFor(Condition done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QTest::qWait(50);
    }
    return true;
}

// Where cups-pdf puts a job of ours ("Out" of its configuration).
QString CupsPdfFolder()
{
    QString out = QStringLiteral("${HOME}/PDF");
    QFile conf("/etc/cups/cups-pdf.conf");
    if (conf.open(QIODevice::ReadOnly))
        for (const QByteArray &line : conf.readAll().split('\n'))
            if (line.startsWith("Out "))
                out = QString::fromUtf8(line.mid(4)).trimmed();
    return out.replace("${HOME}", QDir::homePath());
}

QStringList PdfFilesSince(const QString &folder, const QDateTime &since)
{
    QStringList found;
    for (QDirIterator it(folder, {"*.pdf"}, QDir::Files); it.hasNext();) {
        const QString f = it.next();
        if (QFileInfo(f).lastModified() >= since)
            found << f;
    }
    return found;
}

}  // namespace

class TestPreviewCups : public QObject {
    Q_OBJECT

    QProcess cupsd_;
    bool startedCupsd_ = false;
    QString queue_;

private slots:
    void initTestCase()
    {
        if (::geteuid() != 0)
            QSKIP("The CUPS printing test starts its own cupsd and adds a print queue, which needs root; "
                  "run it as root to test real printing.");
        QVERIFY2(QFile::exists("/usr/sbin/cupsd"), "cupsd is not installed (package cups)");
        QVERIFY2(QFile::exists("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"),
                 "the cups-pdf printer is not installed (package printer-driver-cups-pdf)");
        if (!SchedulerRunning()) {
            QDir().mkpath("/run/cups");
            cupsd_.start("/usr/sbin/cupsd", {"-f"});
            QVERIFY(cupsd_.waitForStarted());
            startedCupsd_ = true;
            QVERIFY2(WaitFor(SchedulerRunning, 20000), "cupsd did not come up");
        }
        queue_ = QStringLiteral("GravixPreviewTest%1").arg(QCoreApplication::applicationPid());
        QVERIFY(Succeeds("lpadmin", {"-p", queue_, "-E", "-v", "cups-pdf:/", "-P",
                                      "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd", "-o",
                                      "pdftops-renderer-default=pdftocairo"}));
    }

    void cleanupTestCase()
    {
        if (!queue_.isEmpty())
            Succeeds("lpadmin", {"-x", queue_});
        if (startedCupsd_) {
            cupsd_.terminate();
            cupsd_.waitForFinished(20000);
        }
    }

    void printsRoutineThroughCups()
    {
        tsgxroutine::CycleGrid cycle;
        tsgxroutine::CycleBuilder builder;
        builder.BuildCycle(cycle, 196, 2, gravix::GripPosition::Inner, tsgxroutine::Intensity::Heavy);
        TForm2 form([&cycle] { return tsgxroutine::DrawCyclePage(cycle); });
        form.CreatePages();
        // A real queue is installed: Print is offered.
        QVERIFY(form.PrintPreview1->PrinterInstalled());
        QVERIFY(form.ButtonPrint->isEnabled());

        QString chosen;
        form.SetPrintDialogRunner([&](QPrintDialog &d) {
            d.printer()->setPrinterName(queue_);
            chosen = d.printer()->printerName();
            return true;
        });
        const QDateTime start = QDateTime::currentDateTime().addSecs(-1);
        MessageRecorder boxes;
        QTest::mouseClick(form.ButtonPrint, Qt::LeftButton);
        QVERIFY2(boxes.records.empty(), qPrintable(boxes.records.empty() ? "" : boxes.records[0].text));
        QCOMPARE(chosen, queue_);
        QCOMPARE(form.windowTitle(), gravix::ApplicationTitle());
        QVERIFY(QApplication::overrideCursor() == nullptr);

        // The selected queue's printable area lies within the paper.
        const tsgxroutine::PageRect area = form.PrintPreview1->PrinterPageBounds();
        QVERIFY(area.left >= 0 && area.top >= 0 && area.right <= 21590 && area.bottom <= 27940);
        QVERIFY(area.left < area.right && area.top < area.bottom);

        const QString folder = CupsPdfFolder();
        QVERIFY2(WaitFor([&] { return RunTool("lpstat", {"-o", queue_}).trimmed().isEmpty(); }, 60000),
                 "the print job did not leave the queue");
        QStringList files;
        QVERIFY2(WaitFor([&] { return !(files = PdfFilesSince(folder, start)).isEmpty(); }, 30000),
                 qPrintable("no PDF arrived in " + folder));
        const QString printed = files.constFirst();
        QVERIFY2(QFileInfo(printed).fileName().contains("Training_Cycle"), qPrintable(printed));
        QString text;
        // cups-pdf may still be finishing the file.
        QVERIFY(WaitFor([&] { return (text = RunTool("pdftotext", {"-layout", printed, "-"})).contains("Week : 8"); },
                        10000));
        QVERIFY2(text.contains("2 * 8 (127.5) x 8"), qPrintable(text));
        QCOMPARE(text.count("_ _ _ _ _ _ _ _ _ _ _ _ _ _"), 34);
        QVERIFY(RunTool("pdfinfo", {printed}).contains(QRegularExpression("Page size:\\s+612 x 792")));
        for (const QString &f : files)
            QFile::remove(f);
    }

    // With the scheduler gone and no queue, Print is not offered.
    void noPrinterWithoutScheduler()
    {
        if (!startedCupsd_)
            QSKIP("a scheduler that this test did not start is running; it is left alone");
        Succeeds("lpadmin", {"-x", queue_});
        queue_.clear();
        cupsd_.terminate();
        QVERIFY(cupsd_.waitForFinished(20000));
        startedCupsd_ = false;
        QVERIFY(!tsgxroutine::PrinterAccess().PrinterInstalled());
        TForm2 form([] { return SamplePage(); });
        form.CreatePages();
        QVERIFY(!form.ButtonPrint->isEnabled());
        QCOMPARE(form.PrintPreview1->PrinterPageBounds(), (tsgxroutine::PageRect{0, 0, 21590, 27940}));
    }
};

GRAVIX_TEST_MAIN(TestPreviewCups)
#include "tst_preview_cups.moc"
