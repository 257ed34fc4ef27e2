#pragma once
// The document as a PDF file's bytes: one Letter page per page, in colour,
// with vector text. Made whole in memory, so that nothing reaches the disk
// unless the document is complete.

#include <QByteArray>
#include <QString>
#include <vector>

#include "page_ops.h"

namespace tsgxroutine {

QByteArray pdfDocument(const std::vector<Page> &pages, const QString &title);

}  // namespace tsgxroutine
