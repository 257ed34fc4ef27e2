#pragma once
// Keys that move the cursor or the focus, or edit, in any edit box, told by
// their key code: the platform attaches characters to some of them (on X11
// Tab arrives as "\t" and Delete as 0x7F), so their text says nothing.

namespace gravix {

// Tab, arrows, Home/End, Page keys, Insert, Delete, Backspace, Enter, Esc,
// the function keys, the context-menu key and the modifiers on their own.
bool isEditingKey(int key);

}  // namespace gravix
