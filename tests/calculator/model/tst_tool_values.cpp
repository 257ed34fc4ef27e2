// The numbers behind the tool buttons without a window: the percentage
// table, the unit conversion, and the date and time in the user's formats.
#include <QtTest>

#include <clocale>
#include <ctime>
#include <optional>

#include "german_locale.h"
#include "tool_values.h"

using namespace tsgxcalc;

namespace {

// a x i / 10 as a decimal, worked in whole numbers: the text every line
// must show for bases up to 999.
QString exactTenths(int a, int i, QChar sep = QLatin1Char('.'))
{
    // Whole-number arithmetic avoids floating point: for a = 45 and i = 11, tenths = 495, giving
    // "49" and then ".5", so "49.5".
    const int tenths = a * i;
    QString text = QString::number(tenths / 10);
    // A zero tenth adds no decimal part: a = 170, i = 4 gives 680 and the text "68".
    if (tenths % 10)
        text += sep + QString::number(tenths % 10);
    return text;
}

QStringList expectedLines(int base)
{
    QStringList lines;
    // i from 4 to 16 gives 13 lines, 40 to 160 percent in steps of 10.
    for (int i = 4; i <= 16; ++i)
        lines << QStringLiteral("%1 percent : %2").arg(i * 10).arg(exactTenths(base, i));
    return lines;
}

QStringList toQt(const std::vector<std::string> &lines)
{
    QStringList out;
    for (const auto &l : lines)
        out << QString::fromStdString(l);
    return out;
}

}  // namespace

class ToolValuesTest : public QObject {
    Q_OBJECT
private slots:
    void percentageBase_data();
    void percentageBase();
    void percentageLines_data();
    void percentageLines();
    void percentageLinesExactForEveryThreeDigitBase();
    void conversion_data();
    void conversion();
    void conversionInput_data();
    void conversionInput();
    void timeFormatWithoutZone_data();
    void timeFormatWithoutZone();
    void dateAndTimeInTheUsersFormats_data();
    void dateAndTimeInTheUsersFormats();
};

void ToolValuesTest::percentageBase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("browsing");
    QTest::addColumn<int>("base");  // -1: no base, the error box
    QTest::newRow("entry 170") << "170" << false << 170;
    QTest::newRow("entry 0") << "0" << false << 0;
    // While entering, a "$" prefix reads hexadecimal: $1F is 31.
    QTest::newRow("entry hex") << "$1F" << false << 31;
    QTest::newRow("entry empty") << "" << false << -1;
    QTest::newRow("entry not a number") << "1a" << false << -1;
    // Entry accepts only whole numbers, while browsing accepts fractions and rounds them.
    QTest::newRow("entry fraction") << "4.5" << false << -1;
    QTest::newRow("entry negative") << "-5" << false << -1;
    QTest::newRow("browse 45") << "45" << true << 45;
    // A tie goes to the even neighbour: 84.5 gives 84, and 31.5 gives 32 on the next row.
    QTest::newRow("browse half to even down") << "84.5" << true << 84;
    QTest::newRow("browse half to even up") << "31.5" << true << 32;
    QTest::newRow("browse above half") << "100.865" << true << 101;
    QTest::newRow("browse not a number") << "abc" << true << -1;
    QTest::newRow("browse negative") << "-3" << true << -1;
    // 65536 is one above the largest std::uint16_t, so it is refused rather than wrapped.
    QTest::newRow("browse beyond 16 bits") << "65536" << true << -1;
}

void ToolValuesTest::percentageBase()
{
    QFETCH(QString, text);
    QFETCH(bool, browsing);
    QFETCH(int, base);
    const auto read = readPercentageBase(text.toStdString(), browsing, '.');
    // A base of -1 in the row stands for no value read.
    QCOMPARE(read.has_value(), base >= 0);
    if (read)
        QCOMPARE(int(*read), base);
}

