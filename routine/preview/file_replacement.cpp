#include "file_replacement.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "file_descriptor.h"
#include "save_backup.h"
#include "save_failure.h"

namespace tsgxroutine {

namespace {

QString notChanged() { return QStringLiteral("The existing file was not changed."); }
QString noFileMade() { return QStringLiteral("No file was made."); }

[[noreturn]] void fail(const QString &shown, const QString &reason, const QString &fate, const QString &advice)
{
    throw SaveFailure(QStringLiteral("Could not save %1: %2. %3 %4").arg(quotedPath(shown), reason, fate, advice));
}

[[noreturn]] void failWith(const QString &shown, int error, const QString &fate)
{
    fail(shown, plainReason(error), fate, adviceFor(error));
}

// The file a save really writes: an existing file's real path, so that a
// symbolic link stays a link to it; else the chosen path, absolute.
QString realTarget(const QString &fileName)
{
    const QFileInfo chosen(fileName);
    const QString real = chosen.canonicalFilePath();
    if (!real.isEmpty())
        return real;
    if (chosen.isSymLink())  // a link to a file not there yet: make that file
        return QFileInfo(chosen.symLinkTarget()).absoluteFilePath();
    return chosen.absoluteFilePath();
}

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    return QStringLiteral("something other than a file");
}

// 0 when this process may do `mode` to the path, else the errno; with the
// effective rights, those open() uses.
int accessError(const QByteArray &path, int mode)
{
    return ::faccessat(AT_FDCWD, path.constData(), mode, AT_EACCESS) == 0 ? 0 : errno;
}

// Makes sure the file can grow to `size` bytes before any byte of it is
// overwritten: a disk without that room refuses here, with the file untouched.
int reserveRoom(int fd, off_t oldSize, off_t size)
{
    if (size <= oldSize)
        return 0;  // overwriting blocks the file holds needs no new room
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) == 0)
        return 0;
    const int error = errno;
    // Blocks a refused reservation left beyond the end go; the contents stay.
    [[maybe_unused]] const int trimmed = ::ftruncate(fd, oldSize);
    if (error != EOPNOTSUPP && error != ENOSYS)
        return error;
    // A file system that reserves nothing: go ahead only with room to spare.
    struct statvfs disk {};
    if (::fstatvfs(fd, &disk) != 0)
        return errno;
    const unsigned long long free = static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize;
    const unsigned long long growth = static_cast<unsigned long long>(size - oldSize);
    return free >= 2 * growth + 64 * 1024 ? 0 : ENOSPC;
}

// The new contents in a file of their own beside the target, which takes
// the target's place only once the disk has them. Made without a name
// where the file system allows it, so that a save cut short leaves nothing;
// a named one is removed on every way out but success.
class ReplacementFile {
public:
    ReplacementFile() = default;
    ~ReplacementFile()
    {
        if (!name_.isEmpty())
            ::unlink(name_.constData());
    }
    ReplacementFile(const ReplacementFile &) = delete;
    ReplacementFile &operator=(const ReplacementFile &) = delete;

    // 0, or why no file could be made in the target's folder.
    int open(const QByteArray &target)
    {
        target_ = target;
        const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(target)).absolutePath());
        fd_ = FileDescriptor(::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666));
        if (fd_.isOpen())
            return 0;
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return errno;
        return makeNamed(true, [](const QByteArray &name) {
            return ::open(name.constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0666);
        });
    }

    // Gives the file the old one's owner, group and mode, exactly; false
    // when this process cannot.
    bool takeOver(const struct stat &old)
    {
        struct stat mine {};
        if (::fstat(fd_.get(), &mine) != 0)
            return false;
        if ((mine.st_uid != old.st_uid || mine.st_gid != old.st_gid) &&
            ::fchown(fd_.get(), old.st_uid, old.st_gid) != 0)
            return false;
        // After the owner: a change of owner clears the set-id bits.
        if (::fchmod(fd_.get(), old.st_mode & 07777) != 0 || ::fstat(fd_.get(), &mine) != 0)
            return false;
        // The system drops a set-group-id bit the saver may not set.
        return mine.st_uid == old.st_uid && mine.st_gid == old.st_gid &&
               (mine.st_mode & 07777) == (old.st_mode & 07777);
    }

    // Writes the bytes, has the disk confirm them and the file close
    // cleanly, and only then renames the file over the target. 0, or the
    // errno of the step that failed, with the target untouched.
    int commit(const QByteArray &bytes)
    {
        if (const int error = writeAllAt(fd_.get(), bytes.constData(), size_t(bytes.size()), 0))
            return error;
        if (::fdatasync(fd_.get()) != 0)
            return errno;
        if (name_.isEmpty()) {
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_.get());
            if (const int error = makeNamed(false, [&self](const QByteArray &name) {
                    return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW);
                }))
                return error;
        }
        if (const int error = fd_.close())
            return error;
        if (::rename(name_.constData(), target_.constData()) != 0)
            return errno;
        name_.clear();
        // The new entry of the folder to the disk too. Should this fail, the
        // file is complete either way; at worst a crash brings back the old one.
        const FileDescriptor folder(::open(QFile::encodeName(QFileInfo(QFile::decodeName(target_)).absolutePath())
                                               .constData(),
                                           O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folder.isOpen())
            ::fsync(folder.get());
        return 0;
    }

