#pragma once
// An independent reading of a whole-number text as the suite's integer edits
// take it (blanks, a sign, then decimal digits or hexadecimal ones after "$"
// or "0x", within 32 signed bits), for comparing with readInteger and the
// routine designer's maximum: the grammar by a regular expression, the value
// by from_chars.

#include <algorithm>
#include <charconv>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

namespace gravix::fuzz {

inline std::optional<long long> OracleWhole(std::string_view text)
{
    static const std::regex whole(R"(^[ \t]*([+-]?)(\$([0-9A-Fa-f]+)|0[xX]([0-9A-Fa-f]+)|([0-9]+))$)");
    std::smatch m;
    const std::string copy(text);
    if (!std::regex_match(copy, m, whole))
        return std::nullopt;
    const bool hex = m[3].matched || m[4].matched;
    std::string digits = m[3].matched ? m[3].str() : m[4].matched ? m[4].str() : m[5].str();
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    if (digits.size() > 12)
        return std::nullopt;  // beyond any 32-bit value
    long long value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
    value = m[1].str() == "-" ? -value : value;
    if (value < -2147483648LL || value > 2147483647LL)
        return std::nullopt;
    return value;
}

}  // namespace gravix::fuzz
