#pragma once
// The training cycle: for every set of the eight weeks, the setting that
// reaches the set's target and its tension, as the texts the page prints.

#include <array>
#include <cstdint>
#include <string>

#include "cycle_tables.h"
#include "tension_model.h"

namespace tsgxroutine {

// One set as printed: the setting (maybe padded by one space), its tension
// with one decimal, and the repetitions ("0" for a set that does not exist).
struct PrintedSet {
    std::string settingText;
    std::string tensionText;
    std::string repsText;
    bool operator==(const PrintedSet &) const = default;
};

// The 8 x 5 grid of sets, addressed by week 1..8 and set 1..5. Every text is
// empty until the first build.
class CycleGrid {
public:
    PrintedSet &at(int week, int set) { return cells_.at(index(week, set)); }
    const PrintedSet &at(int week, int set) const { return cells_.at(index(week, set)); }
    bool operator==(const CycleGrid &) const = default;

private:
    static std::size_t index(int week, int set);
    std::array<PrintedSet, kWeekCount * kSetCount> cells_{};
};

// maximum x percent / 100 as the double nearest the exact quotient.
double targetOf(std::int32_t maximum, int percent);

// "7", "2 * 9", "1 * 6 * 8": the positions in use, in order.
std::string settingTextOf(const gravix::SpringSetting &setting);

// One decimal, at most four significant digits, the dropped digits of the
// tension's decimal expansion rounded half up: 157.35 is stored a hair below
// the tie and gives "157.3", 218.75 is stored exactly and gives "218.8".
// The decimal separator is the user's ("218,8" where it is a comma).
std::string tensionText(double tension, char decimalSeparator = '.');

// Pads every setting text of the week shorter or longer than the week's
// longest with exactly one space, so the fixed-pitch tensions line up.
void alignWeek(CycleGrid &cycle, int week);

// The routine designer's setting tables (1, 2 and 3 springs) and the cycle
// computed from them. Only the table of the last build is meaningful.
class CycleBuilder {
public:
    // Enumerate, exchange sort, then outer-grip scaling.
    void buildSettingTable(int springCount, gravix::GripPosition grip);
    const gravix::SettingTable &table(int springCount) const;

    // The first setting of the count's table reaching the target (the
    // lightest for a target at or below it, the heaviest above them all).
    PrintedSet settingForTarget(int springCount, double target, char decimalSeparator = '.') const;

    // Rebuilds the count's table and overwrites every set of the cycle; the
    // tensions are written with the given decimal separator.
    void buildCycle(CycleGrid &cycle, std::int32_t maximum, int springCount,
                    gravix::GripPosition grip, Intensity intensity, char decimalSeparator = '.');

private:
    std::array<gravix::SettingTable, 3> tables_{};
};

}  // namespace tsgxroutine
