/*
 * Turns the tension in hand into the numbers behind the percentage, conversion and date-and-time
 * tools. Reading is kept apart from formatting. readPercentageBase and readConversionValue check
 * the text and give a base or a single-precision value, and percentageLines and convertPounds
 * write results from those checked values. withoutTimeZone rewrites a strftime format, and
 * dateAndTimeText uses it with the C library's locale formats through formatMoment.
 */
#include "tool_values.h"

#include <cmath>
#include <langinfo.h>
#include <limits>

#include "number_text.h"

namespace tsgxcalc {

namespace {

// The largest base an unsigned 16-bit value can hold; asBase refuses anything outside 0 to this.
constexpr long long kMaxBase = std::numeric_limits<std::uint16_t>::max();

std::optional<std::uint16_t> asBase(long long value)
{
    if (value < 0 || value > kMaxBase)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

std::string fourDecimals(float value, char decimalSeparator)
{
    return gravix::formatFixedHalfUp(static_cast<double>(value), 4, decimalSeparator);
}

float times(float pounds, long double factor)
{
    return static_cast<float>(static_cast<long double>(pounds) * factor);
}

}  // namespace

std::optional<std::uint16_t> readPercentageBase(std::string_view text, bool browsing,
                                                char decimalSeparator)
{
    if (browsing) {
        const auto tension = gravix::readFloat(text, decimalSeparator);
        if (!tension || !std::isfinite(*tension))
            return std::nullopt;
        // Bounds the double before it is rounded to an integer, so the rounding cannot overflow;
        // asBase checks the rounded value again.
        if (*tension < -0.5 || *tension > static_cast<double>(kMaxBase) + 0.5)
            return std::nullopt;
        return asBase(gravix::roundHalfEven(*tension));
    }
    // While entering, only a whole number is accepted; any decimal text is refused rather than
    // rounded.
    const auto whole = gravix::readInteger(text);
    if (!whole)
        return std::nullopt;
    return asBase(*whole);
}

std::vector<std::string> percentageLines(std::uint16_t base, char decimalSeparator)
{
    std::vector<std::string> lines;
    // The tenth is worked out once and multiplied by 4 to 16, which gives 40 to 160 percent in
    // steps of 10. Base 200 gives a tenth of 20, so its lines run from "40 percent : 80" to "160
    // percent : 320".
    const long double tenth = static_cast<long double>(base) * kTenthFactor;
    for (int i = 4; i <= 16; ++i) {
        const long double value = tenth * static_cast<long double>(i);
        lines.push_back(std::to_string(i * 10) + " percent : "
                        + gravix::formatGeneral(static_cast<double>(value), decimalSeparator));
    }
    return lines;
}

std::optional<float> readConversionValue(std::string_view text, char decimalSeparator)
{
    const auto value = gravix::readFloat(text, decimalSeparator);
    if (!value)
        return std::nullopt;
    const auto single = static_cast<float>(*value);
    // Beyond the single range the products would be overflows, not numbers.
    if (!std::isfinite(single) || !std::isfinite(times(single, kNewtonsPerPound)))
        return std::nullopt;
    return single;
}

ConversionTexts convertPounds(float pounds, char decimalSeparator)
{
    return {fourDecimals(pounds, decimalSeparator),
            fourDecimals(times(pounds, kSlugsPerPound), decimalSeparator),
            fourDecimals(times(pounds, kKilogramsPerPound), decimalSeparator),
            fourDecimals(times(pounds, kNewtonsPerPound), decimalSeparator)};
}

std::string withoutTimeZone(std::string_view timeFormat)
{
    std::string out;
    for (std::size_t i = 0; i < timeFormat.size(); ++i) {
        const char c = timeFormat[i];
        // A '%' as the last character has nothing after it to convert and is copied as it stands.
        if (c != '%' || i + 1 == timeFormat.size()) {
            out += c;
            continue;
        }
        // Advances past the conversion character, so the '%' and its letter are handled as one
        // pair.
        const char conversion = timeFormat[++i];
        if (conversion == 'Z' || conversion == 'z') {
            // The spaces before a dropped zone go too: "%H:%M:%S %Z" becomes "%H:%M:%S".
            while (!out.empty() && out.back() == ' ')
                out.pop_back();
        } else {
            // "%%" among them: a literal per cent sign, never a conversion's start.
            out += c;
            out += conversion;
        }
    }
    return out;
}

namespace {

std::string formatMoment(const std::string &format, const std::tm &moment)
{
    // strftime would also return 0 for an empty format, so that case is answered here and not by
    // the loop.
    if (format.empty())
        return {};
    // strftime gives 0 both for a text too long and for an empty one; a
    // buffer far beyond any date or time ends the search.
    for (std::size_t size = 64; size <= 4096; size *= 2) {
        std::string text(size, '\0');
        const std::size_t n = std::strftime(text.data(), text.size(), format.c_str(), &moment);
        if (n > 0) {
            text.resize(n);
            return text;
        }
    }
    return {};
}

}  // namespace

std::string dateAndTimeText(const std::tm &moment)
{
    // Both formats are read from the LC_TIME locale in force at the call. The "\n" is written even
    // when one of the two parts comes out empty.
    return formatMoment(nl_langinfo(D_FMT), moment) + '\n'
           + formatMoment(withoutTimeZone(nl_langinfo(T_FMT)), moment);
}

}  // namespace tsgxcalc
