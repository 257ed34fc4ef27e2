/*
 * Builds the colour table's 250 bars. Each spring count from one to four gets its own table of
 * settings, sorted by inner tension for more than one spring and coloured by rank;
 * selectBarEntries filters them by the tension limits; the selection is sorted again as a whole,
 * and BarTable checks its count. The per-count tables must be sorted before selection, because
 * three and four springs are cut off at the first entry that reaches the upper limit.
 */
#include "bar_table.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "setting_color.h"
#include "sort_by_key.h"

namespace tintgrid {

void sortByInner(std::span<SettingEntry> entries) { gravix::bubbleSortBy(entries, &SettingEntry::inner); }

namespace {

std::vector<SettingEntry> buildCountTable(int springs)
{
    std::vector<SettingEntry> table;
    for (const auto &setting : gravix::enumerateSettings(springs))
        table.push_back(makeSettingEntry(setting));
    // One spring is already ascending in position order.
    if (springs > 1)
        sortByInner(table);
    // Ranks count from 1 in table order, so the first entry of each count gets rank 1 and the
    // colour settingColor gives that rank.
    int rank = 0;
    for (auto &entry : table)
        entry.color = settingColor(springs, ++rank);
    return table;
}

}  // namespace

SpringCountTables buildSpringCountTables()
{
    return {buildCountTable(1), buildCountTable(2), buildCountTable(3), buildCountTable(4)};
}

std::vector<SettingEntry> selectBarEntries(const SpringCountTables &tables)
{
    std::vector<SettingEntry> selection;
    // One and two springs are filtered entry by entry rather than cut off, since the one-spring
    // table is in position order, not tension order.
    for (const auto *table : {&tables.oneSpring, &tables.twoSprings})
        for (const auto &entry : *table)
            if (entry.inner > kLowerTensionLimit)
                selection.push_back(entry);
    for (const auto *table : {&tables.threeSprings, &tables.fourSprings})
        for (const auto &entry : *table) {
            // The break relies on the table ascending by inner tension: every later entry is at
            // least as heavy, so none of them could qualify.
            if (!(entry.inner < kUpperTensionLimit))
                break;
            selection.push_back(entry);
        }
    return selection;
}

BarTable::BarTable(const std::vector<SettingEntry> &sorted)
{
    if (sorted.size() != entries_.size())
        throw std::runtime_error("The spring table yields " + std::to_string(sorted.size()) +
                                 " settings between " + std::to_string(kLowerTensionLimit) + " and " +
                                 std::to_string(kUpperTensionLimit) + " pounds; the colour table needs exactly " +
                                 std::to_string(kBarCount));
    std::copy(sorted.begin(), sorted.end(), entries_.begin());
}

const SettingEntry &BarTable::entry(int k) const
{
    if (k < 1 || k > kBarCount)
        throw std::out_of_range("bar number must be 1 to 250");
    return entries_[static_cast<std::size_t>(k - 1)];
}

BarTable buildBarTable()
{
    // The selection arrives fewer springs first, and the sort never exchanges equal tensions, so
    // among ties a setting with fewer springs stays ahead.
    auto selection = selectBarEntries(buildSpringCountTables());
    sortByInner(selection);
    return BarTable(selection);
}

}  // namespace tintgrid
