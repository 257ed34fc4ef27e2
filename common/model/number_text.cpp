/*
 * Converts doubles and whole numbers to and from the texts the user sees, with the decimal
 * separator passed in by the caller. Both directions go through to_chars and from_chars, so the C
 * locale never affects them. formatGeneral takes 15 significant digits in scientific form and lays
 * them out again without an exponent. formatFixedHalfUp rounds on the exact decimal expansion of
 * the double. readFloat checks the grammar by hand, rewrites the text with '.' for from_chars,
 * then rejects values that are not zero or normal. readInteger builds the value digit by digit and
 * stops as soon as it passes the 32-bit bound.
 */
#include "number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace gravix {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Adds one unit in the last place of a digit string, carrying leftwards;
// returns true when the carry ran off the front.
bool incrementDigits(std::string &digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        // Each trailing '9' turns to '0' and the carry moves left: "199" gives "200" and false;
        // "999" gives "000" and true, and the caller then puts a '1' in front.
        if (*it == '9') {
            *it = '0';
        } else {
            ++*it;
            return false;
        }
    }
    return true;
}

}  // namespace

std::string formatGeneral(double value, char decimalSeparator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    // -0.0 also compares equal to 0.0, so it prints "0" without a sign.
    if (value == 0.0)
        return "0";

    // 15 significant digits, correctly rounded; to_chars ignores the C
    // locale, which Qt sets from the environment and may use a comma.
    char buf[64];
    // Precision 14 in scientific form means one digit before the point and 14 after, 15
    // significant in all: 84.5 gives "8.45000000000000e+01".
    const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14).ptr;
    std::string s(buf, end);
    const bool negative = s[0] == '-';
    if (negative)
        s.erase(0, 1);
    const auto ePos = s.find('e');
    // atoi reads the signed exponent after 'e', for example -2 from "e-02".
    const int exponent = std::atoi(s.c_str() + ePos + 1);
    std::string digits;
    // This keeps only the mantissa digits and drops the point, and the next loop strips trailing
    // zeros: "845000000000000" becomes "845".
    for (std::size_t i = 0; i < ePos; ++i)
        if (isDigit(s[i]))
            digits += s[i];
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string intPart, fracPart;
    // With a non-negative exponent, exponent + 1 digits stand before the point. For 84.5, the
    // exponent is 1, so intPart is "84" and fracPart is "5". For 1e20, the single digit "1" is
    // padded with 20 zeros.
    if (exponent >= 0) {
        const auto intLen = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= intLen) {
            intPart = digits + std::string(intLen - digits.size(), '0');
        } else {
            intPart = digits.substr(0, intLen);
            fracPart = digits.substr(intLen);
        }
    } else {
        // With a negative exponent, -exponent - 1 zeros come before the digits: 0.0391 has
        // exponent -2, giving "0" + "391", so the text is "0.0391".
        intPart = "0";
        fracPart = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    std::string out = negative ? "-" : "";
    out += intPart;
    if (!fracPart.empty()) {
        out += decimalSeparator;
        out += fracPart;
    }
    return out;
}

std::string formatFixedHalfUp(double value, int decimals, char decimalSeparator)
{
    if (!std::isfinite(value))
        return formatGeneral(value, decimalSeparator);
    // The exact binary expansion: 1100 places hold every double.
    const bool negative = std::signbit(value) && value != 0.0;
    std::vector<char> buf(1500);
    // The result has exactly 1100 fractional digits, so frac can be indexed for decimals up to
    // 1099.
    const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value),
                                   std::chars_format::fixed, 1100).ptr;
    std::string s(buf.data(), end);
    const auto point = s.find('.');
    std::string intPart = s.substr(0, point);
    std::string frac = s.substr(point + 1);
    // Only the first dropped digit decides. Because the expansion is exact, 2.675 (stored just
    // below it) gives "2.67" at two decimals, while 0.125 gives "0.13".
    const bool roundUp = frac[static_cast<std::size_t>(decimals)] >= '5';
    // Integer and fraction digits are joined so that a carry runs across the point: 9.99 at one
    // decimal gives "99", which becomes "100", so the output is "10.0".
    std::string kept = intPart + frac.substr(0, static_cast<std::size_t>(decimals));
    if (roundUp && incrementDigits(kept))
        kept.insert(kept.begin(), '1');
    const std::size_t intLen = kept.size() - static_cast<std::size_t>(decimals);
    std::string out;
    // A negative value that rounds to all zeros prints without a minus sign: -0.001 at two
    // decimals gives "0.00".
    bool allZero = kept.find_first_not_of('0') == std::string::npos;
    if (negative && !allZero)
        out += '-';
    out += kept.substr(0, intLen);
    if (decimals > 0) {
        out += decimalSeparator;
        out += kept.substr(intLen);
    }
    return out;
}

