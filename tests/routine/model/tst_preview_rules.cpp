// The print preview window's rules without the window: the zoom list's items
// both ways, the busy captions and when Print is offered.

#include <QtTest>

#include "preview_rules.h"

using namespace tsgxroutine;

Q_DECLARE_METATYPE(tsgxroutine::ZoomState)

class TestPreviewRules : public QObject {
    Q_OBJECT

private slots:
    // Each item, what choosing it does, and which item that zoom shows.
    void zoomItems_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<ZoomState>("state");
        QTest::addColumn<int>("percent");
        QTest::newRow("50") << 0 << "50" << ZoomState::Other << 50;
        QTest::newRow("100") << 1 << "100" << ZoomState::Other << 100;
        QTest::newRow("150") << 2 << "150" << ZoomState::Other << 150;
        QTest::newRow("200") << 3 << "200" << ZoomState::Other << 200;
        QTest::newRow("width") << 4 << "zoom to width" << ZoomState::ToWidth << 0;
        QTest::newRow("height") << 5 << "zoom to height" << ZoomState::ToHeight << 0;
        QTest::newRow("fit") << 6 << "zoom to fit" << ZoomState::ToFit << 0;
    }

    void zoomItems()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(ZoomState, state);
        QFETCH(int, percent);
        const auto item = ZoomItemAt(index);
        QVERIFY(item);
        QCOMPARE(QString::fromUtf8(item->text.data(), qsizetype(item->text.size())), text);
        QCOMPARE(item->state, state);
        if (state == ZoomState::Other)
            QCOMPARE(item->percent, percent);
        // The zoom it sets selects it again; a fitted zoom whatever its percentage.
        QCOMPARE(ZoomItemFor(state, percent), index);
        if (state != ZoomState::Other)
            QCOMPARE(ZoomItemFor(state, 137), index);
    }

    void noItemChosen()
    {
        QCOMPARE(kZoomItems.size(), std::size_t(7));
        QVERIFY(!ZoomItemAt(-1));
        QVERIFY(!ZoomItemAt(7));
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
        QCOMPARE(ZoomItemFor(ZoomState::Other, percent), -1);
    }

    void captions()
    {
        const std::string title = "Tazmer Sports Gravix";
        QCOMPARE(CreatingPagesCaption(title), title + " - Creating pages...");
        QCOMPARE(PreparingToPrintCaption(title), title + " - Preparing to print...");
        QCOMPARE(SavingAsPdfCaption(title), title + " - Saving as PDF...");
        QCOMPARE(PrintingPageCaption(title, 1, 1, 0), title + " - Printing page 1 of 1 (%0 done)...");
        QCOMPARE(PrintingPageCaption(title, 2, 3, 67), title + " - Printing page 2 of 3 (%67 done)...");
        QCOMPARE(PrintingPageCaption("Ünïcode", 12, 12, 100), std::string("Ünïcode - Printing page 12 of 12 (%100 done)..."));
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
        QCOMPARE(PrintOffered(printer, pages), offered);
    }
};

QTEST_APPLESS_MAIN(TestPreviewRules)
#include "tst_preview_rules.moc"
