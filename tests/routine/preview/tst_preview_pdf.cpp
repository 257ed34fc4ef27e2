// The document written as PDF through the real window, read back with the
// poppler tools: texts, positions, faces, colours, and a failed save that
// must leave an earlier file alone.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <sys/mount.h>
#include <unistd.h>

#include "print_preview.h"
#include "U_printpreview.h"
#include "application_frame.h"
#include "cycle_page.h"
#include "preview_fixture.h"
#include "test_main.h"
#include "training_cycle.h"

using namespace preview_test;
using tsgxroutine::TForm2;

namespace {

// Saves the form's document to path, answering the save dialog with it.
void SaveThroughWindow(TForm2 &form, const QString &path)
{
    form.SetSaveDialogRunner([path](QFileDialog &d) {
        d.selectFile(path);
        return true;
    });
    QTest::mouseClick(form.SavePDFButton, Qt::LeftButton);
}

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A folder where a save must fail though a file already sits in it: a full
// tmpfs (the fault that matters, a disk that fills up), else an immutable
// folder, else (not root) a read-only one.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString &path, const QByteArray &existing)
        : path_(path)
    {
        QDir().mkpath(path);
        const QByteArray p = QFile::encodeName(path);
        if (::mount("tmpfs", p.constData(), "tmpfs", 0, "size=64k") == 0) {
            mounted_ = true;
            Write(existing);
            // Fill what is left so no temporary file can take a page.
            QFile filler(path + "/filler");
            filler.open(QIODevice::WriteOnly);
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
            return;
        }
        Write(existing);
        if (QProcess::execute("chattr", {"+i", path}) == 0) {
            immutable_ = true;
            return;
        }
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~UnwritableFolder()
    {
        if (mounted_)
            ::umount(QFile::encodeName(path_).constData());
        if (immutable_)
            QProcess::execute("chattr", {"-i", path_});
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Whether the folder really refuses a new file.
    bool Refuses() const
    {
        QFile probe(path_ + "/probe");
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        const bool full = probe.write(QByteArray(8192, 'y')) != 8192 || !probe.flush();
        probe.close();
        probe.remove();
        return full;
    }
    QString File() const { return path_ + "/routine.pdf"; }

private:
    void Write(const QByteArray &bytes)
    {
        QFile f(File());
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    QString path_;
    bool mounted_ = false;
    bool immutable_ = false;
};

}  // namespace

class TestPreviewPdf : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(QApplication::overrideCursor() == nullptr); }

