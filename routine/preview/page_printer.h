#pragma once
// Prints pages of drawing operations on a printer at true size and makes
// sure the job got somewhere: a job the print system turned away is an
// error the user sees, never a silent nothing. Qt hands a finished job to
// CUPS without looking at the answer, so the answer is read here.

#include <functional>
#include <stdexcept>
#include <vector>

#include <QString>

#include "page_ops.h"

class QPrinter;

namespace tsgxroutine {

// A printout that did not happen; its text is the whole message for the user.
class PrintFailure : public std::runtime_error {
public:
    explicit PrintFailure(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// Called before and after each page with its number and the per cent done.
using PrintProgress = std::function<void(int pageNo, int percentDone)>;

// Prints pages firstPage to lastPage (numbered from 1) on the printer as it
// is set up; throws PrintFailure.
void printPages(QPrinter &printer, const std::vector<Page> &pages, int firstPage, int lastPage, bool grey,
                const PrintProgress &progress);

}  // namespace tsgxroutine
