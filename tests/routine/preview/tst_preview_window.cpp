// The print preview window and its preview component on the offscreen
// platform: layout, captions through the document's life, the Print button,
// zoom and the zoom list, greyscale, guides, and printing into a file.

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QWindow>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QStyleOptionComboBox>
#include <QAbstractItemView>
#include <QWheelEvent>
#include <stdexcept>

#include "file_replacement.h"
#include "page_printer.h"
#include "page_view.h"
#include "pdf_document.h"
#include "preview_dialog.h"
#include "accessible_tree.h"
#include "application_frame.h"
#include "gray_level.h"
#include "modal_dialog.h"
#include "preview_fixture.h"
#include "test_main.h"

using namespace preview_test;
using tsgxroutine::PreviewDialog;
using tsgxroutine::PageView;
using ZoomState = PageView::ZoomState;

// Registers ZoomState so it can be used as a QTest data column.
Q_DECLARE_METATYPE(tsgxroutine::ZoomState)

namespace {

QString appTitle() { return gravix::applicationTitle(); }

// A dialog with the sample page already made and a pretend printer list.
struct MadeForm {
    // The printer flag and printable area go to FakePrinters. makePages runs at once, so the page
    // exists before show; a plain PreviewDialog makes it only on first activation.
    explicit MadeForm(bool printer = true, std::optional<PageRect> area = std::nullopt)
        : tested([] { return samplePage(); }, std::make_shared<FakePrinters>(printer, area))
    {
        form.makePages();
    }
    // Returns whether the window became active.
    bool show()
    {
        form.show();
        return QTest::qWaitForWindowActive(&form);
    }
    PreviewUnderTest tested;
    // A reference into tested. It is declared after tested, so it is bound after the dialog
    // exists.
    PreviewDialog &form = tested.dialog;
};

// Opens the zoom list with a click on its arrow and clicks the item, as a
// user does. The form must be shown.
void chooseZoomItem(PreviewDialog &form, int index)
{
    // The style option describes an editable box, so subControlRect gives the arrow where the
    // editable box draws it.
    QComboBox *box = zoomBox(form);
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QRect arrow =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, arrow.center());
    QAbstractItemView *list = box->view();
    QTRY_VERIFY(list->isVisible());
    // The open list takes no click as fast as a double click after opening
    // (that would be the opening click's own release); a user is slower.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QRect item = list->visualRect(list->model()->index(index, 0));
    QVERIFY(!item.isEmpty());
    // Passing over an item chooses nothing; the click does.
    const int zoom = pageView(form)->zoom();
    const ZoomState state = pageView(form)->zoomState();
    QTest::mouseMove(list->viewport(), item.center());
    QCOMPARE(pageView(form)->zoom(), zoom);
    QCOMPARE(pageView(form)->zoomState(), state);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    // The list must close after the click before the caller checks the result.
    QTRY_VERIFY(!list->isVisible());
}

// The paper of page 1 as shown in the viewport.
QImage shownPaper(PageView *preview)
{
    // Converted to RGB32 so pixels compare directly with qRgb values; copy then cuts out page 1's
    // paper.
    const QImage view = preview->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return view.copy(preview->paperRectInView(1));
}

// A line of the page in shown-paper pixels.
QRect shownLine(PageView *preview, int x, int y, int right)
{
    // Page units are scaled to pixels by s, and a line is 423 units high. For example, with s of
    // 0.5, x 3200 to right 9595 at y 1623 gives left 1600, top 811, width 3197 and height 211.
    const double s = preview->scale();
    return QRect(int(x * s), int(y * s), int((right - x) * s), int(423 * s));
}

void turnWheel(QWidget *widget, int delta)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    // A plain vertical notch at the centre, with no modifier, so the receiver scrolls or steps
    // rather than zooms.
    QWheelEvent e(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &e);
}

void ctrlWheel(QWidget *viewport, int delta)
{
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    // The same notch with Ctrl held, which the page view takes as a zoom step.
    QWheelEvent e(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &e);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // The filter writes into the caller's int through a reference, so that int must outlive the
    // counter.
    PaintCounter(QWidget *w, int &count) : count_(count) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        // The bool adds 0 or 1. Returning false lets every event, paints included, still reach the
        // widget.
        count_ += e->type() == QEvent::Paint;
        return false;
    }

private:
    int &count_;
};

}  // namespace

class TestPreviewWindow : public QObject {
    Q_OBJECT

private slots:
    // Each test starts and ends with no override cursor, so a wait cursor left behind by printing
    // fails that test.
    void init() { QVERIFY(QApplication::overrideCursor() == nullptr); }
    void cleanup() { QVERIFY(QApplication::overrideCursor() == nullptr); }

