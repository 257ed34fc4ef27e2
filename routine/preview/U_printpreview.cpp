#include "U_printpreview.h"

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
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <exception>
#include <new>

#include "print_preview.h"
#include "application_frame.h"
#include "busy_cursor.h"
#include "file_replacement.h"
#include "form_kit.h"
#include "message_boxes.h"
#include "preview_rules.h"
#include "qt_colors.h"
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

QString Message(const std::exception &e) { return QString::fromUtf8(e.what()); }

// Puts the plain application title back on every way out of busy work.
class CaptionRestorer {
public:
    explicit CaptionRestorer(QWidget *window) : window_(window) {}
    ~CaptionRestorer() { window_->setWindowTitle(gravix::applicationTitle()); }
    CaptionRestorer(const CaptionRestorer &) = delete;
    CaptionRestorer &operator=(const CaptionRestorer &) = delete;

private:
    QWidget *window_;
};

std::string Title() { return gravix::applicationTitle().toStdString(); }

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

TForm2::TForm2(std::function<Page()> drawCyclePage, QWidget *parent)
    : QDialog(parent),
      drawCyclePage_(std::move(drawCyclePage)),
      printDialogRunner_([](QPrintDialog &d) { return d.exec() == QDialog::Accepted; }),
      saveDialogRunner_([](QFileDialog &d) { return d.exec() == QDialog::Accepted; })
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Print Preview"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    gravix::applyLook(this, {.face = QStringLiteral("MS Sans Serif"), .pixels = 11});
    resize(kClientWidth, kClientHeight);
    setMinimumSize(kMinimumOuterSize);
    gravix::centreOnFirstShow(this);

    ToolBar = new QFrame(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setAccessibleName(QStringLiteral("Tool bar"));
    ToolBar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ToolBar->setLineWidth(1);

    // The buttons never become the default: Return in the zoom list must not
    // start a print job. The right-hand three are placed by LayoutControls.
    ButtonPrint = gravix::makeButton(ToolBar, "ButtonPrint", {9, 8, 100, 25},
                                     QStringLiteral("Print..."), kButtonLook);
    SavePDFButton = gravix::makeButton(ToolBar, "SavePDFButton", {120, 8, 100, 25},
                                       QStringLiteral("Save as PDF..."), kButtonLook);

    Grayscale = new QCheckBox(QStringLiteral("Grayscale"), ToolBar);
    Grayscale->setObjectName(QStringLiteral("Grayscale"));
    Grayscale->setGeometry(232, 12, 97, 17);
    gravix::applyLook(Grayscale, kToolLook);

    Label1 = gravix::makeLabel(ToolBar, "Label1", {445, 13, 46, 13}, QStringLiteral("Zoom : "),
                               kToolLook, Qt::AlignLeft | Qt::AlignVCenter);

    ComboBoxZoom = new QComboBox(ToolBar);
    ComboBoxZoom->setObjectName(QStringLiteral("ComboBoxZoom"));
    ComboBoxZoom->setAccessibleName(QStringLiteral("Zoom"));
    ComboBoxZoom->setAccessibleDescription(QStringLiteral("Zoom of the page in per cent, or fitted to the view"));
    ComboBoxZoom->setEditable(true);
    ComboBoxZoom->lineEdit()->setAccessibleName(QStringLiteral("Zoom"));
    ComboBoxZoom->setInsertPolicy(QComboBox::NoInsert);
    for (const ZoomItem &item : kZoomItems)
        ComboBoxZoom->addItem(Text(item.text));
    ComboBoxZoom->setCurrentIndex(-1);
    ComboBoxZoom->setEditText(QStringLiteral("size"));
    Label1->setBuddy(ComboBoxZoom);

    Button1 = gravix::makeButton(ToolBar, "Button1", {668, 8, 88, 25}, QStringLiteral("Cancel"),
                                 kButtonLook);

    PreviewArea = new QFrame(this);
    PreviewArea->setObjectName(QStringLiteral("PreviewArea"));
    PreviewArea->setAccessibleName(QStringLiteral("Preview area"));
    PreviewArea->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PreviewArea->setLineWidth(1);

    PrintPreview1 = new TPrintPreview(PreviewArea);
    PrintPreview1->setObjectName(QStringLiteral("PrintPreview1"));
    PrintPreview1->setAccessibleName(QStringLiteral("Page preview"));
    PrintPreview1->setAccessibleDescription(
        QStringLiteral("The page as it prints: arrow, Page and Home/End keys scroll it, plus and minus zoom"));
    PrintPreview1->setFrameShape(QFrame::NoFrame);
    gravix::applyLook(PrintPreview1, {.face = QStringLiteral("Arial"), .pixels = 11});

    setTabOrder(ButtonPrint, Button1);
    setTabOrder(Button1, ComboBoxZoom);
    setTabOrder(ComboBoxZoom, SavePDFButton);
    setTabOrder(SavePDFButton, Grayscale);
    setTabOrder(Grayscale, PrintPreview1);

    connect(ButtonPrint, &QPushButton::clicked, this, &TForm2::ButtonPrintClick);
    connect(SavePDFButton, &QPushButton::clicked, this, &TForm2::SavePDFButtonClick);
    connect(Grayscale, &QCheckBox::toggled, this, &TForm2::GrayscaleClick);
    connect(ComboBoxZoom, &QComboBox::activated, this, &TForm2::ComboBoxZoomChange);
    // Whatever was typed, once the edit is over (Return, or the focus leaves)
    // the box shows the zoom in force again: typed text that names no item
    // selects none, and with none selected nothing happens.
    connect(ComboBoxZoom->lineEdit(), &QLineEdit::editingFinished, this, &TForm2::PrintPreview1ZoomChange);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);

    connect(PrintPreview1, &TPrintPreview::beginDoc, this, &TForm2::PrintPreview1BeginDoc);
    connect(PrintPreview1, &TPrintPreview::endDoc, this, &TForm2::PrintPreview1EndDoc);
    connect(PrintPreview1, &TPrintPreview::change, this, &TForm2::PrintPreview1Change);
    connect(PrintPreview1, &TPrintPreview::printProgress, this, &TForm2::PrintPreview1PrintProgress);
    connect(PrintPreview1, &TPrintPreview::beforePrint, this, &TForm2::PrintPreview1BeforePrint);
    connect(PrintPreview1, &TPrintPreview::afterPrint, this, &TForm2::PrintPreview1AfterPrint);
    connect(PrintPreview1, &TPrintPreview::zoomChange, this, &TForm2::PrintPreview1ZoomChange);
    connect(PrintPreview1, &TPrintPreview::annotation, this, &TForm2::PrintPreview1Annotation);

    LayoutControls();
    FormCreate();
}

