/*
 * Resolves a bare program name to an absolute path, searching the launcher's folder and then PATH,
 * and starts that file detached with no arguments.
 */
#include "program_starter.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include "program_lookup.h"

namespace tsgxlaunch {

// An empty folder falls back to the application's own directory, so a default-constructed starter
// searches beside the launcher.
DetachedProgramStarter::DetachedProgramStarter(QString ownFolder)
    : ownFolder_(ownFolder.isEmpty() ? QCoreApplication::applicationDirPath() : std::move(ownFolder))
{
}

QString DetachedProgramStarter::resolve(const QString &program) const
{
    const QByteArray searchPath = qgetenv("PATH");
    const std::string path = resolveProgram(QFile::encodeName(program).toStdString(),
                                            QFile::encodeName(ownFolder_).toStdString(),
                                            searchPath.toStdString());
    return QFile::decodeName(QByteArray::fromStdString(path));
}

bool DetachedProgramStarter::start(const QString &program)
{
    const QString path = resolve(program);
    if (path.isEmpty())
        return false;
    return QProcess::startDetached(path, {});
}

}  // namespace tsgxlaunch
