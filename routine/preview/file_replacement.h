#pragma once
// Writes a finished document to the file the user chose without losing the
// file that was there. The new contents go to a new file beside the target,
// which replaces it only once the disk has confirmed every byte; that new
// file gets the old one's owner, group and mode. Where a new file cannot
// keep those (another owner, a group the saver is not in) or would split
// the file's hard links, or where the folder takes no new file, the file is
// rewritten in place instead, after a copy of it has been made in the
// user's cache folder (save_backup.h); a failed rewrite puts that copy back.
// An existing symbolic link stays a link: the file it names is written.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tsgxroutine {

// Throws SaveFailure (save_failure.h) whose text says, in plain words, what
// went wrong, what became of the file and what to do.
void writeFileReplacing(const QString &fileName, const QByteArray &bytes);

// Copies of the file that earlier saves cut short (the program killed in
// the middle of rewriting it) left behind in the user's cache folder.
QStringList unfinishedSaveBackups(const QString &fileName);

}  // namespace tsgxroutine
