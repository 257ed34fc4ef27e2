/*
 * Maps between zoom list indices and zoom settings by scanning kZoomItems, and builds each busy
 * caption by appending a fixed phrase to the title.
 */
#include "preview_rules.h"

namespace tsgxroutine {

std::optional<ZoomItem> zoomItemAt(int index)
{
    // The size is cast to int so that a negative index fails the same check as one past the end.
    if (index < 0 || index >= static_cast<int>(kZoomItems.size()))
        return std::nullopt;
    return kZoomItems[static_cast<std::size_t>(index)];
}

int zoomItemFor(ZoomState state, int percent)
{
    for (std::size_t i = 0; i < kZoomItems.size(); ++i) {
        const ZoomItem &item = kZoomItems[i];
        // Fitted states match by state alone, while a percentage must also equal its item's
        // percent, so 75 finds no item and gives -1.
        if (item.state == state && (state != ZoomState::Other || item.percent == percent))
            return static_cast<int>(i);
    }
    return -1;
}

std::string creatingPagesCaption(std::string_view title)
{
    return std::string(title) + " - Creating pages...";
}

std::string preparingToPrintCaption(std::string_view title)
{
    return std::string(title) + " - Preparing to print...";
}

std::string printingPageCaption(std::string_view title, int pageNo, int pageCount, int percentDone)
{
    return std::string(title) + " - Printing page " + std::to_string(pageNo) + " of " +
           std::to_string(pageCount) + " (%" + std::to_string(percentDone) + " done)...";
}

std::string savingAsPdfCaption(std::string_view title)
{
    return std::string(title) + " - Saving as PDF...";
}

}  // namespace tsgxroutine
