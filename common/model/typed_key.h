#pragma once
// The rule both numeric boxes apply to a typed character: only the digits and
// Backspace get through. Control characters (Ctrl+C, Ctrl+V, Ctrl+X arrive as
// such) are refused with everything else.

namespace gravix {

inline constexpr char16_t kBackspaceChar = 8;

constexpr bool isDigitOrBackspace(char16_t typed)
{
    return (typed >= u'0' && typed <= u'9') || typed == kBackspaceChar;
}

}  // namespace gravix
