#include "file_replacement.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace tsgxroutine {

namespace {

std::runtime_error Failure(const QString &text) { return std::runtime_error(text.toStdString()); }

QString Quoted(const QString &fileName) { return QLatin1Char('"') + fileName + QLatin1Char('"'); }

QString ErrnoText(int error) { return qt_error_string(error); }

std::runtime_error CannotReplace(const QString &fileName, int error)
{
    return Failure(QStringLiteral("Cannot replace file %1. %2").arg(Quoted(fileName), ErrnoText(error)));
}

// 0 when this process may do `mode` to the path, else the reason (errno).
// Checked with the effective rights, those the open and create calls use.
int AccessError(const QString &path, int mode)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), mode, AT_EACCESS) == 0 ? 0 : errno;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Repeats a positioned read or write until `size` bytes are done; a call
// that moves nothing is an I/O error.
template <typename Transfer>
bool TransferAll(qsizetype size, Transfer transfer)
{
    qsizetype done = 0;
    while (done < size) {
        const ssize_t n = transfer(done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

bool WriteAllAt(int fd, const QByteArray &bytes)
{
    return TransferAll(bytes.size(), [&](qsizetype done) {
        return ::pwrite(fd, bytes.constData() + done, std::size_t(bytes.size() - done), off_t(done));
    });
}

bool ReadAllAt(int fd, QByteArray &bytes)
{
    return TransferAll(bytes.size(), [&](qsizetype done) {
        return ::pread(fd, bytes.data() + done, std::size_t(bytes.size() - done), off_t(done));
    });
}

// Makes sure the file can grow to `size` bytes before any byte of it is
// overwritten: a disk without that room refuses here, with the file untouched.
int ReserveRoom(int fd, qsizetype oldSize, qsizetype size)
{
    if (size <= oldSize)
        return 0;  // overwriting blocks the file holds needs no new room
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(size)) == 0)
        return 0;
    const int error = errno;
    // Blocks a refused reservation left beyond the end go; the contents stay.
    [[maybe_unused]] const int trimmed = ::ftruncate(fd, off_t(oldSize));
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

// For a folder that allows no new file: rewrites the existing file in place.
// The room is reserved and the old contents read first; if writing still
// fails, the old contents are put back over the blocks they came from.
void WriteInPlace(const QString &fileName, const QByteArray &bytes)
{
    const FileDescriptor fd(::open(QFile::encodeName(fileName).constData(), O_RDWR | O_CLOEXEC));
    if (fd.get() < 0)
        throw CannotReplace(fileName, errno);
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0)
        throw CannotReplace(fileName, errno);
    QByteArray old(qsizetype(status.st_size), '\0');
    if (!ReadAllAt(fd.get(), old))
        throw CannotReplace(fileName, errno);

    if (const int error = ReserveRoom(fd.get(), old.size(), bytes.size())) {
        if (error == ENOSPC || error == EDQUOT)
            throw Failure(QStringLiteral("Cannot replace file %1: there is not enough free space on the disk; "
                                         "the file was left as it was")
                              .arg(Quoted(fileName)));
        throw CannotReplace(fileName, error);
    }

    const bool written = WriteAllAt(fd.get(), bytes) && ::ftruncate(fd.get(), off_t(bytes.size())) == 0 &&
                         ::fsync(fd.get()) == 0;
    if (written)
        return;
    const int error = errno;
    const bool restored = WriteAllAt(fd.get(), old) && ::ftruncate(fd.get(), off_t(old.size())) == 0 &&
                          ::fsync(fd.get()) == 0;
    throw Failure(QStringLiteral("Cannot replace file %1. %2; %3")
                      .arg(Quoted(fileName), ErrnoText(error),
                           restored ? QStringLiteral("its earlier contents were put back")
                                    : QStringLiteral("it may be damaged")));
}

// The safe way: a temporary file beside the target, renamed over it once
// complete. Unbuffered, so a write that fails (a full disk) is seen before
// the commit: a buffered save file would commit a truncated file. Returns
// why no temporary file could be made, or a null text when all went well.
QString WriteThroughTemporaryFile(const QString &fileName, const QByteArray &bytes)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString().isEmpty() ? ErrnoText(EIO) : file.errorString();
    if (file.write(bytes) != bytes.size()) {
        // The device's own text for a failed unbuffered write is empty of meaning.
        const QString reason = ErrnoText(errno);
        file.cancelWriting();
        throw Failure(QStringLiteral("Cannot write file %1. %2").arg(Quoted(fileName), reason));
    }
    if (!file.commit())
        throw Failure(QStringLiteral("Cannot write file %1. %2").arg(Quoted(fileName), file.errorString()));
    return QString();
}

}  // namespace

void WriteFileReplacing(const QString &fileName, const QByteArray &bytes)
{
    const QFileInfo target(fileName);
    if (target.isDir())
        throw Failure(QStringLiteral("Cannot write file %1: it is a folder").arg(Quoted(fileName)));
    const QString noTemporaryFile = WriteThroughTemporaryFile(fileName, bytes);
    if (noTemporaryFile.isNull())
        return;

    // No temporary file: say why, and replace in place where only the
    // folder's permissions stood in the way.
    const QString folder = target.absolutePath();
    if (!QFileInfo(folder).isDir())
        throw Failure(QStringLiteral("Cannot create file %1: the folder %2 does not exist")
                          .arg(Quoted(fileName), Quoted(folder)));
    const int folderError = AccessError(folder, W_OK | X_OK);
    const bool folderRefuses = folderError == EACCES || folderError == EPERM;
    if (!target.exists()) {
        if (folderRefuses)
            throw Failure(QStringLiteral("Cannot create file %1: permission denied, its folder does not allow "
                                         "new files")
                              .arg(Quoted(fileName)));
        throw Failure(QStringLiteral("Cannot create file %1. %2")
                          .arg(Quoted(fileName), folderError ? ErrnoText(folderError) : noTemporaryFile));
    }
    if (folderRefuses) {
        if (AccessError(fileName, R_OK | W_OK) == 0) {
            WriteInPlace(fileName, bytes);
            return;
        }
        throw Failure(QStringLiteral("Cannot replace file %1: permission denied, the file is read-only and "
                                     "its folder does not allow new files")
                          .arg(Quoted(fileName)));
    }
    throw Failure(QStringLiteral("Cannot replace file %1. %2")
                      .arg(Quoted(fileName), folderError ? ErrnoText(folderError) : noTemporaryFile));
}

}  // namespace tsgxroutine
