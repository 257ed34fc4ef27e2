/*
 * Maps the calculator's buttons and spring counts to fixed values, each rejecting an out-of-range
 * input with std::out_of_range, and picks a table's tensions that lie inside a list range.
 */
#include "calculator_rules.h"

#include <stdexcept>

namespace tsgxcalc {

ListRange listRangeForButton(int button)
{
    static constexpr std::array<ListRange, kListRangeCount> ranges = {{
        {2, 452}, {2, 170}, {155, 235}, {220, 295}, {280, 350}, {295, 452}}};
    if (button < 1 || button > kListRangeCount)
        throw std::out_of_range("list range button must be 1 to 6");
    // Buttons count from 1, so button 3 reads index 2, the range 155 to 235.
    return ranges[static_cast<std::size_t>(button - 1)];
}

int pageSizeForButton(int button)
{
    static constexpr std::array<int, kPageSizeCount> sizes = {2, 3, 5, 10};
    if (button < 1 || button > kPageSizeCount)
        throw std::out_of_range("page size button must be 1 to 4");
    return sizes[static_cast<std::size_t>(button - 1)];
}

int settingCount(int springs)
{
    switch (springs) {
    case 1: return 12;
    case 2: return 55;
    case 3: return 120;
    default: throw std::out_of_range("the calculator works with 1 to 3 springs");
    }
}

std::vector<double> tensionsInRange(const gravix::SettingTable &table, ListRange range)
{
    std::vector<double> out;
    for (const auto &entry : table.entries) {
        // The walk ends at the first tension above high, so no later entry is looked at; a tension
        // equal to low is left out.
        if (entry.tension > range.high)
            break;
        if (entry.tension > range.low)
            out.push_back(entry.tension);
    }
    return out;
}

}  // namespace tsgxcalc
