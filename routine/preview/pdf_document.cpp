/*
 * Renders pages into a PDF held only in memory. A QPdfWriter writes into a QByteArray, on Letter
 * portrait with no margins, and its resolution makes one device unit one page unit. paintPage then
 * draws each page straight onto the writer. If painting cannot begin, SaveFailure is thrown and
 * nothing is returned.
 */
#include "pdf_document.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "page_painter.h"
#include "save_failure.h"

namespace tsgxroutine {

QByteArray pdfDocument(const std::vector<Page> &pages, const QString &title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives only inside this block, so it is gone before the bytes are returned.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageOrientation(QPageLayout::Portrait);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // One device unit is one page unit.
        writer.setResolution(int(kUnitsPerInch));
        writer.setTitle(title);
        QPainter painter;
        if (!painter.begin(&writer))
            throw SaveFailure(QStringLiteral("The PDF document could not be made. Nothing was written."));
        for (std::size_t i = 0; i < pages.size(); ++i) {
            // The first page exists once painting begins; newPage only comes between pages.
            if (i > 0)
                writer.newPage();
            // Always in colour and without the on-screen guides.
            paintPage(painter, pages[i], false);
        }
        painter.end();
    }
    return bytes;
}

}  // namespace tsgxroutine
