/*
 * Keeps one replaceable opener that by default hands the address to the desktop's services; an
 * empty opener makes openUrl do nothing.
 */
#include "url_opener.h"

#include <QDesktopServices>

namespace gravix {

namespace {
UrlOpener &currentOpener()
{
    static UrlOpener opener = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    return opener;
}
}  // namespace

void openUrl(const QUrl &url)
{
    if (currentOpener())
        currentOpener()(url);
}

UrlOpener setUrlOpener(UrlOpener opener)
{
    return std::exchange(currentOpener(), std::move(opener));
}

}  // namespace gravix
