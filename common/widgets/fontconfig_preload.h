#pragma once
// Loads fontconfig's configuration and font list on a thread of its own
// while the application connects to the display, so that the program's first
// font set-up finds that work done instead of doing it on the start's path.

namespace gravix {

// Starts the load; gives back argc so that it can run before the
// application object is built (QApplication(startFontconfigPreload(argc), argv)).
int &startFontconfigPreload(int &argc);

// Waits until the load started above has ended; returns at once when none
// was started. Call it before anything asks Qt for a font.
void finishFontconfigPreload();

}  // namespace gravix
