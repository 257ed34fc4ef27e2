#pragma once
// Places a window in the centre of the primary screen when it is first shown,
// its frame included. The frame is known only once the window manager has
// framed the window, so the window is centred again before its first paint.
// Where the desktop places windows itself (window_placement.h) each does nothing.

#include <QMargins>
#include <QRect>

class QWidget;

namespace gravix {

// The frame round a window as far as it is known: the window manager's own
// word on X11, otherwise Qt's idea of it.
QMargins knownFrame(const QWidget *window);

// Qt's idea of the frame, from the outer and inner rectangles it reports.
// Qt measures the manager's frame window, which starts out 1 x 1 before the
// manager sizes it; a "frame" that is smaller than the window inside it is
// not known yet, and counts as none.
QMargins frameFromRectangles(const QRect &outer, const QRect &inner);

// Centres window now, frame included as far as it is known.
void centreOnScreen(QWidget *window);

// Arranges the centring for window's first show; the window owns the helper.
void centreOnFirstShow(QWidget *window);

// Centres window's frame over anchor's frame. A window not shown yet is taken
// to wear the frame the window manager announces for its kind of window, or
// else the frame the anchor wears.
void centreOverWindow(QWidget *window, const QWidget *anchor);

}  // namespace gravix
