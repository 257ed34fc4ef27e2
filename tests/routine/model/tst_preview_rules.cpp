// The print preview dialog's rules without the dialog: the zoom list's items
// both ways, the busy captions and when Print is offered.

#include <QtTest>

#include "preview_rules.h"

using namespace tsgxroutine;

Q_DECLARE_METATYPE(tsgxroutine::ZoomState)

class TestPreviewRules : public QObject {
    Q_OBJECT

private slots:
    // Each item of the list: what choosing it does is the item itself, and
    // the zoom it sets selects it again; a fitted zoom whatever its percentage.
    void zoomItems_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < kZoomItems.size(); ++i)
            QTest::newRow(std::string(kZoomItems[i].text).c_str()) << int(i);
    }

    void zoomItems()
    {
        QFETCH(int, index);
        const ZoomItem &listed = kZoomItems[std::size_t(index)];
        const auto item = zoomItemAt(index);
        QVERIFY(item);
        QCOMPARE(item->text, listed.text);
        QCOMPARE(item->state, listed.state);
        QCOMPARE(item->percent, listed.percent);
        QCOMPARE(zoomItemFor(item->state, item->percent), index);
        if (item->state != ZoomState::Other)
            QCOMPARE(zoomItemFor(item->state, 137), index);
    }

    void noItemChosen()
    {
        QVERIFY(!zoomItemAt(-1));
        QVERIFY(!zoomItemAt(int(kZoomItems.size())));
    }

    // A percentage the list does not hold selects no item.
    void otherPercentagesSelectNothing_data()
    {
        QTest::addColumn<int>("percent");
        for (int p : {20, 49, 51, 75, 90, 110, 190})
            QTest::newRow(qPrintable(QString::number(p))) << p;
    }

    void otherPercentagesSelectNothing()
    {
        QFETCH(int, percent);
        QCOMPARE(zoomItemFor(ZoomState::Other, percent), -1);
    }

    void captions()
    {
        const std::string title = "Tazmer Sports Gravix";
        QCOMPARE(creatingPagesCaption(title), title + " - Creating pages...");
        QCOMPARE(preparingToPrintCaption(title), title + " - Preparing to print...");
        QCOMPARE(savingAsPdfCaption(title), title + " - Saving as PDF...");
        QCOMPARE(printingPageCaption(title, 1, 1, 0), title + " - Printing page 1 of 1 (%0 done)...");
        QCOMPARE(printingPageCaption(title, 2, 3, 67), title + " - Printing page 2 of 3 (%67 done)...");
        QCOMPARE(printingPageCaption("Ünïcode", 12, 12, 100), std::string("Ünïcode - Printing page 12 of 12 (%100 done)..."));
    }

    void printOffered_data()
    {
        QTest::addColumn<bool>("printer");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("offered");
        QTest::newRow("printer, one page") << true << 1 << true;
        QTest::newRow("printer, three pages") << true << 3 << true;
        QTest::newRow("printer, no page") << true << 0 << false;
        QTest::newRow("no printer, one page") << false << 1 << false;
        QTest::newRow("neither") << false << 0 << false;
    }

    void printOffered()
    {
        QFETCH(bool, printer);
        QFETCH(int, pages);
        QFETCH(bool, offered);
        QCOMPARE(tsgxroutine::printOffered(printer, pages), offered);
    }
};

QTEST_APPLESS_MAIN(TestPreviewRules)
#include "tst_preview_rules.moc"
