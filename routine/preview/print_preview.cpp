/*
 * Holds a document's pages and shows them as paper sheets in a scrollable, zoomable view. A
 * producer calls BeginDoc, then AddPage for each page, then EndDoc; each step emits its signal and
 * refreshes the scroll ranges. Painting, printing and PDF export all read the same page list. Zoom
 * is a percentage that is either set directly or fitted to the view. The fitted state is
 * recomputed on every resize. Paper rectangles are worked out from the zoom and the scroll bar
 * values on every paint, so scrolling only needs a repaint.
 */
#include "print_preview.h"

#include <QKeyEvent>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "file_replacement.h"
#include "page_painter.h"
#include "page_printer.h"
#include "pdf_document.h"
#include "printer_access.h"

namespace tsgxroutine {

namespace {

// Screen layout of the paper, in pixels.
constexpr int kMargin = 10;
// Pixels the shadow is offset right and down from the paper. ContentSize and the paint hit test
// both reserve this much.
constexpr int kShadow = 4;
// Vertical pixels between one sheet's shadow and the next sheet.
constexpr int kGap = 10;
// The paper on screen: white, with a thin black edge and a dark shadow, on
// the style's dark background.
constexpr QRgb kPaperColor = qRgb(255, 255, 255);
constexpr QRgb kPaperEdgeColor = qRgb(0, 0, 0);
constexpr QRgb kShadowColor = qRgb(64, 64, 64);
// Screen pixels per inch at 100 per cent.
constexpr double kScreenDpi = 96.0;

// Runs the after-print event however printing ends.
class AfterPrintGuard {
public:
    // Holds a plain pointer, so the preview must outlive the guard. It lives on PrintPages' stack,
    // so it does.
    explicit AfterPrintGuard(TPrintPreview *preview) : preview_(preview) {}
    // Runs during stack unwinding too, so afterPrint is emitted even when printing throws.
    ~AfterPrintGuard() { emit preview_->afterPrint(); }
    AfterPrintGuard(const AfterPrintGuard &) = delete;
    AfterPrintGuard &operator=(const AfterPrintGuard &) = delete;

private:
    TPrintPreview *preview_;
};

}  // namespace

// Printing uses the printer's high resolution. The paper is fixed as Letter portrait to match
// kLetterWidth and kLetterHeight.
TPrintPreview::TPrintPreview(QWidget *parent)
    : QAbstractScrollArea(parent),
      printerAccess_(std::make_shared<PrinterAccess>()),
      printer_(QPrinter::HighResolution)
{
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setAccessibleName(QStringLiteral("Scroll the page sideways"));
    verticalScrollBar()->setAccessibleName(QStringLiteral("Scroll the page up and down"));
    // No automatic fill, because paintEvent fills every exposed rectangle itself.
    viewport()->setAutoFillBackground(false);
    printer_.setPageSize(QPageSize(QPageSize::Letter));
    printer_.setPageOrientation(QPageLayout::Portrait);
    // Sets ranges for the empty document: one sheet's worth of content, since ContentSize counts
    // at least one page.
    UpdateScrollBars();
}

TPrintPreview::~TPrintPreview() = default;

// --- making pages -----------------------------------------------------------

void TPrintPreview::BeginDoc()
{
    // Pages from an earlier document are dropped before the new one starts.
    pages_.clear();
    makingPages_ = true;
    emit beginDoc();
    UpdateScrollBars();
    viewport()->update();
}

void TPrintPreview::AddPage(Page page)
{
    pages_.push_back(std::move(page));
    // The scroll range grows with each page, so a long document can be scrolled while pages are
    // still being added.
    UpdateScrollBars();
    viewport()->update();
    emit change();
}

void TPrintPreview::EndDoc()
{
    makingPages_ = false;
    emit endDoc();
}

// --- showing ----------------------------------------------------------------

double TPrintPreview::Scale() const { return zoom_ / 100.0 * kScreenDpi / kUnitsPerInch; }

QSize TPrintPreview::PaperPixels() const
{
    // Paper size in pixels, rounded to the nearest pixel. Both dimensions scale with the zoom.
    return QSize(int(std::lround(kLetterWidth * Scale())), int(std::lround(kLetterHeight * Scale())));
}

QSize TPrintPreview::ContentSize() const
{
    const QSize paper = PaperPixels();
    // At least one sheet is laid out, so an empty document still has a positive content size.
    const int n = std::max(1, TotalPages());
    // Example with paper 800×1000 pixels and 3 pages: width = 800+20+4 = 824 and height =
    // 3·(1000+4) + 2·10 + 20 = 3052.
    return QSize(paper.width() + 2 * kMargin + kShadow,
                 n * (paper.height() + kShadow) + (n - 1) * kGap + 2 * kMargin);
}

QRect TPrintPreview::PaperRectInView(int pageNo) const
{
    const QSize paper = PaperPixels();
    const QSize content = ContentSize();
    const QSize view = viewport()->size();
    // When the view is wider than the content, the sheets are centred. With view 1000 and content
    // 824, x starts at 10+88, minus the scroll value.
    const int x = kMargin + std::max(0, (view.width() - content.width()) / 2) -
                  horizontalScrollBar()->value();
    // Page n starts (n−1) sheet-plus-shadow-plus-gap steps below the first sheet, matching the
    // stacking in ContentSize.
    const int y = kMargin + std::max(0, (view.height() - content.height()) / 2) +
                  (pageNo - 1) * (paper.height() + kShadow + kGap) - verticalScrollBar()->value();
    return QRect(QPoint(x, y), paper);
}

void TPrintPreview::UpdateScrollBars()
{
    const QSize content = ContentSize();
    const QSize view = viewport()->size();
    // The range is content minus view, clamped to 0, so the bar is idle when everything fits.
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, content.height() - view.height()));
    verticalScrollBar()->setPageStep(view.height());
}

