/*
 * Checks the About dialog in its three layouts and the boxes the show helpers bring up. It covers
 * the fixed size, colour and text of each layout, and where its maker link and OK button sit. It
 * checks that clicks, keys or an accessibility press on either link record an address while the
 * box stays open. It checks that Return, OK or close end the box while Escape does not. It checks
 * that each request builds a fresh box that is freed afterwards, centred over the main frame and
 * transient for the owner's window. init and cleanup bracket every test function, so link opens
 * land in opened_.
 */
#include <QtTest>

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QWindow>
#include <functional>

#include "accessible_tree.h"
#include "bevel_panel.h"
#include "centred_over.h"
#include "click_label.h"
#include "form_kit.h"
#include "about_box.h"
#include "message_boxes.h"
#include "qt_colors.h"
#include "modal_dialog.h"
#include "test_main.h"
#include "url_opener.h"

using gravix::AboutLayout;
using gravix::AboutBox;

// These declarations let QFETCH carry the layout enum and the show-function column as test data.
Q_DECLARE_METATYPE(AboutLayout)
Q_DECLARE_METATYPE(std::function<void(QWidget *)>)

namespace {

// The box's controls, by the object names it gives them.
QLabel *label(const QWidget &box, const char *name) { return box.findChild<QLabel *>(QString::fromLatin1(name)); }
// findChild searches all descendants, so the maker link is found whether it sits on a panel or
// elsewhere, which the layouts rows rely on.
gravix::ClickLabel *link(const QWidget &box, const char *name)
{
    return box.findChild<gravix::ClickLabel *>(QString::fromLatin1(name));
}
QPushButton *okButton(const QWidget &box) { return box.findChild<QPushButton *>(QStringLiteral("okButton")); }

}  // namespace

// QtTest runs each private slot as a test function, with init before it and cleanup after it; each
// _data slot supplies the rows for the slot of the same stem.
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
    void everyBoxBelongsToItsOwner_data();
    void everyBoxBelongsToItsOwner();

private:
    // Every address the links asked to open during the current test function, in order; init
    // empties it.
    QList<QUrl> opened_;
    // The opener in force before init, put back by cleanup so the capturing lambda never outlives
    // this test function.
    gravix::UrlOpener previous_;
};

void AboutBoxTest::init()
{
    opened_.clear();
    // setUrlOpener hands back the opener it replaces; the new one only appends to opened_, so no
    // link leaves the process.
    previous_ = gravix::setUrlOpener([this](const QUrl &url) { opened_ << url; });
}

void AboutBoxTest::cleanup() { gravix::setUrlOpener(previous_); }

void AboutBoxTest::layouts_data()
{
    QTest::addColumn<AboutLayout>("layout");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRgb>("color");
    QTest::addColumn<QString>("product");
    QTest::addColumn<bool>("hasCopyright");
    QTest::addColumn<QString>("makerLinkParent");
    QTest::addColumn<QRect>("makerLink");
    QTest::addColumn<QRect>("ok");
    QTest::newRow("calculator") << AboutLayout::Calculator << QSize(409, 192) << qRgb(0xCC, 0xDC, 0xDC)
                                << "Tazmer Sports Gravix Calculator" << false << "productPanel"
                                << QRect(133, 51, 126, 18) << QRect(167, 160, 75, 25);
    QTest::newRow("adding machine") << AboutLayout::AddingMachine << QSize(432, 207) << qRgb(0xF8, 0xFF, 0xF8)
                                    << "Tazmer Sports Gravix Adding Machine" << true << "makerPanel"
                                    << QRect(151, 9, 113, 23) << QRect(178, 175, 75, 25);
    QTest::newRow("routine designer") << AboutLayout::RoutineDesigner << QSize(496, 214) << qRgb(0xEE, 0xEE, 0xDD)
                                      << "Tazmer Sports Gravix Routine Designer" << true << "makerPanel"
                                      << QRect(183, 9, 113, 23) << QRect(211, 182, 75, 25);
}

