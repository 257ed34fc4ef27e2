// Texts at the edges of a double, through the three calculator readings that
// take pasted text: the search of the shown tension, the percentage base and
// the conversion value. Out-of-range text is no number to any of them.
#include <QtTest>

#include "calculator_state.h"
#include "tool_values.h"

using namespace tsgxcalc;

class TextRangeTest : public QObject {
    Q_OBJECT
private slots:
    void callers_data();
    void callers();
};

namespace {

// The slider position the search lands on after Find Settings with text.
int searchedPosition(const std::string &text, char separator)
{
    CalculatorState s(separator);
    s.chooseSpringCount(3);
    s.clickTension();
    s.editChanged(text);
    s.findSettings();
    s.takeUpSlider();
    return s.sliderPosition();
}

}  // namespace

void TextRangeTest::callers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("number");  // read as a number at all
    QTest::newRow("overflow") << "1.8e308" << "." << false;
    QTest::newRow("underflow") << "2e-324" << "." << false;
    QTest::newRow("subnormal") << "1e-310" << "." << false;
    QTest::newRow("subnormal comma") << "1,5e-310" << "," << false;
    QTest::newRow("letters") << "abc" << "." << false;
    QTest::newRow("small normal") << "1e-300" << "." << true;
    QTest::newRow("zero exponent") << "0e-999" << "." << true;
}

void TextRangeTest::callers()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(bool, number);
    const std::string t = text.toStdString();
    const char sep = separator.at(0).toLatin1();

    // The search: no number counts as 190.1; a tiny one lands on entry 1.
    const int position = searchedPosition(t, sep);
    if (number)
        QCOMPARE(position, searchedPosition("0", sep));
    else
        QCOMPARE(position, searchedPosition(sep == ',' ? "190,1" : "190.1", sep));
    QVERIFY(searchedPosition("0", sep) != searchedPosition("190.1", '.'));

    // The tool dialogs: no number is the error; a tiny one reads as zero.
    const auto base = readPercentageBase(t, true, sep);
    const auto value = readConversionValue(t, sep);
    QCOMPARE(base.has_value(), number);
    QCOMPARE(value.has_value(), number);
    if (number) {
        QCOMPARE(*base, std::uint16_t(0));
        QCOMPARE(convertPounds(*value, sep).newtons, sep == ',' ? "0,0000" : "0.0000");
    }
}

QTEST_APPLESS_MAIN(TextRangeTest)
#include "tst_text_range.moc"
