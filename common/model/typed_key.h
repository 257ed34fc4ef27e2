#pragma once
// The rule both numeric boxes apply to a typed character: only the digits and
// Backspace get through. Control characters (Ctrl+C, Ctrl+V, Ctrl+X arrive as
// such) are refused with everything else.

namespace gravix {

inline constexpr char16_t kBackspaceChar = 8;
inline constexpr char16_t kRefusedChar = 0;

// The character the box receives: the typed one, or kRefusedChar.
constexpr char16_t DigitKeyPress(char16_t typed)
{
    const bool digit = typed >= u'0' && typed <= u'9';
    return digit || typed == kBackspaceChar ? typed : kRefusedChar;
}

}  // namespace gravix
