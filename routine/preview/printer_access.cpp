/*
 * Answers the preview's printer questions from the system's printer list and the selected
 * printer's page layout. A PDF-output or unnamed printer gives no printable area.
 */
#include "printer_access.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

namespace tsgxroutine {

bool PrinterAccess::printerInstalled() const
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

std::optional<PageRect> PrinterAccess::printableArea(const QPrinter &printer) const
{
    if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName().isEmpty())
        return std::nullopt;
    QPageLayout layout = printer.pageLayout();
    // The margins are read in millimetres; multiplying by 100 gives page units. Right and bottom
    // margins are taken off the Letter size.
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF hw = layout.minimumMargins();
    const auto units = [](double mm) { return int(std::lround(mm * 100.0)); };
    return PageRect{units(hw.left()), units(hw.top()), kLetterWidth - units(hw.right()),
                    kLetterHeight - units(hw.bottom())};
}

}  // namespace tsgxroutine
