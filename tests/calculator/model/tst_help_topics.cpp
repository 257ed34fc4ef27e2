// The calculator's help without a window: which control leads to which
// topic, and the topics of the help file as they are read.
#include <QtTest>

#include <QFile>

#include <algorithm>

#include "calculator_keys.h"
#include "help_topics.h"

using namespace tsgxcalc;

// Test object run by QTEST_APPLESS_MAIN, so no QApplication exists; QtTest feeds each _data slot's
// rows, one by one, to the slot of the same name without the suffix.
class HelpTopicsTest : public QObject {
    Q_OBJECT
private slots:
    void helpContexts_data();
    void helpContexts();
    void shippedHelpFileHasEveryTopic();
    void keyboardTopicListsEveryKey();
    void damagedHelpFiles_data();
    void damagedHelpFiles();
    void helpFileLayout();
};

void HelpTopicsTest::helpContexts_data()
{
    QTest::addColumn<QStringList>("chain");  // the focused control, then its containers
    QTest::addColumn<int>("context");
    QTest::newRow("grip item") << QStringList{"gripPositionOuter", "gripPositionGroup", "calculatorWindow"} << 1;
    QTest::newRow("spring item") << QStringList{"springCount2", "springCountGroup", "calculatorWindow"} << 2;
    QTest::newRow("slider") << QStringList{"tensionSlider", "calculatorWindow"} << 3;
    QTest::newRow("edit") << QStringList{"wantedTensionEdit", "calculatorWindow"} << 4;
    QTest::newRow("find settings") << QStringList{"findSettingsButton", "calculatorWindow"} << 4;
    QTest::newRow("list") << QStringList{"tensionList", "calculatorWindow"} << 5;
    QTest::newRow("show list") << QStringList{"showListButton", "calculatorWindow"} << 5;
    // The focused control's own name wins over its containers. Here the chain ends in tensionList,
    // whose topic is 5, but the row expects 4, so the chain is read from the focused control
    // outward.
    QTest::newRow("control's own number first") << QStringList{"findSettingsButton", "tensionList"} << 4;
    QTest::newRow("about") << QStringList{"aboutButton", "calculatorWindow"} << 0;
    // Both the panel and the window are in this chain and the result is still 0, so neither
    // carries a topic of its own.
    QTest::newRow("hide list in its panel") << QStringList{"hideListButton", "tensionListPanel", "calculatorWindow"} << 0;
    // No focus gives an empty chain, which resolves to 0 like a chain with no known name.
    QTest::newRow("nothing focused") << QStringList{} << 0;
}

void HelpTopicsTest::helpContexts()
{
    QFETCH(QStringList, chain);
    QFETCH(int, context);
    std::vector<std::string> names;
    for (const auto &n : chain)
        names.push_back(n.toStdString());
    // resolveHelpContext takes std::string names, hence the copy out of the QStringList.
    QCOMPARE(resolveHelpContext(names), context);
}

void HelpTopicsTest::shippedHelpFileHasEveryTopic()
{
    // CALCULATOR_HELP_FILE must expand to a string literal for QStringLiteral to accept it.
    QFile file(QStringLiteral(CALCULATOR_HELP_FILE));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray text = file.readAll();
    // The view borrows text's bytes, so topics is parsed while text is still alive.
    const auto topics = parseHelpTopics(std::string_view(text.constData(), std::size_t(text.size())));
    QCOMPARE(int(topics.size()), 6);
    const char *titles[] = {"Grip Position", "Spring Count", "Slider", "Entering a Value", "Tension List",
                            "Keyboard"};
    // The titles array is indexed by context - 1, so it only lines up if the Keyboard topic is the
    // sixth.
    QCOMPARE(kKeyboardHelpContext, 6);
    for (int context = 1; context <= 6; ++context) {
        const HelpTopic *topic = findHelpTopic(topics, context);
        QVERIFY(topic);
        QCOMPARE(QString::fromStdString(topic->title), QString::fromLatin1(titles[context - 1]));
        // A body over 200 characters tells a written topic from a bare header; the title names the
        // failing topic.
        QVERIFY2(topic->body.size() > 200, topic->title.c_str());
    }
}

