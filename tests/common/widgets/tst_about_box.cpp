#include <QtTest>

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

#include "accessible_tree.h"
#include "bevel_panel.h"
#include "centred_over.h"
#include "click_label.h"
#include "form_kit.h"
#include "UAbout.h"
#include "qt_colors.h"
#include "modal_dialog.h"
#include "test_main.h"
#include "url_opener.h"

using gravix::AboutLayout;
using gravix::TAboutBox;

Q_DECLARE_METATYPE(AboutLayout)

class AboutBoxTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void layouts_data();
    void layouts();
    void linksOpenAndKeepTheBoxOpen();
    void escapeDoesNotClose();
    void enterAndCloseBoxEnd();
    void eachRequestBuildsAndFreesANewBox();
    void centredFrameOverFrame_data();
    void linksByKeyboard_data();
    void linksByKeyboard();
    void linksForScreenReaders();
    void centredFrameOverFrame();

private:
    QList<QUrl> opened_;
    gravix::UrlOpener previous_;
};

void AboutBoxTest::init()
{
    opened_.clear();
    previous_ = gravix::SetUrlOpener([this](const QUrl &url) { opened_ << url; });
}

void AboutBoxTest::cleanup() { gravix::SetUrlOpener(previous_); }

void AboutBoxTest::layouts_data()
{
    QTest::addColumn<AboutLayout>("layout");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRgb>("color");
    QTest::addColumn<QString>("product");
    QTest::addColumn<bool>("hasCopyright");
    QTest::addColumn<QString>("label2Parent");
    QTest::addColumn<QRect>("label2");
    QTest::addColumn<QRect>("ok");
    QTest::newRow("calculator") << AboutLayout::Calculator << QSize(409, 192) << qRgb(0xCC, 0xDC, 0xDC)
                                << "Tazmer Sports Gravix Calculator" << false << "Panel1"
                                << QRect(133, 51, 126, 18) << QRect(167, 160, 75, 25);
    QTest::newRow("adding machine") << AboutLayout::AddingMachine << QSize(432, 207) << qRgb(0xF8, 0xFF, 0xF8)
                                    << "Tazmer Sports Gravix Adding Machine" << true << "Panel2"
                                    << QRect(151, 9, 113, 23) << QRect(178, 175, 75, 25);
    QTest::newRow("routine designer") << AboutLayout::RoutineDesigner << QSize(496, 214) << qRgb(0xEE, 0xEE, 0xDD)
                                      << "Tazmer Sports Gravix Routine Designer" << true << "Panel2"
                                      << QRect(183, 9, 113, 23) << QRect(211, 182, 75, 25);
}

void AboutBoxTest::layouts()
{
    QFETCH(AboutLayout, layout);
    QFETCH(QSize, client);
    QFETCH(QRgb, color);
    QFETCH(QString, product);
    QFETCH(bool, hasCopyright);
    QFETCH(QString, label2Parent);
    QFETCH(QRect, label2);
    QFETCH(QRect, ok);
    TAboutBox box(layout);
    QCOMPARE(box.windowTitle(), QString("About"));
    QCOMPARE(box.size(), client);
    QCOMPARE(box.minimumSize(), client);
    QCOMPARE(box.maximumSize(), client);
    QCOMPARE(box.palette().color(QPalette::Window).rgb(), color);
    QCOMPARE(box.ProductName->text(), product);
    QCOMPARE(box.Version->text(), QString("Version 2.2"));
    QCOMPARE(box.findChild<QLabel *>("Copyright") != nullptr, hasCopyright);
    QCOMPARE(box.findChild<QWidget *>("Panel2") != nullptr, hasCopyright);
    QCOMPARE(box.Label1->text(), QString("Palmhall"));
    QCOMPARE(box.Label2->text(), QString("Tazmer Sports"));
    QCOMPARE(box.Label2->parentWidget()->objectName(), label2Parent);
    QCOMPARE(box.Label2->geometry(), label2);
    QVERIFY(box.Label2->font().underline());
    QCOMPARE(box.Label1->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(box.Label2->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(box.OKButton->geometry(), ok);
    QCOMPARE(box.OKButton->text(), QString("OK"));
    QVERIFY(box.OKButton->isDefault());
}

void AboutBoxTest::linksOpenAndKeepTheBoxOpen()
{
    TAboutBox box(AboutLayout::RoutineDesigner);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::mouseClick(box.Label1, Qt::LeftButton);
    QTest::mouseClick(box.Label2, Qt::LeftButton);
    QCOMPARE(opened_, (QList<QUrl>{gravix::kCommunitySiteUrl, gravix::kMakerSiteUrl}));
    QVERIFY(box.isVisible());
}

void AboutBoxTest::escapeDoesNotClose()
{
    TAboutBox box(AboutLayout::Calculator);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::keyClick(&box, Qt::Key_Escape);
    QVERIFY(box.isVisible());
    QCOMPARE(box.result(), 0);
}

void AboutBoxTest::enterAndCloseBoxEnd()
{
    TAboutBox viaEnter(AboutLayout::AddingMachine);
    viaEnter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viaEnter));
    QTest::keyClick(&viaEnter, Qt::Key_Return);
    QVERIFY(!viaEnter.isVisible());
    QCOMPARE(viaEnter.result(), int(QDialog::Accepted));

    TAboutBox viaClose(AboutLayout::AddingMachine);
    viaClose.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viaClose));
    QVERIFY(viaClose.close());
    QVERIFY(!viaClose.isVisible());
}

