/*
 * Turns an errno into the parts of a save-failure message: a lower-case reason that fits
 * mid-sentence, a full advice sentence and a quoted native path.
 */
#include "save_failure.h"

#include <QDir>
#include <cerrno>

namespace tsgxroutine {

QString plainReason(int error)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("the disk is full");
    case EDQUOT:
        return QStringLiteral("your share of the disk is used up");
    case EIO:
        return QStringLiteral("the disk reported a write error");
    case EROFS:
        return QStringLiteral("the disk is read-only");
    case EACCES:
    case EPERM:
        return QStringLiteral("permission was denied");
    case ENOENT:
        return QStringLiteral("the folder does not exist");
    case ENOTDIR:
        return QStringLiteral("a part of the path is not a folder");
    case ENAMETOOLONG:
        return QStringLiteral("the name is too long");
    case ENOMEM:
        return QStringLiteral("there is not enough memory");
    case EXDEV:
        return QStringLiteral("the file lies on another disk than its folder");
    default: {
        // The system's own words, as part of our sentence.
        QString text = qt_error_string(error);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
        if (!text.isEmpty())
            text[0] = text[0].toLower();
        return text;
    }
    }
}

QString adviceFor(int error)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("Free some space on the disk, or save somewhere else.");
    case EDQUOT:
        return QStringLiteral("Remove some of your files, or save somewhere else.");
    case EROFS:
    case EACCES:
    case EPERM:
        return QStringLiteral("Save it in another folder.");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Choose a folder that exists.");
    case ENAMETOOLONG:
        return QStringLiteral("Choose a shorter name.");
    default:
        // Also the advice for EIO, ENOMEM, EXDEV and any unlisted error.
        return QStringLiteral("Try again, or save somewhere else.");
    }
}

// Separators are converted to the platform's own before quoting.
QString quotedPath(const QString &path) { return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"'); }

}  // namespace tsgxroutine
