// The routine designer window's rules without the window: what the menus do
// to the current spring count and grip, what the labels and menu checks show,
// the intensity word, and how the maximum box's text is read.

#include <QtTest>

#include "designer_state.h"

using namespace tsgxroutine;
using gravix::GripPosition;

namespace {

// One menu event: the Spring Count ("count") or Grip Position ("grip") item
// with the given value.
void apply(DesignerState &state, const QString &menu, int value)
{
    // Any menu name other than "count" is treated as a grip event.
    if (menu == QLatin1String("count"))
        state.setSpringCount(value);
    else
        state.setGripPosition(value);
}

// "count 3, grip 2" as a list of events.
void applyAll(DesignerState &state, const QString &events)
{
    // Empty parts are skipped, so "" replays nothing. "count 3, grip 2" gives "count 3" and " grip
    // 2", and simplified() strips the blank after the comma before the split on the inner space.
    for (const QString &event : events.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList parts = event.simplified().split(QLatin1Char(' '));
        apply(state, parts.at(0), parts.at(1).toInt());
    }
}

}  // namespace

class TestDesignerState : public QObject {
    Q_OBJECT

private slots:
    // At start: two springs, inner grip, and a checked grip value of 1, which the rows below use
    // for Inner (2 is Outer).
    void atStart()
    {
        const DesignerState state;
        QCOMPARE(state.currentSpringCount(), 2);
        QCOMPARE(state.currentGrip(), GripPosition::Inner);
        QCOMPARE(state.springCountText(), std::string("2"));
        QCOMPARE(state.gripText(), std::string("Inner"));
        QCOMPARE(state.checkedSpringCountValue(), 2);
        QCOMPARE(state.checkedGripValue(), 1);
    }

    // Each row: the events so far, then one more, and what the window shows
    // after it. Only the item's own group changes; a value no item carries
    // changes nothing.
    void menuEvents_data()
    {
        // count is checked against the current count, its label text and the checked item alike;
        // gripValue is the checked grip item's value.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("grip");
        QTest::addColumn<int>("gripValue");
        QTest::newRow("count 1") << "" << "count" << 1 << 1 << "Inner" << 1;
        QTest::newRow("count 3") << "" << "count" << 3 << 3 << "Inner" << 1;
        QTest::newRow("count 3 again") << "count 3" << "count" << 3 << 3 << "Inner" << 1;
        QTest::newRow("count 3 then 2") << "count 3" << "count" << 2 << 2 << "Inner" << 1;
        // Only 1 to 3 springs are taken: 0 and 4 leave the earlier count standing.
        QTest::newRow("count 0 ignored") << "count 3" << "count" << 0 << 3 << "Inner" << 1;
        QTest::newRow("count 4 ignored") << "count 1" << "count" << 4 << 1 << "Inner" << 1;
        QTest::newRow("count keeps the grip") << "grip 2" << "count" << 1 << 1 << "Outer" << 2;
        QTest::newRow("grip outer") << "" << "grip" << 2 << 2 << "Outer" << 2;
        QTest::newRow("grip outer again") << "grip 2" << "grip" << 2 << 2 << "Outer" << 2;
        QTest::newRow("grip back to inner") << "grip 2" << "grip" << 1 << 2 << "Inner" << 1;
        // Grip takes only 1 and 2; 0 or 3 keeps the current grip.
        QTest::newRow("grip 0 ignored") << "grip 2" << "grip" << 0 << 2 << "Outer" << 2;
        QTest::newRow("grip 3 ignored") << "" << "grip" << 3 << 2 << "Inner" << 1;
        QTest::newRow("grip keeps the count") << "count 3" << "grip" << 2 << 3 << "Outer" << 2;
    }

