#pragma once
// Paints a page of drawing operations onto any painter whose logical
// coordinates are page units (hundredths of a millimetre): the screen at any
// zoom, a printer, a PDF writer.

#include "page_ops.h"

class QPainter;

namespace tsgxroutine {

// Page units per inch.
inline constexpr double kUnitsPerInch = 2540.0;

// Font height in page units for a size in points (1/72 inch).
inline constexpr double pointsToUnits(double points) { return points * kUnitsPerInch / 72.0; }

// Draws the operations in order; with grey set, every colour becomes its grey level.
void paintPage(QPainter &painter, const Page &page, bool grey);

}  // namespace tsgxroutine