int TPrintPreview::FittedZoom(ZoomState state) const
{
    // The viewport size without scroll bars. Each fitted mode decides for itself whether a bar
    // will appear.
    const QSize avail = maximumViewportSize();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int extra = 2 * kMargin + kShadow;
    const auto percent = [](int pixels, int units) {
        // The zoom at which a page dimension in units exactly fills the given pixels. It is
        // floored so the page never overflows, and negative space counts as 0.
        return int(std::floor(std::max(0, pixels) * 100.0 * kUnitsPerInch / (units * kScreenDpi)));
    };
    const auto pixelsAt = [](int pct, int units) {
        return int(std::lround(units * pct / 100.0 * kScreenDpi / kUnitsPerInch));
    };
    const int byWidth = percent(avail.width() - extra, kLetterWidth);
    const int byHeight = percent(avail.height() - extra, kLetterHeight);
    int z = byWidth;
    switch (state) {
    case ZoomState::ToWidth:
        // Taller than the view: the vertical scroll bar takes its share.
        if (pixelsAt(byWidth, kLetterHeight) + extra > avail.height())
            z = percent(avail.width() - bar - extra, kLetterWidth);
        break;
    case ZoomState::ToHeight:
        z = byHeight;
        // The same reasoning as ToWidth, with the axes swapped: a page wider than the view brings
        // a horizontal bar, whose height is given up.
        if (pixelsAt(byHeight, kLetterWidth) + extra > avail.width())
            z = percent(avail.height() - bar - extra, kLetterHeight);
        break;
    case ZoomState::ToFit:
        z = std::min(byWidth, byHeight);
        break;
    case ZoomState::Other:
        // A free zoom keeps its current value.
        z = zoom_;
        break;
    }
    return z;
}

void TPrintPreview::ApplyZoom(int percent, ZoomState state)
{
    // Clamped to 20–200, so wheel and key steps stop at the ends.
    percent = std::clamp(percent, kZoomMin, kZoomMax);
    const bool changed = percent != zoom_ || state != zoomState_;
    // Keep the spot in the middle of the view where it is.
    const QSize oldContent = ContentSize();
    // The view's centre as a fraction of the content. Example: scroll 100, view 400 and content
    // 1000 give fx = 0.3. At double the content (2000), the new value is 0.3·2000 − 200 = 400.
    const double fx = (horizontalScrollBar()->value() + viewport()->width() / 2.0) / oldContent.width();
    const double fy = (verticalScrollBar()->value() + viewport()->height() / 2.0) / oldContent.height();
    zoom_ = percent;
    zoomState_ = state;
    // The ranges must be widened before setValue, or the new positions would be clamped to the old
    // range.
    UpdateScrollBars();
    const QSize content = ContentSize();
    horizontalScrollBar()->setValue(int(fx * content.width() - viewport()->width() / 2.0));
    verticalScrollBar()->setValue(int(fy * content.height() - viewport()->height() / 2.0));
    viewport()->update();
    // Only a real change in zoom or state emits zoomChange. Resizes in a fitted mode that keep the
    // same percentage stay silent.
    if (changed)
        emit zoomChange();
}

void TPrintPreview::SetZoom(int percent) { ApplyZoom(percent, ZoomState::Other); }

void TPrintPreview::SetZoomState(ZoomState state) { ApplyZoom(FittedZoom(state), state); }

void TPrintPreview::SetGrayscale(bool on)
{
    grayscale_ = on;
    viewport()->update();
}

void TPrintPreview::SetAnnotation(bool on)
{
    annotation_ = on;
    viewport()->update();
}

