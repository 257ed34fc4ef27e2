// The document written as PDF through the real window, read back with the
// poppler tools: texts, positions, faces, colours, and a failed save on a
// full disk that must leave an earlier file alone.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QProcess>
#include <QRegularExpression>
#include <optional>
#include <sys/mount.h>
#include <unistd.h>

#include "preview_dialog.h"
#include "application_frame.h"
#include "built_cycle.h"
#include "cycle_page.h"
#include "modal_dialog.h"
#include "preview_fixture.h"
#include "test_main.h"

using namespace preview_test;
using tsgxroutine::PreviewDialog;

namespace {

// Saves the dialog's document to path, answering the save dialog with it.
void saveThroughWindow(PreviewUnderTest &tested, const QString &path)
{
    tested.saveAnswer = [path](QFileDialog &d) {
        d.selectFile(path);
        return true;
    };
    QTest::mouseClick(saveAsPdfButton(tested.dialog), Qt::LeftButton);
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Tells a copy of this test that it runs in a mount namespace of its own:
// the folder to work in, and the namespace it must not be in.
constexpr const char *kPrivateFolderVariable = "GRAVIX_TEST_PRIVATE_MOUNT_FOLDER";
constexpr const char *kOuterNamespaceVariable = "GRAVIX_TEST_OUTER_MOUNT_NAMESPACE";

QString mountNamespace() { return QFile::symLinkTarget(QStringLiteral("/proc/self/ns/mnt")); }

// How this process can start a child in a private mount namespace, if it can:
// as root directly, otherwise as root of a user namespace of its own.
QStringList unshareArguments()
{
    QStringList args;
    if (::geteuid() != 0)
        args << "--map-root-user";
    args << "--mount" << "--propagation" << "private";
    return QProcess::execute("unshare", args + QStringList{"true"}) == 0 ? args : QStringList();
}

bool mountedAt(const QString &path)
{
    QFile info(QStringLiteral("/proc/self/mountinfo"));
    if (!info.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : info.readAll().split('\n'))
        if (line.split(' ').value(4) == QFile::encodeName(path))
            return true;
    return false;
}

constexpr QFile::Permissions kLockedFolder = QFile::ReadOwner | QFile::ExeOwner;
constexpr QFile::Permissions kOpenFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A small tmpfs holding the earlier file, filled to the last page so that no
// temporary file fits: the disk that fills up. Only ever mounted inside a
// private mount namespace, which takes the mount with it however the test ends.
class FullDisk {
public:
    explicit FullDisk(const QString &path) : path_(path) {}
    ~FullDisk()
    {
        if (mounted_)
            ::umount(QFile::encodeName(path_).constData());
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    bool mount(const QByteArray &existing)
    {
        QDir().mkpath(path_);
        mounted_ = ::mount("tmpfs", QFile::encodeName(path_).constData(), "tmpfs", 0, "size=64k") == 0;
        if (!mounted_)
            return false;
        writeFile(file(), existing);
        QFile filler(path_ + "/filler");
        if (!filler.open(QIODevice::WriteOnly))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        return true;
    }
    QString file() const { return path_ + "/routine.pdf"; }

private:
    QString path_;
    bool mounted_ = false;
};

// Whether a folder really refuses a new file of a few pages.
bool refuses(const QString &folder)
{
    QFile probe(folder + "/probe");
    if (!probe.open(QIODevice::WriteOnly))
        return true;
    const bool full = probe.write(QByteArray(8192, 'y')) != 8192 || !probe.flush();
    probe.close();
    probe.remove();
    return full;
}

// Saves through the window into a folder that cannot take the file; the
// earlier file stays byte for byte and the failure is reported.
QString saveFailsAndKeeps(const QString &file, const QByteArray &earlier)
{
    QString message;
    PreviewUnderTest tested([] { return samplePage(); });
    PreviewDialog &form = tested.dialog;
    form.makePages();
    MessageRecorder boxes;
    saveThroughWindow(tested, file);

    [&] {
        QCOMPARE(readAll(file), earlier);
        QCOMPARE(boxes.records.size(), std::size_t(1));
        QCOMPARE(boxes.records[0].kind, gravix::MessageKind::Error);
        QCOMPARE(boxes.records[0].caption, gravix::applicationTitle());
        QVERIFY2(boxes.records[0].text.contains(file), qPrintable(boxes.records[0].text));
        QVERIFY(boxes.records[0].text.endsWith('.'));
        QCOMPARE(form.windowTitle(), gravix::applicationTitle());
        QVERIFY(QApplication::overrideCursor() == nullptr);
        message = boxes.records[0].text;
    }();
    return message;
}

}  // namespace

class TestPreviewPdf : public QObject {
    Q_OBJECT

    QTemporaryDir cache_;

private slots:
    void initTestCase()
    {
        // Backups of in-place saves go to the user's cache folder: here, the test's own.
        QVERIFY(cache_.isValid());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache_.path()));
    }

