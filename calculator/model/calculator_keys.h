#pragma once
// The keys the calculator adds for keyboard users, beyond those every window
// has and the letters its captions underline: keys for the controls that
// never take the focus (the picture and toggle buttons, the shown tension).
// Each is written as a key sequence's portable text ("Alt+P"); the help's
// Keyboard topic lists them all.

#include <array>
#include <string_view>
#include <vector>

#include "calculator_rules.h"

namespace tsgxcalc {

// As a click on the shown tension: enter a value of your own.
inline constexpr std::string_view kEnterValueKey = "Alt+E";
inline constexpr std::string_view kCentreKey = "Alt+N";
inline constexpr std::string_view kDateTimeKey = "Alt+D";
inline constexpr std::string_view kPercentagesKey = "Alt+P";
inline constexpr std::string_view kConversionKey = "Alt+C";
// Page-size buttons 1 to 4 (page sizes 2, 3, 5 and 10).
inline constexpr std::array<std::string_view, kPageSizeCount> kPageSizeKeys = {"Ctrl+2", "Ctrl+3", "Ctrl+5",
                                                                               "Ctrl+0"};
// List-range buttons 1 to 6.
inline constexpr std::array<std::string_view, kListRangeCount> kListRangeKeys = {"Alt+1", "Alt+2", "Alt+3",
                                                                                 "Alt+4", "Alt+5", "Alt+6"};

// Every key above, once each.
std::vector<std::string_view> addedKeys();

}  // namespace tsgxcalc
