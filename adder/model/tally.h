#pragma once
// The adding machine's arithmetic, free of any window: the total tension of
// freely ticked positions and the status text of the first five of them.

#include <array>
#include <string>

#include "tension_model.h"

namespace tsgxadd {

// ticked[k - 1] is position k.
using TickedPositions = std::array<bool, gravix::kPositionCount>;

// Only the first five ticked positions are listed in the status text.
inline constexpr int kStatusValues = 5;

struct Tally {
    int tickedCount = 0;
    double total = 0.0;
    std::string totalText;   // general number format
    std::string statusText;  // each listed value followed by two blanks
};

// The inner values are summed as doubles, rounded after every addition; for
// the outer grip the factor is applied once to that sum, in extended
// precision, so the total keeps the order of equal settings the user knows.
// The status text shows each position's own value for the chosen grip.
Tally tallyOf(const TickedPositions &ticked, gravix::GripPosition grip,
              char decimalSeparator = '.');

// Clear is offered once two or more positions are ticked; a recalculation
// never withdraws it.
inline bool offersClear(const Tally &tally) { return tally.tickedCount > 1; }

}  // namespace tsgxadd
