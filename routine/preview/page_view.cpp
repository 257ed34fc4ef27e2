/*
 * Keeps the document's pages in a vector and draws them as sheets of paper stacked top to bottom
 * in a scrolled viewport. The zoom feeds scale(), which sizes the paper in pixels;
 * paperRectInView, contentSize and updateScrollBars all work from that size. paintEvent draws each
 * visible page through paintPage, scaled from page units into paper pixels. Every zoom change goes
 * through applyZoom, which clamps the zoom, keeps the view's centre in place and emits
 * zoomChanged; fitted zooms are worked out again on each resize. Pages arrive between
 * beginDocument and endDocument, and each one added updates the scroll ranges and repaints.
 */
#include "page_view.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "page_painter.h"

namespace tsgxroutine {

namespace {

// Screen layout of the paper, in pixels.
constexpr int kMargin = 10;
constexpr int kShadow = 4;
constexpr int kGap = 10;
// The paper on screen: white, with a thin black edge and a dark shadow, on
// the style's dark background.
constexpr QRgb kPaperColor = qRgb(255, 255, 255);
constexpr QRgb kPaperEdgeColor = qRgb(0, 0, 0);
constexpr QRgb kShadowColor = qRgb(64, 64, 64);
// Screen pixels per inch at 100 per cent.
constexpr double kScreenDpi = 96.0;

}  // namespace

PageView::PageView(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setAccessibleName(QStringLiteral("Scroll the page sideways"));
    verticalScrollBar()->setAccessibleName(QStringLiteral("Scroll the page up and down"));
    // paintEvent fills the damaged rectangle with the palette's Dark colour itself.
    viewport()->setAutoFillBackground(false);
    // Sizes the ranges for the empty document, which contentSize still treats as one sheet.
    updateScrollBars();
}

PageView::~PageView() = default;

// --- making pages -----------------------------------------------------------

void PageView::beginDocument()
{
    // The pages are cleared before documentBegun, so handlers already see a count of zero.
    pages_.clear();
    makingPages_ = true;
    emit documentBegun();
    updateScrollBars();
    viewport()->update();
}

void PageView::addPage(Page page)
{
    // The scroll ranges grow before the repaint and before pageAdded, so the new page can be
    // reached and handlers see the new count.
    pages_.push_back(std::move(page));
    updateScrollBars();
    viewport()->update();
    emit pageAdded();
}

void PageView::endDocument()
{
    makingPages_ = false;
    emit documentEnded();
}

// --- showing ----------------------------------------------------------------

double PageView::scale() const { return zoom_ / 100.0 * kScreenDpi / kUnitsPerInch; }

QSize PageView::paperPixels() const
{
    return QSize(int(std::lround(kLetterWidth * scale())), int(std::lround(kLetterHeight * scale())));
}

QSize PageView::contentSize() const
{
    const QSize paper = paperPixels();
    // At least one sheet, so an empty view is still sized like one page. Example: a 400×500 pixel
    // sheet and 2 pages give 400+20+4 = 424 wide and 2×504+10+20 = 1038 high.
    const int n = std::max(1, pageCount());
    return QSize(paper.width() + 2 * kMargin + kShadow,
                 n * (paper.height() + kShadow) + (n - 1) * kGap + 2 * kMargin);
}

QRect PageView::paperRectInView(int pageNo) const
{
    const QSize paper = paperPixels();
    const QSize content = contentSize();
    const QSize view = viewport()->size();
    // When the view is larger than the content, the sheets are centred and the scroll value is 0.
    // Each later page is one sheet, one shadow and one gap lower.
    const int x = kMargin + std::max(0, (view.width() - content.width()) / 2) -
                  horizontalScrollBar()->value();
    const int y = kMargin + std::max(0, (view.height() - content.height()) / 2) +
                  (pageNo - 1) * (paper.height() + kShadow + kGap) - verticalScrollBar()->value();
    return QRect(QPoint(x, y), paper);
}

void PageView::updateScrollBars()
{
    const QSize content = contentSize();
    const QSize view = viewport()->size();
    // When the view is larger than the content, the range collapses to 0 and the bar shows no
    // scrolling.
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, content.height() - view.height()));
    verticalScrollBar()->setPageStep(view.height());
}

// Gives the largest whole percent at which one sheet, its margins and its shadow fit. floor keeps
// the sheet from overshooting by a pixel. The result is not clamped here; applyZoom clamps it.
int PageView::fittedZoom(ZoomState state) const
{
    const QSize avail = maximumViewportSize();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int extra = 2 * kMargin + kShadow;
    const auto percent = [](int pixels, int units) {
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
        // Likewise, a horizontal bar shortens the view, so the height is fitted again without the
        // bar.
        if (pixelsAt(byHeight, kLetterWidth) + extra > avail.width())
            z = percent(avail.height() - bar - extra, kLetterHeight);
        break;
    case ZoomState::ToFit:
        // The smaller of the two, so one whole sheet fits both ways.
        z = std::min(byWidth, byHeight);
        break;
    case ZoomState::Other:
        z = zoom_;
        break;
    }
    return z;
}

