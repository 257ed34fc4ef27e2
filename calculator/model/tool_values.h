#pragma once
// The numbers behind the calculator's tool buttons, without any window: the
// percentage table, the unit conversion, reading the tension in hand for
// each, where a centred window goes, and the date and time message.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tsgxcalc {

// Pounds to other units, each the extended value nearest to the decimal.
inline constexpr long double kSlugsPerPound = 0.031080948777L;
inline constexpr long double kKilogramsPerPound = 0.453597024403L;
inline constexpr long double kNewtonsPerPound = 4.448221615L;
inline constexpr long double kTenthFactor = 0.1L;

// Base of the percentage table from the tension in hand: the edit's whole
// number while entering, the shown tension rounded half to even while
// browsing. Nothing when the text gives no base of pounds (negative ones
// included: they would wrap around as an unsigned base).
std::optional<std::uint16_t> readPercentageBase(std::string_view text, bool browsing,
                                                char decimalSeparator);

// "40 percent : 68" .. "160 percent : 272": thirteen lines, each value
// (base x 0.1) x i worked in extended precision.
std::vector<std::string> percentageLines(std::uint16_t base, char decimalSeparator);

// The conversion's value from the tension in hand, held in single precision.
std::optional<float> readConversionValue(std::string_view text, char decimalSeparator);

struct ConversionTexts {
    std::string pounds;
    std::string slugs;
    std::string kilograms;
    std::string newtons;
    bool operator==(const ConversionTexts &) const = default;
};

// Each product formed in extended precision from the single value, rounded
// to single, then written with four decimals rounded half up.
ConversionTexts convertPounds(float pounds, char decimalSeparator);

// A strftime time format without its time-zone conversions (%Z, %z) and the
// blanks before them: the long time is hours, minutes and seconds.
std::string withoutTimeZone(std::string_view timeFormat);

// The date and time message for a local moment, in the user's own formats:
// those of the C library's time locale (LC_TIME, set from the user's
// environment at start), its date format (D_FMT, as `date +%x` prints it),
// a line break, then its time format (T_FMT) without a time zone.
std::string dateAndTimeText(const std::tm &moment);

}  // namespace tsgxcalc
