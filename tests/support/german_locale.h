#pragma once
// The German locale (decimal comma) for the tests: Qt's default locale for
// the window tests, and the C library's de_DE.UTF-8 for code that must not
// follow it. The C locale is made by german_locale.py, the one maker the
// end-to-end tests use too.

#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <clocale>

namespace gravix::test {

// Qt's default locale is German while this lives; the one before comes back after.
class GermanQtLocale {
public:
    GermanQtLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~GermanQtLocale() { QLocale::setDefault(previous_); }
    GermanQtLocale(const GermanQtLocale &) = delete;
    GermanQtLocale &operator=(const GermanQtLocale &) = delete;

private:
    QLocale previous_;
};

// One category of the C library's locale (its numbers, LC_NUMERIC, unless
// told) in de_DE.UTF-8 while this lives, made in a folder of its own; "C"
// again after. made() is false where this machine cannot make the locale
// (the locales package is missing).
class GermanCLocale {
public:
    explicit GermanCLocale(int category = LC_NUMERIC) : category_(category)
    {
        if (!folder_.isValid())
            return;
        QProcess maker;
        maker.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(GRAVIX_GERMAN_LOCALE_MAKER), folder_.path()});
        if (!maker.waitForFinished(120000) || maker.exitStatus() != QProcess::NormalExit || maker.exitCode() != 0)
            return;
        made_ = true;
        qputenv("LOCPATH", folder_.path().toLocal8Bit());
        inForce_ = std::setlocale(category_, "de_DE.UTF-8") != nullptr;
    }
    ~GermanCLocale()
    {
        std::setlocale(category_, "C");
        qunsetenv("LOCPATH");
    }
    GermanCLocale(const GermanCLocale &) = delete;
    GermanCLocale &operator=(const GermanCLocale &) = delete;

    bool made() const { return made_; }
    bool inForce() const { return inForce_; }

private:
    int category_;
    QTemporaryDir folder_;
    bool made_ = false;
    bool inForce_ = false;
};

}  // namespace gravix::test