std::optional<double> readFloat(std::string_view text, char decimalSeparator)
{
    std::size_t i = 0, n = text.size();
    // Only spaces and tabs are trimmed, at both ends.
    while (i < n && isBlank(text[i]))
        ++i;
    while (n > i && isBlank(text[n - 1]))
        --n;
    std::string normal;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        normal += text[i++];
    std::size_t mantissaDigits = 0;
    bool nonZero = false;
    while (i < n && isDigit(text[i])) {
        nonZero = nonZero || text[i] != '0';
        normal += text[i++];
        ++mantissaDigits;
    }
    // The caller's separator becomes '.', so with ',' the text "1,5" is read as "1.5".
    if (i < n && text[i] == decimalSeparator) {
        normal += '.';
        ++i;
        while (i < n && isDigit(text[i])) {
            nonZero = nonZero || text[i] != '0';
            normal += text[i++];
            ++mantissaDigits;
        }
    }
    // At least one mantissa digit is needed on either side of the separator: ".5" and "5." are
    // read, and "." or "-" give nothing.
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        normal += 'e';
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            normal += text[i++];
        std::size_t expDigits = 0;
        while (i < n && isDigit(text[i])) {
            normal += text[i++];
            ++expDigits;
        }
        // An exponent marker needs digits: "1e" and "1e+" give nothing.
        if (expDigits == 0)
            return std::nullopt;
    }
    // Any character left over rejects the whole text, for example "1.5x" or "1 2".
    if (i != n)
        return std::nullopt;
    // from_chars reads '.' whatever the C locale says, and takes no '+'.
    const char *first = normal.data();
    if (*first == '+')
        ++first;
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(first, normal.data() + normal.size(), value);
    if (ec != std::errc() || ptr != normal.data() + normal.size())
        return std::nullopt;
    // Out of range, whatever from_chars made of it: overflow, underflow to
    // zero and the subnormals, which keep fewer digits than the text gave.
    if (nonZero ? !std::isnormal(value) : value != 0.0)
        return std::nullopt;
    return value;
}

std::optional<std::int32_t> readInteger(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    // Leading blanks are skipped but trailing ones are not, so "12 " fails in the digit loop.
    while (i < n && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int base = 10;
    if (i < n && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i == n)
        return std::nullopt;
    // The bound depends on the sign: "-2147483648" fits, and "2147483648" does not.
    const std::uint64_t limit = negative ? 0x80000000ull : 0x7FFFFFFFull;
    std::uint64_t value = 0;
    for (; i < n; ++i) {
        const char c = text[i];
        int digit;
        if (isDigit(c))
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
        // The check runs after every digit, so value stays below limit * 16 + 16 and never
        // overflows 64 bits.
        if (value > limit)
            return std::nullopt;
    }
    const auto signedValue = negative ? -static_cast<std::int64_t>(value)
                                      : static_cast<std::int64_t>(value);
    return static_cast<std::int32_t>(signedValue);
}

long long roundHalfEven(double value)
{
    // In the default rounding mode, nearbyint rounds halves to the even neighbour.
    return static_cast<long long>(std::nearbyint(value));
}

std::string wholePart(std::string_view text, char decimalSeparator)
{
    // When the separator is missing, find returns npos and substr keeps the whole text.
    return std::string(text.substr(0, text.find(decimalSeparator)));
}

std::string withFullStop(std::string_view message)
{
    std::string out(message);
    // Characters are compared as unsigned: "value 5" gains a stop, while "Done." and "Error!" do
    // not ('!' sorts before '.'), and UTF-8 bytes of 0x80 or more count as after '.'.
    if (!out.empty() && static_cast<unsigned char>(out.back()) > static_cast<unsigned char>('.'))
        out += '.';
    return out;
}

}  // namespace gravix
