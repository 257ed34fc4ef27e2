#pragma once
// Our print-preview component: records the pages of a document as drawing
// operations in page units (hundredths of a millimetre, Letter portrait) and
// shows them on paper with a border and shadow in a scrollable view with zoom
// and a greyscale view. Printing (page_printer.h) and the PDF file
// (pdf_document.h, file_replacement.h) take the pages from here.

#include <QAbstractScrollArea>
#include <QPrinter>
#include <QString>
#include <memory>
#include <vector>

#include "page_ops.h"
#include "preview_rules.h"

class QPainter;

namespace tsgxroutine {

class PrinterAccess;

class TPrintPreview : public QAbstractScrollArea {
    Q_OBJECT
public:
    using ZoomState = tsgxroutine::ZoomState;

    static constexpr int kZoomMin = 20;
    static constexpr int kZoomMax = 200;
    static constexpr int kZoomStep = 10;

    explicit TPrintPreview(QWidget *parent = nullptr);
    ~TPrintPreview() override;

    // Page geometry.
    static constexpr int PaperWidth() { return kLetterWidth; }
    static constexpr int PaperHeight() { return kLetterHeight; }
    // A point in tenths of a millimetre, in page units.
    static constexpr int TenthsMmToUnits(int tenths) { return tenths * 10; }

    // Making pages: begin, add each page, end.
    void BeginDoc();
    void AddPage(Page page);
    void EndDoc();
    bool IsMakingPages() const { return makingPages_; }
    int TotalPages() const { return int(pages_.size()); }
    const Page &PageAt(int pageNo) const { return pages_.at(std::size_t(pageNo - 1)); }

    // Showing.
    int Zoom() const { return zoom_; }
    void SetZoom(int percent);
    ZoomState GetZoomState() const { return zoomState_; }
    void SetZoomState(ZoomState state);
    bool Grayscale() const { return grayscale_; }
    void SetGrayscale(bool on);
    bool Annotation() const { return annotation_; }
    void SetAnnotation(bool on);
    // Screen pixels per page unit at the current zoom (96 pixels per inch at 100 %).
    double Scale() const;
    // Where page pageNo's paper lies in the viewport.
    QRect PaperRectInView(int pageNo) const;

    // Printers.
    void SetPrinterAccess(std::shared_ptr<PrinterAccess> access);
    bool PrinterInstalled() const;
    QPrinter &Printer() { return printer_; }
    // The printable rectangle of the selected printer, or the whole paper.
    PageRect PrinterPageBounds() const;
    QString PrintJobTitle() const { return printJobTitle_; }
    void SetPrintJobTitle(const QString &title) { printJobTitle_ = title; }
    // Prints pages from..to on the selected printer between the before- and
    // after-print events; throws PrintFailure (after the after-print event).
    void PrintPages(int fromPage, int toPage);
    void Print() { PrintPages(1, TotalPages()); }

    // Writes all pages in colour to fileName, replacing an existing file
    // without losing it; throws SaveFailure.
    void SaveAsPdf(const QString &fileName) const;

signals:
    void beginDoc();
    void endDoc();
    void change();
    void printProgress(int pageNo, int percentDone);
    void beforePrint();
    void afterPrint();
    void zoomChange();
    // Drawn over the shown page, on screen only; the canvas is in page units.
    void annotation(int pageNo, QPainter &canvas);

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSize PaperPixels() const;
    QSize ContentSize() const;
    int FittedZoom(ZoomState state) const;
    void ApplyZoom(int percent, ZoomState state);
    void UpdateScrollBars();

    std::vector<Page> pages_;
    bool makingPages_ = false;
    int zoom_ = 100;
    ZoomState zoomState_ = ZoomState::Other;
    bool grayscale_ = false;
    bool annotation_ = false;
    std::shared_ptr<PrinterAccess> printerAccess_;
    QPrinter printer_;
    QString printJobTitle_;
};

}  // namespace tsgxroutine
