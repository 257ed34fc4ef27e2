// The routine designer's maximum: empty is 196; otherwise blanks, a sign and
// decimal digits, or hexadecimal ones after "$" or "0x", within 32 signed
// bits, against an independent reading; a rejected text gives no maximum and
// the conversion error that names the text.

#include "designer_state.h"
#include "fuzz_check.h"
#include "whole_oracle.h"

using gravix::fuzz::Shown;

namespace {

std::optional<long long> oracleMaximum(std::string_view text)
{
    if (text.empty())
        return 196;
    return gravix::fuzz::OracleWhole(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    const std::string_view text = gravix::fuzz::AsText(data, size);
    const auto read = tsgxroutine::readMaximum(text);
    const auto oracle = oracleMaximum(text);
    FUZZ_CHECK(read.maximum.has_value() == oracle.has_value(), "text \"%s\": %s, oracle %s",
               Shown(text).c_str(), read.maximum ? "accepted" : "rejected", oracle ? "accepts" : "rejects");
    if (read.maximum) {
        FUZZ_CHECK(*read.maximum == *oracle, "text \"%s\": %d vs %lld", Shown(text).c_str(), *read.maximum,
                   *oracle);
        FUZZ_CHECK(read.error.empty(), "text \"%s\" read, with error \"%s\"", Shown(text).c_str(),
                   read.error.c_str());
    } else {
        FUZZ_CHECK(read.error == "'" + std::string(text) + "' is not a valid integer value",
                   "text \"%s\": error \"%s\"", Shown(text).c_str(), Shown(read.error).c_str());
    }
    return 0;
}
