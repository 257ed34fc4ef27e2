#pragma once
// Placing text on the system clipboard behind a small interface, so a test
// can put a clipboard in its place that refuses the text.

#include <QString>
#include <stdexcept>

namespace tsgxadd {

// Raised when the clipboard cannot be opened or does not take the text.
class ClipboardError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ClipboardWriter {
public:
    virtual ~ClipboardWriter() = default;
    // Replaces the clipboard's contents with plain text or throws ClipboardError.
    virtual void writeText(const QString &text) = 0;
};

// The application's QClipboard. On X11 Qt keeps owning the selection, so the
// text stays available for as long as the program runs.
class SystemClipboardWriter : public ClipboardWriter {
public:
    void writeText(const QString &text) override;
};

}  // namespace tsgxadd
