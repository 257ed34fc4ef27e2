#pragma once
// The calculator's own rules that need no window: the tension list's ranges,
// the slider's range per spring count and the list's contents.

#include <cstdint>
#include <vector>

#include "tension_model.h"

namespace tsgxcalc {

// Tensions t with Low < t <= High go into the list.
struct ListRange {
    std::uint16_t Low = 2;
    std::uint16_t High = 452;
    bool operator==(const ListRange &) const = default;
};

// The range chosen by list-range button 1..6.
ListRange RangeForButton(int button);

// Page size chosen by page-size button 7..10: 2, 3, 5 or 10.
int PageSizeForButton(int button);

// The slider's maximum: the number of settings of 1, 2 or 3 springs.
int TrackBarMaximum(int springs);

// Walks the table from entry 1 and stops at the first tension above High.
std::vector<double> TensionsInRange(const gravix::SettingTable &table, ListRange range);

}  // namespace tsgxcalc
