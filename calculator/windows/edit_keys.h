#pragma once
// Which key presses reach the numeric edit. Keys are judged by their key
// code, not by the text they carry (gravix::isEditingKey): navigation and
// editing keys work as in any edit box, and of the keys that type characters
// only the digits get through. Control+letter types that letter's control
// character (Ctrl+V is 22) and is refused with the rest; a key held with Alt
// types nothing. Pasting (Shift+Insert, the context menu) is no typing.

class QKeyEvent;

namespace tsgxcalc {

// True when the edit must not receive this key press.
bool RefusesKeyPress(const QKeyEvent &event);

}  // namespace tsgxcalc
