// The percentage table's base, browsing (the shown tension rounded half to
// even) and entering (the edit's whole number), against independent
// readings; an accepted base stays within 0..65535 and makes 13 lines that
// read back as its tenths.
#include <cmath>

#include "float_oracle.h"
#include "fuzz_check.h"
#include "number_text.h"
#include "tool_values.h"
#include "whole_oracle.h"

using gravix::fuzz::Shown;

namespace {

std::optional<long long> oracleBase(std::string_view text, bool browsing, char separator)
{
    if (browsing) {
        const auto v = gravix::fuzz::OracleFloat(text, separator);
        if (!v)
            return std::nullopt;
        const double rounded = std::nearbyint(*v);  // ties to even in the default mode
        if (rounded < 0 || rounded > 65535)
            return std::nullopt;
        return static_cast<long long>(rounded);
    }
    const auto w = gravix::fuzz::OracleWhole(text);
    if (!w || *w < 0 || *w > 65535)
        return std::nullopt;
    return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The first byte chooses the state and the separator.
    const bool browsing = data[0] & 1;
    const char separator = (data[0] & 2) ? ',' : '.';
    const std::string_view text = gravix::fuzz::AsText(data + 1, size - 1);

    const auto base = tsgxcalc::readPercentageBase(text, browsing, separator);
    const auto oracle = oracleBase(text, browsing, separator);
    FUZZ_CHECK(base.has_value() == oracle.has_value(), "text \"%s\" browsing %d sep '%c': %s vs oracle %s",
               Shown(text).c_str(), browsing, separator, base ? "accepts" : "rejects",
               oracle ? "accepts" : "rejects");
    if (!base)
        return 0;
    FUZZ_CHECK(*base == *oracle, "text \"%s\": base %u, oracle %lld", Shown(text).c_str(), *base, *oracle);

    const auto lines = tsgxcalc::percentageLines(*base, separator);
    FUZZ_CHECK(lines.size() == 13, "%zu lines", lines.size());
    for (int i = 4; i <= 16; ++i) {
        const std::string &line = lines[static_cast<std::size_t>(i - 4)];
        const std::string head = std::to_string(i * 10) + " percent : ";
        FUZZ_CHECK(line.starts_with(head), "line \"%s\"", line.c_str());
        const auto value = gravix::readFloat(line.substr(head.size()), separator);
        FUZZ_CHECK(value.has_value(), "line \"%s\" has no number", line.c_str());
        const double exact = *base * i / 10.0;
        FUZZ_CHECK(std::fabs(*value - exact) <= 1e-9 * std::max(1.0, exact), "line \"%s\", base %u",
                   line.c_str(), *base);
    }
    return 0;
}
