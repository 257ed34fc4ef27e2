#include "bar_table.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "setting_color.h"
#include "sort_by_key.h"

namespace tintgrid {

void SortByInner(std::span<SettingEntry> entries) { gravix::bubbleSortBy(entries, &SettingEntry::Inner); }

namespace {

std::vector<SettingEntry> buildCountTable(int springs)
{
    std::vector<SettingEntry> table;
    for (const auto &setting : gravix::enumerateSettings(springs))
        table.push_back(MakeSettingEntry(setting));
    // One spring is already ascending in position order.
    if (springs > 1)
        SortByInner(table);
    int rank = 0;
    for (auto &entry : table)
        entry.Color = SettingColor(springs, ++rank);
    return table;
}

}  // namespace

SpringCountTables BuildSpringCountTables()
{
    return {buildCountTable(1), buildCountTable(2), buildCountTable(3), buildCountTable(4)};
}

std::vector<SettingEntry> SelectBarEntries(const SpringCountTables &tables)
{
    std::vector<SettingEntry> selection;
    for (const auto *table : {&tables.OneSpringTable, &tables.TwoSpringTable})
        for (const auto &entry : *table)
            if (entry.Inner > LowerTensionLimit)
                selection.push_back(entry);
    for (const auto *table : {&tables.ThreeSpringTable, &tables.FourSpringTable})
        for (const auto &entry : *table) {
            if (!(entry.Inner < UpperTensionLimit))
                break;
            selection.push_back(entry);
        }
    return selection;
}

BarTable::BarTable(const std::vector<SettingEntry> &sorted)
{
    if (sorted.size() != entries_.size())
        throw std::runtime_error("The spring table yields " + std::to_string(sorted.size()) +
                                 " settings between " + std::to_string(LowerTensionLimit) + " and " +
                                 std::to_string(UpperTensionLimit) + " pounds; the colour table needs exactly " +
                                 std::to_string(BarTableSize));
    std::copy(sorted.begin(), sorted.end(), entries_.begin());
}

const SettingEntry &BarTable::entry(int k) const
{
    if (k < 1 || k > BarTableSize)
        throw std::out_of_range("bar number must be 1 to 250");
    return entries_[static_cast<std::size_t>(k - 1)];
}

BarTable BuildBarTable()
{
    auto selection = SelectBarEntries(BuildSpringCountTables());
    SortByInner(selection);
    return BarTable(selection);
}

}  // namespace tintgrid
