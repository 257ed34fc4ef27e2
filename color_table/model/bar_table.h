#pragma once
// The settings of one to four springs inside the trainer's working range,
// sorted by inner-grip tension: the 250 bars of the colour table.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "setting_entry.h"

namespace tintgrid {

inline constexpr std::uint8_t LowerTensionLimit = 50;     // pounds, exclusive
inline constexpr std::uint16_t UpperTensionLimit = 381;   // pounds, exclusive
inline constexpr int BarTableSize = 250;

// The bubble sort ascending on Inner, moving whole entries; equal values
// never exchange, so ties keep their earlier order.
void SortByInner(std::span<SettingEntry> entries);

// Every setting of each spring count with both tensions, in position order
// for one spring and sorted by Inner for more, coloured by rank.
struct SpringCountTables {
    std::vector<SettingEntry> OneSpringTable;     // 12
    std::vector<SettingEntry> TwoSpringTable;     // 55
    std::vector<SettingEntry> ThreeSpringTable;   // 120
    std::vector<SettingEntry> FourSpringTable;    // 126
};

SpringCountTables BuildSpringCountTables();

// The entries the bars show, fewer springs first, not yet sorted: one and two
// springs above the lower limit, three and four springs from the lightest up
// to the first that reaches the upper limit.
std::vector<SettingEntry> SelectBarEntries(const SpringCountTables &tables);

class BarTable {
public:
    // Takes the sorted selection; throws std::runtime_error with a message
    // naming the count unless it holds exactly BarTableSize entries, so a
    // changed tension table stops the program instead of misplacing bars.
    explicit BarTable(const std::vector<SettingEntry> &sorted);

    // Bar k, 1..BarTableSize; throws std::out_of_range otherwise.
    const SettingEntry &entry(int k) const;
    static constexpr int size() { return BarTableSize; }

private:
    std::array<SettingEntry, BarTableSize> entries_{};
};

// Builds the four spring-count tables, selects, sorts and checks.
BarTable BuildBarTable();

}  // namespace tintgrid
