#pragma once
// The settings of one to four springs inside the trainer's working range,
// sorted by inner-grip tension: the 250 bars of the colour table.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "setting_entry.h"

namespace tintgrid {

inline constexpr std::uint8_t kLowerTensionLimit = 50;     // pounds, exclusive
inline constexpr std::uint16_t kUpperTensionLimit = 381;   // pounds, exclusive
inline constexpr int kBarCount = 250;

// The bubble sort ascending on the inner tension, moving whole entries; equal values
// never exchange, so ties keep their earlier order.
void sortByInner(std::span<SettingEntry> entries);

// Every setting of each spring count with both tensions, in position order
// for one spring and sorted by inner tension for more, coloured by rank.
struct SpringCountTables {
    std::vector<SettingEntry> oneSpring;     // 12
    std::vector<SettingEntry> twoSprings;     // 55
    std::vector<SettingEntry> threeSprings;   // 120
    std::vector<SettingEntry> fourSprings;    // 126
};

SpringCountTables buildSpringCountTables();

// The entries the bars show, fewer springs first, not yet sorted: one and two
// springs above the lower limit, three and four springs from the lightest up
// to the first that reaches the upper limit.
std::vector<SettingEntry> selectBarEntries(const SpringCountTables &tables);

class BarTable {
public:
    // Takes the sorted selection; throws std::runtime_error with a message
    // naming the count unless it holds exactly kBarCount entries, so a
    // changed tension table stops the program instead of misplacing bars.
    explicit BarTable(const std::vector<SettingEntry> &sorted);

    // Bar k, 1..kBarCount; throws std::out_of_range otherwise.
    const SettingEntry &entry(int k) const;
    static constexpr int size() { return kBarCount; }

private:
    std::array<SettingEntry, kBarCount> entries_{};
};

// Builds the four spring-count tables, selects, sorts and checks.
BarTable buildBarTable();

}  // namespace tintgrid
