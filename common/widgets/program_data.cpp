/*
 * Finds a data file by the program's own folder, never the working directory: the copy beside the
 * program wins, else the relative installed data folder.
 */
#include "program_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef GRAVIX_DATA_DIR_FROM_BIN
#error "GRAVIX_DATA_DIR_FROM_BIN names the data folder relative to the programs' folder"
#endif

namespace gravix {

QString programDataFile(const QString &name)
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString beside = programDir.filePath(name);
    if (QFileInfo::exists(beside))
        return beside;
    // cleanPath collapses ".." segments the relative folder brings.
    return QDir::cleanPath(programDir.filePath(QStringLiteral(GRAVIX_DATA_DIR_FROM_BIN "/") + name));
}

}  // namespace gravix
