#pragma once
// A copy of a file kept while the file is rewritten in place: the way back
// when the rewrite fails, and the user's earlier contents when the program
// is stopped halfway. It lives in the user's cache folder, in a folder of
// its own, under the file's own name:
//   <cache>/tsgxroutine/backups/<path key>-<random>/<file name>
// where the path key is the same for every save of one file, so that a
// backup an unfinished save left behind is found by the next save.

#include <QString>
#include <QStringList>
#include <sys/types.h>

namespace tsgxroutine {

class SaveBackup {
public:
    // Where backups are kept.
    static QString backupsFolder();
    // Backups of the file at `path` (its real path) that saves which never
    // finished left behind.
    static QStringList leftoversOf(const QString &path);

    // Streams `size` bytes of the open file `source`, the file at `path`,
    // into a new backup and has the disk confirm it. 0, or the errno; on
    // failure nothing is left behind.
    int create(const QString &path, int source, off_t size);
    // Puts the backup back into the open file `target`: its first
    // `changedUpTo` bytes (those a failed rewrite may have touched) and its
    // size, confirmed on disk. 0, or the errno.
    int restoreInto(int target, off_t changedUpTo) const;
    // Deletes the backup and its folder.
    void remove();

    const QString &path() const { return file_; }

private:
    QString folder_;
    QString file_;
    off_t size_ = 0;
};

}  // namespace tsgxroutine