void AboutBoxTest::layouts()
{
    QFETCH(AboutLayout, layout);
    QFETCH(QSize, client);
    QFETCH(QRgb, color);
    QFETCH(QString, product);
    QFETCH(bool, hasCopyright);
    QFETCH(QString, makerLinkParent);
    QFETCH(QRect, makerLink);
    QFETCH(QRect, ok);
    // The box is built but not shown; size, palette and child geometry are checked as the
    // constructor leaves them.
    AboutBox box(layout);
    QCOMPARE(box.windowTitle(), QString("About"));
    // Size, minimum and maximum all equal the client size, so the box cannot be resized.
    QCOMPARE(box.size(), client);
    QCOMPARE(box.minimumSize(), client);
    QCOMPARE(box.maximumSize(), client);
    QCOMPARE(box.palette().color(QPalette::Window).rgb(), color);
    QCOMPARE(label(box, "productName")->text(), product);
    QCOMPARE(label(box, "version")->text(), QString("Version 2.2"));
    QCOMPARE(box.findChild<QLabel *>("copyright") != nullptr, hasCopyright);
    QCOMPARE(box.findChild<QWidget *>("makerPanel") != nullptr, hasCopyright);
    QCOMPARE(link(box, "communityLink")->text(), QString("Palmhall"));
    QCOMPARE(link(box, "makerLink")->text(), QString("Tazmer Sports"));
    QCOMPARE(link(box, "makerLink")->parentWidget()->objectName(), makerLinkParent);
    // Geometry is relative to the parent checked just above, e.g. (151, 9, 113, 23) inside
    // makerPanel for the adding machine.
    QCOMPARE(link(box, "makerLink")->geometry(), makerLink);
    QVERIFY(link(box, "makerLink")->font().underline());
    QCOMPARE(link(box, "communityLink")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(link(box, "makerLink")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(okButton(box)->geometry(), ok);
    QCOMPARE(okButton(box)->text(), QString("OK"));
    // Being the default button is what lets Return accept the box in enterAndCloseBoxEnd.
    QVERIFY(okButton(box)->isDefault());
}

void AboutBoxTest::linksOpenAndKeepTheBoxOpen()
{
    AboutBox box(AboutLayout::RoutineDesigner);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Clicks go straight to the link widgets, so the order of opened_ below follows the click
    // order: community first, then maker.
    QTest::mouseClick(link(box, "communityLink"), Qt::LeftButton);
    QTest::mouseClick(link(box, "makerLink"), Qt::LeftButton);
    QCOMPARE(opened_, (QList<QUrl>{gravix::kCommunitySiteUrl, gravix::kMakerSiteUrl}));
    QVERIFY(box.isVisible());
}

void AboutBoxTest::escapeDoesNotClose()
{
    AboutBox box(AboutLayout::Calculator);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // A plain QDialog rejects and hides on Escape; this box must still be visible afterwards.
    QTest::keyClick(&box, Qt::Key_Escape);
    QVERIFY(box.isVisible());
    QCOMPARE(box.result(), 0);
}

void AboutBoxTest::enterAndCloseBoxEnd()
{
    AboutBox viaEnter(AboutLayout::AddingMachine);
    viaEnter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viaEnter));
    // Return reaches the default OK button, which accepts and hides the box.
    QTest::keyClick(&viaEnter, Qt::Key_Return);
    QVERIFY(!viaEnter.isVisible());
    QCOMPARE(viaEnter.result(), int(QDialog::Accepted));

    AboutBox viaClose(AboutLayout::AddingMachine);
    viaClose.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viaClose));
    // close() returns true only when the close was not refused.
    QVERIFY(viaClose.close());
    QVERIFY(!viaClose.isVisible());
}

