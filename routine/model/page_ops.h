#pragma once
// A printed page as a list of drawing operations in page units (hundredths
// of a millimetre from the paper's top-left corner, y downward). The cycle
// page is computed as such a list; the preview, the printer and the PDF
// writer all paint the same list, so the geometry is data that tests can read.

#include <string>
#include <variant>
#include <vector>

#include "colors.h"

namespace tsgxroutine {

// US Letter, portrait.
inline constexpr int kLetterWidth = 21590;
inline constexpr int kLetterHeight = 27940;

struct PageRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const PageRect &) const = default;
};

// A rectangle in the page's starting pen and brush: the thinnest solid black
// line the device draws and a white fill.
struct RectangleOp {
    PageRect rect;
    bool operator==(const RectangleOp &) const = default;
};

// Text with its top-left corner at (x, y), regular style, clipped to clip.
struct TextOp {
    int x = 0;
    int y = 0;
    PageRect clip;
    std::string text;        // UTF-8
    std::string face;        // as requested by name, e.g. "Courier"
    int pointSize = 12;      // 1/72 inch
    gravix::BgrColor color = gravix::kBlack;
    bool operator==(const TextOp &) const = default;
};

using PageOp = std::variant<RectangleOp, TextOp>;
using Page = std::vector<PageOp>;

}  // namespace tsgxroutine
