#include "training_cycle.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace tsgxroutine {

std::size_t CycleGrid::index(int week, int set)
{
    if (week < 1 || week > kWeekCount || set < 1 || set > kSetCount)
        throw std::out_of_range("cycle cell out of range");
    return static_cast<std::size_t>((week - 1) * kSetCount + (set - 1));
}

double targetOf(std::int32_t maximum, int percent)
{
    // The product is exact in 64 bits and as a double (< 2^53), so the one
    // division rounds the exact quotient correctly.
    const std::int64_t product = static_cast<std::int64_t>(maximum) * percent;
    return static_cast<double>(product) / 100.0;
}

std::string settingTextOf(const gravix::SpringSetting &setting)
{
    std::string text = std::to_string(setting.positions[0]);
    for (std::size_t i = 1; i < 3; ++i) {
        if (setting.positions[i] != 0)
            text += " * " + std::to_string(setting.positions[i]);
    }
    return text;
}

std::string tensionText(double tension, char decimalSeparator)
{
    // Far beyond any tension; keeps the digit arithmetic below within 64 bits.
    if (!std::isfinite(tension) || std::fabs(tension) >= 1e15)
        throw std::domain_error("tension out of range");
    // The decimal expansion to 18 significant digits, as an extended value
    // converts; no double comes near enough a tie for this to differ from
    // its exact binary value.
    char buf[64];
    const char *const end =
        std::to_chars(buf, buf + sizeof buf, std::fabs(tension), std::chars_format::scientific, 17).ptr;
    const std::string_view s(buf, static_cast<std::size_t>(end - buf));
    const auto ePos = s.find('e');
    std::string_view exponentText = s.substr(ePos + 1);
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1);  // from_chars takes a minus sign only
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    std::string digits;
    for (std::size_t i = 0; i < ePos; ++i)
        if (s[i] >= '0' && s[i] <= '9')
            digits += s[i];

    // Keep the digits up to the first decimal, or four significant digits
    // when that is fewer; the first dropped digit rounds half up.
    const int digitsToTenths = exponent + 2;  // 0 or less below a tenth
    const int keep = std::min(digitsToTenths, 4);
    long long kept = 0;
    int dropped = 0;
    for (int i = 0; i < static_cast<int>(digits.size()); ++i) {
        const int d = digits[static_cast<std::size_t>(i)] - '0';
        if (i < keep)
            kept = kept * 10 + d;
        else if (i == keep)
            dropped = d;
    }
    if (dropped >= 5)
        ++kept;
    // Kept digits above the tenths place are followed by zeros.
    long long tenths = kept;
    for (int i = std::max(keep, 0); i < digitsToTenths; ++i)
        tenths *= 10;
    const bool negative = std::signbit(tension) && tenths != 0;
    // Appended in order: gcc 12 at -O3 warns falsely (-Wrestrict) on "literal" + std::string.
    std::string text = negative ? "-" : "";
    text += std::to_string(tenths / 10);
    text += decimalSeparator;
    text += std::to_string(tenths % 10);
    return text;
}

void alignWeek(CycleGrid &cycle, int week)
{
    std::size_t longest = 0;
    for (int s = 1; s <= kSetCount; ++s)
        longest = std::max(longest, cycle.at(week, s).settingText.size());
    // One space whatever the difference: a week whose texts differ by two
    // characters keeps its shortest one a character short.
    for (int s = 1; s <= kSetCount; ++s) {
        std::string &text = cycle.at(week, s).settingText;
        if (text.size() != longest)
            text += ' ';
    }
}

void CycleBuilder::buildSettingTable(int springCount, gravix::GripPosition grip)
{
    tables_.at(static_cast<std::size_t>(springCount - 1)) =
        gravix::buildSettingTable(springCount, grip, gravix::SortMethod::Exchange);
}

const gravix::SettingTable &CycleBuilder::table(int springCount) const
{
    return tables_.at(static_cast<std::size_t>(springCount - 1));
}

PrintedSet CycleBuilder::settingForTarget(int springCount, double target, char decimalSeparator) const
{
    const gravix::SettingTable &springTable = table(springCount);
    const gravix::SettingEntry &entry = springTable.entry(gravix::findSetting(springTable, target));
    return PrintedSet{settingTextOf(entry.setting), tensionText(entry.tension, decimalSeparator), {}};
}

void CycleBuilder::buildCycle(CycleGrid &cycle, std::int32_t maximum, int springCount,
                              gravix::GripPosition grip, Intensity intensity, char decimalSeparator)
{
    buildSettingTable(springCount, grip);
    for (int w = 1; w <= kWeekCount; ++w) {
        for (int s = 1; s <= kSetCount; ++s) {
            PrintedSet set = settingForTarget(springCount, targetOf(maximum, percentOf(intensity, w, s)),
                                          decimalSeparator);
            set.repsText = std::to_string(repsOf(w, s));
            cycle.at(w, s) = std::move(set);
        }
    }
    for (int w = 1; w <= kWeekCount; ++w)
        alignWeek(cycle, w);
}

}  // namespace tsgxroutine
