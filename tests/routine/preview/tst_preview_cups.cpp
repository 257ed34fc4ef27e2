// Printing the routine through a real CUPS scheduler to the cups-pdf virtual
// printer. The test runs a cupsd of its own (its own configuration, spool,
// logs and socket, no network port) and points the print support at it with
// CUPS_SERVER, so the machine's scheduler and printers are never touched. It
// prints from the window past the modal print dialog, waits for the job and
// reads the text back from the PDF that cups-pdf writes, then removes that
// PDF and cups-pdf's log of the test's queue.

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

#include "page_view.h"
#include "preview_dialog.h"
#include "application_frame.h"
#include "built_cycle.h"
#include "cycle_page.h"
#include "preview_fixture.h"
#include "printer_access.h"
#include "test_main.h"

using namespace preview_test;
using tsgxroutine::PreviewDialog;

namespace {

const QString kCupsd = QStringLiteral("/usr/sbin/cupsd");
const QString kCupsPdfPpd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
const QString kCupsPdfConf = QStringLiteral("/etc/cups/cups-pdf.conf");

bool succeeds(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// lpstat -r succeeds either way; only its text tells.
bool schedulerRunning() { return runTool("lpstat", {"-r"}).startsWith("scheduler is running"); }

// Polls a condition for up to the given time without a fixed sleep.
template <typename Condition>
bool waitFor(Condition done, int ms)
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

// A setting of cups-pdf's machine-wide configuration, with ${HOME} filled in.
QString cupsPdfSetting(const QByteArray &key, const QString &fallback)
{
    QString value = fallback;
    QFile conf(kCupsPdfConf);
    if (conf.open(QIODevice::ReadOnly))
        for (const QByteArray &line : conf.readAll().split('\n'))
            if (line.startsWith(key + ' '))
                value = QString::fromUtf8(line.mid(key.size() + 1)).trimmed();
    return value.replace("${HOME}", QDir::homePath());
}

QSet<QString> pdfFilesIn(const QString &folder)
{
    QSet<QString> found;
    for (QDirIterator it(folder, {"*.pdf"}, QDir::Files); it.hasNext();)
        found.insert(it.next());
    return found;
}

bool writeLines(const QString &path, const QStringList &lines)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(lines.join('\n').toUtf8() + '\n') > 0;
}

// A cupsd with everything in a temporary folder, listening on a socket there.
class PrivateCups {
public:
    // Empty on success, else why it did not come up.
    QString start()
    {
        if (!dir_.isValid())
            return "no temporary folder";
        // Filters run as another user and read the spool.
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadGroup | QFile::ExeGroup |
                                               QFile::ReadOther | QFile::ExeOther);
        for (const char *sub : {"root", "spool", "cache", "log", "state", "run"})
            QDir(dir_.path()).mkpath(sub);
        const QString d = dir_.path();
        if (!writeLines(d + "/root/cupsd.conf",
                        {"Listen " + socket(), "Port 0", "LogLevel warn", "Browsing Off",
                         "<Location />", "Order allow,deny", "Allow all", "</Location>",
                         "<Location /admin>", "Order allow,deny", "Allow all", "</Location>"}) ||
            !writeLines(d + "/root/cups-files.conf",
                        {"ServerRoot " + d + "/root", "RequestRoot " + d + "/spool",
                         "CacheDir " + d + "/cache", "StateDir " + d + "/state",
                         "TempDir " + d + "/spool", "ErrorLog " + d + "/log/error_log",
                         "AccessLog " + d + "/log/access_log", "PageLog " + d + "/log/page_log",
                         "SystemGroup root"}))
            return "could not write the configuration";
        // Whatever becomes of the test, its scheduler goes with it.
        cupsd_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        cupsd_.setProcessChannelMode(QProcess::ForwardedChannels);
        cupsd_.start(kCupsd, {"-f", "-c", d + "/root/cupsd.conf", "-s", d + "/root/cups-files.conf"});
        if (!cupsd_.waitForStarted())
            return "cupsd did not start";
        previousServer_ = qgetenv("CUPS_SERVER");
        hadServer_ = qEnvironmentVariableIsSet("CUPS_SERVER");
        qputenv("CUPS_SERVER", QFile::encodeName(socket()));
        if (!waitFor([this] { return QFile::exists(socket()) && schedulerRunning(); }, 20000))
            return "cupsd did not come up: " + errorLog();
        return {};
    }

    void stop()
    {
        if (cupsd_.state() != QProcess::NotRunning) {
            cupsd_.terminate();
            if (!cupsd_.waitForFinished(20000))
                cupsd_.kill();
            cupsd_.waitForFinished();
        }
    }

