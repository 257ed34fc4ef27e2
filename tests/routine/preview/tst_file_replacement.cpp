// Replacing a file the user chose with a new document, on real files: what
// a successful replace keeps (owner, group, mode, every link, a symbolic
// link), what a write error leaves (the old file byte for byte, nothing
// beside it, no backup), which targets are no file at all, and a huge
// sparse file rewritten in place by streaming its backup.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_replacement.h"
#include "preview_fixture.h"
#include "save_failure.h"

using preview_test::PermissionsCount;
using tsgxroutine::SaveFailure;
using tsgxroutine::writeFileReplacing;

namespace {

const QByteArray kOldBytes = "%PDF-1.4 the user's earlier routine\n" + QByteArray(2000, 'o');
const QByteArray kNewBytes = "%PDF-1.4 the new routine\n" + QByteArray(60000, 'n');

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

struct stat statOf(const QString &path)
{
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

// The message of a failed save, or a null string when it succeeded.
QString saveMessage(const QString &path, const QByteArray &bytes)
{
    try {
        writeFileReplacing(path, bytes);
    } catch (const SaveFailure &failure) {
        return QString::fromStdString(failure.what());
    }
    return QString();
}

// Peak resident memory of this process so far, in kilobytes.
long long peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// While it lives, no file of this process may grow beyond `bytes`: writes
// past it fail (EFBIG) as they would on a disk that gives out.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit lowered{bytes, saved_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

// A group this process may give a file to other than its own, if any.
gid_t otherGroup()
{
    if (::geteuid() == 0)
        return 100;  // root may give any
    gid_t groups[64];
    const int n = ::getgroups(64, groups);
    for (int i = 0; i < n; ++i)
        if (groups[i] != ::getegid())
            return groups[i];
    return gid_t(-1);
}

}  // namespace

class TestFileReplacement : public QObject {
    Q_OBJECT

    QTemporaryDir cache_;

    QStringList backups() const
    {
        QStringList found;
        const QDir root(cache_.path() + "/tsgxroutine/backups");
        for (const QString &entry : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            found << root.filePath(entry);
        return found;
    }

private slots:
    void initTestCase()
    {
        // Backups of in-place saves go to the user's cache folder: here, the test's own.
        QVERIFY(cache_.isValid());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache_.path()));
    }

    void cleanup() { QVERIFY2(backups().isEmpty(), qPrintable(backups().join(' '))); }