void ToolValuesTest::percentageLines_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("eighth");
    QTest::addColumn<QString>("last");
    QTest::newRow("170") << 170 << "40 percent : 68" << "110 percent : 187" << "160 percent : 272";
    QTest::newRow("45") << 45 << "40 percent : 18" << "110 percent : 49.5" << "160 percent : 72";
    QTest::newRow("0") << 0 << "40 percent : 0" << "110 percent : 0" << "160 percent : 0";
    QTest::newRow("84") << 84 << "40 percent : 33.6" << "110 percent : 92.4" << "160 percent : 134.4";
    // Beyond the exhaustive test below: 65535 × 11 = 720885 tenths, shown as 72088.5.
    QTest::newRow("largest base") << 65535 << "40 percent : 26214" << "110 percent : 72088.5"
                                  << "160 percent : 104856";
}

void ToolValuesTest::percentageLines()
{
    QFETCH(int, base);
    QFETCH(QString, first);
    QFETCH(QString, eighth);
    QFETCH(QString, last);
    const QStringList lines = toQt(tsgxcalc::percentageLines(std::uint16_t(base), '.'));
    // Index 7 is i = 11, the 110 percent line.
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines.first(), first);
    QCOMPARE(lines.at(7), eighth);
    QCOMPARE(lines.last(), last);
    // The locale's separator, where there is one to show.
    const QStringList comma = toQt(tsgxcalc::percentageLines(std::uint16_t(base), ','));
    // Only lines with a decimal part change; whole results such as "187" have no separator to
    // replace.
    QCOMPARE(comma.at(7), QString(eighth).replace(QLatin1Char('.'), QLatin1Char(',')));
}

void ToolValuesTest::percentageLinesExactForEveryThreeDigitBase()
{
    // The extended products (a x 0.1) x i all come back to the decimal a x i / 10.
    for (int base = 0; base <= 999; ++base) {
        const QStringList lines = toQt(tsgxcalc::percentageLines(std::uint16_t(base), '.'));
        if (lines != expectedLines(base))
            QFAIL(qPrintable(QStringLiteral("base %1: %2").arg(base).arg(lines.join(" | "))));
    }
}

void ToolValuesTest::conversion_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("pounds");
    QTest::addColumn<QString>("slugs");
    QTest::addColumn<QString>("kilograms");
    QTest::addColumn<QString>("newtons");
    QTest::newRow("45") << "45" << "45.0000" << "1.3986" << "20.4119" << "200.1700";
    QTest::newRow("451.005") << "451.005" << "451.0050" << "14.0177" << "204.5745" << "2006.1702";
    // Single precision shows in the fourth decimal (exactly 462.6150 and 470.9999).
    QTest::newRow("104") << "104" << "104.0000" << "3.2324" << "47.1741" << "462.6151";
    QTest::newRow("105.885") << "105.885" << "105.8850" << "3.2910" << "48.0291" << "471.0000";
    // Exact binary ties in the fifth decimal round up, not to even.
    QTest::newRow("tie in pounds") << "1.15625" << "1.1563" << "0.0359" << "0.5245" << "5.1433";
    QTest::newRow("tie below one") << "0.03125" << "0.0313" << "0.0010" << "0.0142" << "0.1390";
    QTest::newRow("tie in newtons 615") << "615" << "615.0000" << "19.1148" << "278.9622" << "2735.6563";
    QTest::newRow("tie in newtons 854") << "854" << "854.0000" << "26.5431" << "387.3719" << "3798.7813";
    // Zero must still show four decimals in each unit.
    QTest::newRow("zero") << "0" << "0.0000" << "0.0000" << "0.0000" << "0.0000";
}

void ToolValuesTest::conversion()
{
    QFETCH(QString, input);
    QFETCH(QString, pounds);
    QFETCH(QString, slugs);
    QFETCH(QString, kilograms);
    QFETCH(QString, newtons);
    // Reading and formatting are separate steps: readConversionValue gives the number, and
    // convertPounds makes all four texts from it.
    const auto value = readConversionValue(input.toStdString(), '.');
    QVERIFY(value.has_value());
    const ConversionTexts texts = convertPounds(*value, '.');
    QCOMPARE(QString::fromStdString(texts.pounds), pounds);
    QCOMPARE(QString::fromStdString(texts.slugs), slugs);
    QCOMPARE(QString::fromStdString(texts.kilograms), kilograms);
    QCOMPARE(QString::fromStdString(texts.newtons), newtons);
}