    void init() { QVERIFY(QApplication::overrideCursor() == nullptr); }

    void saveDialogIsFilled()
    {
        PreviewUnderTest tested([] { return samplePage(); });
        PreviewDialog &form = tested.dialog;
        const auto dialog = form.buildSaveDialog();
        QCOMPARE(dialog->windowTitle(), QString("Save as PDF"));
        QCOMPARE(dialog->defaultSuffix(), QString("pdf"));
        QCOMPARE(dialog->nameFilters(), QStringList({"PDF files (*.pdf)", "All Files (*.*)"}));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
        // The initial name, with the default suffix the dialog adds.
        QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(), QString("myroutine.pdf"));
        QVERIFY(saveAsPdfButton(form)->isEnabled());
    }

    // Positions in points follow the page units; the faces are embedded; the
    // colours are the routine's even with the greyscale view on.
    void savedPageMatchesOperations()
    {
        QTemporaryDir dir;
        PreviewUnderTest tested([] { return samplePage(); });
        PreviewDialog &form = tested.dialog;
        form.makePages();
        grayscaleBox(form)->setChecked(true);
        const QString pdf = dir.filePath("out.pdf");
        MessageRecorder boxes;
        saveThroughWindow(tested, pdf);
        QVERIFY2(boxes.records.empty(), qPrintable(boxes.records.empty() ? "" : boxes.records[0].text));
        QCOMPARE(form.windowTitle(), gravix::applicationTitle());
        QVERIFY(QApplication::overrideCursor() == nullptr);

        const QString info = runTool("pdfinfo", {pdf});
        QVERIFY(info.contains(QRegularExpression(R"(Pages:\s+1\n)")));
        QVERIFY2(info.contains("612 x 792 pts"), qPrintable(info));  // Letter
        QVERIFY2(info.contains(QRegularExpression(R"(Title:\s+Training Cycle\n)")), qPrintable(info));

        const QList<Word> words = pdfWords(pdf);
        // Every text operation's first word starts at its x; its top lies at y.
        const Page page = samplePage();
        int checked = 0;
        for (const auto &op : page) {
            const auto *text = std::get_if<TextOp>(&op);
            if (!text)
                continue;
            const QString first = QString::fromStdString(text->text).section(' ', 0, 0);
            const double x = unitsToPoints(text->x), y = unitsToPoints(text->y);
            const auto found = std::find_if(words.begin(), words.end(), [&](const Word &w) {
                return w.text == first && qAbs(w.box.left() - x) < 0.05 && qAbs(w.box.top() - y) < 1.0;
            });
            QVERIFY2(found != words.end(), qPrintable(QString("%1 at %2,%3").arg(first).arg(x).arg(y)));
            // The word's height is the 12-point line.
            QVERIFY2(qAbs(found->box.height() - 12 * 1.15) < 2.5, qPrintable(QString::number(found->box.height())));
            ++checked;
        }
        QCOMPARE(checked, 10);

        // Courier stays fixed pitch: "(127.5)" is seven times as wide as "2".
        const auto wordAt = [&](const QString &t) {
            return *std::find_if(words.begin(), words.end(), [&](const Word &w) { return w.text == t; });
        };
        const double pitch = wordAt("2").box.width();
        QVERIFY(qAbs(wordAt("(127.5)").box.width() - 7 * pitch) < 0.01);
        QVERIFY(qAbs(wordAt("x").box.width() - pitch) < 0.01);
        QVERIFY(qAbs(pitch - 12 * 0.6) < 0.01);  // 600/1000 em

        // Fonts embedded; the fixed-pitch face is Liberation Mono.
        const QString fonts = runTool("pdffonts", {pdf});
        const QStringList rows = fonts.split('\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(rows.size() >= 2);
        for (const QString &row : rows)
            QVERIFY2(row.contains(QRegularExpression(R"(\byes\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+\s*$)")),
                     qPrintable(fonts));
        QVERIFY2(fonts.contains("LiberationMono"), qPrintable(fonts));

        // Colours at 0.1 mm per pixel: red set lines, green answer lines, purple headings.
        const QImage image = pdfRaster(pdf, dir);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(2159, 2794));
        const auto lineBox = [](int x, int y, int right) { return QRect(x / 10, y / 10, (right - x) / 10, 42); };
        QVERIFY(countColour(image, lineBox(3200, 1623, 9595), qRgb(0xD0, 0x40, 0x40)) > 20);
        QVERIFY(countColour(image, lineBox(9795, 1623, 19490), qRgb(0x2A, 0x84, 0x2A)) > 20);
        QVERIFY(countColour(image, lineBox(2200, 1200, 9595), qRgb(0x3C, 0x00, 0x58)) > 20);
        // The frame's thin top edge is black (on the row either side of y = 1000), the inside white.
        QVERIFY(countColour(image, QRect(200, 99, 1759, 2), qRgb(0, 0, 0)) > 1700);
        QCOMPARE(countColour(image, QRect(1000, 2200, 900, 400), qRgb(255, 255, 255)), 900 * 400);
    }

    // The printable-area guides belong to the screen only.
    void savedPageHasNoGuides()
    {
        QTemporaryDir dir;
        PreviewUnderTest tested([] { return samplePage(); },
                                std::make_shared<FakePrinters>(true, PageRect{635, 500, 20955, 27000}));
        PreviewDialog &form = tested.dialog;
        form.makePages();
        const QString pdf = dir.filePath("guides.pdf");
        saveThroughWindow(tested, pdf);
        const QImage image = pdfRaster(pdf, dir);
        QVERIFY(!image.isNull());
        // Row 50 (y = 500) and the strip left of the frame (x = 635) stay white.
        QCOMPARE(countColour(image, QRect(0, 48, 2159, 5), qRgb(255, 255, 255)), 2159 * 5);
        QCOMPARE(countColour(image, QRect(60, 0, 6, 2794), qRgb(255, 255, 255)), 6 * 2794);
    }

    // The routine's own page for the default inputs.
    void defaultRoutinePage()
    {
        const tsgxroutine::CycleGrid cycle = routine_test::defaultCycle();
        PreviewUnderTest tested([&cycle] { return tsgxroutine::drawCyclePage(cycle); });
        PreviewDialog &form = tested.dialog;
        form.makePages();
        QTemporaryDir dir;
        const QString pdf = dir.filePath("default.pdf");
        saveThroughWindow(tested, pdf);

        const QString text = runTool("pdftotext", {"-layout", pdf, "-"});
        QVERIFY2(text.contains("2 * 8 (127.5) x 8"), qPrintable(text));
        QCOMPARE(text.count("Week : "), 8);
        QCOMPARE(text.count("_ _ _ _ _ _ _ _ _ _ _ _ _ _"), 34);
        const QList<Word> words = pdfWords(pdf);
        const auto first = std::find_if(words.begin(), words.end(), [](const Word &w) {
            return w.text == "2" && qAbs(w.box.left() - unitsToPoints(3200)) < 0.05;
        });
        QVERIFY(first != words.end());
        QVERIFY(qAbs(first->box.top() - unitsToPoints(1623)) < 1.0);
    }

    // A save that cannot be finished keeps the earlier file byte for byte,
    // whether it goes through a temporary file or, in a folder that allows
    // no new file, into the file itself. The full disk is a tmpfs mounted by
    // a copy of this test that runs in a mount namespace of its own, so no
    // mount can outlive the test.
    void failedSaveKeepsExistingFile_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("folder takes files") << false;
        QTest::newRow("folder allows no new files") << true;
    }

    void failedSaveKeepsExistingFile()
    {
        QFETCH(bool, locked);
        const QByteArray earlier = "%PDF-1.4 the user's earlier routine\n" + QByteArray(3000, 'r');
        const QString privateFolder = qEnvironmentVariable(kPrivateFolderVariable);
        if (!privateFolder.isEmpty()) {
            // The copy: never mount where the outer test runs.
            QVERIFY(mountNamespace() != qEnvironmentVariable(kOuterNamespaceVariable));
            const QString target = privateFolder + "/target";
            FullDisk disk(target);
            QVERIFY2(disk.mount(earlier), "could not mount a small tmpfs in the private namespace");
            if (locked)
                QFile::setPermissions(target, kLockedFolder);
            std::optional<PermissionsCount> asUser;
            if (locked)
                asUser.emplace();
            QVERIFY(refuses(target));
            const QString message = saveFailsAndKeeps(disk.file(), earlier);
            if (locked)
                QVERIFY2(message.contains("the disk is full"), qPrintable(message));
            return;
        }

        QTemporaryDir dir;
        const QStringList unshare = unshareArguments();
        if (unshare.isEmpty()) {
            if (locked)
                QSKIP("no private mount namespace for a full disk here");
            // A folder without write permission stands in for the full disk.
            const QString target = dir.filePath("target");
            QDir().mkpath(target);
            writeFile(target + "/routine.pdf", earlier);
            QFile::setPermissions(target + "/routine.pdf", QFile::ReadOwner);
            QFile::setPermissions(target, kLockedFolder);
            {
                PermissionsCount asUser;
                if (refuses(target))
                    saveFailsAndKeeps(target + "/routine.pdf", earlier);
            }
            QFile::setPermissions(target, kOpenFolder);
            return;
        }

        const QString tag = QString::fromUtf8(QTest::currentDataTag());
        QProcess copy;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kPrivateFolderVariable, dir.path());
        env.insert(kOuterNamespaceVariable, mountNamespace());
        copy.setProcessEnvironment(env);
        copy.setProcessChannelMode(QProcess::MergedChannels);
        copy.start("unshare", unshare + QStringList{QCoreApplication::applicationFilePath(),
                                                    "failedSaveKeepsExistingFile:" + tag});
        QVERIFY(copy.waitForStarted());
        const bool finished = copy.waitForFinished(120000);
        if (!finished)
            copy.kill();
        const QString output = QString::fromLocal8Bit(copy.readAll());
        QVERIFY2(finished && copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0,
                 qPrintable(output));
        QVERIFY2(output.contains("PASS   : TestPreviewPdf::failedSaveKeepsExistingFile(" + tag + ")"),
                 qPrintable(output));
        // Nothing of it is mounted out here.
        QVERIFY(!mountedAt(dir.filePath("target")));
    }

    // A folder that allows no new file (no temporary file beside the
    // target): an existing file the user may write is replaced in place;
    // otherwise the message names the cause and the file stays as it was.
    void lockedFolder_data()
    {
        QTest::addColumn<int>("earlierSize");  // -1: no file there
        QTest::addColumn<bool>("fileWritable");
        QTest::addColumn<QString>("cause");    // empty: saved
        QTest::newRow("writable file, shorter than the page") << 200 << true << "";
        QTest::newRow("writable file, longer than the page") << 400000 << true << "";
        QTest::newRow("read-only file") << 3000 << false << "the file is read-only. The existing file was not changed.";
        QTest::newRow("no file") << -1 << false << "its folder does not allow new files. No file was made.";
    }

    void lockedFolder()
    {
        QFETCH(int, earlierSize);
        QFETCH(bool, fileWritable);
        QFETCH(QString, cause);
        QTemporaryDir dir;
        const QString folder = dir.filePath("locked");
        const QString file = folder + "/routine.pdf";
        QDir().mkpath(folder);
        QByteArray earlier;
        if (earlierSize >= 0) {
            earlier = "%PDF-1.4 the user's earlier routine\n" + QByteArray(earlierSize, 'r');
            writeFile(file, earlier);
            QFile::setPermissions(file, fileWritable ? QFile::ReadOwner | QFile::WriteOwner : QFile::ReadOwner);
        }
        QFile::setPermissions(folder, kLockedFolder);
        QString message;
        {
            PermissionsCount asUser;
            QVERIFY(refuses(folder));
            if (!cause.isEmpty()) {
                if (earlierSize >= 0) {
                    message = saveFailsAndKeeps(file, earlier);
                } else {
                    PreviewUnderTest tested([] { return samplePage(); });
                    PreviewDialog &form = tested.dialog;
                    form.makePages();
                    MessageRecorder boxes;
                    saveThroughWindow(tested, file);
                    QCOMPARE(boxes.records.size(), std::size_t(1));
                    message = boxes.records[0].text;
                    QCOMPARE(form.windowTitle(), gravix::applicationTitle());
                    QVERIFY(QApplication::overrideCursor() == nullptr);
                }
            } else {
                PreviewUnderTest tested([] { return samplePage(); });
                PreviewDialog &form = tested.dialog;
                form.makePages();
                MessageRecorder boxes;
                saveThroughWindow(tested, file);
                QVERIFY2(boxes.records.empty(), qPrintable(boxes.records.empty() ? "" : boxes.records[0].text));
                QCOMPARE(form.windowTitle(), gravix::applicationTitle());
                QVERIFY(QApplication::overrideCursor() == nullptr);
            }
        }
        QFile::setPermissions(folder, kOpenFolder);
        if (QTest::currentTestFailed())
            return;
        // Nothing but the file itself in the folder: no temporary file left.
        QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 earlierSize >= 0 ? QStringList{"routine.pdf"} : QStringList{});
        if (!cause.isEmpty()) {
            QVERIFY2(message.contains(cause), qPrintable(message));
            return;
        }
        const QByteArray saved = readAll(file);
        QVERIFY(saved.startsWith("%PDF-"));
        QVERIFY(saved.trimmed().endsWith("%%EOF"));
        const QString info = runTool("pdfinfo", {file});
        QVERIFY2(info.contains(QRegularExpression(R"(Pages:\s+1\n)")), qPrintable(info));
        QVERIFY(runTool("pdftotext", {file, "-"}).contains("Week : 2"));
        // Still the user's file, with the rights it had.
        QCOMPARE(QFile::permissions(file) & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner),
                 QFile::ReadOwner | QFile::WriteOwner);
    }

    void saveIntoMissingFolderReportsError()
    {
        QTemporaryDir dir;
        PreviewUnderTest tested([] { return samplePage(); });
        PreviewDialog &form = tested.dialog;
        form.makePages();
        MessageRecorder boxes;
        saveThroughWindow(tested, dir.filePath("no/such/folder/r.pdf"));
        QCOMPARE(boxes.records.size(), std::size_t(1));
        QCOMPARE(boxes.records[0].caption, gravix::applicationTitle());
        QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // Cancelling the real dialog changes nothing.
    void cancelledSaveChangesNothing()
    {
        QTemporaryDir dir;
        PreviewUnderTest tested([] { return samplePage(); });
        PreviewDialog &form = tested.dialog;
        form.makePages();
        const QString caption = form.windowTitle();
        QString dialogTitle;
        MessageRecorder boxes;
        const auto shown = gravix::test::whileShown<QFileDialog>(
            [&] { QTest::mouseClick(saveAsPdfButton(form), Qt::LeftButton); },
            [&](QFileDialog *d) {
                dialogTitle = d->windowTitle();
                d->setDirectory(dir.path());
                QTest::keyClick(d, Qt::Key_Escape);
            });
        QVERIFY(shown.shown && shown.closedByAct && !shown.timedOut);
        QCOMPARE(dialogTitle, QString("Save as PDF"));
        QVERIFY(boxes.records.empty());
        QCOMPARE(form.windowTitle(), caption);
        QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }
};

GRAVIX_TEST_MAIN(TestPreviewPdf)
#include "tst_preview_pdf.moc"
