// Where a program finds a data file: beside itself in the build tree, in the
// suite's data folder next to its own bin folder once installed; never
// relative to the working directory.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "program_data.h"
#include "test_main.h"

class TestProgramData : public QObject {
    Q_OBJECT

private:
    const QString name_ = QStringLiteral("gravix-program-data-%1.txt").arg(QCoreApplication::applicationPid());
    QString beside() const { return QDir(QCoreApplication::applicationDirPath()).filePath(name_); }

private slots:
    void cleanup() { QFile::remove(beside()); }

    void aFileBesideTheProgramIsTaken()
    {
        QFile file(beside());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QCOMPARE(gravix::programDataFile(name_), beside());
    }

    void otherwiseTheInstalledDataFolderNextToTheBinFolder()
    {
        // The programs sit in <prefix>/bin; the data in <prefix>/share/gravix.
        QDir prefix(QCoreApplication::applicationDirPath());
        QVERIFY(prefix.cdUp());
        QCOMPARE(gravix::programDataFile(name_), prefix.filePath(QStringLiteral("share/gravix/") + name_));
    }

    void theWorkingDirectoryDoesNotMatter()
    {
        const QString before = gravix::programDataFile(name_);
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        // A file of that name in the working directory is not the program's.
        QFile planted(QDir(elsewhere.path()).filePath(name_));
        QVERIFY(planted.open(QIODevice::WriteOnly));
        planted.close();
        const QString home = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        const QString after = gravix::programDataFile(name_);
        QVERIFY(QDir::setCurrent(home));
        QCOMPARE(after, before);
        QVERIFY(QDir::isAbsolutePath(after));
    }
};

GRAVIX_TEST_MAIN(TestProgramData)
#include "tst_program_data.moc"
