#include "U_printpreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>

namespace tsgxroutine {

TForm2::TForm2(std::function<Page()> drawCyclePage, QWidget *parent)
    : QDialog(parent), drawCyclePage_(std::move(drawCyclePage))
{
    setWindowTitle(QStringLiteral("Print Preview"));
    resize(766, 551);
}

TForm2::~TForm2() = default;

void TForm2::CreatePages() {}
std::unique_ptr<QPrintDialog> TForm2::BuildPrintDialog() { return nullptr; }
std::unique_ptr<QFileDialog> TForm2::BuildSavePDFDialog() { return nullptr; }
void TForm2::SetPrintDialogRunner(PrintDialogRunner runner) { printDialogRunner_ = std::move(runner); }
void TForm2::SetSaveDialogRunner(SaveDialogRunner runner) { saveDialogRunner_ = std::move(runner); }
void TForm2::ButtonPrintClick() {}
void TForm2::SavePDFButtonClick() {}
void TForm2::GrayscaleClick() {}
void TForm2::ComboBoxZoomChange(int) {}
void TForm2::Button1Click() { close(); }
void TForm2::PrintPreview1BeginDoc() {}
void TForm2::PrintPreview1EndDoc() {}
void TForm2::PrintPreview1Change() {}
void TForm2::PrintPreview1PrintProgress(int, int, bool &) {}
void TForm2::PrintPreview1BeforePrint() {}
void TForm2::PrintPreview1AfterPrint() {}
void TForm2::PrintPreview1ZoomChange() {}
void TForm2::PrintPreview1Annotation(int, QPainter &) {}
bool TForm2::event(QEvent *e) { return QDialog::event(e); }
void TForm2::resizeEvent(QResizeEvent *e) { QDialog::resizeEvent(e); }
void TForm2::showEvent(QShowEvent *e) { QDialog::showEvent(e); }
void TForm2::FormCreate() {}
void TForm2::FormActivate() {}
void TForm2::UpdatePrintButton() {}
void TForm2::LayoutControls() {}

}  // namespace tsgxroutine