void PageView::applyZoom(int percent, ZoomState state)
{
    percent = std::clamp(percent, kZoomMin, kZoomMax);
    // This is compared before the fields change; the signal fires only on a real change.
    const bool changed = percent != zoom_ || state != zoomState_;
    // Keep the spot in the middle of the view where it is.
    const QSize oldContent = contentSize();
    // The fraction of the content under the view's centre. Example: scroll 100, view 400 wide,
    // content 1000 wide gives 0.3. At content 2000 the new value is 600−200 = 400.
    const double fx = (horizontalScrollBar()->value() + viewport()->width() / 2.0) / oldContent.width();
    const double fy = (verticalScrollBar()->value() + viewport()->height() / 2.0) / oldContent.height();
    zoom_ = percent;
    zoomState_ = state;
    // Runs before setValue, which clamps to the range and so needs the new one.
    updateScrollBars();
    const QSize content = contentSize();
    horizontalScrollBar()->setValue(int(fx * content.width() - viewport()->width() / 2.0));
    verticalScrollBar()->setValue(int(fy * content.height() - viewport()->height() / 2.0));
    viewport()->update();
    if (changed)
        emit zoomChanged();
}

// A typed or stepped zoom drops any fitted state, so resizing no longer changes it.
void PageView::setZoom(int percent) { applyZoom(percent, ZoomState::Other); }

void PageView::setZoomState(ZoomState state) { applyZoom(fittedZoom(state), state); }

void PageView::setGrayscale(bool on)
{
    grayscale_ = on;
    viewport()->update();
}

void PageView::setOverlayShown(bool on)
{
    overlayShown_ = on;
    viewport()->update();
}

void PageView::paintEvent(QPaintEvent *e)
{
    QPainter painter(viewport());
    painter.fillRect(e->rect(), palette().color(QPalette::Dark));
    for (int pageNo = 1; pageNo <= pageCount(); ++pageNo) {
        const QRect paper = paperRectInView(pageNo);
        // Skips sheets whose paper, edge and shadow all miss the damaged area.
        if (!paper.adjusted(-1, -1, kShadow, kShadow).intersects(e->rect()))
            continue;
        // The shadow goes first; the paper then covers all of it except the offset strip.
        painter.fillRect(paper.translated(kShadow, kShadow), QColor(kShadowColor));
        painter.fillRect(paper, QColor(kPaperColor));

        painter.save();
        painter.setClipRect(paper);
        painter.translate(paper.topLeft());
        // From here on, paintPage and the overlay draw in page units, clipped to the sheet. The
        // outer save and restore returns the painter to pixels for the edge.
        painter.scale(double(paper.width()) / kLetterWidth, double(paper.height()) / kLetterHeight);
        painter.setRenderHint(QPainter::TextAntialiasing);
        paintPage(painter, pageAt(pageNo), grayscale_);
        if (overlayShown_) {
            painter.save();
            // A width-0 pen is one pixel wide at any zoom. The inner save keeps whatever the
            // overlay slots set from leaking into the rest of the page drawing.
            painter.setPen(QPen(Qt::black, 0));
            painter.setBrush(Qt::NoBrush);
            emit paintingOverlay(pageNo, painter);
            painter.restore();
        }
        painter.restore();

        painter.setPen(QPen(QColor(kPaperEdgeColor), 1));
        painter.setBrush(Qt::NoBrush);
        // This is drawn after the restore, so the clip cannot hide it; the adjusted rectangle puts
        // the outline around the paper.
        painter.drawRect(paper.adjusted(-1, -1, 0, 0));
    }
}

void PageView::resizeEvent(QResizeEvent *e)
{
    QAbstractScrollArea::resizeEvent(e);
    // The view size changed, so a fitted zoom is worked out again; applyZoom also updates the
    // scroll bars.
    if (zoomState_ != ZoomState::Other)
        applyZoom(fittedZoom(zoomState_), zoomState_);
    else
        updateScrollBars();
}

void PageView::wheelEvent(QWheelEvent *e)
{
    if (e->modifiers() & Qt::ControlModifier) {
        const int dy = e->angleDelta().y();
        // A purely sideways wheel has dy 0 and is still accepted, so Ctrl plus the wheel never
        // scrolls.
        if (dy != 0)
            setZoom(zoom_ + (dy > 0 ? kZoomStep : -kZoomStep));
        e->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(e);
}

void PageView::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Plus:
    // Equal is on the same key as plus, so zooming in needs no Shift.
    case Qt::Key_Equal:
        setZoom(zoom_ + kZoomStep);
        e->accept();
        return;
    case Qt::Key_Minus:
        setZoom(zoom_ - kZoomStep);
        e->accept();
        return;
    // The ends of the document, as the scroll bars' own ends.
    case Qt::Key_Home:
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
        e->accept();
        return;
    case Qt::Key_End:
        // Only the vertical bar goes to its end; the sideways position stays.
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        e->accept();
        return;
    default:
        QAbstractScrollArea::keyPressEvent(e);
    }
}

// Nothing is shifted in place: paperRectInView reads the scroll values at paint time, so a full
// repaint is enough.
void PageView::scrollContentsBy(int, int) { viewport()->update(); }

}  // namespace tsgxroutine