// whileShown runs the first lambda to bring the box up and the second while it is up; two rounds
// must see two boxes, both freed afterwards.
void AboutBoxTest::eachRequestBuildsAndFreesANewBox()
{
    QWidget owner;
    owner.resize(600, 400);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QList<QPointer<AboutBox>> seen;
    QList<bool> openAfterLink;
    for (int round = 0; round < 2; ++round) {
        const auto about = gravix::test::whileShown<AboutBox>(
            [&] { gravix::showAboutBox(AboutLayout::Calculator, &owner); },
            [&](AboutBox *box) {
                seen << box;
                // Nothing carries over: the box opens fresh, a link click does not end it.
                QTest::mouseClick(link(*box, "makerLink"), Qt::LeftButton);
                openAfterLink << box->isVisible();
                QTest::mouseClick(okButton(*box), Qt::LeftButton);
            });
        // A round passes only if whileShown reports the box shown, closed by the act itself, and
        // no timeout.
        QVERIFY(about.shown && about.closedByAct && !about.timedOut);
    }
    QCOMPARE(seen.size(), 2);
    QCOMPARE(openAfterLink, (QList<bool>{true, true}));
    // QPointer turns null once its object is deleted, so both being null shows each box was freed,
    // not kept or reused.
    QVERIFY(seen[0].isNull());
    QVERIFY(seen[1].isNull());
    // One maker-link click per round, so two addresses in all.
    QCOMPARE(opened_.size(), 2);
}

void AboutBoxTest::centredFrameOverFrame_data()
{
    QTest::addColumn<AboutLayout>("layout");
    QTest::addColumn<bool>("owned");
    QTest::addColumn<QSize>("mainClient");
    // In the unowned row, the main window goes as the third argument instead of the owner, and the
    // box must still centre over it.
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
    // fixedMainWindowFlags and setFixedSize give the main window the same kind of fixed frame the
    // programs use.
    QWidget main(nullptr, gravix::fixedMainWindowFlags());
    main.setFixedSize(mainClient);
    main.move(150, 90);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QRect boxFrame;
    const auto about = gravix::test::whileShown<AboutBox>(
        [&] { gravix::showAboutBox(layout, owned ? &main : nullptr, owned ? nullptr : &main); },
        [&](AboutBox *box) {
            boxFrame = box->frameGeometry();
            QTest::keyClick(box, Qt::Key_Return);
        },
        [](AboutBox *box) { return QTest::qWaitForWindowExposed(box); });
    QVERIFY(about.shown && about.closedByAct && !about.timedOut);
    // notCentredOver returns an empty string when centred, otherwise a description that becomes
    // the failure message.
    const QString off = gravix::test::notCentredOver(boxFrame, main.frameGeometry());
    QVERIFY2(off.isEmpty(), qPrintable(off));
}

void AboutBoxTest::everyBoxBelongsToItsOwner_data()
{
    using Show = std::function<void(QWidget *)>;
    QTest::addColumn<Show>("show");
    // Three About layouts plus the error and information boxes, each shown through the helper that
    // owns it; all are handled as QDialog.
    QTest::newRow("calculator's About") << Show([](QWidget *o) { gravix::showAboutBox(AboutLayout::Calculator, o); });
    QTest::newRow("adding machine's About")
        << Show([](QWidget *o) { gravix::showAboutBox(AboutLayout::AddingMachine, o); });
    QTest::newRow("routine designer's About")
        << Show([](QWidget *o) { gravix::showAboutBox(AboutLayout::RoutineDesigner, o); });
    QTest::newRow("Error box") << Show([](QWidget *o) { gravix::showErrorMessage(o, QStringLiteral("Wrong.")); });
    QTest::newRow("Information box")
        << Show([](QWidget *o) { gravix::showInformationMessage(o, QStringLiteral("Noted.")); });
}

