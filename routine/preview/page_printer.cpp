/*
 * Prints a range of pages on a QPrinter as full US Letter portrait pages, scaling page units to
 * device dots and reporting progress before and after each page. A failure to open, to start a
 * page or to finish throws PrintFailure naming the printer or output file. For a native job bound
 * for a queue rather than a file, it then reads this thread's last CUPS error once the painter has
 * ended, and probes the scheduler and the queue to explain a refusal.
 */
#include "page_printer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cups/cups.h>

#include "page_painter.h"

namespace tsgxroutine {

namespace {

QString printerShown(const QPrinter &printer)
{
    // A set output file name is shown first, as goesToPrintSystem treats such a job as a file.
    if (!printer.outputFileName().isEmpty())
        return QStringLiteral("the file \"%1\"").arg(printer.outputFileName());
    return printer.printerName().isEmpty() ? QStringLiteral("the printer")
                                           : QStringLiteral("the printer \"%1\"").arg(printer.printerName());
}

[[noreturn]] void nothingPrinted(const QPrinter &printer, const QString &reason)
{
    throw PrintFailure(QStringLiteral("Nothing was printed: %1 %2. Check the printer or choose another one, "
                                      "then print again.")
                           .arg(printerShown(printer), reason));
}

// A job for a print queue, not a file: Qt's CUPS engine hands it over when
// the painter ends and keeps the answer to itself.
bool goesToPrintSystem(const QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty();
}

bool schedulerReachable()
{
    // Connects once to the scheduler cupsServer names, with a 5000 ms timeout; the connection is
    // only a probe and is closed at once.
    http_t *connection =
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5000, nullptr);
    if (!connection)
        return false;
    httpClose(connection);
    return true;
}

bool printerKnown(const QString &printerName)
{
    // A queue's instance ("queue/instance") prints on the queue.
    const QByteArray queue = printerName.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(), nullptr);
    if (!dest)
        return false;
    cupsFreeDests(1, dest);
    return true;
}

// Why the print system did not take the last job handed to it on this
// thread, in a user's words; empty when it took it. A scheduler out of
// reach and a queue gone both come back as an internal error, so they
// are told apart by asking.
QString refusalOfLastJob(const QString &printerName)
{
    const ipp_status_t status = cupsLastError();
    // Statuses up to this one are the successful IPP codes, so nothing is reported.
    if (status <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return {};
    // The trailing full stop is dropped because the text ends inside the sentence that
    // nothingPrinted builds.
    QString said = QString::fromUtf8(cupsLastErrorString());
    if (said.endsWith(QLatin1Char('.')))
        said.chop(1);
    switch (status) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        return QStringLiteral("does not accept print jobs at the moment");
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
        return QStringLiteral("does not let you print");
    default:
        break;
    }
    if (!schedulerReachable())
        return QStringLiteral("cannot be reached: the print system is not running");
    // NOT_FOUND settles it; any other code counts as a vanished queue only when the queue can no
    // longer be looked up.
    if (status == IPP_STATUS_ERROR_NOT_FOUND || !printerKnown(printerName))
        return QStringLiteral("no longer exists");
    return QStringLiteral("did not get the page; the print system says: %1").arg(said);
}

}  // namespace

void printPages(QPrinter &printer, const std::vector<Page> &pages, int firstPage, int lastPage, bool grey,
                const PrintProgress &progress)
{
    // Clamps the range to existing pages; for example, 0..12 with 10 pages gives 1..10 and count
    // 10, and a reversed range returns with nothing printed.
    firstPage = std::max(firstPage, 1);
    lastPage = std::min(lastPage, int(pages.size()));
    const int count = lastPage - firstPage + 1;
    if (count <= 0)
        return;
    if (printer.outputFormat() == QPrinter::NativeFormat && printer.printerName().isEmpty())
        throw PrintFailure(QStringLiteral("Nothing was printed: no printer is chosen. Set up a printer, then "
                                          "print again."));

    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    // Clears Qt's own page range so it does not filter the pages this loop picks.
    printer.setFromTo(0, 0);

    QPainter painter;
    if (!painter.begin(&printer))
        nothingPrinted(printer, QStringLiteral("could not be opened"));
    // Dots per page unit; at 600 dpi, 600 / 2540 ≈ 0.236.
    const double sx = printer.logicalDpiX() / kUnitsPerInch;
    const double sy = printer.logicalDpiY() / kUnitsPerInch;
    for (int pageNo = firstPage; pageNo <= lastPage; ++pageNo) {
        const int done = pageNo - firstPage;
        // Rounded per cent: with 3 pages, page 1 reports (0 + 1) / 3 = 0 before and (100 + 1) / 3
        // = 33 after.
        progress(pageNo, (100 * done + count / 2) / count);
        // begin already opened the first page, so only later pages call newPage.
        if (pageNo > firstPage && !printer.newPage())
            nothingPrinted(printer, QStringLiteral("could not start a new page"));
        // save and restore keep the scale from compounding from page to page.
        painter.save();
        painter.scale(sx, sy);
        paintPage(painter, pages[std::size_t(pageNo - 1)], grey);
        painter.restore();
        progress(pageNo, (100 * (done + 1) + count / 2) / count);
    }
    // Some failures show only in printerState after end.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        nothingPrinted(printer, QStringLiteral("reported an error"));
    // A file or PDF job has no print-system answer to read.
    if (goesToPrintSystem(printer))
        if (const QString refusal = refusalOfLastJob(printer.printerName()); !refusal.isEmpty())
            nothingPrinted(printer, refusal);
}

}  // namespace tsgxroutine
