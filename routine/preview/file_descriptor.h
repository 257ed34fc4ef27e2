#pragma once
// The small part of POSIX file handling that saving needs and Qt does not
// give: a descriptor closed on every way out, writes that either finish or
// say why, and a copy of a file's data that streams it and leaves its holes.

#include <sys/types.h>

namespace tsgxroutine {

class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor &&other) noexcept : fd_(other.release()) {}
    FileDescriptor &operator=(FileDescriptor &&other) noexcept;
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;

    int get() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    int release();
    // Closes and reports the result: a file system may only now say that
    // the data did not reach the disk. 0, or the errno.
    int close();

private:
    int fd_ = -1;
};

// Writes all `size` bytes at `offset`; 0, or the errno (EIO for a write
// that moves nothing).
int writeAllAt(int fd, const char *data, size_t size, off_t offset);

// Copies bytes [0, size) of `from` into `to` at the same offsets, in pieces
// of bounded size. Holes of `from` stay holes where the file system knows
// them; with `clearHoles` the same ranges of `to` are emptied (so `to` may
// hold other data there), otherwise they are skipped (`to` is new). The
// caller sets the final size. 0, or the errno.
int copyFileData(int from, int to, off_t size, bool clearHoles);

}  // namespace tsgxroutine
