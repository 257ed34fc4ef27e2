#pragma once
// Places a window in the centre of the primary screen when it is first shown,
// its frame included. The frame is known only once the window manager has
// framed the window, so the window is centred again before its first paint.

class QWidget;

namespace gravix {

// Centres window now, frame included as far as it is known.
void CentreOnScreen(QWidget *window);

// Arranges the centring for window's first show; the window owns the helper.
void CentreOnFirstShow(QWidget *window);

// Centres window's frame over anchor's frame. A window not shown yet is taken
// to wear the frame the window manager announces for its kind of window, or
// else the frame the anchor wears.
void CentreOverWindow(QWidget *window, const QWidget *anchor);

}  // namespace gravix
