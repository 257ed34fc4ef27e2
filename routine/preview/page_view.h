#pragma once
// The preview's page view: holds the pages of a document as drawing
// operations in page units (hundredths of a millimetre, Letter portrait) and
// shows them on paper with a border and shadow in a scrollable view with zoom
// and a greyscale view. It only shows: printing (page_printer.h) and the PDF
// file (pdf_document.h, file_replacement.h) take the pages from here.

#include <QAbstractScrollArea>
#include <vector>

#include "page_ops.h"
#include "preview_rules.h"

class QPainter;

namespace tsgxroutine {

class PageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    using ZoomState = tsgxroutine::ZoomState;

    static constexpr int kZoomMin = 20;
    static constexpr int kZoomMax = 200;
    static constexpr int kZoomStep = 10;

    explicit PageView(QWidget *parent = nullptr);
    ~PageView() override;

    // Page geometry.
    static constexpr int paperWidth() { return kLetterWidth; }
    static constexpr int paperHeight() { return kLetterHeight; }

    // Making pages: begin, add each page, end.
    void beginDocument();
    void addPage(Page page);
    void endDocument();
    bool isMakingPages() const { return makingPages_; }
    int pageCount() const { return int(pages_.size()); }
    const Page &pageAt(int pageNo) const { return pages_.at(std::size_t(pageNo - 1)); }
    const std::vector<Page> &pages() const { return pages_; }

    // Showing.
    int zoom() const { return zoom_; }
    void setZoom(int percent);
    ZoomState zoomState() const { return zoomState_; }
    void setZoomState(ZoomState state);
    bool isGrayscale() const { return grayscale_; }
    void setGrayscale(bool on);
    // Whether paintingOverlay is sent as each page is drawn.
    bool isOverlayShown() const { return overlayShown_; }
    void setOverlayShown(bool on);
    // Screen pixels per page unit at the current zoom (96 pixels per inch at 100 %).
    double scale() const;
    // Where page pageNo's paper lies in the viewport.
    QRect paperRectInView(int pageNo) const;

signals:
    void documentBegun();
    void documentEnded();
    void pageAdded();
    void zoomChanged();
    // Drawn over the shown page, on screen only; the canvas is in page units.
    void paintingOverlay(int pageNo, QPainter &canvas);

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSize paperPixels() const;
    QSize contentSize() const;
    int fittedZoom(ZoomState state) const;
    void applyZoom(int percent, ZoomState state);
    void updateScrollBars();

    std::vector<Page> pages_;
    bool makingPages_ = false;
    int zoom_ = 100;
    ZoomState zoomState_ = ZoomState::Other;
    bool grayscale_ = false;
    bool overlayShown_ = false;
};

}  // namespace tsgxroutine