    // Each row gives the geometry, caption and font of one control at the window's first size, 766
    // by 551.
    void controlsAsLaidOut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("toolBar") << "toolBar" << QRect(0, 0, 766, 41) << "" << "" << 0;
        QTest::newRow("printButton") << "printButton" << QRect(9, 8, 100, 25) << "Print..." << "Tahoma" << 13;
        QTest::newRow("saveAsPdfButton") << "saveAsPdfButton" << QRect(120, 8, 100, 25) << "Save as PDF..."
                                         << "Tahoma" << 13;
        QTest::newRow("grayscaleBox") << "grayscaleBox" << QRect(232, 12, 97, 17) << "Grayscale" << "Verdana" << 11;
        QTest::newRow("zoomLabel") << "zoomLabel" << QRect(445, 13, 46, 13) << "Zoom : " << "Verdana" << 11;
        QTest::newRow("zoomBox") << "zoomBox" << QRect(497, 10, 145, 21) << "" << "MS Sans Serif" << 11;
        QTest::newRow("cancelButton") << "cancelButton" << QRect(668, 8, 88, 25) << "Cancel" << "Tahoma" << 13;
        QTest::newRow("pageArea") << "pageArea" << QRect(0, 41, 766, 510) << "" << "" << 0;
        QTest::newRow("pageView") << "pageView" << QRect(1, 1, 764, 508) << "" << "Arial" << 11;
    }

    void controlsAsLaidOut()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        // The dialog is never shown; the layout is checked as built.
        PreviewDialog form({}, [] { return samplePage(); });
        QCOMPARE(form.windowTitle(), QString("Print Preview"));
        QCOMPARE(form.size(), QSize(766, 551));
        auto *w = requiredControl<QWidget>(form, qPrintable(name));
        QCOMPARE(w->geometry(), geometry);
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            QCOMPARE(b->text(), text);
        if (auto *l = qobject_cast<QLabel *>(w))
            QCOMPARE(l->text(), text);
        if (!family.isEmpty()) {
            QCOMPARE(w->font().family(), family);
            QCOMPARE(w->font().pixelSize(), pixelSize);
        }
        // Every control needs an accessible name unless its caption serves as one.
        QVERIFY(!w->accessibleName().isEmpty() || !text.isEmpty());
    }

    // Checks the state right after construction, before any activation: no page made, first
    // activation still pending, 50 per cent on item 0.
    void initialStateAndZoomList()
    {
        PreviewDialog form({}, [] { return samplePage(); });
        QStringList items;
        for (int i = 0; i < zoomBox(form)->count(); ++i)
            items << zoomBox(form)->itemText(i);
        QCOMPARE(items, QStringList({"50", "100", "150", "200", "zoom to width", "zoom to height", "zoom to fit"}));
        QVERIFY(zoomBox(form)->isEditable());
        QCOMPARE(pageView(form)->zoom(), 50);
        QCOMPARE(zoomBox(form)->currentIndex(), 0);
        QCOMPARE(zoomBox(form)->currentText(), QString("50"));
        QVERIFY(pageView(form)->isOverlayShown());
        QVERIFY(!pageView(form)->isGrayscale());
        QVERIFY(!grayscaleBox(form)->isChecked());
        QVERIFY(saveAsPdfButton(form)->isEnabled());
        QVERIFY(form.isFirstActivationPending());
        QCOMPARE(pageView(form)->pageCount(), 0);
    }

    // Right-hand controls keep to the right edge; the window never shrinks
    // below its minimum; the preview fills what is left.
    void resizing()
    {
        PreviewDialog form({}, [] { return samplePage(); });
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.resize(1000, 700);
        // The right-hand controls keep their distance to the right edge. Cancel stays 98 from it
        // (766 - 98 = 668 in the layout), the box 269 (497) and the label 321 (445), while Print
        // stays at 9 from the left.
        QCOMPARE(cancelButton(form)->geometry(), QRect(1000 - 98, 8, 88, 25));
        QCOMPARE(zoomBox(form)->x(), 1000 - 269);
        QCOMPARE(zoomLabel(form)->x(), 1000 - 321);
        QCOMPARE(printButton(form)->x(), 9);
        // The page area starts below the 41-pixel tool bar, and the view sits 1 pixel inside it on
        // each side: 700 - 41 - 2 = 657.
        QCOMPARE(pageView(form)->geometry(), QRect(1, 1, 998, 700 - 41 - 2));
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.resize(300, 200);
        // A request for 300 by 200 is held at the 680 by 440 minimum.
        QCOMPARE(form.frameGeometry().size(), QSize(680, 440));
        QVERIFY(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    }

    void tabOrder()
    {
        PreviewDialog form({}, [] { return samplePage(); });
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        printButton(form)->setEnabled(true);  // a disabled button takes no focus
        printButton(form)->setFocus();
        // Starting from Print, Tab visits Cancel, the zoom box, Save as PDF, Grayscale and the
        // page view, then comes back to Print.
        const QList<QWidget *> expected = {cancelButton(form), zoomBox(form), saveAsPdfButton(form),
                                           grayscaleBox(form), pageView(form), printButton(form)};
        for (QWidget *next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *f = QApplication::focusWidget();
            // The box's focus lands on its line edit, so a focus proxy or a child counts as the
            // expected control.
            QVERIFY2(f == next || f->focusProxy() == next || f->parentWidget() == next,
                     qPrintable(f->objectName() + " instead of " + next->objectName()));
        }
    }

    // "Print Preview" until the page is made on first activation, the
    // creating caption while it is made, then the application title.
    void captionsThroughFirstActivation()
    {
        // The drawing lambda records the window's state at the moment the page is made.
        int draws = 0;
        QString captionWhileDrawing;
        bool printEnabledWhileDrawing = true;
        bool toolBarPaintedFirst = false;
        int toolBarPaints = 0;
        PreviewDialog *self = nullptr;
        // The lambda reads self, which is set only after construction, because the page is drawn
        // on activation, after show.
        PreviewDialog form({.printers = std::make_shared<FakePrinters>(true)}, [&] {
            ++draws;
            captionWhileDrawing = self->windowTitle();
            printEnabledWhileDrawing = printButton(*self)->isEnabled();
            toolBarPaintedFirst = toolBarPaints > 0;
            return samplePage();
        });
        self = &form;
        // Installed before show, so the first paints of the tool bar are counted.
        PaintCounter counter(toolBar(form), toolBarPaints);
        QStringList captions;
        connect(&form, &QWidget::windowTitleChanged, [&](const QString &t) { captions << t; });
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTRY_COMPARE(draws, 1);
        QCOMPARE(captionWhileDrawing, appTitle() + " - Creating pages...");
        QVERIFY(!printEnabledWhileDrawing);
        // The tool bar has been painted before the page is drawn.
        QVERIFY(toolBarPaintedFirst);
        // Exactly two caption changes: the creating caption, then the application title.
        QCOMPARE(captions, QStringList({appTitle() + " - Creating pages...", appTitle()}));
        QCOMPARE(form.windowTitle(), QString("Tazmer Sports Gravix"));
        QVERIFY(!form.isFirstActivationPending());
        QCOMPARE(pageView(form)->pageCount(), 1);
        QVERIFY(printButton(form)->isEnabled());

        // A later activation makes no new document.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(draws, 1);
    }

    // A failure while drawing ends the document all the same and reaches the
    // default error box; the window stays usable.
    void failureWhileMakingPages()
    {
        // The drawing always throws, so no page is ever made.
        PreviewUnderTest tested([]() -> tsgxroutine::Page { throw std::runtime_error("The cycle has no table"); },
                                std::make_shared<FakePrinters>(true));
        PreviewDialog &form = tested.dialog;
        QSignalSpy ended(pageView(form), &PageView::documentEnded);
        MessageRecorder boxes;
        form.makePages();
        // documentEnded comes once even though drawing failed, and making pages is over.
        QCOMPARE(ended.count(), 1);
        QVERIFY(!pageView(form)->isMakingPages());
        QCOMPARE(boxes.records.size(), std::size_t(1));
        QCOMPARE(boxes.records[0].caption, appTitle());
        // The error text is shown with a full stop added to the exception's message.
        QCOMPARE(boxes.records[0].text, QString("The cycle has no table."));
        QCOMPARE(form.windowTitle(), appTitle());
        QCOMPARE(pageView(form)->pageCount(), 0);
        // No page means no Print, even with a printer present.
        QVERIFY(!printButton(form)->isEnabled());
        // A page added later re-evaluates the button.
        pageView(form)->addPage(samplePage());
        QVERIFY(printButton(form)->isEnabled());
    }

    // Print is enabled only when both a printer and a page exist.
    void printButtonNeedsPrinterAndPage_data()
    {
        QTest::addColumn<bool>("printer");
        QTest::addColumn<bool>("pageMade");
        QTest::newRow("printer, page") << true << true;
        QTest::newRow("no printer, page") << false << true;
        QTest::newRow("printer, no page") << true << false;
    }

    void printButtonNeedsPrinterAndPage()
    {
        QFETCH(bool, printer);
        QFETCH(bool, pageMade);
        // The lambda throws when no page is to be made; boxes records the error box that this
        // raises.
        PreviewDialog form({.printers = std::make_shared<FakePrinters>(printer)}, [pageMade]() -> tsgxroutine::Page {
            if (!pageMade)
                throw std::runtime_error("no page");
            return samplePage();
        });
        MessageRecorder boxes;
        form.makePages();
        QCOMPARE(printButton(form)->isEnabled(), printer && pageMade);
    }

    // Percentages on the list select their item and its text; others select no item and show no
    // text.
    void zoomListFollows_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("text");
        QTest::newRow("50") << 50 << 0 << "50";
        QTest::newRow("100") << 100 << 1 << "100";
        QTest::newRow("150") << 150 << 2 << "150";
        QTest::newRow("200") << 200 << 3 << "200";
        QTest::newRow("110") << 110 << -1 << "";
        QTest::newRow("75") << 75 << -1 << "";
    }

    void zoomListFollows()
    {
        QFETCH(int, percent);
        QFETCH(int, item);
        QFETCH(QString, text);
        MadeForm made;
        // The zoom is set on the view itself, not through the box, so the box must follow the
        // view.
        pageView(made.form)->setZoom(percent);
        QCOMPARE(zoomBox(made.form)->currentIndex(), item);
        QCOMPARE(zoomBox(made.form)->currentText(), text);
    }

    // The zoom list chosen with the mouse: every item does what it stands for.
    void zoomListByMouse_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<ZoomState>("state");
        QTest::addColumn<int>("percent");  // 0: fitted, whatever it comes to
        QTest::newRow("50") << 0 << ZoomState::Other << 50;
        QTest::newRow("100") << 1 << ZoomState::Other << 100;
        QTest::newRow("150") << 2 << ZoomState::Other << 150;
        QTest::newRow("200") << 3 << ZoomState::Other << 200;
        QTest::newRow("zoom to width") << 4 << ZoomState::ToWidth << 0;
        QTest::newRow("zoom to height") << 5 << ZoomState::ToHeight << 0;
        QTest::newRow("zoom to fit") << 6 << ZoomState::ToFit << 0;
    }

    void zoomListByMouse()
    {
        QFETCH(int, item);
        QFETCH(ZoomState, state);
        QFETCH(int, percent);
        MadeForm made;
        QVERIFY(made.show());
        PageView *preview = pageView(made.form);
        // From another item first, so that the choice changes something.
        chooseZoomItem(made.form, item == 3 ? 1 : 3);
        chooseZoomItem(made.form, item);
        QCOMPARE(preview->zoomState(), state);
        if (percent != 0)
            QCOMPARE(preview->zoom(), percent);
        QCOMPARE(zoomBox(made.form)->currentIndex(), item);
    }

    // The arrow keys step through the list; Alt+Down opens it for Return to
    // choose from; a typed item's text with Return chooses that item, any
    // other text changes nothing.
    void zoomListByKeyboard()
    {
        MadeForm made;
        QVERIFY(made.show());
        PageView *preview = pageView(made.form);
        QComboBox *box = zoomBox(made.form);
        // Tab from Cancel reaches the box, as the tab order test shows, with the focus on its line
        // edit.
        cancelButton(made.form)->setFocus();
        QTest::keyClick(cancelButton(made.form), Qt::Key_Tab);
        QVERIFY(box->hasFocus());
        QWidget *keys = QApplication::focusWidget();

        // Down on the closed box takes the next item, 50 to 100.
        QTest::keyClick(keys, Qt::Key_Down);
        QCOMPARE(preview->zoom(), 100);
        QTest::keyClick(keys, Qt::Key_Down);
        QCOMPARE(preview->zoom(), 150);
        QTest::keyClick(keys, Qt::Key_Up);
        QCOMPARE(preview->zoom(), 100);
        QCOMPARE(box->currentIndex(), 1);

        QTest::keyClick(keys, Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView *list = box->view();
        QTRY_VERIFY(list->isVisible());
        // Three Downs from item 1, the highlighted 100, reach item 4, zoom to width, which Return
        // chooses.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(preview->zoomState(), ZoomState::ToWidth);
        QCOMPARE(box->currentIndex(), 4);

        const auto type = [&](const QString &text) {
            // Ctrl+A first, so each typed text replaces the previous one.
            QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(keys, text);
            QTest::keyClick(keys, Qt::Key_Return);
        };
        type("150");
        QCOMPARE(preview->zoomState(), ZoomState::Other);
        QCOMPARE(preview->zoom(), 150);
        QCOMPARE(box->currentIndex(), 2);
        type("zoom to fit");
        QCOMPARE(preview->zoomState(), ZoomState::ToFit);
        QCOMPARE(box->currentIndex(), 6);
        const int fitted = preview->zoom();
        // 110 names no item, so the fit mode and its zoom stay as they were.
        type("110");
        QCOMPARE(preview->zoomState(), ZoomState::ToFit);
        QCOMPARE(preview->zoom(), fitted);
    }

    // Typed text that names no item changes nothing, and once the edit is
    // over (Return, keypad Enter, Tab away) the box shows the zoom in force:
    // its item, or no text where the zoom has no item.
    void zoomBoxShowsZoomInForce_data()
    {
        // keys tells how the starting zoom is reached: an item's text typed in, or "+" for the
        // preview's plus key from 100.
        QTest::addColumn<QString>("keys");  // how the zoom in force is reached
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("finish");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("shown");
        // Key codes are stored as int and turned back into Qt::Key when typed.
        const int ret = Qt::Key_Return, enter = Qt::Key_Enter, tab = Qt::Key_Tab;
        QTest::newRow("75 at 150") << "150" << "75" << ret << 150 << "150";
        QTest::newRow("75 at 150, Enter") << "150" << "75" << enter << 150 << "150";
        QTest::newRow("75 at 150, Tab away") << "150" << "75" << tab << 150 << "150";
        QTest::newRow("75 at 110") << "+" << "75" << ret << 110 << "";
        QTest::newRow("75 at 110, Tab away") << "+" << "75" << tab << 110 << "";
        QTest::newRow("300 at 100") << "100" << "300" << ret << 100 << "100";
        QTest::newRow("letters at 200") << "200" << "abc" << ret << 200 << "200";
        QTest::newRow("blank at 110") << "+" << " " << ret << 110 << "";
        QTest::newRow("item text") << "150" << "200" << ret << 200 << "200";
        QTest::newRow("same item") << "150" << "150" << ret << 150 << "150";
        // A zoom of -1 means a fit mode is expected. Only the state is compared, and the capitals
        // still choose the item.
        QTest::newRow("item in capitals") << "150" << "ZOOM TO FIT" << ret << -1 << "zoom to fit";
    }

    void zoomBoxShowsZoomInForce()
    {
        QFETCH(QString, keys);
        QFETCH(QString, typed);
        QFETCH(int, finish);
        QFETCH(int, zoom);
        QFETCH(QString, shown);
        MadeForm made;
        QVERIFY(made.show());
        PageView *preview = pageView(made.form);
        QComboBox *box = zoomBox(made.form);
        // The zoom in force, by the keyboard: an item typed into the box, or
        // the preview's own zoom key from 100.
        cancelButton(made.form)->setFocus();
        QTest::keyClick(cancelButton(made.form), Qt::Key_Tab);
        QWidget *edit = QApplication::focusWidget();
        // The focus may sit on the box or on a widget inside it, such as its line edit.
        QVERIFY(box->isAncestorOf(edit) || edit == box);
        const auto typeInto = [&](const QString &text, int key) {
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, text);
            // Keypad Enter needs KeypadModifier to arrive as the keypad key.
            QTest::keyClick(edit, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        };
        // 110 has no item, so it is reached by typing 100, pressing plus in the page view (one
        // step of 10), and then tabbing back into the box from Cancel.
        if (keys == "+") {
            typeInto("100", Qt::Key_Return);
            preview->setFocus();
            QTest::keyClick(preview, Qt::Key_Plus);
            cancelButton(made.form)->setFocus();
            QTest::keyClick(cancelButton(made.form), Qt::Key_Tab);
        } else {
            typeInto(keys, Qt::Key_Return);
        }
        const int before = preview->zoom();
        // The starting zoom is checked first, so each row begins where it says it does.
        QCOMPARE(before, keys == "+" ? 110 : keys.toInt());

        typeInto(typed, finish);
        // An accepted text or a text that changes nothing leaves a plain percentage in force; only
        // the capitals row ends in a fit mode.
        if (zoom > 0) {
            QCOMPARE(preview->zoomState(), ZoomState::Other);
            QCOMPARE(preview->zoom(), zoom);
        } else {
            QCOMPARE(preview->zoomState(), ZoomState::ToFit);
        }
        // The box's current text and its line edit must both show the zoom in force once the edit
        // is over.
        QCOMPARE(box->currentText(), shown);
        QCOMPARE(box->lineEdit()->text(), shown);
        QCOMPARE(box->currentIndex(),
                 tsgxroutine::zoomItemFor(preview->zoomState(), preview->zoom()));
    }

    // The wheel over the list steps through it.
    void zoomListByWheel()
    {
        MadeForm made;
        QVERIFY(made.show());
        PageView *preview = pageView(made.form);
        // Wheel down moves to the next item, 50 to 100 to 150, and wheel up moves back.
        turnWheel(zoomBox(made.form), -120);
        QCOMPARE(preview->zoom(), 100);
        turnWheel(zoomBox(made.form), -120);
        QCOMPARE(preview->zoom(), 150);
        turnWheel(zoomBox(made.form), 120);
        QCOMPARE(preview->zoom(), 100);
        QCOMPARE(zoomBox(made.form)->currentIndex(), 1);
    }

    // The preview's own keys and Ctrl+wheel move the list too.
    void zoomFromInsidePreview()
    {
        MadeForm made;
        QVERIFY(made.show());
        PageView *preview = pageView(made.form);
        // The spy counts six changes: the list to 100, plus to 110, minus to 100, Ctrl+wheel up to
        // 110, then two notches down to 100 and 90.
        QSignalSpy changes(preview, &PageView::zoomChanged);
        chooseZoomItem(made.form, 1);
        QCOMPARE(preview->zoom(), 100);
        QTest::keyClick(preview, Qt::Key_Plus);
        QCOMPARE(preview->zoom(), 110);
        // 110 has no item, so the box selects none and shows no text.
        QCOMPARE(zoomBox(made.form)->currentIndex(), -1);
        QCOMPARE(zoomBox(made.form)->currentText(), QString());
        QTest::keyClick(preview, Qt::Key_Minus);
        QCOMPARE(preview->zoom(), 100);
        QCOMPARE(zoomBox(made.form)->currentIndex(), 1);
        ctrlWheel(preview->viewport(), 120);
        QCOMPARE(preview->zoom(), 110);
        ctrlWheel(preview->viewport(), -120);
        ctrlWheel(preview->viewport(), -120);
        QCOMPARE(preview->zoom(), 90);
        QCOMPARE(changes.count(), 6);
        // A plain wheel scrolls instead.
        chooseZoomItem(made.form, 3);
        const int before = preview->verticalScrollBar()->value();
        const QPointF at(10, 10);
        // Local and global positions are both (10, 10); only the missing Ctrl matters here.
        QWheelEvent plain(at, at, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(preview->viewport(), &plain);
        QCOMPARE(preview->zoom(), 200);
        // A wheel down scrolls the page down and leaves the zoom at 200.
        QVERIFY(preview->verticalScrollBar()->value() > before);
    }

    // Everything the mouse does to the page the keyboard does too: arrows
    // and Page keys scroll, Home and End go to the ends, plus and minus zoom.
    void pageByKeyboard()
    {
        MadeForm made;
        QVERIFY(made.show());
        PageView *preview = pageView(made.form);
        // Tab from Grayscale reaches the page view.
        grayscaleBox(made.form)->setFocus();
        QTest::keyClick(grayscaleBox(made.form), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), preview);
        // Five steps of 10 from 50 give 100, where the page is taller than the view.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(preview, Qt::Key_Plus);
        QCOMPARE(preview->zoom(), 100);
        QScrollBar *v = preview->verticalScrollBar();
        QScrollBar *h = preview->horizontalScrollBar();
        QVERIFY(v->maximum() > v->pageStep());
        QTest::keyClick(preview, Qt::Key_Home);
        QCOMPARE(v->value(), 0);
        QCOMPARE(h->value(), 0);
        // Arrow keys move one single step of the scroll bar, and the Page keys one page step.
        QTest::keyClick(preview, Qt::Key_Down);
        QCOMPARE(v->value(), v->singleStep());
        QTest::keyClick(preview, Qt::Key_PageDown);
        QCOMPARE(v->value(), v->singleStep() + v->pageStep());
        QTest::keyClick(preview, Qt::Key_End);
        QCOMPARE(v->value(), v->maximum());
        QTest::keyClick(preview, Qt::Key_PageUp);
        QCOMPARE(v->value(), v->maximum() - v->pageStep());
        QTest::keyClick(preview, Qt::Key_Up);
        QCOMPARE(v->value(), v->maximum() - v->pageStep() - v->singleStep());
        QTest::keyClick(preview, Qt::Key_Home);
        QCOMPARE(v->value(), 0);
        // Sideways once the page is wider than the view.
        for (int i = 0; i < 9; ++i)
            QTest::keyClick(preview, Qt::Key_Plus);
        QCOMPARE(preview->zoom(), 190);
        QVERIFY(h->maximum() > 0);
        QTest::keyClick(preview, Qt::Key_Home);
        QCOMPARE(h->value(), 0);
        QTest::keyClick(preview, Qt::Key_Right);
        QCOMPARE(h->value(), h->singleStep());
        QTest::keyClick(preview, Qt::Key_Left);
        QCOMPARE(h->value(), 0);
        // 190 has no item, so the box shows no text.
        QCOMPARE(zoomBox(made.form)->currentText(), QString());
    }

    // Every control of the preview has a name that says what it is (its
    // caption where it has one): the tool bar's, the zoom box, the page view
    // and its scroll bars.
    void screenReaderNames()
    {
        MadeForm made;
        QVERIFY(made.show());
        // At 200 both scroll bars show, so their names are checked as well.
        pageView(made.form)->setZoom(200);  // both scroll bars shown
        QTRY_VERIFY(pageView(made.form)->horizontalScrollBar()->isVisible());
        const QList<gravix::test::AccessibleNode> tree = gravix::test::AccessibleTree(&made.form);
        // problems lists every node of the accessible tree whose name fails the helper's test.
        const QStringList problems = gravix::test::accessibleNameProblems(tree);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        QStringList names;
        for (const auto &node : tree)
            names << node.name;
        for (const char *name : {"Print...", "Save as PDF...", "Grayscale", "Zoom : ", "Zoom", "Cancel",
                                 "Page preview", "Scroll the page up and down", "Scroll the page sideways"})
            QVERIFY2(names.contains(QString::fromUtf8(name)), name);
        // The zoom box gives its value, the zoom in force.
        QAccessibleInterface *zoom = QAccessible::queryAccessibleInterface(zoomBox(made.form));
        // The box's accessible value is the zoom in force, not the last text typed.
        QCOMPARE(zoom->text(QAccessible::Value), QStringLiteral("200"));
    }

    // Requests below 20 or above 200 are held at the limit.
    void zoomLimits_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("kept");
        QTest::newRow("below") << 5 << 20;
        QTest::newRow("lowest") << 20 << 20;
        QTest::newRow("highest") << 200 << 200;
        QTest::newRow("above") << 500 << 200;
    }

    void zoomLimits()
    {
        QFETCH(int, asked);
        QFETCH(int, kept);
        MadeForm made;
        PageView *preview = pageView(made.form);
        preview->setZoom(asked);
        QCOMPARE(preview->zoom(), kept);
        // Further steps past the limit change nothing and report nothing.
        QSignalSpy changes(preview, &PageView::zoomChanged);
        // A step further past the limit, Minus at 20 or Plus at 200, changes nothing and emits no
        // zoomChanged.
        QTest::keyClick(preview, kept == 20 ? Qt::Key_Minus : Qt::Key_Plus);
        QCOMPARE(preview->zoom(), kept);
        QCOMPARE(changes.count(), 0);
    }

    void fitModes_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("state");
        QTest::newRow("width") << 4 << int(ZoomState::ToWidth);
        QTest::newRow("height") << 5 << int(ZoomState::ToHeight);
        QTest::newRow("fit") << 6 << int(ZoomState::ToFit);
    }

    void fitModes()
    {
        QFETCH(int, item);
        QFETCH(int, state);
        MadeForm made;
        made.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&made.form));
        PageView *preview = pageView(made.form);
        // The item is chosen again at each of the three sizes, and the fit is checked at each.
        for (const QSize size : {QSize(766, 551), QSize(1000, 900), QSize(700, 450)}) {
            made.form.resize(size);
            chooseZoomItem(made.form, item);
            QCOMPARE(int(preview->zoomState()), state);
            QCOMPARE(zoomBox(made.form)->currentIndex(), item);
            // The paper's rectangle is moved by the scroll values so that it is measured from the
            // content's origin.
            const QRect paper = preview->paperRectInView(1).translated(
                preview->horizontalScrollBar()->value(), preview->verticalScrollBar()->value());
            const QSize view = preview->viewport()->size();
            const bool widthFits = paper.right() < view.width();
            const bool heightFits = paper.bottom() < view.height();
            // The paper fills its direction: one more per cent would not fit.
            const double next = (preview->zoom() + 1) / 100.0 * 96 / 2540;
            // Only zoom to height may let the width overflow, and only zoom to width may let the
            // height overflow.
            if (state != int(ZoomState::ToHeight))
                QVERIFY(widthFits);
            if (state == int(ZoomState::ToWidth))
                QVERIFY(paper.left() + 21590 * next + 14 > view.width());
            if (state != int(ZoomState::ToWidth)) {
                QVERIFY(heightFits);
                if (state == int(ZoomState::ToHeight))
                    QVERIFY(paper.top() + 27940 * next + 14 > view.height());
            }
            // In zoom to fit, one per cent more must overflow at least one direction.
            if (state == int(ZoomState::ToFit))
                QVERIFY(paper.left() + 21590 * next + 14 > view.width() ||
                        paper.top() + 27940 * next + 14 > view.height());
        }
        // Resizing in a fit mode fits again and keeps the list on the item.
        const int before = preview->zoom();
        made.form.resize(1200, 1000);
        // A larger window gives a larger fitted zoom, and the box stays on the fit item.
        QVERIFY(preview->zoom() > before);
        QCOMPARE(zoomBox(made.form)->currentIndex(), item);
        // A fitted zoom keeps to the largest percentage too.
        made.form.resize(3000, 3600);
        // Even a very large window keeps a fitted zoom at 200.
        QCOMPARE(preview->zoom(), 200);
        QCOMPARE(zoomBox(made.form)->currentIndex(), item);
        // A plain percentage ends the fit mode.
        chooseZoomItem(made.form, 1);
        QCOMPARE(preview->zoomState(), ZoomState::Other);
        QCOMPARE(preview->zoom(), 100);
    }

    // The greyscale view turns each colour into (30 R + 59 G + 11 B) / 100.
    void greyscaleView()
    {
        // Integer division truncates. For the set line's colour 0xD0, 0x40, 0x40, (30·208 + 59·64
        // + 11·64) / 100 = 10720 / 100 = 107, and for 0x3C, 0x00, 0x58 it is 2768 / 100 = 27.
        QCOMPARE(tsgxroutine::grayLevel(kRed), 107);
        QCOMPARE(tsgxroutine::grayLevel(kPurple), 27);
        QCOMPARE(tsgxroutine::grayLevel(kGreen), 95);
        MadeForm made(false);
        made.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&made.form));
        PageView *preview = pageView(made.form);
        // Item 3, 200 per cent, gives the lines enough pixels to count, and the scroll bars are
        // reset so the paper starts at the view's origin.
        chooseZoomItem(made.form, 3);
        preview->verticalScrollBar()->setValue(0);
        preview->horizontalScrollBar()->setValue(0);

        // The set line runs from 3200 to 9595 at 1623, and the heading from 2200 at 1200, both in
        // page units.
        const QRect setLine = shownLine(preview, 3200, 1623, 9595);
        const QRect heading = shownLine(preview, 2200, 1200, 9595);
        QImage colour = shownPaper(preview);
        QVERIFY(countColour(colour, setLine, qRgb(0xD0, 0x40, 0x40)) > 10);
        QVERIFY(countColour(colour, heading, qRgb(0x3C, 0x00, 0x58)) > 10);

        QTest::mouseClick(grayscaleBox(made.form), Qt::LeftButton);
        QVERIFY(preview->isGrayscale());
        QImage grey = shownPaper(preview);
        QVERIFY(allGrey(grey, setLine));
        QVERIFY(allGrey(grey, heading));
        QVERIFY(countColour(grey, setLine, qRgb(107, 107, 107)) > 10);
        QVERIFY(countColour(grey, heading, qRgb(27, 27, 27)) > 10);
        // Nothing in the line is darker than the text's own grey.
        for (int y = setLine.top(); y <= setLine.bottom(); ++y)
            for (int x = setLine.left(); x <= setLine.right(); ++x)
                QVERIFY(qRed(grey.pixel(x, y)) >= 107);

        // Unchecking the box brings the colours back in the same view.
        grayscaleBox(made.form)->setChecked(false);
        QVERIFY(countColour(shownPaper(preview), setLine, qRgb(0xD0, 0x40, 0x40)) > 10);
    }

    // Dotted grey guides at the printer's printable area, or the paper's edges.
    void printableAreaGuides()
    {
        const PageRect area{635, 500, 20955, 27000};
        for (const bool printer : {true, false}) {
            MadeForm made(printer, area);
            made.form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&made.form));
            PageView *preview = pageView(made.form);
            chooseZoomItem(made.form, 1);
            preview->verticalScrollBar()->setValue(0);
            preview->horizontalScrollBar()->setValue(0);
            const PageRect shown = made.form.printableArea();
            // Without a printer, the printable area is the whole paper, 21590 by 27940 units.
            const PageRect expected = printer ? area : PageRect{0, 0, 21590, 27940};
            QVERIFY(shown == expected);
            const QImage paper = shownPaper(preview);
            const double s = preview->scale();
            const QRgb grey = qRgb(0x80, 0x80, 0x80);
            // The guides sit at 635 and 500 units, scaled and floored to pixels. A band three
            // pixels wide around each is searched, keeping 2 pixels from the paper's ends.
            const int guideX = int(std::floor(635 * s)), guideY = int(std::floor(500 * s));
            const int greyInColumn = countColour(paper, QRect(guideX - 1, 2, 3, paper.height() - 4), grey);
            const int greyInRow = countColour(paper, QRect(2, guideY - 1, paper.width() - 4, 3), grey);
            if (printer) {
                // Dotted: about every other pixel, across the whole paper.
                QVERIFY2(greyInColumn > paper.height() / 8, qPrintable(QString::number(greyInColumn)));
                QVERIFY(greyInColumn < paper.height() * 3 / 4);
                QVERIFY(greyInRow > paper.width() / 8);
            } else {
                QCOMPARE(greyInColumn, 0);
                QCOMPARE(greyInRow, 0);
                // Without a printer there is no inner guide; the grey sits at the paper's left
                // edge, columns 0 and 1.
                QVERIFY(countColour(paper, QRect(0, 0, 2, paper.height()), grey) > paper.height() / 8);
            }
        }
    }

    void printDialogIsFilled()
    {
        MadeForm made;
        // The dialog is built but not shown. With one page its range is 1 to 1, and it drives the
        // form's own printer.
        const auto dialog = made.form.buildPrintDialog();
        QCOMPARE(dialog->minPage(), 1);
        QCOMPARE(dialog->maxPage(), 1);
        QCOMPARE(dialog->printRange(), QAbstractPrintDialog::AllPages);
        QCOMPARE(dialog->printer(), &made.form.printer());
    }

    // Printing into a file through the printer path: the events' captions,
    // the job name, true size, and the greyscale setting.
    void printingIntoFile_data()
    {
        QTest::addColumn<bool>("grey");
        QTest::newRow("colour") << false;
        QTest::newRow("grey") << true;
    }

    void printingIntoFile()
    {
        QFETCH(bool, grey);
        QTemporaryDir dir;
        const QString out = dir.filePath("printed.pdf");
        MadeForm made;
        grayscaleBox(made.form)->setChecked(grey);
        // The dialog is answered without being shown: the output goes to a file and printing is
        // accepted.
        made.tested.printAnswer = [&](QPrintDialog &d) {
            d.printer()->setOutputFileName(out);
            return true;
        };
        QStringList captions;
        Qt::CursorShape cursorWhilePrinting = Qt::ArrowCursor;
        // Each caption change also records the override cursor in place at that moment, so the
        // wait cursor can be seen while printing runs.
        connect(&made.form, &QWidget::windowTitleChanged, [&](const QString &t) {
            captions << t;
            if (QApplication::overrideCursor())
                cursorWhilePrinting = QApplication::overrideCursor()->shape();
        });
        MessageRecorder boxes;
        QTest::mouseClick(printButton(made.form), Qt::LeftButton);
        QVERIFY(boxes.records.empty());
        // The percentage appears with its sign before the number, "%0" and "%100", and the last
        // caption is the plain application title again.
        QCOMPARE(captions, QStringList({appTitle() + " - Preparing to print...",
                                        appTitle() + " - Printing page 1 of 1 (%0 done)...",
                                        appTitle() + " - Printing page 1 of 1 (%100 done)...", appTitle()}));
        QCOMPARE(cursorWhilePrinting, Qt::WaitCursor);
        QVERIFY(printButton(made.form)->isEnabled());

        QVERIFY(runTool("pdfinfo", {out}).contains(QRegularExpression("Title:\\s+Training Cycle")));
        const QList<Word> words = pdfWords(out);
        // "(127.5)" is the first word of the set line in the printed text.
        const auto first = std::find_if(words.begin(), words.end(), [](const Word &w) {
            return w.text == "(127.5)";
        });
        QVERIFY(first != words.end());
        // True size: 3200 units plus six characters of 7.2 points.
        QVERIFY(qAbs(first->box.left() - (unitsToPoints(3200) + 6 * 7.2)) < 0.1);
        QVERIFY(qAbs(first->box.top() - unitsToPoints(1623)) < 1.0);
        const QImage image = pdfRaster(out, dir);
        const QRect setLine(320, 162, 600, 42);
        // In grey, the set line holds only greys, among them 107; in colour, it keeps its red.
        if (grey) {
            QVERIFY(allGrey(image, setLine));
            QVERIFY(countColour(image, setLine, qRgb(107, 107, 107)) > 20);
        } else {
            QVERIFY(countColour(image, setLine, qRgb(0xD0, 0x40, 0x40)) > 20);
        }
    }

    // Several pages: each is printed and saved, and the per cent done is
    // rounded to the nearest whole number.
    void severalPages()
    {
        QTemporaryDir dir;
        // Three copies of the sample page are printed and then saved as one PDF.
        const std::vector<Page> pages(3, samplePage());
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(dir.filePath("three.pdf"));
        QList<QPair<int, int>> seen;
        tsgxroutine::printPages(printer, pages, 1, 3, false,
                                [&](int pageNo, int percentDone) { seen.append({pageNo, percentDone}); });
        // The callback runs twice per page, before and after it, with the share done: 1/3 gives 33
        // and 2/3 gives 66.67, rounded to 67.
        QCOMPARE(seen, (QList<QPair<int, int>>{{1, 0}, {1, 33}, {2, 33}, {2, 67}, {3, 67}, {3, 100}}));
        QVERIFY(runTool("pdfinfo", {dir.filePath("three.pdf")}).contains(QRegularExpression("Pages:\\s+3\\n")));
        tsgxroutine::writeFileReplacing(dir.filePath("saved.pdf"), tsgxroutine::pdfDocument(pages, {}));
        QVERIFY(runTool("pdfinfo", {dir.filePath("saved.pdf")}).contains(QRegularExpression("Pages:\\s+3\\n")));
    }

    void printingFailureIsReported()
    {
        QTemporaryDir dir;
        MadeForm made;
        made.tested.printAnswer = [&](QPrintDialog &d) {
            // The folder does not exist, so the printer cannot write the file.
            d.printer()->setOutputFileName(dir.filePath("no/such/folder/p.pdf"));
            return true;
        };
        // However printing ends, the caption is put back once.
        QStringList captions;
        connect(&made.form, &QWidget::windowTitleChanged, [&](const QString &t) { captions << t; });
        MessageRecorder boxes;
        QTest::mouseClick(printButton(made.form), Qt::LeftButton);
        // The application title comes back exactly once, and it is the last caption.
        QCOMPARE(captions.count(appTitle()), 1);
        QCOMPARE(captions.last(), appTitle());
        QCOMPARE(boxes.records.size(), std::size_t(1));
        QCOMPARE(boxes.records[0].caption, appTitle());
        // The message names the file that could not be written.
        QVERIFY2(boxes.records[0].text.startsWith("Nothing was printed: the file \"" + dir.filePath("no/such")),
                 qPrintable(boxes.records[0].text));
        QCOMPARE(made.form.windowTitle(), appTitle());
        QVERIFY(printButton(made.form)->isEnabled());
    }

    // Every printer gone while the preview is open: Print says so instead
    // of opening a dialog without a printer, and is no longer offered;
    // once a printer is back, coming back to the window offers it again.
    void printFollowsPrintersComingAndGoing()
    {
        // The printers are shared with the dialog, so the test can take them away and bring them
        // back while the window is open.
        auto printers = std::make_shared<FakePrinters>(true);
        PreviewUnderTest tested([] { return samplePage(); }, printers);
        PreviewDialog &form = tested.dialog;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTRY_VERIFY(!form.isFirstActivationPending() && pageView(form)->pageCount() == 1);
        QVERIFY(printButton(form)->isEnabled());

        printers->installed_ = false;
        bool dialogShown = false;
        tested.printAnswer = [&](QPrintDialog &) {
            dialogShown = true;
            return false;
        };
        MessageRecorder boxes;
        QTest::mouseClick(printButton(form), Qt::LeftButton);
        // With no printer, the print dialog is never opened.
        QVERIFY(!dialogShown);
        QCOMPARE(boxes.records.size(), std::size_t(1));
        QCOMPARE(boxes.records[0].caption, appTitle());
        QVERIFY2(boxes.records[0].text.contains("no printer"), qPrintable(boxes.records[0].text));
        QVERIFY(!printButton(form)->isEnabled());

        printers->installed_ = true;
        QWidget elsewhere;
        elsewhere.show();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        // A printer coming back alone does not enable Print; the button stays off until the window
        // is activated again.
        QVERIFY(!printButton(form)->isEnabled());
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTRY_VERIFY(printButton(form)->isEnabled());
    }

    // Cancelling the real print dialog changes nothing.
    void cancelledPrintChangesNothing()
    {
        MadeForm made;
        QSignalSpy captionChanges(&made.form, &QWidget::windowTitleChanged);
        // No printAnswer is set, so the real print dialog opens and is closed with Escape.
        const auto shown = gravix::test::whileShown<QPrintDialog>(
            [&] { QTest::mouseClick(printButton(made.form), Qt::LeftButton); },
            [](QPrintDialog *d) { QTest::keyClick(d, Qt::Key_Escape); });
        // The dialog has to show, be closed by the action and not time out; the caption never
        // changes.
        QVERIFY(shown.shown && shown.closedByAct && !shown.timedOut);
        QCOMPARE(captionChanges.count(), 0);
        QCOMPARE(made.form.windowTitle(), appTitle());
        QVERIFY(printButton(made.form)->isEnabled());
    }

    // A focused button is pressed by Return and by keypad Enter, as by Space;
    // with the focus on none, Enter presses none.
    void enterPressesFocusedButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        const int ret = Qt::Key_Return, enter = Qt::Key_Enter, keypad = int(Qt::KeypadModifier);
        for (const char *button : {"printButton", "saveAsPdfButton", "cancelButton"}) {
            QTest::addRow("%s, Return", button) << button << ret << 0;
            QTest::addRow("%s, keypad Enter", button) << button << enter << keypad;
            QTest::addRow("%s, Space", button) << button << int(Qt::Key_Space) << 0;
        }
        // Return on the Grayscale box opens no dialog and leaves the window open.
        QTest::newRow("Grayscale, Return") << "grayscaleBox" << ret << 0;
    }

    void enterPressesFocusedButton()
    {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        MadeForm made;
        int printDialogs = 0, saveDialogs = 0;
        // Each answer counts its dialog and declines it, so nothing is printed or saved.
        made.tested.printAnswer = [&](QPrintDialog &) {
            ++printDialogs;
            return false;
        };
        made.tested.saveAnswer = [&](QFileDialog &) {
            ++saveDialogs;
            return false;
        };
        QVERIFY(made.show());
        auto *focused = requiredControl<QWidget>(made.form, qPrintable(button));
        // The focus comes with a Tab reason, as a keyboard user's would.
        focused->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(printDialogs, button == QLatin1String("printButton") ? 1 : 0);
        QCOMPARE(saveDialogs, button == QLatin1String("saveAsPdfButton") ? 1 : 0);
        // Only Cancel hides the window; every other row leaves it shown.
        QCOMPARE(made.form.isVisible(), button != QLatin1String("cancelButton"));
    }

    // The print and save dialogs belong to the preview: the desktop never
    // lets the preview over them.
    void printAndSaveDialogsBelongToThePreview()
    {
        MadeForm made;
        QWindow *printOwner = nullptr, *saveOwner = nullptr;
        // The answer shows the dialog itself, reads the transient parent of its window, then hides
        // it and declines.
        const auto ownerWhileShown = [](QDialog &d, QWindow *&owner) {
            d.show();
            if (QTest::qWaitForWindowExposed(&d))
                owner = d.windowHandle()->transientParent();
            d.hide();
            return false;
        };
        made.tested.printAnswer = [&](QPrintDialog &d) { return ownerWhileShown(d, printOwner); };
        made.tested.saveAnswer = [&](QFileDialog &d) { return ownerWhileShown(d, saveOwner); };
        QVERIFY(made.show());
        QTest::mouseClick(requiredControl<QPushButton>(made.form, "printButton"), Qt::LeftButton);
        QTest::mouseClick(requiredControl<QPushButton>(made.form, "saveAsPdfButton"), Qt::LeftButton);
        // The form must have a native window for the owners to be compared with.
        QVERIFY(made.form.windowHandle());
        QCOMPARE(printOwner, made.form.windowHandle());
        QCOMPARE(saveOwner, made.form.windowHandle());
    }

    void cancelCloses()
    {
        // No page is made and the window is never activated, yet Cancel still closes it.
        PreviewDialog form({}, [] { return samplePage(); });
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(cancelButton(form), Qt::LeftButton);
        QVERIFY(!form.isVisible());
    }
};

GRAVIX_TEST_MAIN(TestPreviewWindow)
#include "tst_preview_window.moc"
