/*
 * Table tests for the gravix number text helpers: general and fixed formatting with a chosen
 * decimal separator, strict reading of floats and integers, half-even rounding, cutting out the
 * whole part, and ending a message with a full stop. Each helper has a _data slot of rows and a
 * slot that fetches one row and compares the result. The last slot runs formatting and reading
 * under a German C locale to show that none of them follows the process locale.
 */
#include <QtTest>

#include <clocale>
#include <cstdio>
#include <limits>

#include "german_locale.h"
#include "number_text.h"

using namespace gravix;

class NumberTextTest : public QObject {
    Q_OBJECT
private slots:
    void formatGeneral_data();
    void formatGeneral();
    void formatFixedHalfUp_data();
    void formatFixedHalfUp();
    void readFloat_data();
    void readFloat();
    void readInteger_data();
    void readInteger();
    void roundHalfEven_data();
    void roundHalfEven();
    void wholePart_data();
    void wholePart();
    void fullStop_data();
    void fullStop();
    void independentOfTheCLocale();
};

void NumberTextTest::formatGeneral_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole") << 45.0 << "." << "45";
    QTest::newRow("half") << 84.5 << "." << "84.5";
    QTest::newRow("four places") << 39.1055 << "." << "39.1055";
    QTest::newRow("outer first") << 9.6005 << "." << "9.6005";
    // 0.1 + 0.2 is stored a little above 0.3, but the 15 significant digits seen in the next row
    // are too few to reach that noise, so the text is 0.3.
    QTest::newRow("noise dropped") << 0.1 + 0.2 << "." << "0.3";
    QTest::newRow("15 digits") << 100.0 / 3.0 << "." << "33.3333333333333";
    QTest::newRow("comma locale") << 84.5 << "," << "84,5";
    QTest::newRow("negative") << -12.25 << "." << "-12.25";
    QTest::newRow("zero") << 0.0 << "." << "0";
    QTest::newRow("small") << 0.0005 << "." << "0.0005";
    QTest::newRow("large whole") << 65531.0 << "." << "65531";
    QTest::newRow("rounds up carry") << 99.9999999999999999 << "." << "100";
}

void NumberTextTest::formatGeneral()
{
    QFETCH(double, value);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    // The separator column holds one character, passed on as a Latin-1 char.
    QCOMPARE(QString::fromStdString(gravix::formatGeneral(value, separator.at(0).toLatin1())), expected);
}

void NumberTextTest::formatFixedHalfUp_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    QTest::newRow("pads") << 45.0 << 4 << "45.0000";
    // 0.03125 and 2.5 are exact binary ties: half up, unlike printf.
    QTest::newRow("exact tie 4") << 0.03125 << 4 << "0.0313";
    QTest::newRow("exact tie 0") << 2.5 << 0 << "3";
    QTest::newRow("exact tie 1") << 127.25 << 1 << "127.3";
    QTest::newRow("below tie stays") << 0.15 << 1 << "0.1";  // 0.1499999...
    QTest::newRow("carry") << 9.99995 << 4 << "10.0000";     // 9.99995000000000047...
    QTest::newRow("negative") << -1.25 << 1 << "-1.3";
    // -0.00001 rounds to zero at two places, and the text then carries no minus sign.
    QTest::newRow("negative to zero") << -0.00001 << 2 << "0.00";
}

void NumberTextTest::formatFixedHalfUp()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(gravix::formatFixedHalfUp(value, decimals)), expected);
}