    void menuEvents()
    {
        QFETCH(QString, before);
        QFETCH(QString, menu);
        QFETCH(int, value);
        QFETCH(int, count);
        QFETCH(QString, grip);
        QFETCH(int, gripValue);
        // Each row starts from a fresh state, so before replays the history the row assumes.
        DesignerState state;
        applyAll(state, before);
        apply(state, menu, value);
        QCOMPARE(state.currentSpringCount(), count);
        QCOMPARE(state.springCountText(), std::to_string(count));
        QCOMPARE(state.checkedSpringCountValue(), count);
        QCOMPARE(QString::fromStdString(state.gripText()), grip);
        // The grip is checked against the expected label, so state and label must agree.
        QCOMPARE(state.currentGrip(), grip == "Inner" ? GripPosition::Inner : GripPosition::Outer);
        QCOMPARE(state.checkedGripValue(), gripValue);
    }

    void intensityWord_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("word");  // null: no word
        QTest::newRow("left end") << 0 << "Light";
        QTest::newRow("middle") << 1 << "Medium";
        QTest::newRow("right end") << 2 << "Heavy";
        // A null string marks "no word"; an empty but non-null string would instead expect a word.
        QTest::newRow("below") << -1 << QString();
        QTest::newRow("above") << 3 << QString();
    }

    void intensityWord()
    {
        QFETCH(int, position);
        QFETCH(QString, word);
        // The word is read through its data and size as UTF-8, without relying on a terminator.
        const auto shown = tsgxroutine::intensityWord(position);
        QCOMPARE(shown.has_value(), !word.isNull());
        if (shown)
            QCOMPARE(QString::fromUtf8(shown->data(), qsizetype(shown->size())), word);
    }

    void maximum_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maximum");
        // An empty box reads as 196, not as an error.
        QTest::newRow("empty means 196") << "" << 196;
        QTest::newRow("196") << "196" << 196;
        // Leading blanks, an explicit sign and leading zeros are all accepted.
        QTest::newRow("leading blanks") << "  99" << 99;
        QTest::newRow("plus") << "+99" << 99;
        QTest::newRow("minus") << "-99" << -99;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("leading zeros") << "007" << 7;
        // Hex takes "$", "0x" or "0X", with digits in either case; a sign comes before the prefix,
        // so "-$10" reads as -16.
        QTest::newRow("hex dollar") << "$FF" << 255;
        QTest::newRow("hex dollar lower case") << "$ff" << 255;
        QTest::newRow("hex 0x") << "0xF" << 15;
        QTest::newRow("hex 0X") << "0X1a" << 26;
        QTest::newRow("negative hex") << "-$10" << -16;
        // Both ends of the 32-bit signed range are accepted.
        QTest::newRow("largest") << "2147483647" << 2147483647;
        // Written as -2147483647 - 1 because 2147483648 alone does not fit an int.
        QTest::newRow("smallest") << "-2147483648" << int(-2147483647 - 1);
    }

    void maximum()
    {
        QFETCH(QString, text);
        QFETCH(int, maximum);
        const MaximumReading read = readMaximum(text.toStdString());
        QVERIFY(read.maximum.has_value());
        QCOMPARE(*read.maximum, maximum);
        // A successful read carries no error text.
        QVERIFY(read.error.empty());
    }

    void notAWholeNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("letters") << "abc";
        QTest::newRow("trailing letter") << "12a";
        // Trailing blanks are rejected even though leading ones are accepted.
        QTest::newRow("trailing blank") << "12 ";
        QTest::newRow("decimal point") << "1.5";
        QTest::newRow("sign only") << "-";
        QTest::newRow("blank only") << " ";
        QTest::newRow("bare dollar") << "$";
        QTest::newRow("bare 0x") << "0x";
        // Hex digits count only after a prefix.
        QTest::newRow("hex digit without prefix") << "1F";
        // One past either end of the 32-bit range fails rather than wrapping.
        QTest::newRow("too large") << "2147483648";
        QTest::newRow("too small") << "-2147483649";
    }

    void notAWholeNumber()
    {
        QFETCH(QString, text);
        const MaximumReading read = readMaximum(text.toStdString());
        QVERIFY(!read.maximum.has_value());
        // The message quotes the text exactly as typed, e.g. "'12 ' is not a valid integer value".
        QCOMPARE(QString::fromStdString(read.error), QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
};

// No application object is built; the state is tested without any window.
QTEST_APPLESS_MAIN(TestDesignerState)
#include "tst_designer_state.moc"
