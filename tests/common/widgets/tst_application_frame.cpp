/*
 * Checks the application frame's shared services. An exception that escapes a slot is turned into
 * one error box, captioned with the title given to GRAVIX_TEST_MAIN_TITLED, and the event loop
 * carries on. Fixed-pitch faces keep fixed pitch at the requested pixel size. Each face in the
 * substitution table resolves to itself or to one of its listed substitutes. The decimal separator
 * follows the current default locale.
 */
#include <QtTest>

#include <QFontDatabase>
#include <QFontInfo>
#include <stdexcept>

#include "application_frame.h"
#include "font_substitutions.h"
#include "german_locale.h"
#include "message_recorder.h"
#include "test_main.h"

// Throws from a handler, as a failing computation or file write would.
class Thrower : public QObject {
    Q_OBJECT
public:
    // The text thrown by fire, which the error box must show with a full stop ensured.
    QString message;
    // Set by later, proving the event loop ran on after the throw.
    bool after = false;
public slots:
    void fire() { throw std::runtime_error(message.toStdString()); }
    void later() { after = true; }
};

class ApplicationFrameTest : public QObject {
    Q_OBJECT
private slots:
    void escapedErrorShowsDefaultBox_data();
    void escapedErrorShowsDefaultBox();
    void fixedPitchStaysFixed_data();
    void fixedPitchStaysFixed();
    void facesResolveToInstalledSubstitutes();
    void decimalSeparatorFollowsLocale();
};

void ApplicationFrameTest::escapedErrorShowsDefaultBox_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // A message without a closing full stop gets one; a message that already ends in one is shown
    // unchanged.
    QTest::newRow("letter gets a full stop") << "'x' is not a valid integer value"
                                             << "'x' is not a valid integer value.";
    QTest::newRow("full stop kept") << "Disk full." << "Disk full.";
}

void ApplicationFrameTest::escapedErrorShowsDefaultBox()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    gravix::test::MessageRecorder recorder;
    const auto &boxes = recorder.records;
    Thrower thrower;
    thrower.message = message;
    // fire runs at 0 ms and throws inside the event loop; later runs at 5 ms only if the loop
    // survived.
    QTimer::singleShot(0, &thrower, &Thrower::fire);
    QTimer::singleShot(5, &thrower, &Thrower::later);
    QTRY_VERIFY(thrower.after);  // the program carried on
    // Exactly one box, so the escaped exception is reported once.
    QCOMPARE(boxes.size(), std::size_t(1));
    QCOMPARE(boxes[0].kind, gravix::MessageKind::Error);
    QCOMPARE(boxes[0].caption, QString("Frame Test Title"));
    QCOMPARE(boxes[0].text, shown);
}

void ApplicationFrameTest::fixedPitchStaysFixed_data()
{
    QTest::addColumn<QString>("face");
    QTest::newRow("Courier") << "Courier";
    QTest::newRow("Courier New") << "Courier New";
    QTest::newRow("Lucida Console") << "Lucida Console";
}

void ApplicationFrameTest::fixedPitchStaysFixed()
{
    QFETCH(QString, face);
    // The font is resolved through QFontInfo, and the family it landed on is printed on failure.
    const QFontInfo info(gravix::pixelFont(face, 16));
    QVERIFY2(info.fixedPitch(), qPrintable(info.family()));
    QCOMPARE(info.pixelSize(), 16);
}

void ApplicationFrameTest::facesResolveToInstalledSubstitutes()
{
    // Every face the windows name resolves to one of its listed stand-ins
    // (or the face itself), never to an arbitrary default.
    const QStringList installed = QFontDatabase::families();
    for (const auto &[face, substitutes] : gravix::fontSubstitutionTable()) {
        QString got = QFontInfo(gravix::pixelFont(face, 12)).family();
        // Strips a foundry suffix, e.g. "P052 [UKWN]" becomes "P052"; with no " [" indexOf gives
        // -1 and left(-1) keeps the whole name.
        got = got.left(got.indexOf(" [")).trimmed();  // "P052 [UKWN]": foundry named when ambiguous
        QVERIFY2(got.compare(face, Qt::CaseInsensitive) == 0
                     || substitutes.contains(got, Qt::CaseInsensitive),
                 qPrintable(face + " -> " + got));
    }
}

void ApplicationFrameTest::decimalSeparatorFollowsLocale()
{
    // While the German locale is in force the separator must be a comma; after the default changes
    // to US English it must be a point, so decimalSeparator reads the locale on each call.
    const gravix::test::GermanQtLocale german;
    QCOMPARE(gravix::decimalSeparator(), ',');
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(gravix::decimalSeparator(), '.');
}

GRAVIX_TEST_MAIN_TITLED(ApplicationFrameTest, "Frame Test Title")

#include "tst_application_frame.moc"
