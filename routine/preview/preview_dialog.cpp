#include "preview_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <exception>
#include <functional>
#include <new>

#include "application_frame.h"
#include "busy_cursor.h"
#include "button_keys.h"
#include "file_replacement.h"
#include "form_kit.h"
#include "message_boxes.h"
#include "page_printer.h"
#include "page_view.h"
#include "pdf_document.h"
#include "preview_rules.h"
#include "printer_access.h"
#include "qt_colors.h"
#include "qt_text.h"
#include "save_failure.h"
#include "screen_centring.h"

namespace tsgxroutine {

namespace {

constexpr int kClientWidth = 766;
constexpr int kClientHeight = 551;
constexpr int kToolBarHeight = 41;
// Outer size the window never goes below.
const QSize kMinimumOuterSize(680, 440);

// The printable-area guides: dotted, thinnest, grey.
constexpr gravix::BgrColor kGuideColor = gravix::kGray;

const gravix::Look kButtonLook{.face = QStringLiteral("Tahoma"), .pixels = 13};
const gravix::Look kToolLook{.face = QStringLiteral("Verdana"), .pixels = 11};

// The print job's name and the PDF document's title.
const QString kDocumentTitle = QStringLiteral("Training Cycle");

QString messageOf(const std::exception &e) { return QString::fromUtf8(e.what()); }

// Puts the plain application title back on every way out of busy work, then
// runs what follows it (offering Print again after printing).
class CaptionRestorer {
public:
    explicit CaptionRestorer(QWidget *window, std::function<void()> then = {})
        : window_(window), then_(std::move(then)) {}
    ~CaptionRestorer()
    {
        window_->setWindowTitle(gravix::applicationTitle());
        if (then_)
            then_();
    }
    CaptionRestorer(const CaptionRestorer &) = delete;
    CaptionRestorer &operator=(const CaptionRestorer &) = delete;

private:
    QWidget *window_;
    std::function<void()> then_;
};

std::string titleText() { return gravix::applicationTitle().toStdString(); }

}  // namespace

PreviewDialog::PreviewDialog(PreviewServices services, std::function<Page()> drawPage, QWidget *parent)
    : QDialog(parent), services_(std::move(services)), drawPage_(std::move(drawPage)),
      printer_(QPrinter::HighResolution)
{
    if (!services_.printers)
        services_.printers = std::make_shared<PrinterAccess>();
    if (!services_.runPrintDialog)
        services_.runPrintDialog = [](QPrintDialog &d) { return d.exec() == QDialog::Accepted; };
    if (!services_.runSaveDialog)
        services_.runSaveDialog = [](QFileDialog &d) { return d.exec() == QDialog::Accepted; };
    printer_.setPageSize(QPageSize(QPageSize::Letter));
    printer_.setPageOrientation(QPageLayout::Portrait);

    setObjectName(QStringLiteral("previewDialog"));
    setWindowTitle(QStringLiteral("Print Preview"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    gravix::applyLook(this, {.face = QStringLiteral("MS Sans Serif"), .pixels = 11});
    resize(kClientWidth, kClientHeight);
    setMinimumSize(kMinimumOuterSize);
    gravix::centreOnFirstShow(this);

    createControls();
    connectHandlers();
    layoutControls();

    pageView_->setOverlayShown(true);
    pageView_->setZoom(50);
    showZoom();
    // Save as PDF is always offered: PDF output needs no printer.
    updatePrintButton();
    firstActivationPending_ = true;
}

PreviewDialog::~PreviewDialog()
{
    // The dialog hides as it is destroyed, and the zoom box losing the focus
    // then would call this dialog after its own part is gone.
    disconnect(zoomBox_->lineEdit(), nullptr, this, nullptr);
}

void PreviewDialog::createControls()
{
    toolBar_ = new QFrame(this);
    toolBar_->setObjectName(QStringLiteral("toolBar"));
    toolBar_->setAccessibleName(QStringLiteral("Tool bar"));
    toolBar_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    toolBar_->setLineWidth(1);

    // The buttons never become the default: Return in the zoom list must not
    // start a print job. The right-hand three are placed by layoutControls.
    printButton_ = gravix::makeButton(toolBar_, "printButton", {9, 8, 100, 25},
                                      QStringLiteral("Print..."), kButtonLook);
    saveAsPdfButton_ = gravix::makeButton(toolBar_, "saveAsPdfButton", {120, 8, 100, 25},
                                          QStringLiteral("Save as PDF..."), kButtonLook);

    grayscaleBox_ = new QCheckBox(QStringLiteral("Grayscale"), toolBar_);
    grayscaleBox_->setObjectName(QStringLiteral("grayscaleBox"));
    grayscaleBox_->setGeometry(232, 12, 97, 17);
    gravix::applyLook(grayscaleBox_, kToolLook);

    zoomLabel_ = gravix::makeLabel(toolBar_, "zoomLabel", {445, 13, 46, 13}, QStringLiteral("Zoom : "),
                                   kToolLook, Qt::AlignLeft | Qt::AlignVCenter);

    zoomBox_ = new QComboBox(toolBar_);
    zoomBox_->setObjectName(QStringLiteral("zoomBox"));
    zoomBox_->setAccessibleName(QStringLiteral("Zoom"));
    zoomBox_->setAccessibleDescription(QStringLiteral("Zoom of the page in per cent, or fitted to the view"));
    zoomBox_->setEditable(true);
    zoomBox_->lineEdit()->setAccessibleName(QStringLiteral("Zoom"));
    zoomBox_->setInsertPolicy(QComboBox::NoInsert);
    for (const ZoomItem &item : kZoomItems)
        zoomBox_->addItem(gravix::toQString(item.text));
    zoomBox_->setCurrentIndex(-1);
    zoomBox_->setEditText(QStringLiteral("size"));
    zoomLabel_->setBuddy(zoomBox_);

    cancelButton_ = gravix::makeButton(toolBar_, "cancelButton", {668, 8, 88, 25}, QStringLiteral("Cancel"),
                                       kButtonLook);

    pageArea_ = new QFrame(this);
    pageArea_->setObjectName(QStringLiteral("pageArea"));
    pageArea_->setAccessibleName(QStringLiteral("Preview area"));
    pageArea_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pageArea_->setLineWidth(1);

    pageView_ = new PageView(pageArea_);
    pageView_->setObjectName(QStringLiteral("pageView"));
    pageView_->setAccessibleName(QStringLiteral("Page preview"));
    pageView_->setAccessibleDescription(
        QStringLiteral("The page as it prints: arrow, Page and Home/End keys scroll it, plus and minus zoom"));
    pageView_->setFrameShape(QFrame::NoFrame);
    gravix::applyLook(pageView_, {.face = QStringLiteral("Arial"), .pixels = 11});

    setTabOrder(printButton_, cancelButton_);
    setTabOrder(cancelButton_, zoomBox_);
    setTabOrder(zoomBox_, saveAsPdfButton_);
    setTabOrder(saveAsPdfButton_, grayscaleBox_);
    setTabOrder(grayscaleBox_, pageView_);

    // A focused button is pressed by Enter as well as Space; Enter anywhere
    // else still presses none.
    for (QPushButton *button : {printButton_, saveAsPdfButton_, cancelButton_})
        gravix::enterPressesWhenFocused(button);
}

void PreviewDialog::connectHandlers()
{
    connect(printButton_, &QPushButton::clicked, this, &PreviewDialog::onPrintClicked);
    connect(saveAsPdfButton_, &QPushButton::clicked, this, &PreviewDialog::onSaveAsPdfClicked);
    connect(grayscaleBox_, &QCheckBox::toggled, this, &PreviewDialog::onGrayscaleToggled);
    connect(zoomBox_, &QComboBox::activated, this, &PreviewDialog::onZoomItemChosen);
    // Whatever was typed, once the edit is over (Return, or the focus leaves)
    // the box shows the zoom in force again: typed text that names no item
    // selects none, and with none selected nothing happens.
    connect(zoomBox_->lineEdit(), &QLineEdit::editingFinished, this, &PreviewDialog::showZoom);
    connect(cancelButton_, &QPushButton::clicked, this, &PreviewDialog::onCancelClicked);

    connect(pageView_, &PageView::documentBegun, this, &PreviewDialog::onDocumentBegun);
    connect(pageView_, &PageView::documentEnded, this, &PreviewDialog::onDocumentEnded);
    connect(pageView_, &PageView::pageAdded, this, &PreviewDialog::onPageAdded);
    connect(pageView_, &PageView::zoomChanged, this, &PreviewDialog::showZoom);
    connect(pageView_, &PageView::paintingOverlay, this,
            [this](int, QPainter &canvas) { paintPrintableAreaGuides(canvas); });
}

bool PreviewDialog::event(QEvent *e)
{
    const bool handled = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate) {
        // Printers come and go while the window is open: Print follows
        // whenever the user comes back to it.
        if (!firstActivationPending_ && !pageView_->isMakingPages())
            updatePrintButton();
        onFirstActivation();
    }
    return handled;
}

void PreviewDialog::onFirstActivation()
{
    if (!firstActivationPending_)
        return;
    firstActivationPending_ = false;
    // The frame is known by now; keep the outer size at its minimum. Qt's
    // own idea of it may still be the manager's unsized frame window, which
    // would make the minimum larger than the screen.
    const QMargins frame = gravix::knownFrame(this);
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    setMinimumSize((kMinimumOuterSize - frameSize).expandedTo(QSize(0, 0)));
    // The tool bar shows before the page is made. A window can be activated
    // before it is first exposed; then the page waits for the exposure.
    QWindow *window = windowHandle();
    if (window && !window->isExposed()) {
        window->installEventFilter(this);
        return;
    }
    repaint();
    makePages();
}

bool PreviewDialog::eventFilter(QObject *watched, QEvent *e)
{
    QWindow *window = windowHandle();
    if (watched == window && e->type() == QEvent::Expose && window->isExposed()) {
        window->removeEventFilter(this);
        // After the exposure has painted the window.
        QTimer::singleShot(0, this, [this] {
            repaint();
            makePages();
        });
    }
    return QDialog::eventFilter(watched, e);
}

void PreviewDialog::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    layoutControls();
}

void PreviewDialog::layoutControls()
{
    const int w = width();
    toolBar_->setGeometry(0, 0, w, kToolBarHeight);
    // These three keep their distance from the right edge.
    zoomLabel_->setGeometry(w - (kClientWidth - 445), 13, 46, 13);
    zoomBox_->setGeometry(w - (kClientWidth - 497), 10, 145, 21);
    cancelButton_->setGeometry(w - (kClientWidth - 668), 8, 88, 25);
    pageArea_->setGeometry(0, kToolBarHeight, w, height() - kToolBarHeight);
    pageView_->setGeometry(1, 1, w - 2, height() - kToolBarHeight - 2);
}

void PreviewDialog::makePages()
{
    QString failure;
    {
        BusyCursor busy;
        pageView_->beginDocument();
        try {
            pageView_->addPage(drawPage_());
        } catch (const std::exception &e) {
            failure = messageOf(e);
        } catch (...) {
            failure = QStringLiteral("Unknown error while making the page");
        }
        pageView_->endDocument();
    }
    if (!failure.isNull())
        gravix::showDefaultErrorBox(failure);
}

void PreviewDialog::updatePrintButton()
{
    printButton_->setEnabled(printOffered(services_.printers->printerInstalled(), pageView_->pageCount()));
}

PageRect PreviewDialog::printableArea() const
{
    if (services_.printers->printerInstalled())
        if (const auto area = services_.printers->printableArea(printer_))
            return *area;
    return PageRect{0, 0, kLetterWidth, kLetterHeight};
}

std::unique_ptr<QPrintDialog> PreviewDialog::buildPrintDialog()
{
    auto dialog = std::make_unique<QPrintDialog>(&printer_, this);
    dialog->setOptions(QAbstractPrintDialog::PrintDialogOptions());
    dialog->setMinMax(1, pageView_->pageCount());
    dialog->setFromTo(1, pageView_->pageCount());
    dialog->setPrintRange(QAbstractPrintDialog::AllPages);
    return dialog;
}

std::unique_ptr<QFileDialog> PreviewDialog::buildSaveDialog()
{
    auto dialog = std::make_unique<QFileDialog>(this, QStringLiteral("Save as PDF"));
    // Qt's own dialog: the same on every desktop, and drivable on a bare X server.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters({QStringLiteral("PDF files (*.pdf)"), QStringLiteral("All Files (*.*)")});
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->selectFile(QStringLiteral("myroutine"));
    return dialog;
}

void PreviewDialog::onPrintClicked()
{
    // Every printer may have gone since Print was offered: then it is
    // offered no longer, rather than a dialog without a printer.
    if (!services_.printers->printerInstalled()) {
        updatePrintButton();
        gravix::showDefaultErrorBox(
            QStringLiteral("Nothing was printed: there is no printer any more. Set up a printer, then print again."));
        return;
    }
    {
        const auto dialog = buildPrintDialog();
        if (!services_.runPrintDialog(*dialog))
            return;
    }
    // Another printer may have been chosen: its printable area moves the guides.
    pageView_->viewport()->update();
    QString failure;
    {
        BusyCursor busy;
        try {
            printDocument();
        } catch (const std::exception &e) {
            failure = messageOf(e);
        }
    }
    if (!failure.isNull())
        gravix::showDefaultErrorBox(failure);
}

void PreviewDialog::printDocument()
{
    setWindowTitle(gravix::toQString(preparingToPrintCaption(titleText())));
    printButton_->setEnabled(false);
    CaptionRestorer caption(this, [this] { updatePrintButton(); });
    printer_.setDocName(kDocumentTitle);
    printPages(printer_, pageView_->pages(), 1, pageView_->pageCount(), pageView_->isGrayscale(),
               [this](int pageNo, int percentDone) {
                   setWindowTitle(gravix::toQString(
                       printingPageCaption(titleText(), pageNo, pageView_->pageCount(), percentDone)));
                   repaint();
               });
}

void PreviewDialog::onSaveAsPdfClicked()
{
    QString fileName;
    {
        const auto dialog = buildSaveDialog();
        if (!services_.runSaveDialog(*dialog) || dialog->selectedFiles().isEmpty())
            return;
        fileName = dialog->selectedFiles().constFirst();
    }
    // A save of this file cut short before (the program killed while it
    // rewrote the file) left the file's earlier contents aside: say where.
    const QStringList earlierContents = unfinishedSaveBackups(fileName);
    QString failure;
    {
        BusyCursor busy;
        CaptionRestorer caption(this);
        setWindowTitle(gravix::toQString(savingAsPdfCaption(titleText())));
        try {
            writeFileReplacing(fileName, pdfDocument(pageView_->pages(), kDocumentTitle));
        } catch (const std::bad_alloc &) {
            // Only making the document asks for much memory, before any file is touched.
            failure = QStringLiteral("Could not save %1: there is not enough memory. Nothing was written. "
                                     "Close other programs, then save again.")
                          .arg(quotedPath(fileName));
        } catch (const std::exception &e) {
            failure = messageOf(e);
        }
    }
    if (!failure.isNull())
        gravix::showDefaultErrorBox(failure);
    if (!earlierContents.isEmpty()) {
        QStringList places;
        for (const QString &path : earlierContents)
            places << quotedPath(path);
        gravix::showInformationMessage(
            this, QStringLiteral("An earlier save of %1 did not finish. The file as it was before that save is "
                                 "kept in %2.")
                      .arg(quotedPath(fileName), places.join(QStringLiteral(" and "))));
    }
}

void PreviewDialog::onGrayscaleToggled() { pageView_->setGrayscale(grayscaleBox_->isChecked()); }

void PreviewDialog::onZoomItemChosen(int index)
{
    if (const auto item = zoomItemAt(index)) {
        if (item->state == ZoomState::Other)
            pageView_->setZoom(item->percent);
        else
            pageView_->setZoomState(item->state);
    }
    // Also when the choice left the zoom as it was.
    showZoom();
}

void PreviewDialog::onCancelClicked() { close(); }

void PreviewDialog::onDocumentBegun()
{
    setWindowTitle(gravix::toQString(creatingPagesCaption(titleText())));
    printButton_->setEnabled(false);
}

void PreviewDialog::onDocumentEnded()
{
    setWindowTitle(gravix::applicationTitle());
    updatePrintButton();
}

void PreviewDialog::onPageAdded()
{
    if (pageView_->isMakingPages())
        QCoreApplication::processEvents();
    else
        updatePrintButton();
}

void PreviewDialog::showZoom()
{
    const int index = zoomItemFor(pageView_->zoomState(), pageView_->zoom());
    zoomBox_->setCurrentIndex(index);
    // The text too: selecting the item already selected leaves typed text be.
    const QString shown = index >= 0 ? zoomBox_->itemText(index) : QString();
    if (zoomBox_->currentText() != shown)
        zoomBox_->setEditText(shown);
}

void PreviewDialog::paintPrintableAreaGuides(QPainter &canvas)
{
    const PageRect area = printableArea();
    QPen pen(gravix::toQColor(kGuideColor));
    pen.setWidth(0);
    pen.setStyle(Qt::DotLine);
    canvas.setPen(pen);
    const int w = PageView::paperWidth();
    const int h = PageView::paperHeight();
    canvas.drawLine(area.left, 0, area.left, h);
    canvas.drawLine(area.right, 0, area.right, h);
    canvas.drawLine(0, area.top, w, area.top);
    canvas.drawLine(0, area.bottom, w, area.bottom);
}

}  // namespace tsgxroutine
