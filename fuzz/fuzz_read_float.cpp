// The calculator's shown tension: readFloat with either decimal separator,
// against an independent reading, and the search it drives: a text that is
// no number searches for 190.1, any other for its value.
#include <cmath>

#include "calculator_state.h"
#include "float_oracle.h"
#include "fuzz_check.h"
#include "number_text.h"

using gravix::fuzz::Shown;

namespace {

// First entry whose tension reaches wanted, the last when none does: a
// plain scan, apart from the model's own search.
int firstReaching(const gravix::SettingTable &table, double wanted)
{
    for (int k = 1; k <= table.size(); ++k)
        if (table.entry(k).tension >= wanted)
            return k;
    return table.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    const std::string_view text = gravix::fuzz::AsText(data, size);
    for (const char separator : {'.', ','}) {
        const auto read = gravix::readFloat(text, separator);
        const auto oracle = gravix::fuzz::OracleFloat(text, separator);
        FUZZ_CHECK(read.has_value() == oracle.has_value(), "text \"%s\" sep '%c': readFloat %s, oracle %s",
                   Shown(text).c_str(), separator, read ? "accepts" : "rejects",
                   oracle ? "accepts" : "rejects");
        if (!read)
            continue;
        FUZZ_CHECK(*read == *oracle, "text \"%s\": %.17g vs %.17g", Shown(text).c_str(), *read, *oracle);
        FUZZ_CHECK(*read == 0.0 || std::isnormal(*read), "text \"%s\" gave %g", Shown(text).c_str(), *read);
    }

    // The search through the window's rules, three springs. It builds the
    // tables anew each time, which costs a hundred readings: only for one
    // short text in eight (by its bytes' sum), a grip by its length.
    unsigned sum = 0;
    for (std::size_t i = 0; i < size; ++i)
        sum += data[i];
    if (size > 32 || sum % 8 != 0)
        return 0;
    {
        const auto grip = size % 2 ? gravix::GripPosition::Outer : gravix::GripPosition::Inner;
        tsgxcalc::CalculatorState state('.');
        state.chooseSpringCount(3);
        state.chooseGrip(grip);
        state.clickTension();
        state.editChanged(std::string(text));
        state.findSettings();
        state.takeUpSlider();
        const std::string shown = text.empty() ? "30" : std::string(text);
        const double wanted = gravix::readFloat(shown, '.').value_or(tsgxcalc::kUnreadableWanted);
        const int expected = firstReaching(state.table(3), wanted);
        FUZZ_CHECK(state.sliderPosition() == expected, "text \"%s\": slider %d, expected %d",
                   Shown(text).c_str(), state.sliderPosition(), expected);
        FUZZ_CHECK(state.shownTension() == shown || state.shownTension()
                       == gravix::formatGeneral(state.table(3).entry(expected).tension, '.'),
                   "text \"%s\": shows \"%s\"", Shown(text).c_str(), Shown(state.shownTension()).c_str());
    }
    return 0;
}
