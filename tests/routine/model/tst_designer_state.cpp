// The routine designer window's rules without the window: what the menus do
// to the current spring count and grip, what the labels and menu checks show,
// the intensity word, and how the maximum box's text is read.

#include <QtTest>

#include "designer_state.h"

using namespace tsgxroutine;
using gravix::GripPosition;

namespace {

// One menu event: the Spring Count ("count") or Grip Position ("grip") item
// with the given tag.
void Apply(DesignerState &state, const QString &menu, int tag)
{
    if (menu == QLatin1String("count"))
        state.SetSpringCount(tag);
    else
        state.SetGripPosition(tag);
}

// "count 3, grip 2" as a list of events.
void ApplyAll(DesignerState &state, const QString &events)
{
    for (const QString &event : events.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList parts = event.simplified().split(QLatin1Char(' '));
        Apply(state, parts.at(0), parts.at(1).toInt());
    }
}

}  // namespace

class TestDesignerState : public QObject {
    Q_OBJECT

private slots:
    void atStart()
    {
        const DesignerState state;
        QCOMPARE(state.CurrentSpringCount(), 2);
        QCOMPARE(state.CurrentGrip(), GripPosition::Inner);
        QCOMPARE(state.SpringCountText(), std::string("2"));
        QCOMPARE(state.GripText(), std::string("Inner"));
        QCOMPARE(state.CheckedSpringCountTag(), 2);
        QCOMPARE(state.CheckedGripTag(), 1);
    }

    // Each row: the events so far, then one more, and what the window shows
    // after it. Only the item's own group changes; a tag no item carries
    // changes nothing.
    void menuEvents_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("grip");
        QTest::addColumn<int>("gripTag");
        QTest::newRow("count 1") << "" << "count" << 1 << 1 << "Inner" << 1;
        QTest::newRow("count 3") << "" << "count" << 3 << 3 << "Inner" << 1;
        QTest::newRow("count 3 again") << "count 3" << "count" << 3 << 3 << "Inner" << 1;
        QTest::newRow("count 3 then 2") << "count 3" << "count" << 2 << 2 << "Inner" << 1;
        QTest::newRow("count 0 ignored") << "count 3" << "count" << 0 << 3 << "Inner" << 1;
        QTest::newRow("count 4 ignored") << "count 1" << "count" << 4 << 1 << "Inner" << 1;
        QTest::newRow("count keeps the grip") << "grip 2" << "count" << 1 << 1 << "Outer" << 2;
        QTest::newRow("grip outer") << "" << "grip" << 2 << 2 << "Outer" << 2;
        QTest::newRow("grip outer again") << "grip 2" << "grip" << 2 << 2 << "Outer" << 2;
        QTest::newRow("grip back to inner") << "grip 2" << "grip" << 1 << 2 << "Inner" << 1;
        QTest::newRow("grip 0 ignored") << "grip 2" << "grip" << 0 << 2 << "Outer" << 2;
        QTest::newRow("grip 3 ignored") << "" << "grip" << 3 << 2 << "Inner" << 1;
        QTest::newRow("grip keeps the count") << "count 3" << "grip" << 2 << 3 << "Outer" << 2;
    }

    void menuEvents()
    {
        QFETCH(QString, before);
        QFETCH(QString, menu);
        QFETCH(int, tag);
        QFETCH(int, count);
        QFETCH(QString, grip);
        QFETCH(int, gripTag);
        DesignerState state;
        ApplyAll(state, before);
        Apply(state, menu, tag);
        QCOMPARE(state.CurrentSpringCount(), count);
        QCOMPARE(state.SpringCountText(), std::to_string(count));
        QCOMPARE(state.CheckedSpringCountTag(), count);
        QCOMPARE(QString::fromStdString(state.GripText()), grip);
        QCOMPARE(state.CurrentGrip(), grip == "Inner" ? GripPosition::Inner : GripPosition::Outer);
        QCOMPARE(state.CheckedGripTag(), gripTag);
    }

    void intensityWord_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("word");  // null: no word
        QTest::newRow("left end") << 0 << "Light";
        QTest::newRow("middle") << 1 << "Medium";
        QTest::newRow("right end") << 2 << "Heavy";
        QTest::newRow("below") << -1 << QString();
        QTest::newRow("above") << 3 << QString();
    }

    void intensityWord()
    {
        QFETCH(int, position);
        QFETCH(QString, word);
        const auto shown = IntensityWord(position);
        QCOMPARE(shown.has_value(), !word.isNull());
        if (shown)
            QCOMPARE(QString::fromUtf8(shown->data(), qsizetype(shown->size())), word);
    }

    void maximum_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maximum");
        QTest::newRow("empty means 196") << "" << 196;
        QTest::newRow("196") << "196" << 196;
        QTest::newRow("leading blanks") << "  99" << 99;
        QTest::newRow("plus") << "+99" << 99;
        QTest::newRow("minus") << "-99" << -99;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("hex dollar") << "$FF" << 255;
        QTest::newRow("hex dollar lower case") << "$ff" << 255;
        QTest::newRow("hex 0x") << "0xF" << 15;
        QTest::newRow("hex 0X") << "0X1a" << 26;
        QTest::newRow("negative hex") << "-$10" << -16;
        QTest::newRow("largest") << "2147483647" << 2147483647;
        QTest::newRow("smallest") << "-2147483648" << int(-2147483647 - 1);
    }

    void maximum()
    {
        QFETCH(QString, text);
        QFETCH(int, maximum);
        const MaximumReading read = ReadMaximum(text.toStdString());
        QVERIFY(read.maximum.has_value());
        QCOMPARE(*read.maximum, maximum);
        QVERIFY(read.error.empty());
    }

    void notAWholeNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("letters") << "abc";
        QTest::newRow("trailing letter") << "12a";
        QTest::newRow("trailing blank") << "12 ";
        QTest::newRow("decimal point") << "1.5";
        QTest::newRow("sign only") << "-";
        QTest::newRow("blank only") << " ";
        QTest::newRow("bare dollar") << "$";
        QTest::newRow("bare 0x") << "0x";
        QTest::newRow("hex digit without prefix") << "1F";
        QTest::newRow("too large") << "2147483648";
        QTest::newRow("too small") << "-2147483649";
    }

    void notAWholeNumber()
    {
        QFETCH(QString, text);
        const MaximumReading read = ReadMaximum(text.toStdString());
        QVERIFY(!read.maximum.has_value());
        QCOMPARE(QString::fromStdString(read.error), QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
};

QTEST_APPLESS_MAIN(TestDesignerState)
#include "tst_designer_state.moc"
