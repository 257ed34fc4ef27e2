#pragma once
// The process that keeps the copied total on the X11 clipboard after the
// adding machine has exited, where no clipboard manager would: it owns the
// CLIPBOARD selection with the text, answers every paste, and ends as soon
// as another program takes the clipboard or the display goes away.
//
// It speaks to the X server through xcb alone: no toolkit, no threads, no
// session bus, so nothing else of the program lingers with it.

namespace tsgxadd {

// The hidden argument that starts the program as the keeper; the text comes
// on standard input, never on the command line.
inline constexpr char kKeepClipboardArgument[] = "--keep-clipboard";

// Reads the text from standard input, takes the clipboard on $DISPLAY and
// serves it until it is taken away. Returns the process's exit code: 0 once
// another program took the clipboard or the display ended, 2 when the text
// or the display was unusable.
int runClipboardKeeper();

}  // namespace tsgxadd