void NumberTextTest::readFloat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << "45" << "." << true << 45.0;
    QTest::newRow("blanks") << "  45.5 " << "." << true << 45.5;
    QTest::newRow("sign") << "-3" << "." << true << -3.0;
    QTest::newRow("exponent") << "1.5e2" << "." << true << 150.0;
    QTest::newRow("leading point") << ".5" << "." << true << 0.5;
    QTest::newRow("trailing point") << "5." << "." << true << 5.0;
    QTest::newRow("comma") << "84,5" << "," << true << 84.5;
    // With a comma as the separator a point is not accepted in its place, so the whole text fails.
    QTest::newRow("point under comma locale") << "84.5" << "," << false << 0.0;
    QTest::newRow("empty") << "" << "." << false << 0.0;
    QTest::newRow("blank") << "   " << "." << false << 0.0;
    QTest::newRow("letters") << "abc" << "." << false << 0.0;
    QTest::newRow("trailing junk") << "45x" << "." << false << 0.0;
    QTest::newRow("bare exponent") << "1e" << "." << false << 0.0;
    QTest::newRow("sign only") << "-" << "." << false << 0.0;
    // Hex prefixes and the word inf, which C's strtod would take, are rejected here.
    QTest::newRow("hex is not float") << "0x10" << "." << false << 0.0;
    QTest::newRow("inf word") << "inf" << "." << false << 0.0;
    QTest::newRow("overflow") << "1e999" << "." << false << 0.0;
    // The range rule: zero or a normal finite double, nothing in between.
    QTest::newRow("largest double") << "1.7976931348623157e308" << "." << true
                                    << std::numeric_limits<double>::max();
    // These digits lie between the largest double and the halfway point above it, so they round
    // down to the largest double and count as in range.
    QTest::newRow("rounds down to largest") << "1.79769313486231575e308" << "." << true
                                            << std::numeric_limits<double>::max();
    QTest::newRow("just overflows") << "1.8e308" << "." << false << 0.0;
    QTest::newRow("negative overflow") << "-1.8e308" << "." << false << 0.0;
    // Four hundred nines is about 1e400, far past the largest double.
    QTest::newRow("long digits overflow") << QString(400, '9') << "." << false << 0.0;
    QTest::newRow("smallest normal") << "2.2250738585072014e-308" << "." << true
                                     << std::numeric_limits<double>::min();
    // A comma separator also works with an exponent; these digits lie just under the smallest
    // normal double and round up to it.
    QTest::newRow("rounds up to smallest normal") << "2,22507385850720138e-308" << "," << true
                                                  << std::numeric_limits<double>::min();
    QTest::newRow("largest subnormal") << "2.2250738585072009e-308" << "." << false << 0.0;
    QTest::newRow("subnormal") << "1e-310" << "." << false << 0.0;
    QTest::newRow("negative subnormal comma") << "-1,5e-315" << "," << false << 0.0;
    QTest::newRow("smallest subnormal") << "4.9e-324" << "." << false << 0.0;
    // 2e-324 comes out as zero although the text names a nonzero value, so it fails; the rows
    // below show that zero is accepted when its digits are all zero, whatever the exponent.
    QTest::newRow("underflows to zero") << "2e-324" << "." << false << 0.0;
    QTest::newRow("long fraction underflows") << "0." + QString(400, '0') + "1" << "." << false << 0.0;
    QTest::newRow("zero with exponent") << "0e-999" << "." << true << 0.0;
    QTest::newRow("negative zero") << "-0.0" << "." << true << 0.0;
    QTest::newRow("many zeros") << "000,000e400" << "," << true << 0.0;
    QTest::newRow("small normal") << "1e-300" << "." << true << 1e-300;
}

void NumberTextTest::readFloat()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(bool, ok);
    QFETCH(double, value);
    // readFloat returns an optional; its value is compared only for rows that expect success.
    const auto r = gravix::readFloat(text.toStdString(), separator.at(0).toLatin1());
    QCOMPARE(r.has_value(), ok);
    if (ok)
        QCOMPARE(*r, value);
}

void NumberTextTest::readInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "196" << true << 196;
    QTest::newRow("leading blanks") << "  42" << true << 42;
    QTest::newRow("plus") << "+7" << true << 7;
    QTest::newRow("minus") << "-5" << true << -5;
    // A leading $ marks hexadecimal as well as 0x, and a sign may stand before either prefix.
    QTest::newRow("dollar hex") << "$1F" << true << 31;
    QTest::newRow("0x hex") << "0x1f" << true << 31;
    QTest::newRow("negative hex") << "-$10" << true << -16;
    QTest::newRow("max") << "2147483647" << true << 2147483647;
    // This is written as -2147483647 - 1 because 2147483648 alone does not fit an int literal.
    QTest::newRow("min") << "-2147483648" << true << int(-2147483647 - 1);
    QTest::newRow("too big") << "2147483648" << false << 0;
    // $80000000 is 2147483648, one past the int maximum, and is rejected rather than read as a
    // negative number.
    QTest::newRow("hex too big") << "$80000000" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    // Leading blanks are skipped but a trailing blank fails, unlike readFloat, which accepts
    // blanks on both sides.
    QTest::newRow("trailing blank") << "12 " << false << 0;
    QTest::newRow("decimal point") << "12.5" << false << 0;
    QTest::newRow("bare prefix") << "0x" << false << 0;
    QTest::newRow("hex digits without prefix") << "1F" << false << 0;
    QTest::newRow("very long") << QString(200, '9') << false << 0;
}