    // Back to the machine's own setting, once the scheduler is gone.
    void forget()
    {
        stop();
        if (hadServer_)
            qputenv("CUPS_SERVER", previousServer_);
        else
            qunsetenv("CUPS_SERVER");
    }

    bool isRunning() const { return cupsd_.state() == QProcess::Running; }
    QString socket() const { return dir_.path() + "/run/cups.sock"; }
    QString errorLog() const
    {
        QFile log(dir_.path() + "/log/error_log");
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

private:
    QTemporaryDir dir_;
    QProcess cupsd_;
    QByteArray previousServer_;
    bool hadServer_ = false;
};

}  // namespace

class TestPreviewCups : public QObject {
    Q_OBJECT

    PrivateCups cups_;
    QString queue_;
    // What cups-pdf writes outside the test's folder, and what was there before.
    QString pdfFolder_;
    bool pdfFolderExisted_ = false;
    QSet<QString> pdfsBefore_;
    QString cupsPdfLog_;
    bool cupsPdfLogExisted_ = false;

private slots:
    void initTestCase()
    {
        if (::geteuid() != 0)
            QSKIP("cups-pdf writes only for a scheduler running as root; run as root to test real printing.");
        QVERIFY2(QFile::exists(kCupsd), "cupsd is not installed (package cups)");
        QVERIFY2(QFile::exists(kCupsPdfPpd), "the cups-pdf printer is not installed (package printer-driver-cups-pdf)");
        const QString machineScheduler = runTool("lpstat", {"-r"});

        queue_ = QStringLiteral("GravixPreviewTest%1").arg(QCoreApplication::applicationPid());
        pdfFolder_ = cupsPdfSetting("Out", "${HOME}/PDF");
        pdfFolderExisted_ = QFileInfo::exists(pdfFolder_);
        pdfsBefore_ = pdfFilesIn(pdfFolder_);
        cupsPdfLog_ = cupsPdfSetting("Log", "/var/log/cups") + "/cups-pdf-" + queue_ + "_log";
        cupsPdfLogExisted_ = QFileInfo::exists(cupsPdfLog_);

        const QString failure = cups_.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(succeeds("lpadmin", {"-p", queue_, "-E", "-v", "cups-pdf:/", "-P", kCupsPdfPpd, "-o",
                                      "pdftops-renderer-default=pdftocairo"}));
        QVERIFY2(runTool("lpstat", {"-p"}).contains(queue_), qPrintable(cups_.errorLog()));
        // The machine's scheduler saw none of it.
        qunsetenv("CUPS_SERVER");
        QCOMPARE(runTool("lpstat", {"-r"}), machineScheduler);
        qputenv("CUPS_SERVER", QFile::encodeName(cups_.socket()));
    }

    void cleanupTestCase()
    {
        cups_.forget();
        if (pdfFolder_.isEmpty())
            return;
        for (const QString &f : pdfFilesIn(pdfFolder_) - pdfsBefore_)
            QFile::remove(f);
        if (!pdfFolderExisted_)
            QDir().rmdir(pdfFolder_);  // only when empty
        if (!cupsPdfLogExisted_)
            QFile::remove(cupsPdfLog_);
    }

    void printsRoutineThroughCups()
    {
        const tsgxroutine::CycleGrid cycle = routine_test::defaultCycle();
        PreviewUnderTest tested([&cycle] { return tsgxroutine::drawCyclePage(cycle); });
        PreviewDialog &form = tested.dialog;
        form.makePages();
        // A real queue is installed: Print is offered.
        QVERIFY(tsgxroutine::PrinterAccess().printerInstalled());
        QVERIFY(printButton(form)->isEnabled());

        QString chosen;
        tested.printAnswer = [&](QPrintDialog &d) {
            d.printer()->setPrinterName(queue_);
            chosen = d.printer()->printerName();
            return true;
        };
        MessageRecorder boxes;
        QTest::mouseClick(printButton(form), Qt::LeftButton);
        QVERIFY2(boxes.records.empty(), qPrintable(boxes.records.empty() ? "" : boxes.records[0].text));
        QCOMPARE(chosen, queue_);
        QCOMPARE(form.windowTitle(), gravix::applicationTitle());
        QVERIFY(QApplication::overrideCursor() == nullptr);

        // The selected queue's printable area lies within the paper.
        const tsgxroutine::PageRect area = form.printableArea();
        QVERIFY(area.left >= 0 && area.top >= 0 && area.right <= 21590 && area.bottom <= 27940);
        QVERIFY(area.left < area.right && area.top < area.bottom);

        QVERIFY2(waitFor([&] { return runTool("lpstat", {"-o", queue_}).trimmed().isEmpty(); }, 60000),
                 "the print job did not leave the queue");
        QStringList files;
        QVERIFY2(waitFor([&] { return !(files = (pdfFilesIn(pdfFolder_) - pdfsBefore_).values()).isEmpty(); },
                         30000),
                 qPrintable("no PDF arrived in " + pdfFolder_ + "\n" + cups_.errorLog()));
        const QString printed = files.constFirst();
        QVERIFY2(QFileInfo(printed).fileName().contains("Training_Cycle"), qPrintable(printed));
        QString text;
        // cups-pdf may still be finishing the file.
        QVERIFY(waitFor([&] { return (text = runTool("pdftotext", {"-layout", printed, "-"})).contains("Week : 8"); },
                        10000));
        QVERIFY2(text.contains("2 * 8 (127.5) x 8"), qPrintable(text));
        QCOMPARE(text.count("_ _ _ _ _ _ _ _ _ _ _ _ _ _"), 34);
        QVERIFY(runTool("pdfinfo", {printed}).contains(QRegularExpression("Page size:\\s+612 x 792")));
    }