private:
    // Finds a free hidden name beside the target and makes it with `make`
    // (-1 with errno on failure; else the file's descriptor when
    // `opensFile`); 0, or the errno.
    template <typename Make>
    int makeNamed(bool opensFile, Make make)
    {
        const QFileInfo target(QFile::decodeName(target_));
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = QFile::encodeName(
                target.absolutePath() + QStringLiteral("/.%1.%2.tmp")
                                            .arg(target.fileName())
                                            .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
            const int result = make(name);
            if (result < 0 && errno == EEXIST)
                continue;
            if (result < 0)
                return errno;
            if (opensFile)
                fd_ = FileDescriptor(result);
            name_ = name;
            return 0;
        }
        return EEXIST;
    }

    QByteArray target_;
    QByteArray name_;
    FileDescriptor fd_;
};

// Rewrites the existing file in place, after a copy of it has been made;
// a failed rewrite puts the copy back.
void writeInPlace(const QString &shown, const QByteArray &target, const QByteArray &bytes)
{
    if (accessError(target, R_OK))
        fail(shown,
             QStringLiteral("its folder does not allow a new file beside it, and the file cannot be read, "
                            "so no backup of it could be made"),
             notChanged(), QStringLiteral("Save it in another folder."));
    FileDescriptor file(::open(target.constData(), O_RDWR | O_CLOEXEC));
    if (!file.isOpen())
        failWith(shown, errno, notChanged());
    struct stat old {};
    if (::fstat(file.get(), &old) != 0)
        failWith(shown, errno, notChanged());

    SaveBackup backup;
    if (const int error = backup.create(QFile::decodeName(target), file.get(), old.st_size))
        fail(shown,
             QStringLiteral("no backup of the file could be made in %1 (%2)")
                 .arg(quotedPath(SaveBackup::backupsFolder()), plainReason(error)),
             notChanged(), adviceFor(error));
    const off_t size = off_t(bytes.size());
    if (const int error = reserveRoom(file.get(), old.st_size, size)) {
        backup.remove();
        failWith(shown, error, notChanged());
    }

    off_t changedUpTo = size;
    int error = writeAllAt(file.get(), bytes.constData(), size_t(size), 0);
    if (!error) {
        changedUpTo = std::max(size, old.st_size);
        if (::ftruncate(file.get(), size) != 0)
            error = errno;
    }
    if (!error && ::fdatasync(file.get()) != 0)
        error = errno;
    if (!error)
        error = file.close();
    if (!error) {
        backup.remove();
        return;
    }

    // Back as it was, through a descriptor of its own: the first may be gone.
    file = FileDescriptor();
    FileDescriptor again(::open(target.constData(), O_RDWR | O_CLOEXEC));
    int restoreError = again.isOpen() ? backup.restoreInto(again.get(), changedUpTo) : errno;
    if (again.isOpen()) {
        const int closed = again.close();
        restoreError = restoreError ? restoreError : closed;
    }
    if (!restoreError) {
        backup.remove();
        fail(shown, plainReason(error), QStringLiteral("The file was put back as it was."), adviceFor(error));
    }
    fail(shown, plainReason(error),
         QStringLiteral("Putting back its earlier contents failed as well, so the file may be damaged. "
                        "A copy of the file as it was is kept in %1.")
             .arg(quotedPath(backup.path())),
         QStringLiteral("Copy it back from there once the problem is solved."));
}

}  // namespace

void writeFileReplacing(const QString &fileName, const QByteArray &bytes)
{
    const QByteArray target = QFile::encodeName(realTarget(fileName));
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        failWith(fileName, errno, QStringLiteral("Nothing was written."));
    if (exists) {
        if (!S_ISREG(old.st_mode))
            fail(fileName, QStringLiteral("it is %1, not a file").arg(kindOf(old.st_mode)),
                 QStringLiteral("Nothing was written to it."), QStringLiteral("Choose another name."));
        if (const int error = accessError(target, W_OK)) {
            if (error == EACCES || error == EPERM)
                fail(fileName, QStringLiteral("the file is read-only"), notChanged(),
                     QStringLiteral("Save under another name, or allow writing to the file first."));
            failWith(fileName, error, notChanged());
        }
    }

    // More than one name for the file: a new file would split them.
    if (!exists || old.st_nlink == 1) {
        ReplacementFile replacement;
        const int error = replacement.open(target);
        const bool folderRefuses = error == EACCES || error == EPERM;
        if (error && !exists) {
            if (folderRefuses)
                fail(fileName, QStringLiteral("its folder does not allow new files"), noFileMade(),
                     QStringLiteral("Save it in another folder."));
            if (error == ENOENT)
                fail(fileName,
                     QStringLiteral("the folder %1 does not exist").arg(quotedPath(QFileInfo(fileName).absolutePath())),
                     noFileMade(), adviceFor(error));
            failWith(fileName, error, noFileMade());
        }
        if (error && !folderRefuses)
            failWith(fileName, error, notChanged());
        // Where the folder takes no new file, or the new file could not have
        // the old one's owner, group and mode, the file is rewritten in place.
        if (!error && (!exists || replacement.takeOver(old))) {
            const int failed = replacement.commit(bytes);
            if (!failed)
                return;
            // A file mounted over its own name cannot be renamed over; in place it can be written.
            if (!exists || (failed != EXDEV && failed != EBUSY))
                failWith(fileName, failed, exists ? notChanged() : noFileMade());
        }
    }
    writeInPlace(fileName, target, bytes);
}

QStringList unfinishedSaveBackups(const QString &fileName)
{
    return SaveBackup::leftoversOf(realTarget(fileName));
}

}  // namespace tsgxroutine
