#pragma once
// The few X11 facts the windows need that Qt does not offer reliably: the
// frame the window manager puts (or will put) around a window, where its
// client area really is, and whether a mouse button is held while the window
// manager owns the pointer (during a move or resize the window itself gets no
// mouse events). Everywhere but X11 each answers nothing.

#include <QMargins>
#include <QRect>
#include <QWidget>
#include <optional>

namespace gravix {

// The window manager's estimate of the frame it would put around a top-level
// window with these flags, asked before any such window is shown, in device
// pixels; nothing when not on X11, when no window manager runs or when it does
// not offer such estimates (_NET_SUPPORTED is read once per process) or does
// not answer.
std::optional<QMargins> estimateFrameExtents(Qt::WindowFlags flags);

// The frame the window manager has put around this shown window, in device pixels.
std::optional<QMargins> frameExtents(const QWidget *window);

// Where the window's client area really is on the screen, also while the
// window manager drags it without telling the window; nothing when not on X11.
// The position is in device pixels, the size Qt's (device-independent).
std::optional<QRect> clientAreaOnScreen(const QWidget *window);

// The same, position and size both in device pixels, as the X server has it:
// at a scale factor other than 1 Qt's own geometry is rounded.
std::optional<QRect> clientAreaInDevicePixels(const QWidget *window);

// Whether a compositing manager owns the screen's _NET_WM_CM_S<n> selection:
// the screen then shows what the manager composes, not the windows' own
// pixels. False when not on X11.
bool compositingManagerRuns();

// Whether the screen offers a 32-bit true-colour visual, so that a window can
// carry an alpha channel. False when not on X11.
bool hasAlphaVisual();

// True while any of the three mouse buttons is down anywhere on the display.
bool isMouseButtonHeld();

}  // namespace gravix