void NumberTextTest::readInteger()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    const auto r = gravix::readInteger(text.toStdString());
    QCOMPARE(r.has_value(), ok);
    if (ok)
        QCOMPARE(*r, value);
}

void NumberTextTest::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qlonglong>("expected");
    // Halves go to the even neighbour, so 84.5 gives 84 and 31.5 gives 32; other values go to the
    // nearest whole number, so 9.6005 gives 10.
    QTest::newRow("84.5") << 84.5 << 84LL;
    QTest::newRow("31.5") << 31.5 << 32LL;
    QTest::newRow("45.024") << 45.024 << 45LL;
    QTest::newRow("9.6005") << 9.6005 << 10LL;
}

void NumberTextTest::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(qlonglong, expected);
    QCOMPARE(gravix::roundHalfEven(value), expected);
}

void NumberTextTest::wholePart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The digits before the point are cut out as text, with no rounding: 42.695 gives 42 and
    // 9.6005 gives 9.
    QTest::newRow("197.125") << "197.125" << "197";
    QTest::newRow("42.695") << "42.695" << "42";
    QTest::newRow("45") << "45" << "45";
    QTest::newRow("9.6005") << "9.6005" << "9";
    QTest::newRow("empty") << "" << "";
}

void NumberTextTest::wholePart()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(gravix::wholePart(text.toStdString())), expected);
}

void NumberTextTest::fullStop_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // A full stop is added after a letter or a digit; a message ending in punctuation, a bracket
    // or a blank stays as it is, and so does an empty one.
    QTest::newRow("letter") << "'abc' is not a valid integer value" << "'abc' is not a valid integer value.";
    QTest::newRow("digit") << "code 5" << "code 5.";
    QTest::newRow("full stop") << "Done." << "Done.";
    QTest::newRow("bang") << "Stop!" << "Stop!";
    QTest::newRow("paren") << "(x)" << "(x)";
    QTest::newRow("blank") << "end " << "end ";
    QTest::newRow("empty") << "" << "";
}

void NumberTextTest::fullStop()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(gravix::withFullStop(message.toStdString())), shown);
}

void NumberTextTest::independentOfTheCLocale()
{
    // A desktop application runs with the user's C locale, where the decimal
    // point of printf and strtod may be a comma; the texts must not follow it.
    QString general, fixed;
    // Results are captured inside the block, while the German locale object exists, and compared
    // only after the block has ended.
    std::optional<double> read, readComma;
    {
        const gravix::test::GermanCLocale german;
        // Where the locale cannot be made, the test is skipped rather than failed.
        if (!german.made())
            QSKIP("localedef cannot make a German locale here (package locales missing)");
        QVERIFY(german.inForce());
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.1f", 1.5);
        QCOMPARE(QString(probe), QString("1,5"));  // the locale really is in force

        general = QString::fromStdString(gravix::formatGeneral(84.5, '.'));
        // Here formatFixedHalfUp is also given the separator as a third argument; 2.25 is an exact
        // binary tie and goes up to 2.3.
        fixed = QString::fromStdString(gravix::formatFixedHalfUp(2.25, 1, '.'));
        read = gravix::readFloat("84.5", '.');
        // Reading with a comma separator must give the same value as reading with a point,
        // whatever the process locale uses.
        readComma = gravix::readFloat("84,5", ',');
    }
    QCOMPARE(general, QString("84.5"));
    QCOMPARE(fixed, QString("2.3"));
    QVERIFY(read.has_value());
    QCOMPARE(*read, 84.5);
    QVERIFY(readComma.has_value());
    QCOMPARE(*readComma, 84.5);
}

// The helpers need no QApplication, so the appless main runs the slots.
QTEST_APPLESS_MAIN(NumberTextTest)
#include "tst_number_text.moc"