// Shown, each box is transient for its owner's window, so that the desktop
// never lets the owner over its modal box.
void AboutBoxTest::everyBoxBelongsToItsOwner()
{
    using Show = std::function<void(QWidget *)>;
    QFETCH(Show, show);
    QWidget main(nullptr, gravix::fixedMainWindowFlags());
    main.resize(400, 300);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QWindow *transientFor = nullptr;
    const auto box = gravix::test::whileShown<QDialog>(
        [&] { show(&main); },
        [&](QDialog *dialog) {
            // transientParent is read while the dialog is up, before accept closes it.
            transientFor = dialog->windowHandle()->transientParent();
            dialog->accept();
        },
        [](QDialog *dialog) { return QTest::qWaitForWindowExposed(dialog); });
    QVERIFY(box.shown && box.closedByAct && !box.timedOut);
    // Checking the handle first keeps the comparison from passing as null against null.
    QVERIFY(main.windowHandle());
    QCOMPARE(transientFor, main.windowHandle());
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
    AboutBox box(layout);
    box.show();
    // Activating and waiting for the box to be active makes focusWidget meaningful; OK must hold
    // the initial focus.
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QCOMPARE(QApplication::focusWidget(), okButton(box));
    // The link is grabbed at rest so the next steps can tell whether a focus frame is drawn.
    const QImage linkAtRest = link(box, "communityLink")->grab().toImage();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), link(box, "communityLink"));
    // A changed image means the focused link draws its focus frame.
    QVERIFY(link(box, "communityLink")->grab().toImage() != linkAtRest);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(opened_, QList<QUrl>{gravix::kCommunitySiteUrl});
    QVERIFY(box.isVisible());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), link(box, "makerLink"));
    // Once the focus has moved on, the community link must look exactly as it did at rest.
    QCOMPARE(link(box, "communityLink")->grab().toImage(), linkAtRest);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    // Space and Enter each open the maker address, so it appears twice after the earlier community
    // address.
    QCOMPARE(opened_, (QList<QUrl>{gravix::kCommunitySiteUrl, gravix::kMakerSiteUrl, gravix::kMakerSiteUrl}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(box.isVisible());

    // Tab from the last link wraps to OK, Backtab returns to the maker link, and Tab goes back to
    // OK.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), okButton(box));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), link(box, "makerLink"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Accepted));
    // Return on OK accepts the box and opens nothing, so the count stays at three.
    QCOMPARE(opened_.size(), 3);
}

// A screen reader meets each link as a link named by its caption, hears
// where it leads, and can press it; every label is read by what it shows.
void AboutBoxTest::linksForScreenReaders()
{
    AboutBox box(AboutLayout::AddingMachine);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Each link is paired with the accessible name and address a screen reader must get.
    const struct {
        gravix::ClickLabel *label;
        QString name;
        QUrl address;
    } links[] = {{link(box, "communityLink"), "Palmhall", gravix::kCommunitySiteUrl},
                 {link(box, "makerLink"), "Tazmer Sports", gravix::kMakerSiteUrl}};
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
        // The press action must reach the same opener as a click, so the address shows up as the
        // last entry in opened_.
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(opened_.last(), link.address);
    }
    QVERIFY(box.isVisible());
    for (QLabel *shown : {label(box, "productName"), label(box, "version"), label(box, "copyright"),
                          label(box, "comments")}) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(shown);
        QCOMPARE(face->text(QAccessible::Name), shown->text());
    }
    QAccessibleInterface *ok = QAccessible::queryAccessibleInterface(okButton(box));
    QCOMPARE(ok->text(QAccessible::Name), QString("OK"));
    // Every layout is scanned by accessibleNameProblems; its findings, joined, become the failure
    // message.
    for (const AboutLayout layout : {AboutLayout::Calculator, AboutLayout::AddingMachine, AboutLayout::RoutineDesigner}) {
        AboutBox other(layout);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        const QStringList problems = gravix::test::accessibleNameProblems(&other);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }
}

GRAVIX_TEST_MAIN(AboutBoxTest)
#include "tst_about_box.moc"
