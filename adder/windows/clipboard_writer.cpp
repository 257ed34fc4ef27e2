#include "clipboard_writer.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tsgxadd {

void SystemClipboardWriter::writeText(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        throw ClipboardError("no clipboard");
    clipboard->setText(text, QClipboard::Clipboard);
    // QClipboard reports no failure itself; a clipboard that did not take the
    // text reads back something else.
    if (clipboard->text(QClipboard::Clipboard) != text)
        throw ClipboardError("the clipboard did not take the text");
}

}  // namespace tsgxadd
