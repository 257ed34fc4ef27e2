#pragma once
// The built-in tables of the eight-week training cycle: repetitions per set,
// the same for every intensity, and the target of each set as a whole
// percentage of the user's maximum, one table per intensity. A 0 marks a set
// that does not exist; the two kinds of table have their zeros in the same cells.

#include <array>
#include <cstdint>

namespace tsgxroutine {

// The position of the intensity slider.
enum class Intensity : int { Light = 0, Medium = 1, Heavy = 2 };

inline constexpr int kWeekCount = 8;
inline constexpr int kSetCount = 5;

// [week 1..8][set 1..5], stored from 0.
using WeekTable = std::array<std::array<std::uint8_t, kSetCount>, kWeekCount>;

extern const WeekTable kCycleReps;
// [Light, Medium, Heavy]
extern const std::array<WeekTable, 3> kCyclePercents;

// Cell access by the user's week and set numbers (1-based).
inline std::uint8_t repsOf(int week, int set) { return kCycleReps.at(week - 1).at(set - 1); }
inline std::uint8_t percentOf(Intensity intensity, int week, int set)
{
    return kCyclePercents.at(static_cast<int>(intensity)).at(week - 1).at(set - 1);
}

}  // namespace tsgxroutine
