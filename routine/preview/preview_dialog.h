#pragma once
// The routine designer's print preview: a tool bar over the page view. The
// page comes from the function handed in, so the dialog knows nothing of the
// cycle; it prints the page (page_printer.h) and saves it as PDF
// (pdf_document.h) itself, the view only shows it.

#include <QDialog>
#include <QPrinter>
#include <functional>
#include <memory>

#include "page_ops.h"

class QCheckBox;
class QComboBox;
class QFileDialog;
class QFrame;
class QLabel;
class QPainter;
class QPrintDialog;
class QPushButton;

namespace tsgxroutine {

class PageView;
class PrinterAccess;

// What the preview borrows from the platform; each part left empty gets the real one.
struct PreviewServices {
    // Which print queues the system knows and their printable areas.
    std::shared_ptr<PrinterAccess> printers = {};
    // Show the dialog modally and report whether the user confirmed it.
    std::function<bool(QPrintDialog &)> runPrintDialog = {};
    std::function<bool(QFileDialog &)> runSaveDialog = {};
};

class PreviewDialog : public QDialog {
    Q_OBJECT
public:
    PreviewDialog(PreviewServices services, std::function<Page()> drawPage, QWidget *parent = nullptr);
    ~PreviewDialog() override;

    // Makes the document: begin, one page from the drawing function, end
    // (also when drawing throws; the error then goes to the default error box).
    void makePages();

    // The dialogs, built and filled but not shown.
    std::unique_ptr<QPrintDialog> buildPrintDialog();
    std::unique_ptr<QFileDialog> buildSaveDialog();

    // The printer the print dialog sets up and the page is printed on.
    QPrinter &printer() { return printer_; }
    // The printable rectangle of the chosen printer, or the whole paper.
    PageRect printableArea() const;

    bool isFirstActivationPending() const { return firstActivationPending_; }

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void createControls();
    void connectHandlers();
    void layoutControls();
    void onFirstActivation();
    void updatePrintButton();
    // Prints every page; throws PrintFailure.
    void printDocument();

    void onPrintClicked();
    void onSaveAsPdfClicked();
    void onGrayscaleToggled();
    void onZoomItemChosen(int index);
    void onCancelClicked();
    void onDocumentBegun();
    void onDocumentEnded();
    void onPageAdded();
    // Shows the zoom in force in the zoom box.
    void showZoom();
    void paintPrintableAreaGuides(QPainter &canvas);

    PreviewServices services_;
    std::function<Page()> drawPage_;
    QPrinter printer_;
    bool firstActivationPending_ = false;

    QFrame *toolBar_ = nullptr;
    QPushButton *printButton_ = nullptr;
    QPushButton *saveAsPdfButton_ = nullptr;
    QCheckBox *grayscaleBox_ = nullptr;
    QLabel *zoomLabel_ = nullptr;
    QComboBox *zoomBox_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QFrame *pageArea_ = nullptr;
    PageView *pageView_ = nullptr;
};

}  // namespace tsgxroutine
