/*
 * Lists every placement of one to four springs, sums each placement's tension, and builds tables
 * of them sorted by tension. enumerateSettings yields the placements, buildSettingTable sums each
 * in extended precision and sorts by the inner value, scaling for the outer grip only afterwards,
 * and findSetting walks the finished table. The rounding points, one per sum and one per outer
 * product, are fixed because they decide ties.
 */
#include "tension_model.h"

#include <stdexcept>

#include "sort_by_key.h"

namespace gravix {

GripPosition gripFromExactText(std::string_view text)
{
    // "Outer grip" reads as Inner here but as Outer in gripFromContainedText.
    return text == "Outer" ? GripPosition::Outer : GripPosition::Inner;
}

GripPosition gripFromContainedText(std::string_view text)
{
    return text.find("Outer") != std::string_view::npos ? GripPosition::Outer
                                                        : GripPosition::Inner;
}

int SpringSetting::springCount() const
{
    int count = 0;
    for (auto p : positions)
        if (p != 0)
            ++count;
    return count;
}

namespace {

void enumerateFrom(int first, int remaining, SpringSetting &current, int depth,
                   std::vector<SpringSetting> &out)
{
    // All springs are placed, so a copy of the current placement is recorded.
    if (remaining == 0) {
        out.push_back(current);
        return;
    }
    // Leave room for the springs still to place, two positions apart.
    const int last = kPositionCount - 2 * (remaining - 1);
    for (int p = first; p <= last; ++p) {
        current.positions[depth] = static_cast<std::uint8_t>(p);
        enumerateFrom(p + 2, remaining - 1, current, depth + 1, out);
    }
    // Clearing the slot returns current to the state it came in with.
    current.positions[depth] = 0;
}

}  // namespace

std::vector<SpringSetting> enumerateSettings(int springs)
{
    if (springs < 1 || springs > 4)
        throw std::out_of_range("spring count must be 1 to 4");
    std::vector<SpringSetting> out;
    SpringSetting current;
    enumerateFrom(1, springs, current, 0, out);
    return out;
}

long double extendedInnerSum(const SpringSetting &setting)
{
    // Terms are added in long double, and innerTension rounds the sum to double once.
    long double sum = 0.0L;
    for (auto p : setting.positions)
        if (p != 0)
            sum += static_cast<long double>(kSpringTension.at(p));
    return sum;
}

double innerTension(const SpringSetting &setting)
{
    return static_cast<double>(extendedInnerSum(setting));
}

double outerFromStored(double storedInner)
{
    return static_cast<double>(static_cast<long double>(storedInner) * kOuterGripFactor);
}

double settingTension(const SpringSetting &setting, GripPosition grip)
{
    const double inner = innerTension(setting);
    return grip == GripPosition::Outer ? outerFromStored(inner) : inner;
}

SettingTable buildSettingTable(int springs, GripPosition grip, SortMethod sort)
{
    SettingTable table;
    table.springCount = springs;
    table.grip = grip;
    for (const auto &setting : enumerateSettings(springs))
        table.entries.push_back({setting, innerTension(setting)});

    // One spring is ascending as enumerated and is left unsorted.
    if (springs > 1) {
        // The sort is by inner tension.
        if (sort == SortMethod::Exchange)
            exchangeSortBy(table.entries, &SettingEntry::tension);
        else
            bubbleSortBy(table.entries, &SettingEntry::tension);
    }
    // Scaling after the sort keeps the same order of settings for both grips.
    if (grip == GripPosition::Outer)
        for (auto &e : table.entries)
            e.tension = outerFromStored(e.tension);
    return table;
}

int findSetting(const SettingTable &table, double wanted)
{
    const int n = table.size();
    if (n == 0)
        throw std::logic_error("findSetting on an empty table");
    int k = 1;
    // This is a linear search from entry 1. A wanted value above every tension stops at n, and a
    // NaN stops at 1.
    while (wanted > table.entry(k).tension && k != n)
        ++k;
    return k;
}

}  // namespace gravix
