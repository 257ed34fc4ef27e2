#pragma once
// The print preview window of the routine designer: a tool bar over our own
// preview component. The page comes from the function handed in, so the window
// knows nothing of the cycle; printing, saving and the printer list go through
// small seams that tests can replace.

#include <QDialog>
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

class TPrintPreview;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    // Shows the dialog modally and reports whether the user confirmed it.
    using PrintDialogRunner = std::function<bool(QPrintDialog &)>;
    using SaveDialogRunner = std::function<bool(QFileDialog &)>;

    explicit TForm2(std::function<Page()> drawCyclePage, QWidget *parent = nullptr);
    ~TForm2() override;

    // Makes the document: begin, one page from the drawing function, end
    // (also when drawing throws; the error then goes to the default error box).
    void CreatePages();

    // The dialogs, built and filled but not shown.
    std::unique_ptr<QPrintDialog> BuildPrintDialog();
    std::unique_ptr<QFileDialog> BuildSavePDFDialog();

    // Replace how the dialogs are shown (tests); the defaults run exec().
    void SetPrintDialogRunner(PrintDialogRunner runner);
    void SetSaveDialogRunner(SaveDialogRunner runner);

    bool FirstActivationPending() const { return firstActivationPending_; }

    // Controls, named as the window's layout names them.
    QFrame *ToolBar = nullptr;
    QPushButton *ButtonPrint = nullptr;
    QPushButton *SavePDFButton = nullptr;
    QCheckBox *Grayscale = nullptr;
    QLabel *Label1 = nullptr;
    QComboBox *ComboBoxZoom = nullptr;
    QPushButton *Button1 = nullptr;
    QFrame *PreviewArea = nullptr;
    TPrintPreview *PrintPreview1 = nullptr;

public slots:
    void ButtonPrintClick();
    void SavePDFButtonClick();
    void GrayscaleClick();
    void ComboBoxZoomChange(int index);
    void Button1Click();

    void PrintPreview1BeginDoc();
    void PrintPreview1EndDoc();
    void PrintPreview1Change();
    void PrintPreview1PrintProgress(int pageNo, int percentDone);
    void PrintPreview1BeforePrint();
    void PrintPreview1AfterPrint();
    void PrintPreview1ZoomChange();
    void PrintPreview1Annotation(int pageNo, QPainter &canvas);

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void FormCreate();
    void FormActivate();
    void UpdatePrintButton();
    void LayoutControls();

    std::function<Page()> drawCyclePage_;
    PrintDialogRunner printDialogRunner_;
    SaveDialogRunner saveDialogRunner_;
    bool firstActivationPending_ = false;
};

}  // namespace tsgxroutine