    // A job the print system turns away is an error the user sees, and no
    // job is left anywhere: a queue that rejects jobs, a queue deleted
    // while the print dialog is open.
    void refusedJobIsReported_data()
    {
        QTest::addColumn<bool>("deleteWhileChoosing");
        QTest::addColumn<QString>("words");
        QTest::newRow("queue rejecting jobs") << false << "does not accept print jobs at the moment";
        QTest::newRow("queue deleted while the dialog is open") << true << "no longer exists";
    }

    void refusedJobIsReported()
    {
        QFETCH(bool, deleteWhileChoosing);
        QFETCH(QString, words);
        const QString queue = queue_ + (deleteWhileChoosing ? "Deleted" : "Rejecting");
        QVERIFY(succeeds("lpadmin", {"-p", queue, "-E", "-v", "cups-pdf:/", "-P", kCupsPdfPpd}));
        if (!deleteWhileChoosing)
            QVERIFY(succeeds("cupsreject", {queue}));
        PreviewUnderTest tested([] { return samplePage(); });
        PreviewDialog &form = tested.dialog;
        form.makePages();
        tested.printAnswer = [&](QPrintDialog &d) {
            d.printer()->setPrinterName(queue);
            if (deleteWhileChoosing)
                succeeds("lpadmin", {"-x", queue});
            return true;
        };
        MessageRecorder boxes;
        QTest::mouseClick(printButton(form), Qt::LeftButton);
        QCOMPARE(boxes.records.size(), std::size_t(1));
        QCOMPARE(boxes.records[0].caption, gravix::applicationTitle());
        QCOMPARE(boxes.records[0].text, "Nothing was printed: the printer \"" + queue + "\" " + words +
                                            ". Check the printer or choose another one, then print again.");
        QCOMPARE(form.windowTitle(), gravix::applicationTitle());
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QCOMPARE(runTool("lpstat", {"-o"}).trimmed(), QString());
        succeeds("lpadmin", {"-x", queue});
    }

    // The scheduler stopped while the print dialog is open: the job cannot
    // be handed over, and the user is told. With the scheduler gone, Print
    // is not offered.
    void noPrinterWithoutScheduler()
    {
        QVERIFY(cups_.isRunning());
        {
            PreviewUnderTest tested([] { return samplePage(); });
            PreviewDialog &form = tested.dialog;
            form.makePages();
            tested.printAnswer = [&](QPrintDialog &d) {
                d.printer()->setPrinterName(queue_);
                cups_.stop();
                return true;
            };
            MessageRecorder boxes;
            QTest::mouseClick(printButton(form), Qt::LeftButton);
            QCOMPARE(boxes.records.size(), std::size_t(1));
            QVERIFY2(boxes.records[0].text.startsWith("Nothing was printed: the printer \"" + queue_ + "\" cannot "
                                                      "be reached"),
                     qPrintable(boxes.records[0].text));
            QCOMPARE(form.windowTitle(), gravix::applicationTitle());
        }
        QVERIFY(!cups_.isRunning());
        QVERIFY(!tsgxroutine::PrinterAccess().printerInstalled());
        PreviewDialog form({}, [] { return samplePage(); });
        form.makePages();
        QVERIFY(!printButton(form)->isEnabled());
        QCOMPARE(form.printableArea(), (tsgxroutine::PageRect{0, 0, 21590, 27940}));
    }
};

GRAVIX_TEST_MAIN(TestPreviewCups)
#include "tst_preview_cups.moc"
