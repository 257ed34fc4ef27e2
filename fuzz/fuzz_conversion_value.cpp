// The conversion's value: accepted text agrees with an independent reading
// rounded to single precision, and its four converted texts are finite,
// have exactly four decimals and read back near the products.
#include <cmath>

#include "float_oracle.h"
#include "fuzz_check.h"
#include "number_text.h"
#include "tool_values.h"

using gravix::fuzz::Shown;

namespace {

void checkFourDecimals(const std::string &text, char separator, double expected, std::string_view what)
{
    const auto point = text.find(separator);
    FUZZ_CHECK(point != std::string::npos && text.size() - point == 5, "%s \"%s\"",
               std::string(what).c_str(), text.c_str());
    const auto back = gravix::readFloat(text, separator);
    FUZZ_CHECK(back.has_value(), "%s \"%s\" reads back as nothing", std::string(what).c_str(), text.c_str());
    // Half a unit in the fourth decimal, plus the single precision's step.
    const double tolerance = 0.00005 + std::fabs(expected) * 1e-6;
    FUZZ_CHECK(std::fabs(*back - expected) <= tolerance, "%s \"%s\" vs %.9g", std::string(what).c_str(),
               text.c_str(), expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    const std::string_view text = gravix::fuzz::AsText(data + 1, size - 1);

    const auto value = tsgxcalc::readConversionValue(text, separator);
    const auto oracle = gravix::fuzz::OracleFloat(text, separator);
    if (!oracle) {
        FUZZ_CHECK(!value, "text \"%s\" is no number, yet gave %g", Shown(text).c_str(), *value);
        return 0;
    }
    const float single = static_cast<float>(*oracle);
    const bool inRange = std::isfinite(single)
        && std::isfinite(static_cast<float>(static_cast<long double>(single) * 4.448221615L));
    FUZZ_CHECK(value.has_value() == inRange, "text \"%s\": %s, single %g", Shown(text).c_str(),
               value ? "accepted" : "rejected", single);
    if (!value)
        return 0;
    FUZZ_CHECK(*value == single, "text \"%s\": %g vs %g", Shown(text).c_str(), *value, single);
    // Wide values print thousands of digits: the texts are checked where
    // a tension can be.
    if (std::fabs(*value) > 1e12f)
        return 0;
    const auto texts = tsgxcalc::convertPounds(*value, separator);
    const double v = *value;
    checkFourDecimals(texts.pounds, separator, v, "pounds");
    checkFourDecimals(texts.slugs, separator, v * 0.031080948777, "slugs");
    checkFourDecimals(texts.kilograms, separator, v * 0.453597024403, "kilograms");
    checkFourDecimals(texts.newtons, separator, v * 4.448221615, "newtons");
    return 0;
}