// Every key the calculator adds has its row in the Keyboard topic, and so
// have the letters its captions underline and F1.
void HelpTopicsTest::keyboardTopicListsEveryKey()
{
    QFile file(QStringLiteral(CALCULATOR_HELP_FILE));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray text = file.readAll();
    const auto topics = parseHelpTopics(std::string_view(text.constData(), std::size_t(text.size())));
    const HelpTopic *keyboard = findHelpTopic(topics, kKeyboardHelpContext);
    QVERIFY(keyboard);
    std::vector<std::string_view> keys = addedKeys();
    // Counted before the accelerators and F1 are appended, so the 5 here covers added keys only.
    QCOMPARE(int(keys.size()), 5 + kPageSizeCount + kListRangeCount);
    for (std::string_view key : {"Alt+F", "Alt+S", "Alt+H", "Alt+A", "F1"})
        keys.push_back(key);
    for (std::string_view key : keys) {
        // The key must open the first cell of a table row, so a key only mentioned in running text
        // does not pass.
        const std::string row = "<tr><td>" + std::string(key) + "</td>";
        QVERIFY2(keyboard->body.find(row) != std::string::npos, std::string(key).c_str());
    }
    // No two of the added keys alike.
    std::vector<std::string_view> added = addedKeys();
    // A fresh copy of addedKeys, because keys now also holds the appended accelerators; sorting
    // puts equal keys side by side for adjacent_find.
    std::sort(added.begin(), added.end());
    QVERIFY(std::adjacent_find(added.begin(), added.end()) == added.end());
}

void HelpTopicsTest::damagedHelpFiles_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    QTest::newRow("no number") << "@topic x Grip\nbody\n" << "line 1: a topic needs a positive context number";
    QTest::newRow("zero") << "intro\n@topic 0 Grip\n" << "line 2: a topic needs a positive context number";
    QTest::newRow("no title") << "@topic 3\n" << "line 1: a topic needs a title";
    QTest::newRow("twice") << "@topic 1 A\nx\n@topic 1 B\n" << "line 3: context 1 given twice";
    // Far more topics than any help file has: refused at the first too many.
    QString many = QStringLiteral("intro\n");
    for (int context = 1; context <= 1001; ++context)
        many += QStringLiteral("@topic %1 T\n").arg(context);
    QTest::newRow("more topics than the limit") << many << "line 1002: more than 1000 topics";
}

void HelpTopicsTest::damagedHelpFiles()
{
    QFETCH(QString, text);
    QFETCH(QString, problem);
    const std::string bytes = text.toStdString();
    try {
        // Reaching QFAIL means the parser returned normally instead of throwing.
        parseHelpTopics(bytes);
        QFAIL("a damaged help file was accepted");
    } catch (const std::runtime_error &e) {
        QCOMPARE(QString::fromUtf8(e.what()), problem);
    }
}

void HelpTopicsTest::helpFileLayout()
{
    // Comment lines before the first topic are dropped, CR LF endings too,
    // and a line that only starts like a header is body text.
    const auto topics = parseHelpTopics("comment\r\n@topic 2 Spring Count\r\n<p>one</p>\r\n"
                                        "@topicality stays\r\n@topic 4  Entering a Value \r\n<p>two</p>");
    QCOMPARE(int(topics.size()), 2);
    QCOMPARE(topics[0].context, 2);
    // CR LF becomes LF, every body line ends in a newline, and "@topicality" stays in the body
    // because it is not a header.
    QCOMPARE(QString::fromStdString(topics[0].body), QStringLiteral("<p>one</p>\n@topicality stays\n"));
    // The blanks around the title, two before and one after, are trimmed.
    QCOMPARE(QString::fromStdString(topics[1].title), QStringLiteral("Entering a Value"));
    // The last line had no line ending, yet the body still gains one.
    QCOMPARE(QString::fromStdString(topics[1].body), QStringLiteral("<p>two</p>\n"));
    // An absent context gives a null pointer, not a throw.
    QVERIFY(!findHelpTopic(topics, 1));
}

QTEST_APPLESS_MAIN(HelpTopicsTest)
#include "tst_help_topics.moc"
