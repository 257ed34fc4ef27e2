#pragma once
// The hourglass for busy work, restored when the scope ends, also by an exception.

#include <QApplication>
#include <QCursor>

namespace tsgxroutine {

class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

}  // namespace tsgxroutine
