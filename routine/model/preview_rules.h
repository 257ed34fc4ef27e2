#pragma once
// The print preview window's rules that are not drawing: which zoom each item
// of the zoom list stands for and which item a zoom selects, the captions the
// window shows while it is busy, and when Print is offered.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tsgxroutine {

// How the preview's zoom was last set: a plain percentage (Other), or fitted
// to the view's width, height or both.
enum class ZoomState { Other, ToWidth, ToHeight, ToFit };

struct ZoomItem {
    std::string_view text;
    ZoomState state = ZoomState::Other;
    int percent = 0;  // for a plain percentage only
};

// The zoom list, in its order.
inline constexpr std::array<ZoomItem, 7> kZoomItems = {{
    {"50", ZoomState::Other, 50},
    {"100", ZoomState::Other, 100},
    {"150", ZoomState::Other, 150},
    {"200", ZoomState::Other, 200},
    {"zoom to width", ZoomState::ToWidth},
    {"zoom to height", ZoomState::ToHeight},
    {"zoom to fit", ZoomState::ToFit},
}};

// What choosing item `index` does; nothing for no item (-1) or one beyond the list.
std::optional<ZoomItem> zoomItemAt(int index);

// The item a zoom selects: the fitted item, else the percentage's; -1 (no
// item, the list shows no text) for a percentage the list does not hold.
int zoomItemFor(ZoomState state, int percent);

// Captions while busy: the application title, then what is going on.
std::string creatingPagesCaption(std::string_view title);
std::string preparingToPrintCaption(std::string_view title);
// "<title> - Printing page 1 of 3 (%33 done)...": the percent sign before the number.
std::string printingPageCaption(std::string_view title, int pageNo, int pageCount, int percentDone);
std::string savingAsPdfCaption(std::string_view title);

// Print is offered when a printer is installed and the document has a page.
constexpr bool printOffered(bool printerInstalled, int pageCount)
{
    return printerInstalled && pageCount > 0;
}

}  // namespace tsgxroutine
