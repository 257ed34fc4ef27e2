#pragma once
// The number texts the user sees and types, independent of any toolkit: the
// decimal separator comes from the caller (the program hands in the locale's).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gravix {

// Rounded to 15 significant digits, trailing zeros and a bare separator
// dropped, no exponent: "45", "84.5", "39.1055".
std::string formatGeneral(double value, char decimalSeparator = '.');

// Fixed point with exactly `decimals` digits, rounded half up on the value's
// exact binary expansion (not the C library's half-to-even on exact ties).
std::string formatFixedHalfUp(double value, int decimals, char decimalSeparator = '.');

// A floating-point text: blanks around it, optional sign, digits with an
// optional separator and fraction, optional exponent. Nothing else.
// The value must be zero or a normal finite double once rounded to the
// nearest double: a text that overflows ("1.8e308"), underflows to zero
// ("2e-324") or lands among the subnormals ("1e-310") gives nothing, so a
// caller never computes with a value that lost its precision. Texts of
// zero ("0", "-0.0", "0e-999") read as zero.
std::optional<double> readFloat(std::string_view text, char decimalSeparator = '.');

// A whole-number text: leading blanks, optional sign, decimal digits or
// hexadecimal digits after "$" or "0x"; the value must fit in 32 signed bits.
std::optional<std::int32_t> readInteger(std::string_view text);

// Nearest whole number, halves to the even neighbour (84.5 -> 84, 31.5 -> 32).
long long roundHalfEven(double value);

// Text before the decimal separator; the whole text when there is none.
std::string wholePart(std::string_view text, char decimalSeparator = '.');

// An escaped error's message as the default error box shows it: a full stop
// is appended when the last character sorts after '.'.
std::string withFullStop(std::string_view message);

}  // namespace gravix