    // A replace keeps whose file it is: owner, group and mode exactly, every
    // other name of it, and a symbolic link stays a link to it. A new file
    // gets the usual mode for new files.
    void replaceKeepsWhoseFileItIs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("plain") << "plain";
        QTest::newRow("read-only, saved by one who may override") << "read-only";
        QTest::newRow("shared with a group") << "group";
        QTest::newRow("another owner's") << "owner";
        QTest::newRow("hard-linked") << "hard link";
        QTest::newRow("behind a symbolic link") << "symbolic link";
        QTest::newRow("new") << "new";
    }

    void replaceKeepsWhoseFileItIs()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString file = dir.filePath("routine.pdf");
        const QString other = dir.filePath("other-name.pdf");
        QString chosen = file;
        if (kind != "new")
            QVERIFY(writeFile(file, kOldBytes));
        const QByteArray native = QFile::encodeName(file);
        if (kind == "read-only") {
            if (::geteuid() != 0)
                QSKIP("only root may write over a read-only file");
            QVERIFY(::chmod(native.constData(), 0444) == 0);
        } else if (kind == "group") {
            const gid_t group = otherGroup();
            if (group == gid_t(-1))
                QSKIP("this user is in one group only");
            QVERIFY(::chown(native.constData(), uid_t(-1), group) == 0);
            QVERIFY(::chmod(native.constData(), 02664) == 0);
        } else if (kind == "owner") {
            if (::geteuid() != 0)
                QSKIP("only root may give a file to another owner");
            QVERIFY(::chown(native.constData(), 65534, 100) == 0);
            QVERIFY(::chmod(native.constData(), 0664) == 0);
        } else if (kind == "hard link") {
            QVERIFY(::link(native.constData(), QFile::encodeName(other).constData()) == 0);
        } else if (kind == "symbolic link") {
            chosen = other;
            QVERIFY(QFile::link(file, other));
        }
        const struct stat before = statOf(file);
        const mode_t mask = ::umask(0);
        ::umask(mask);

        const QString message = saveMessage(chosen, kNewBytes);
        QVERIFY2(message.isNull(), qPrintable(message));

        QCOMPARE(readAll(file), kNewBytes);
        const struct stat after = statOf(file);
        if (kind == "new") {
            QCOMPARE(after.st_mode & 07777, 0666 & ~mask);
            QCOMPARE(after.st_uid, ::geteuid());
        } else {
            QCOMPARE(after.st_uid, before.st_uid);
            QCOMPARE(after.st_gid, before.st_gid);
            QCOMPARE(after.st_mode & 07777, before.st_mode & 07777);
            QCOMPARE(after.st_nlink, before.st_nlink);
        }
        if (kind == "hard link") {
            QCOMPARE(readAll(other), kNewBytes);
            QCOMPARE(statOf(other).st_ino, after.st_ino);
        }
        if (kind == "symbolic link") {
            QVERIFY(S_ISLNK(statOf(other).st_mode));
            QCOMPARE(QFile::symLinkTarget(other), file);
        }
        // Nothing beside it: no temporary file is left.
        QStringList expected{"routine.pdf"};
        if (kind == "hard link" || kind == "symbolic link")
            expected.prepend("other-name.pdf");
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden, QDir::Name),
                 expected);
    }

    // The disk gives out while the new bytes are written (no file may grow
    // past a limit the old file is under): the old file stays byte for
    // byte, whether the new one was to replace it or it was rewritten in
    // place and put back from its backup, and the message says so.
    void writeErrorKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("hardLinked");
        QTest::addColumn<QString>("fate");
        QTest::newRow("replaced by a new file") << false << "The existing file was not changed.";
        QTest::newRow("rewritten in place") << true << "The file was put back as it was.";
    }

    void writeErrorKeepsTheOldFile()
    {
        QFETCH(bool, hardLinked);
        QFETCH(QString, fate);
        QTemporaryDir dir;
        const QString file = dir.filePath("routine.pdf");
        QVERIFY(writeFile(file, kOldBytes));
        if (hardLinked)
            QVERIFY(::link(QFile::encodeName(file).constData(), QFile::encodeName(dir.filePath("x")).constData()) == 0);
        QString message;
        {
            FileSizeLimit limit(16 * 1024);
            message = saveMessage(file, kNewBytes);
        }
        QCOMPARE(readAll(file), kOldBytes);
        QVERIFY2(message.startsWith("Could not save \"" + file + "\": "), qPrintable(message));
        QVERIFY2(message.contains(": file too large. " + fate), qPrintable(message));
        QVERIFY2(message.endsWith('.'), qPrintable(message));
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).size(),
                 hardLinked ? 2 : 1);
    }

    // What is in the chosen place is no file: nothing is written to it and
    // the answer comes at once (a named pipe is never opened).
    void targetThatIsNoFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("words");
        QTest::newRow("named pipe") << "fifo" << "it is a named pipe, not a file";
        QTest::newRow("folder") << "folder" << "it is a folder, not a file";
        QTest::newRow("device") << "device" << "it is a device, not a file";
    }

    void targetThatIsNoFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, words);
        QTemporaryDir dir;
        QString target = dir.filePath("routine.pdf");
        if (kind == "fifo")
            QVERIFY(::mkfifo(QFile::encodeName(target).constData(), 0644) == 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkdir(target));
        else
            target = "/dev/null";
        QElapsedTimer timer;
        timer.start();
        const QString message = saveMessage(target, kNewBytes);
        QVERIFY(timer.elapsed() < 1000);
        QVERIFY2(message.contains(words), qPrintable(message));
        QVERIFY2(message.contains("Nothing was written to it."), qPrintable(message));
        if (kind == "fifo")
            QVERIFY(S_ISFIFO(statOf(target).st_mode));
    }

    // A huge sparse file rewritten in place (a hard link keeps the save in
    // place; so does a folder that takes no new file): its backup is
    // streamed, never read whole, and keeps the file's holes.
    void hugeSparseFileRewrittenInPlace_data()
    {
        QTest::addColumn<bool>("lockedFolder");
        QTest::newRow("hard-linked") << false;
        QTest::newRow("folder allows no new files") << true;
    }

    void hugeSparseFileRewrittenInPlace()
    {
        QFETCH(bool, lockedFolder);
        QTemporaryDir dir;
        const QString folder = dir.filePath("folder");
        QVERIFY(QDir().mkdir(folder));
        const QString file = folder + "/routine.pdf";
        QVERIFY(writeFile(file, kOldBytes));
        QVERIFY(::truncate(QFile::encodeName(file).constData(), 100LL << 30) == 0);  // 100 GB
        if (!lockedFolder)
            QVERIFY(::link(QFile::encodeName(file).constData(), QFile::encodeName(dir.filePath("x")).constData()) == 0);
        const long long peakBefore = peakMemoryKb();
        QElapsedTimer timer;
        timer.start();
        QString message;
        if (lockedFolder) {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            PermissionsCount asUser;
            message = saveMessage(file, kNewBytes);
        } else {
            message = saveMessage(file, kNewBytes);
        }
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(message.isNull(), qPrintable(message));
        QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY2(peakMemoryKb() - peakBefore < 100 * 1024, qPrintable(QString::number(peakMemoryKb() - peakBefore)));
        QCOMPARE(readAll(file), kNewBytes);
        if (!lockedFolder)
            QCOMPARE(statOf(dir.filePath("x")).st_ino, statOf(file).st_ino);
    }
};

QTEST_GUILESS_MAIN(TestFileReplacement)
#include "tst_file_replacement.moc"
