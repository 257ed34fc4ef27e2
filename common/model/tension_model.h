#pragma once
// The tension model shared by every tool: one spring's tension per position,
// the outer-grip factor, admissible settings, sorted setting tables and the
// search. The rounding steps are part of the contract: they decide which
// settings tie and so the order the user sees.

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

static_assert(std::numeric_limits<long double>::digits == 64,
              "The tension model needs long double to be the x87 extended format "
              "(64-bit significand); on this platform the tie order would be wrong.");

namespace gravix {

inline constexpr int kPositionCount = 12;

// Inner-grip tension in pounds of one spring at positions 1..12 (index 0 unused).
inline constexpr std::array<double, kPositionCount + 1> kSpringTension = {
    0.0,     13.715,  21.625,  31.285,  42.695,  55.865,  70.785,
    87.455,  105.885, 126.065, 147.995, 171.685, 197.125};

// The extended value nearest 0.7 (a hair below it); every product with it is
// formed in extended precision.
inline constexpr long double kOuterGripFactor = 0.7L;

enum class GripPosition { Inner, Outer };

// Calculator and routine designer: Outer only for exactly "Outer".
GripPosition gripFromExactText(std::string_view text);
// Adding machine: Outer whenever the text contains "Outer".
GripPosition gripFromContainedText(std::string_view text);

// One placement of up to four springs; unused places hold 0.
struct SpringSetting {
    std::array<std::uint8_t, 4> positions{};
    int springCount() const;
    bool operator==(const SpringSetting &) const = default;
};

struct SettingEntry {
    SpringSetting setting;
    double tension = 0.0;
};

// Entries ascending by tension once built; numbered 1..N for the user, stored 0-based.
struct SettingTable {
    int springCount = 0;
    GripPosition grip = GripPosition::Inner;
    std::vector<SettingEntry> entries;

    int size() const { return static_cast<int>(entries.size()); }
    // Entry by its user-visible number 1..N.
    const SettingEntry &entry(int number) const { return entries.at(number - 1); }
};

enum class SortMethod { Bubble, Exchange };

// Number of admissible settings of n springs, indexed by n = 1..4 (index 0 unused).
inline constexpr std::array<int, 5> kSettingCount = {0, 12, 55, 120, 126};

// All admissible settings of n springs (1..4) in lexicographic order.
std::vector<SpringSetting> enumerateSettings(int springs);

// Sum of the positions' table values in extended precision, not yet rounded.
long double extendedInnerSum(const SpringSetting &setting);

// Inner tension: the extended sum rounded to double once.
double innerTension(const SpringSetting &setting);

// A stored double times the outer factor in extended precision, rounded to double.
double outerFromStored(double storedInner);

// The tension of one setting for a grip, as stored in the calculator's tables.
double settingTension(const SpringSetting &setting, GripPosition grip);

// Enumerate, sum, sort (not for one spring) and, for Outer, scale every entry.
SettingTable buildSettingTable(int springs, GripPosition grip,
                               SortMethod sort = SortMethod::Bubble);

// First entry number (1..N) whose tension reaches wanted; N when none does.
int findSetting(const SettingTable &table, double wanted);

}  // namespace gravix
