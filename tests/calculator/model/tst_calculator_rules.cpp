/*
 * Checks the calculator's range rules against setting tables built for the inner grip. The
 * data-driven test filters a table with tensionsInRange and compares the item count and the first
 * and last formatted items. A second test looks up values for in-range buttons and counts, and
 * expects std::out_of_range for values outside them.
 */
#include <QtTest>

#include "calculator_rules.h"
#include "number_text.h"

using namespace tsgxcalc;
using gravix::GripPosition;

class CalculatorRulesTest : public QObject {
    Q_OBJECT
private slots:
    void listBounds_data();
    void listBounds();
    void buttonsOutOfRange();
};

void CalculatorRulesTest::listBounds_data()
{
    QTest::addColumn<int>("springs");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    // low is excluded, high included: 45 itself is not listed above a low of 45.
    QTest::newRow("low excluded") << 2 << 45 << 60 << 1 << "56.41" << "56.41";
    QTest::newRow("button 1, 3 springs") << 3 << 2 << 452 << 120 << "100.865" << "451.005";
    QTest::newRow("button 3, 2 springs") << 2 << 155 << 235 << 21 << "157.35" << "228.41";
    // With one spring nothing lies above 400, so first and last are not compared.
    QTest::newRow("nothing in range") << 1 << 400 << 452 << 0 << "" << "";
}

void CalculatorRulesTest::listBounds()
{
    QFETCH(int, springs);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    const auto table = gravix::buildSettingTable(springs, GripPosition::Inner);
    // The bounds are narrowed to std::uint16_t, the type the range holds.
    const auto list = tensionsInRange(table, {std::uint16_t(low), std::uint16_t(high)});
    QCOMPARE(int(list.size()), count);
    if (count > 0) {
        QCOMPARE(QString::fromStdString(gravix::formatGeneral(list.front())), first);
        QCOMPARE(QString::fromStdString(gravix::formatGeneral(list.back())), last);
    }
}

void CalculatorRulesTest::buttonsOutOfRange()
{
    QCOMPARE(listRangeForButton(3), (ListRange{155, 235}));
    QCOMPARE(pageSizeForButton(4), 10);
    QCOMPARE(settingCount(3), 120);
    // Button 7, button 0 and spring count 4 are outside the tables, while 3 and 4 are valid for
    // the other lookups.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, listRangeForButton(7));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, pageSizeForButton(0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, settingCount(4));
}

QTEST_APPLESS_MAIN(CalculatorRulesTest)
#include "tst_calculator_rules.moc"
