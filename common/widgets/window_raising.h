#pragma once
// Brings a window to the front with the focus, by the means the platform
// offers: an activation request (on Wayland the activation protocol, where
// the compositor offers it). A desktop that does not grant the request in a
// moment (a compositor without that protocol marks the window urgent instead)
// gets the window shown anew, which every desktop puts in front.

class QWidget;

namespace gravix {

// Shows window if it is hidden; raises and focuses it if it is already open.
void bringToFront(QWidget *window);

}  // namespace gravix