    void saveDialogIsFilled()
    {
        TForm2 form([] { return SamplePage(); });
        const auto dialog = form.BuildSavePDFDialog();
        QCOMPARE(dialog->windowTitle(), QString("Save as PDF"));
        QCOMPARE(dialog->defaultSuffix(), QString("pdf"));
        QCOMPARE(dialog->nameFilters(), QStringList({"PDF files (*.pdf)", "All Files (*.*)"}));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
        // The initial name, with the default suffix the dialog adds.
        QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(), QString("myroutine.pdf"));
        QVERIFY(form.SavePDFButton->isEnabled());
    }

    // Positions in points follow the page units; the faces are embedded; the
    // colours are the routine's even with the greyscale view on.
    void savedPageMatchesOperations()
    {
        QTemporaryDir dir;
        TForm2 form([] { return SamplePage(); });
        form.CreatePages();
        form.Grayscale->setChecked(true);
        const QString pdf = dir.filePath("out.pdf");
        MessageRecorder boxes;
        SaveThroughWindow(form, pdf);
        QVERIFY2(boxes.records.empty(), qPrintable(boxes.records.empty() ? "" : boxes.records[0].text));
        QCOMPARE(form.windowTitle(), gravix::ApplicationTitle());
        QVERIFY(QApplication::overrideCursor() == nullptr);

        const QString info = RunTool("pdfinfo", {pdf});
        QVERIFY(info.contains(QRegularExpression(R"(Pages:\s+1\n)")));
        QVERIFY2(info.contains("612 x 792 pts"), qPrintable(info));  // Letter

        const QList<Word> words = PdfWords(pdf);
        // Every text operation's first word starts at its x; its top lies at y.
        const Page page = SamplePage();
        int checked = 0;
        for (const auto &op : page) {
            const auto *text = std::get_if<TextOp>(&op);
            if (!text)
                continue;
            const QString first = QString::fromStdString(text->text).section(' ', 0, 0);
            const double x = UnitsToPoints(text->x), y = UnitsToPoints(text->y);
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
        const QString fonts = RunTool("pdffonts", {pdf});
        const QStringList rows = fonts.split('\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(rows.size() >= 2);
        for (const QString &row : rows)
            QVERIFY2(row.contains(QRegularExpression(R"(\byes\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+\s*$)")),
                     qPrintable(fonts));
        QVERIFY2(fonts.contains("LiberationMono"), qPrintable(fonts));

        // Colours at 0.1 mm per pixel: red set lines, green answer lines, purple headings.
        const QImage image = PdfRaster(pdf, dir);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(2159, 2794));
        const auto lineBox = [](int x, int y, int right) { return QRect(x / 10, y / 10, (right - x) / 10, 42); };
        QVERIFY(CountColour(image, lineBox(3200, 1623, 9595), qRgb(0xD0, 0x40, 0x40)) > 20);
        QVERIFY(CountColour(image, lineBox(9795, 1623, 19490), qRgb(0x2A, 0x84, 0x2A)) > 20);
        QVERIFY(CountColour(image, lineBox(2200, 1200, 9595), qRgb(0x3C, 0x00, 0x58)) > 20);
        // The frame's thin top edge is black (on the row either side of y = 1000), the inside white.
        QVERIFY(CountColour(image, QRect(200, 99, 1759, 2), qRgb(0, 0, 0)) > 1700);
        QCOMPARE(CountColour(image, QRect(1000, 2200, 900, 400), qRgb(255, 255, 255)), 900 * 400);
    }

    // The printable-area guides belong to the screen only.
    void savedPageHasNoGuides()
    {
        QTemporaryDir dir;
        TForm2 form([] { return SamplePage(); });
        form.PrintPreview1->SetPrinterAccess(
            std::make_shared<FakePrinters>(true, PageRect{635, 500, 20955, 27000}));
        form.CreatePages();
        const QString pdf = dir.filePath("guides.pdf");
        SaveThroughWindow(form, pdf);
        const QImage image = PdfRaster(pdf, dir);
        QVERIFY(!image.isNull());
        // Row 50 (y = 500) and the strip left of the frame (x = 635) stay white.
        QCOMPARE(CountColour(image, QRect(0, 48, 2159, 5), qRgb(255, 255, 255)), 2159 * 5);
        QCOMPARE(CountColour(image, QRect(60, 0, 6, 2794), qRgb(255, 255, 255)), 6 * 2794);
    }

    // The routine's own page for the default inputs.
    void defaultRoutinePage()
    {
        tsgxroutine::CycleGrid cycle;
        tsgxroutine::CycleBuilder builder;
        builder.BuildCycle(cycle, 196, 2, gravix::GripPosition::Inner, tsgxroutine::Intensity::Heavy);
        TForm2 form([&cycle] { return tsgxroutine::DrawCyclePage(cycle); });
        form.CreatePages();
        QTemporaryDir dir;
        const QString pdf = dir.filePath("default.pdf");
        SaveThroughWindow(form, pdf);

        const QString text = RunTool("pdftotext", {"-layout", pdf, "-"});
        QVERIFY2(text.contains("2 * 8 (127.5) x 8"), qPrintable(text));
        QCOMPARE(text.count("Week : "), 8);
        QCOMPARE(text.count("_ _ _ _ _ _ _ _ _ _ _ _ _ _"), 34);
        const QList<Word> words = PdfWords(pdf);
        const auto first = std::find_if(words.begin(), words.end(), [](const Word &w) {
            return w.text == "2" && qAbs(w.box.left() - UnitsToPoints(3200)) < 0.05;
        });
        QVERIFY(first != words.end());
        QVERIFY(qAbs(first->box.top() - UnitsToPoints(1623)) < 1.0);
    }

    // A save that cannot be finished keeps the earlier file byte for byte.
    void failedSaveKeepsExistingFile()
    {
        QTemporaryDir dir;
        const QByteArray earlier = "%PDF-1.4 the user's earlier routine\n" + QByteArray(3000, 'r');
        UnwritableFolder folder(dir.filePath("target"), earlier);
        if (!folder.Refuses())
            QSKIP("no way to make a folder refuse files here (not root and permissions ignored)");
        TForm2 form([] { return SamplePage(); });
        form.CreatePages();
        MessageRecorder boxes;
        SaveThroughWindow(form, folder.File());

        QCOMPARE(ReadAll(folder.File()), earlier);
        QCOMPARE(boxes.records.size(), std::size_t(1));
        QCOMPARE(boxes.records[0].kind, gravix::MessageKind::Error);
        QCOMPARE(boxes.records[0].caption, gravix::ApplicationTitle());
        QVERIFY2(boxes.records[0].text.contains(folder.File()), qPrintable(boxes.records[0].text));
        QVERIFY(boxes.records[0].text.endsWith('.'));
        QCOMPARE(form.windowTitle(), gravix::ApplicationTitle());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void saveIntoMissingFolderReportsError()
    {
        QTemporaryDir dir;
        TForm2 form([] { return SamplePage(); });
        form.CreatePages();
        MessageRecorder boxes;
        SaveThroughWindow(form, dir.filePath("no/such/folder/r.pdf"));
        QCOMPARE(boxes.records.size(), std::size_t(1));
        QCOMPARE(boxes.records[0].caption, gravix::ApplicationTitle());
        QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // Cancelling the real dialog changes nothing.
    void cancelledSaveChangesNothing()
    {
        QTemporaryDir dir;
        TForm2 form([] { return SamplePage(); });
        form.CreatePages();
        const QString caption = form.windowTitle();
        bool sawDialog = false;
        QTimer::singleShot(0, [&] {
            if (auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                sawDialog = d->windowTitle() == "Save as PDF";
                d->setDirectory(dir.path());
                d->reject();
            }
        });
        MessageRecorder boxes;
        QTest::mouseClick(form.SavePDFButton, Qt::LeftButton);
        QVERIFY(sawDialog);
        QVERIFY(boxes.records.empty());
        QCOMPARE(form.windowTitle(), caption);
        QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }
};

GRAVIX_TEST_MAIN(TestPreviewPdf)
#include "tst_preview_pdf.moc"