void AboutBoxTest::eachRequestBuildsAndFreesANewBox()
{
    QWidget owner;
    owner.resize(600, 400);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QList<QPointer<TAboutBox>> seen;
    QList<bool> openAfterLink;
    for (int round = 0; round < 2; ++round) {
        const auto about = gravix::test::whileShown<TAboutBox>(
            [&] { gravix::ShowAboutBox(AboutLayout::Calculator, &owner); },
            [&](TAboutBox *box) {
                seen << box;
                // Nothing carries over: the box opens fresh, a link click does not end it.
                QTest::mouseClick(box->Label2, Qt::LeftButton);
                openAfterLink << box->isVisible();
                QTest::mouseClick(box->OKButton, Qt::LeftButton);
            });
        QVERIFY(about.shown && about.closedByAct && !about.timedOut);
    }
    QCOMPARE(seen.size(), 2);
    QCOMPARE(openAfterLink, (QList<bool>{true, true}));
    QVERIFY(seen[0].isNull());
    QVERIFY(seen[1].isNull());
    QCOMPARE(opened_.size(), 2);
}

void AboutBoxTest::centredFrameOverFrame_data()
{
    QTest::addColumn<AboutLayout>("layout");
    QTest::addColumn<bool>("owned");
    QTest::addColumn<QSize>("mainClient");
    QTest::newRow("calculator") << AboutLayout::Calculator << true << QSize(521, 331);
    QTest::newRow("adding machine") << AboutLayout::AddingMachine << true << QSize(368, 247);
    QTest::newRow("routine designer, no owner") << AboutLayout::RoutineDesigner << false << QSize(460, 402);
}

// The box's frame stands in the middle of the main window's frame: a frame
// that is not as deep at the top as at the sides must not push it down.
void AboutBoxTest::centredFrameOverFrame()
{
    QFETCH(AboutLayout, layout);
    QFETCH(bool, owned);
    QFETCH(QSize, mainClient);
    QWidget main(nullptr, gravix::FixedMainWindowFlags());
    main.setFixedSize(mainClient);
    main.move(150, 90);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QRect boxFrame;
    const auto about = gravix::test::whileShown<TAboutBox>(
        [&] { gravix::ShowAboutBox(layout, owned ? &main : nullptr, owned ? nullptr : &main); },
        [&](TAboutBox *box) {
            boxFrame = box->frameGeometry();
            QTest::keyClick(box, Qt::Key_Return);
        },
        [](TAboutBox *box) { return QTest::qWaitForWindowExposed(box); });
    QVERIFY(about.shown && about.closedByAct && !about.timedOut);
    const QString off = gravix::test::NotCentredOver(boxFrame, main.frameGeometry());
    QVERIFY2(off.isEmpty(), qPrintable(off));
}

void AboutBoxTest::linksByKeyboard_data()
{
    QTest::addColumn<AboutLayout>("layout");
    QTest::newRow("calculator") << AboutLayout::Calculator;
    QTest::newRow("adding machine") << AboutLayout::AddingMachine;
    QTest::newRow("routine designer") << AboutLayout::RoutineDesigner;
}

// Tab goes from OK to the two links and back; Enter or Space on a link opens
// its address and leaves the box open; Esc still does nothing; the dotted
// focus frame shows only while a link has the focus.
void AboutBoxTest::linksByKeyboard()
{
    QFETCH(AboutLayout, layout);
    TAboutBox box(layout);
    box.show();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QCOMPARE(QApplication::focusWidget(), box.OKButton);
    const QImage linkAtRest = box.Label1->grab().toImage();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box.Label1);
    QVERIFY(box.Label1->grab().toImage() != linkAtRest);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(opened_, QList<QUrl>{gravix::kCommunitySiteUrl});
    QVERIFY(box.isVisible());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box.Label2);
    QCOMPARE(box.Label1->grab().toImage(), linkAtRest);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QCOMPARE(opened_, (QList<QUrl>{gravix::kCommunitySiteUrl, gravix::kMakerSiteUrl, gravix::kMakerSiteUrl}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(box.isVisible());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box.OKButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), box.Label2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Accepted));
    QCOMPARE(opened_.size(), 3);
}

// A screen reader meets each link as a link named by its caption, hears
// where it leads, and can press it; every label is read by what it shows.
void AboutBoxTest::linksForScreenReaders()
{
    TAboutBox box(AboutLayout::AddingMachine);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const struct {
        gravix::TClickLabel *label;
        QString name;
        QUrl address;
    } links[] = {{box.Label1, "Palmhall", gravix::kCommunitySiteUrl},
                 {box.Label2, "Tazmer Sports", gravix::kMakerSiteUrl}};
    for (const auto &link : links) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(link.label);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Link);
        QCOMPARE(face->text(QAccessible::Name), link.name);
        QVERIFY(face->text(QAccessible::Description).contains(link.address.toString()));
        QVERIFY(face->state().focusable);
        QAccessibleActionInterface *actions = face->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(opened_.last(), link.address);
    }
    QVERIFY(box.isVisible());
    for (QLabel *label : {box.ProductName, box.Version, box.Copyright, box.Comments}) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(face->text(QAccessible::Name), label->text());
    }
    QAccessibleInterface *ok = QAccessible::queryAccessibleInterface(box.OKButton);
    QCOMPARE(ok->text(QAccessible::Name), QString("OK"));
    for (const AboutLayout layout : {AboutLayout::Calculator, AboutLayout::AddingMachine, AboutLayout::RoutineDesigner}) {
        TAboutBox other(layout);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        const QStringList problems = gravix::test::AccessibleNameProblems(&other);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }
}

GRAVIX_TEST_MAIN(AboutBoxTest)
#include "tst_about_box.moc"