TForm2::~TForm2()
{
    // The dialog hides as it is destroyed, and the zoom box losing the focus
    // then would call this form after its own part is gone.
    disconnect(ComboBoxZoom->lineEdit(), nullptr, this, nullptr);
}

void TForm2::FormCreate()
{
    PrintPreview1->SetAnnotation(true);
    PrintPreview1->SetPrintJobTitle(QStringLiteral("Training Cycle"));
    PrintPreview1->SetZoom(50);
    PrintPreview1ZoomChange();
    // PDF output is always at hand, so Save as PDF stays enabled.
    UpdatePrintButton();
    firstActivationPending_ = true;
}

bool TForm2::event(QEvent *e)
{
    const bool handled = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate) {
        // Printers come and go while the window is open: Print follows
        // whenever the user comes back to it.
        if (!firstActivationPending_ && !PrintPreview1->IsMakingPages())
            UpdatePrintButton();
        FormActivate();
    }
    return handled;
}

void TForm2::FormActivate()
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
    CreatePages();
}

bool TForm2::eventFilter(QObject *watched, QEvent *e)
{
    QWindow *window = windowHandle();
    if (watched == window && e->type() == QEvent::Expose && window->isExposed()) {
        window->removeEventFilter(this);
        // After the exposure has painted the window.
        QTimer::singleShot(0, this, [this] {
            repaint();
            CreatePages();
        });
    }
    return QDialog::eventFilter(watched, e);
}

void TForm2::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    LayoutControls();
}

void TForm2::LayoutControls()
{
    const int w = width();
    ToolBar->setGeometry(0, 0, w, kToolBarHeight);
    // These three keep their distance from the right edge.
    Label1->setGeometry(w - (kClientWidth - 445), 13, 46, 13);
    ComboBoxZoom->setGeometry(w - (kClientWidth - 497), 10, 145, 21);
    Button1->setGeometry(w - (kClientWidth - 668), 8, 88, 25);
    PreviewArea->setGeometry(0, kToolBarHeight, w, height() - kToolBarHeight);
    PrintPreview1->setGeometry(1, 1, w - 2, height() - kToolBarHeight - 2);
}

void TForm2::CreatePages()
{
    QString failure;
    {
        BusyCursor busy;
        PrintPreview1->BeginDoc();
        try {
            PrintPreview1->AddPage(drawCyclePage_());
        } catch (const std::exception &e) {
            failure = Message(e);
        } catch (...) {
            failure = QStringLiteral("Unknown error while making the page");
        }
        PrintPreview1->EndDoc();
    }
    if (!failure.isNull())
        gravix::showDefaultErrorBox(failure);
}

void TForm2::UpdatePrintButton()
{
    ButtonPrint->setEnabled(PrintOffered(PrintPreview1->PrinterInstalled(), PrintPreview1->TotalPages()));
}

std::unique_ptr<QPrintDialog> TForm2::BuildPrintDialog()
{
    auto dialog = std::make_unique<QPrintDialog>(&PrintPreview1->Printer(), this);
    dialog->setOptions(QAbstractPrintDialog::PrintDialogOptions());
    dialog->setMinMax(1, PrintPreview1->TotalPages());
    dialog->setFromTo(1, PrintPreview1->TotalPages());
    dialog->setPrintRange(QAbstractPrintDialog::AllPages);
    return dialog;
}

