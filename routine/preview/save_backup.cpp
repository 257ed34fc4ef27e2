/*
 * Keeps a synced copy of a file in a private folder under the user's cache. A failed in-place
 * rewrite can be undone from it, and leftovers from interrupted saves can be found later. create
 * must succeed before restoreInto, which reads the stored path and size. remove clears both paths.
 */
#include "save_backup.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "file_descriptor.h"

namespace tsgxroutine {

namespace {

// Room left free on the backup's disk beyond the backup itself.
constexpr unsigned long long kSpareBytes = 1024 * 1024;

QString pathKey(const QString &path)
{
    // The first 8 hex digits of the SHA-1 of the encoded path. The same path always gives the same
    // key, which leftoversOf relies on.
    return QString::fromLatin1(
        QCryptographicHash::hash(QFile::encodeName(path), QCryptographicHash::Sha1).toHex().left(8));
}

// Creates the folder and its missing parents, private to the user. 0, or the errno.
int makeFolder(const QString &folder)
{
    // Each prefix ending before a '/' is created in turn, starting after a leading slash. For /a/b
    // the loop makes /a and then /a/b. An existing folder is accepted, and mode 0700 applies only
    // to folders made here.
    const QByteArray path = QFile::encodeName(QDir::cleanPath(folder));
    for (qsizetype slash = path.indexOf('/', 1); ; slash = path.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? path : path.left(slash);
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST)
            return errno;
        if (slash < 0)
            return 0;
    }
}

// Whether the disk of `fd` has room for a copy of a file taking `bytes`.
int roomFor(int fd, unsigned long long bytes)
{
    struct statvfs disk {};
    if (::fstatvfs(fd, &disk) != 0)
        return errno;
    // Space available to unprivileged users, in fragment-size units. One extra mebibyte must
    // remain; a 5 MiB copy needs at least 6 MiB free.
    const unsigned long long free = static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize;
    return free >= bytes + kSpareBytes ? 0 : ENOSPC;
}

}  // namespace

QString SaveBackup::backupsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/tsgxroutine/backups");
}

QStringList SaveBackup::leftoversOf(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    QStringList found;
    const QDir folder(backupsFolder());
    for (const QString &entry :
         folder.entryList({pathKey(path) + QStringLiteral("-*")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString file = folder.filePath(entry + QLatin1Char('/') + name);
        if (QFileInfo(file).isFile())
            found << file;
    }
    return found;
}

int SaveBackup::create(const QString &path, int source, off_t size)
{
    const QString root = backupsFolder();
    if (const int error = makeFolder(root))
        return error;
    // mkdtemp replaces the trailing XXXXXX with random characters and creates the folder with mode
    // 0700. Two saves of one file therefore never share a folder.
    QByteArray folder = QFile::encodeName(root + QLatin1Char('/') + pathKey(path) + QStringLiteral("-XXXXXX"));
    if (!::mkdtemp(folder.data()))
        return errno;
    folder_ = QFile::decodeName(folder);
    file_ = folder_ + QLatin1Char('/') + QFileInfo(path).fileName();

    FileDescriptor backup(::open(QFile::encodeName(file_).constData(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    int error = backup.isOpen() ? 0 : errno;
    struct stat status {};
    if (!error && ::fstat(source, &status) != 0)
        error = errno;
    // Only the blocks the file really takes: a sparse file stays sparse.
    if (!error)
        error = roomFor(backup.get(), static_cast<unsigned long long>(status.st_blocks) * 512);
    if (!error)
        error = copyFileData(source, backup.get(), size, false);
    // Sets the backup's length to exactly size, whatever the copy wrote.
    if (!error && ::ftruncate(backup.get(), size) != 0)
        error = errno;
    if (!error && ::fdatasync(backup.get()) != 0)
        error = errno;
    if (backup.isOpen()) {
        const int closed = backup.close();
        // A close error counts only when no earlier step failed, so the first cause is reported.
        error = error ? error : closed;
    }
    if (error) {
        // Deletes the partial file and its folder, so a failed create leaves nothing behind.
        remove();
        return error;
    }
    size_ = size;
    return 0;
}

int SaveBackup::restoreInto(int target, off_t changedUpTo) const
{
    const FileDescriptor backup(::open(QFile::encodeName(file_).constData(), O_RDONLY | O_CLOEXEC));
    if (!backup.isOpen())
        return errno;
    // Bytes past changedUpTo were never touched, so only the first min(changedUpTo, size) bytes
    // are copied back. Example: a 1000-byte backup with 1500 bytes touched copies 1000.
    if (const int error = copyFileData(backup.get(), target, std::min(changedUpTo, size_), true))
        return error;
    // Truncating to the backup's size cuts off anything the rewrite appended, then the data is
    // synced.
    if (::ftruncate(target, size_) != 0 || ::fdatasync(target) != 0)
        return errno;
    return 0;
}

void SaveBackup::remove()
{
    // The file is unlinked before rmdir, which removes only an empty folder. Both paths are
    // cleared, so a second call does nothing.
    if (!file_.isEmpty())
        ::unlink(QFile::encodeName(file_).constData());
    if (!folder_.isEmpty())
        ::rmdir(QFile::encodeName(folder_).constData());
    file_.clear();
    folder_.clear();
}

}  // namespace tsgxroutine
