// Typing in an open menu: which item a character leads to, and whether it is
// chosen at once or only highlighted.

#include <QtTest>

#include "menu_typing.h"

using namespace tsgxroutine;

// Each row gives the first character of every menu item, which item is highlighted, the key typed
// and the move expected, and the slot checks the move that menuMoveForTyped returns.
class TestMenuTyping : public QObject {
    Q_OBJECT

private slots:
    // With a single match the item is chosen at once, whatever is highlighted. With several
    // matches the highlight moves to the next match after the current one and wraps from the last
    // to the first: in "aba" with item 2 highlighted, typing "a" goes round to item 0.
    void typedCharacter_data()
    {
        QTest::addColumn<QString>("firsts");  // each item's first character; '-' reaches none
        QTest::addColumn<int>("highlighted");  // -1: none
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("item");  // -1: the key leads nowhere
        QTest::addColumn<bool>("chosen");
        QTest::newRow("the only match is chosen") << "123" << -1 << "2" << 1 << true;
        QTest::newRow("chosen whatever is highlighted") << "io" << 1 << "i" << 0 << true;
        QTest::newRow("no match") << "io" << -1 << "x" << -1 << false;
        QTest::newRow("a separator or disabled item is never reached") << "p-e" << -1 << "-" << -1 << false;
        QTest::newRow("several: the first after none") << "aba" << -1 << "a" << 0 << false;
        QTest::newRow("several: the next after the highlight") << "aba" << 0 << "a" << 2 << false;
        QTest::newRow("several: round from the last") << "aba" << 2 << "a" << 0 << false;
        QTest::newRow("several: next after a highlight on another") << "aba" << 1 << "a" << 2 << false;
    }

    void typedCharacter()
    {
        QFETCH(QString, firsts);
        QFETCH(int, highlighted);
        QFETCH(QString, typed);
        QFETCH(int, item);
        QFETCH(bool, chosen);
        std::vector<char32_t> characters;
        for (QChar c : firsts)
            characters.push_back(c == u'-' ? 0 : char32_t(c.unicode()));
        // A negative highlight in the table means no item is highlighted, which is passed as an
        // empty optional.
        const auto current = highlighted < 0 ? std::nullopt : std::optional<std::size_t>(std::size_t(highlighted));
        const char32_t key = typed == QLatin1String("-") ? 0 : char32_t(typed.at(0).unicode());
        const auto move = menuMoveForTyped(characters, current, key);
        // An absent move must pair with item -1. The index and the chosen flag are compared only
        // when a move exists.
        QCOMPARE(move.has_value(), item >= 0);
        if (move) {
            QCOMPARE(int(move->item), item);
            QCOMPARE(move->chosen, chosen);
        }
    }
};

// No slot needs widgets, so the test runs without a QApplication.
QTEST_APPLESS_MAIN(TestMenuTyping)
#include "tst_menu_typing.moc"