std::unique_ptr<QFileDialog> TForm2::BuildSavePDFDialog()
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

void TForm2::SetPrintDialogRunner(PrintDialogRunner runner) { printDialogRunner_ = std::move(runner); }

void TForm2::SetSaveDialogRunner(SaveDialogRunner runner) { saveDialogRunner_ = std::move(runner); }

void TForm2::ButtonPrintClick()
{
    // Every printer may have gone since Print was offered: then it is
    // offered no longer, rather than a dialog without a printer.
    if (!PrintPreview1->PrinterInstalled()) {
        UpdatePrintButton();
        gravix::showDefaultErrorBox(
            QStringLiteral("Nothing was printed: there is no printer any more. Set up a printer, then print again."));
        return;
    }
    {
        const auto dialog = BuildPrintDialog();
        if (!printDialogRunner_(*dialog))
            return;
    }
    // Another printer may have been chosen: its printable area moves the guides.
    PrintPreview1->viewport()->update();
    QString failure;
    {
        BusyCursor busy;
        try {
            PrintPreview1->Print();
        } catch (const std::exception &e) {
            failure = Message(e);
        }
    }
    if (!failure.isNull())
        gravix::showDefaultErrorBox(failure);
}

void TForm2::SavePDFButtonClick()
{
    QString fileName;
    {
        const auto dialog = BuildSavePDFDialog();
        if (!saveDialogRunner_(*dialog) || dialog->selectedFiles().isEmpty())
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
        setWindowTitle(Text(SavingAsPdfCaption(Title())));
        try {
            PrintPreview1->SaveAsPdf(fileName);
        } catch (const std::bad_alloc &) {
            // Only making the document asks for much memory, before any file is touched.
            failure = QStringLiteral("Could not save %1: there is not enough memory. Nothing was written. "
                                     "Close other programs, then save again.")
                          .arg(quotedPath(fileName));
        } catch (const std::exception &e) {
            failure = Message(e);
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

void TForm2::GrayscaleClick() { PrintPreview1->SetGrayscale(Grayscale->isChecked()); }

void TForm2::ComboBoxZoomChange(int index)
{
    if (const auto item = ZoomItemAt(index)) {
        if (item->state == ZoomState::Other)
            PrintPreview1->SetZoom(item->percent);
        else
            PrintPreview1->SetZoomState(item->state);
    }
    // Also when the choice left the zoom as it was.
    PrintPreview1ZoomChange();
}

void TForm2::Button1Click() { close(); }

void TForm2::PrintPreview1BeginDoc()
{
    setWindowTitle(Text(CreatingPagesCaption(Title())));
    ButtonPrint->setEnabled(false);
}

void TForm2::PrintPreview1EndDoc()
{
    setWindowTitle(gravix::applicationTitle());
    UpdatePrintButton();
}

void TForm2::PrintPreview1Change()
{
    if (PrintPreview1->IsMakingPages())
        QCoreApplication::processEvents();
    else
        UpdatePrintButton();
}

void TForm2::PrintPreview1PrintProgress(int pageNo, int percentDone)
{
    setWindowTitle(Text(PrintingPageCaption(Title(), pageNo, PrintPreview1->TotalPages(), percentDone)));
    repaint();
}

void TForm2::PrintPreview1BeforePrint()
{
    setWindowTitle(Text(PreparingToPrintCaption(Title())));
    ButtonPrint->setEnabled(false);
}

void TForm2::PrintPreview1AfterPrint()
{
    setWindowTitle(gravix::applicationTitle());
    UpdatePrintButton();
}

void TForm2::PrintPreview1ZoomChange()
{
    const int index = ZoomItemFor(PrintPreview1->GetZoomState(), PrintPreview1->Zoom());
    ComboBoxZoom->setCurrentIndex(index);
    // The text too: selecting the item already selected leaves typed text be.
    const QString shown = index >= 0 ? ComboBoxZoom->itemText(index) : QString();
    if (ComboBoxZoom->currentText() != shown)
        ComboBoxZoom->setEditText(shown);
}

void TForm2::PrintPreview1Annotation(int, QPainter &canvas)
{
    const PageRect area = PrintPreview1->PrinterPageBounds();
    QPen pen(gravix::toQColor(kGuideColor));
    pen.setWidth(0);
    pen.setStyle(Qt::DotLine);
    canvas.setPen(pen);
    const int w = TPrintPreview::PaperWidth();
    const int h = TPrintPreview::PaperHeight();
    canvas.drawLine(area.left, 0, area.left, h);
    canvas.drawLine(area.right, 0, area.right, h);
    canvas.drawLine(0, area.top, w, area.top);
    canvas.drawLine(0, area.bottom, w, area.bottom);
}

}  // namespace tsgxroutine
