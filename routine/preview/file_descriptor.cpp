#include "file_descriptor.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <unistd.h>
#include <vector>

namespace tsgxroutine {

namespace {

// A copy streams through a buffer of this size, whatever the file's size.
constexpr size_t kPieceSize = 256 * 1024;

// Makes [offset, offset + length) of the file read as zeros: a hole where
// the file system can punch one, else written zeros.
int clearRange(int fd, off_t offset, off_t length)
{
    if (::fallocate(fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, offset, length) == 0)
        return 0;
    if (errno != EOPNOTSUPP && errno != ENOSYS)
        return errno;
    std::vector<char> zeros;
    try {
        zeros.resize(size_t(std::min<off_t>(length, kPieceSize)));
    } catch (const std::bad_alloc &) {
        return ENOMEM;
    }
    for (off_t done = 0; done < length;) {
        const size_t piece = size_t(std::min<off_t>(length - done, off_t(zeros.size())));
        if (const int error = writeAllAt(fd, zeros.data(), piece, offset + done))
            return error;
        done += off_t(piece);
    }
    return 0;
}

// Where the next data at or after `offset` starts and ends, as far as the
// file system tells; without hole support the rest is all data.
struct DataRange {
    off_t start;
    off_t end;
};

int nextData(int fd, off_t offset, off_t size, DataRange &range)
{
    const off_t start = ::lseek(fd, offset, SEEK_DATA);
    if (start < 0) {
        if (errno == ENXIO) {  // only a hole is left
            range = {size, size};
            return 0;
        }
        if (errno != EINVAL && errno != EOPNOTSUPP)
            return errno;
        range = {offset, size};
        return 0;
    }
    const off_t end = ::lseek(fd, start, SEEK_HOLE);
    range = {std::min(start, size), end < 0 ? size : std::min(end, size)};
    return 0;
}

}  // namespace

FileDescriptor::~FileDescriptor()
{
    if (fd_ >= 0)
        ::close(fd_);
}

FileDescriptor &FileDescriptor::operator=(FileDescriptor &&other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.release();
    }
    return *this;
}

int FileDescriptor::release()
{
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

int FileDescriptor::close()
{
    // Linux frees the descriptor even when close reports an error: never retry.
    return ::close(release()) == 0 ? 0 : errno;
}

int writeAllAt(int fd, const char *data, size_t size, off_t offset)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, data + done, size - done, offset + off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        done += size_t(n);
    }
    return 0;
}

int copyFileData(int from, int to, off_t size, bool clearHoles)
{
    // Saying no is all a failed allocation may do here: the caller is in
    // the middle of putting a file back.
    std::vector<char> buffer;
    try {
        buffer.resize(kPieceSize);
    } catch (const std::bad_alloc &) {
        return ENOMEM;
    }
    off_t position = 0;
    while (position < size) {
        DataRange data{};
        if (const int error = nextData(from, position, size, data))
            return error;
        if (data.start <= position && data.end <= position)
            data.end = size;  // a file system that contradicts itself: copy the rest
        if (data.start > position) {
            if (clearHoles)
                if (const int error = clearRange(to, position, data.start - position))
                    return error;
            position = data.start;
            continue;
        }
        while (position < data.end) {
            const size_t want = size_t(std::min<off_t>(data.end - position, off_t(buffer.size())));
            const ssize_t n = ::pread(from, buffer.data(), want, position);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return errno;
            if (n == 0)
                return EIO;  // the file shrank under us
            if (const int error = writeAllAt(to, buffer.data(), size_t(n), position))
                return error;
            position += n;
        }
    }
    return 0;
}

}  // namespace tsgxroutine