void ToolValuesTest::conversionInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<char>("sep");
    QTest::addColumn<QString>("pounds");  // empty: the error box
    QTest::newRow("empty") << "" << '.' << "";
    QTest::newRow("letters") << "abc" << '.' << "";
    // A "$" hex text is accepted by the percentage base but is no number for the conversion.
    QTest::newRow("hex is no float") << "$1F" << '.' << "";
    // 1e39 exceeds the largest single-precision float, about 3.4e38.
    QTest::newRow("beyond single range") << "1e39" << '.' << "";
    QTest::newRow("exponent") << "1e2" << '.' << "100.0000";
    QTest::newRow("blanks around") << " 45 " << '.' << "45.0000";
    QTest::newRow("locale comma") << "45,5" << ',' << "45,5000";
    // Only the separator passed in is taken as the decimal point, so "." is refused when "," is
    // passed.
    QTest::newRow("full stop under comma locale") << "45.5" << ',' << "";
}

void ToolValuesTest::conversionInput()
{
    QFETCH(QString, text);
    QFETCH(char, sep);
    QFETCH(QString, pounds);
    const auto value = readConversionValue(text.toStdString(), sep);
    // An empty pounds column means the reading must fail.
    QCOMPARE(value.has_value(), !pounds.isEmpty());
    if (value)
        QCOMPARE(QString::fromStdString(convertPounds(*value, sep).pounds), pounds);
}

void ToolValuesTest::timeFormatWithoutZone_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zone name") << "%H:%M:%S %Z" << "%H:%M:%S";
    QTest::newRow("zone offset, 12 hours") << "%I:%M:%S %p %z" << "%I:%M:%S %p";
    // "%%" is a literal percent sign, so the Z after it is plain text and is not taken as a zone.
    QTest::newRow("per cent sign before Z kept") << "%H.%M %%Z" << "%H.%M %%Z";
    QTest::newRow("no zone") << "%T" << "%T";
}

void ToolValuesTest::timeFormatWithoutZone()
{
    QFETCH(QString, format);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(withoutTimeZone(format.toStdString())), expected);
}

// The date and the time in the formats of the C library's time locale, as
// `date +%x` and `date +%X` print them there.
void ToolValuesTest::dateAndTimeInTheUsersFormats_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("expected");
    // In the C locale %x is month/day/two-digit year and %X is hours:minutes:seconds.
    QTest::newRow("C") << false << "12/16/26\n14:05:09";
    QTest::newRow("de_DE.UTF-8") << true << "16.12.2026\n14:05:09";
}

void ToolValuesTest::dateAndTimeInTheUsersFormats()
{
    QFETCH(bool, german);
    QFETCH(QString, expected);
    std::tm moment{};
    // tm_year counts from 1900 and tm_mon from 0, so 11 is the twelfth month.
    moment.tm_year = 2026 - 1900;
    moment.tm_mon = 11;
    moment.tm_mday = 16;
    moment.tm_hour = 14;
    moment.tm_min = 5;
    moment.tm_sec = 9;
    // Weekday and day of year agree with the date, since strftime may read them rather than work
    // them out.
    moment.tm_wday = 3;
    moment.tm_yday = 349;
    moment.tm_isdst = 0;
    // Made only for the German row; the optional keeps the locale in force until the comparison
    // below has run.
    std::optional<gravix::test::GermanCLocale> locale;
    if (german) {
        locale.emplace(LC_TIME);
        // When the German locale cannot be made, the row is skipped, not failed.
        if (!locale->made())
            QSKIP("localedef cannot make a German locale here (package locales missing)");
        QVERIFY(locale->inForce());
    }
    QCOMPARE(QString::fromStdString(dateAndTimeText(moment)), expected);
}

QTEST_APPLESS_MAIN(ToolValuesTest)
#include "tst_tool_values.moc"
