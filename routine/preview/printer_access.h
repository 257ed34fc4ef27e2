#pragma once
// What the preview asks of the system's printers, behind one small class so
// tests can pretend a printer is (or is not) installed.

#include <optional>

#include "page_ops.h"

class QPrinter;

namespace tsgxroutine {

class PrinterAccess {
public:
    virtual ~PrinterAccess() = default;

    // Whether the system knows any print queue.
    virtual bool printerInstalled() const;

    // The printer's printable rectangle on a Letter portrait page in page units
    // (from its hardware margins); nothing when the printer is no real queue.
    virtual std::optional<PageRect> printableArea(const QPrinter &printer) const;
};

}  // namespace tsgxroutine