void TPrintPreview::paintEvent(QPaintEvent *e)
{
    QPainter painter(viewport());
    painter.fillRect(e->rect(), palette().color(QPalette::Dark));
    for (int pageNo = 1; pageNo <= TotalPages(); ++pageNo) {
        const QRect paper = PaperRectInView(pageNo);
        // The hit test widens the paper by the 1-pixel edge and the shadow, so a sheet whose edge
        // or shadow is exposed is still drawn.
        if (!paper.adjusted(-1, -1, kShadow, kShadow).intersects(e->rect()))
            continue;
        // The shadow goes down first and the paper covers all of it but the offset strip.
        painter.fillRect(paper.translated(kShadow, kShadow), QColor(kShadowColor));
        painter.fillRect(paper, QColor(kPaperColor));

        painter.save();
        painter.setClipRect(paper);
        painter.translate(paper.topLeft());
        // Maps page units onto the sheet's pixels, so PaintPage and annotation handlers draw in
        // page units.
        painter.scale(double(paper.width()) / kLetterWidth, double(paper.height()) / kLetterHeight);
        painter.setRenderHint(QPainter::TextAntialiasing);
        PaintPage(painter, PageAt(pageNo), grayscale_);
        if (annotation_) {
            painter.save();
            // Width 0 is a cosmetic pen: one pixel wide whatever the page-unit scale.
            painter.setPen(QPen(Qt::black, 0));
            painter.setBrush(Qt::NoBrush);
            // The signal is emitted synchronously, so handlers draw with this painter while the
            // clip and scale are in force. The nested save undoes any state they change.
            emit annotation(pageNo, painter);
            painter.restore();
        }
        painter.restore();

        painter.setPen(QPen(QColor(kPaperEdgeColor), 1));
        painter.setBrush(Qt::NoBrush);
        // The edge is drawn after restore, outside the clip, one pixel around the paper's top and
        // left. With a 1-pixel pen it frames the sheet.
        painter.drawRect(paper.adjusted(-1, -1, 0, 0));
    }
}

void TPrintPreview::resizeEvent(QResizeEvent *e)
{
    QAbstractScrollArea::resizeEvent(e);
    // A fitted zoom follows the new size. A free zoom keeps its percentage and only the ranges
    // change.
    if (zoomState_ != ZoomState::Other)
        ApplyZoom(FittedZoom(zoomState_), zoomState_);
    else
        UpdateScrollBars();
}

void TPrintPreview::wheelEvent(QWheelEvent *e)
{
    if (e->modifiers() & Qt::ControlModifier) {
        const int dy = e->angleDelta().y();
        if (dy != 0)
            SetZoom(zoom_ + (dy > 0 ? kZoomStep : -kZoomStep));
        e->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(e);
}

void TPrintPreview::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        SetZoom(zoom_ + kZoomStep);
        e->accept();
        return;
    case Qt::Key_Minus:
        SetZoom(zoom_ - kZoomStep);
        e->accept();
        return;
    // The ends of the document, as the scroll bars' own ends.
    case Qt::Key_Home:
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
        e->accept();
        return;
    case Qt::Key_End:
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        e->accept();
        return;
    default:
        QAbstractScrollArea::keyPressEvent(e);
    }
}

// paintEvent reads the scroll values directly, so no pixels are moved here, only repainted.
void TPrintPreview::scrollContentsBy(int, int) { viewport()->update(); }

// --- printers -----------------------------------------------------------------

void TPrintPreview::SetPrinterAccess(std::shared_ptr<PrinterAccess> access)
{
    printerAccess_ = std::move(access);
    viewport()->update();
}

bool TPrintPreview::PrinterInstalled() const { return printerAccess_->PrinterInstalled(); }

PageRect TPrintPreview::PrinterPageBounds() const
{
    // Without an installed printer, or when the access object gives no area, the whole Letter page
    // counts as printable.
    if (PrinterInstalled())
        if (const auto area = printerAccess_->PrintableArea(printer_))
            return *area;
    return PageRect{0, 0, kLetterWidth, kLetterHeight};
}

void TPrintPreview::PrintPages(int fromPage, int toPage)
{
    emit beforePrint();
    // Constructed after beforePrint, so every beforePrint is paired with one afterPrint.
    AfterPrintGuard after(this);
    printer_.setDocName(printJobTitle_);
    // Forwards each progress report from the printing routine as a printProgress signal.
    printPages(printer_, pages_, fromPage, toPage, grayscale_,
               [this](int pageNo, int percentDone) { emit printProgress(pageNo, percentDone); });
}

// --- PDF ----------------------------------------------------------------------

void TPrintPreview::SaveAsPdf(const QString &fileName) const
{
    // The PDF is built in memory from the pages first, then written over the file.
    writeFileReplacing(fileName, pdfDocument(pages_, printJobTitle_));
}

}  // namespace tsgxroutine
