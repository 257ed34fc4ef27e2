#pragma once
// The 16 x 16 pictures of the four small tool buttons, drawn in the
// sixteen-colour palette so they look like the rest of the window, with as
// many device pixels as the screen's scale factor gives them.

#include <QPixmap>

namespace tsgxcalc {

QPixmap centreLinesPicture();      // centred horizontal lines
QPixmap calendarClockPicture();    // a calendar sheet with a clock
QPixmap linedSheetPicture();       // a lined sheet
QPixmap pocketCalculatorPicture(); // a pocket calculator

}  // namespace tsgxcalc
