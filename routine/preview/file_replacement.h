#pragma once
// Writes a finished document to a file the user chose, replacing a file that
// is there. The new contents go to a temporary file beside the target that is
// renamed over it only once every byte is written. Where the folder allows
// no new file but the existing file may be written, the file is rewritten in
// place instead, with its room reserved first and its old contents put back
// if writing fails, so a failed save never leaves it damaged.

#include <QByteArray>
#include <QString>

namespace tsgxroutine {

// Throws std::runtime_error with a message that names the real cause.
void WriteFileReplacing(const QString &fileName, const QByteArray &bytes);

}  // namespace tsgxroutine
