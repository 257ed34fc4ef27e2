#pragma once
// The few X11 facts the launcher needs that Qt does not offer: the frame the
// window manager will put around a window before it is mapped, and whether a
// mouse button is held while the window manager owns the pointer (during a
// move or resize the window itself gets no mouse events).

#include <QMargins>
#include <QRect>
#include <QWidget>
#include <optional>

namespace tsgxlaunch {

// The window manager's estimate of the frame it would put around a top-level
// window with these flags, asked before any such window is shown; nothing when
// not on X11 or when the manager does not answer.
std::optional<QMargins> EstimateFrameExtents(Qt::WindowFlags flags);

// Where the window's client area really is on the screen, also while the
// window manager drags it without telling the window; nothing when not on X11.
std::optional<QRect> ClientAreaOnScreen(QWidget *window);

// True while any of the three mouse buttons is down anywhere on the display.
bool MouseButtonHeld();

}  // namespace tsgxlaunch
