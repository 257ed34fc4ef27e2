#pragma once
// The calculator's own rules that need no window: the tension list's ranges,
// the slider's page sizes, the slider's range per spring count and the list's
// contents.

#include <array>
#include <cstdint>
#include <vector>

#include "tension_model.h"

namespace tsgxcalc {

// Tensions t with low < t <= high go into the list.
struct ListRange {
    std::uint16_t low = 2;
    std::uint16_t high = 452;
    bool operator==(const ListRange &) const = default;
};

inline constexpr int kListRangeCount = 6;
inline constexpr int kPageSizeCount = 4;

// The range chosen by list-range button 1..6.
ListRange listRangeForButton(int button);

// Page size chosen by page-size button 1..4 (top to bottom): 2, 3, 5 or 10.
int pageSizeForButton(int button);

// The number of settings of 1, 2 or 3 springs: the slider's maximum.
int settingCount(int springs);

// Walks the table from entry 1 and stops at the first tension above high.
std::vector<double> tensionsInRange(const gravix::SettingTable &table, ListRange range);

}  // namespace tsgxcalc
