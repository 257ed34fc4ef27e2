#pragma once
// An independent reading of a decimal number text, for comparing with
// readFloat: the grammar by a regular expression, the value by strtod on a
// copy with '.' as separator, and the range rule on what strtod gives.

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

namespace gravix::fuzz {

inline std::optional<double> OracleFloat(std::string_view text, char separator)
{
    static const std::regex point(R"(^[ \t]*[+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)([eE][+-]?[0-9]+)?[ \t]*$)");
    static const std::regex comma(R"(^[ \t]*[+-]?([0-9]+(,[0-9]*)?|,[0-9]+)([eE][+-]?[0-9]+)?[ \t]*$)");
    const std::string copy(text);
    if (!std::regex_match(copy, separator == ',' ? comma : point))
        return std::nullopt;
    std::string normal = copy;
    bool nonZero = false;
    bool inExponent = false;
    for (char &c : normal) {
        if (c == separator)
            c = '.';
        if (c == 'e' || c == 'E')
            inExponent = true;
        if (!inExponent && c >= '1' && c <= '9')
            nonZero = true;
    }
    std::setlocale(LC_NUMERIC, "C");
    const double value = std::strtod(normal.c_str(), nullptr);
    if (nonZero ? !std::isnormal(value) : value != 0.0)
        return std::nullopt;
    return value;
}

// Both zero, or the same bits.
inline bool SameDouble(double a, double b) { return a == b; }

}  // namespace gravix::fuzz
