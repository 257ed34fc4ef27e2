#pragma once
// The routine designer window's own rules, apart from the window: what the
// Spring Count and Grip Position menus do to the current values, what the
// labels show and which menu items are checked, the intensity word beside
// the slider, and how the maximum box's text is read.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tension_model.h"

namespace tsgxroutine {

// What an empty maximum box stands for.
inline constexpr std::int32_t kDefaultMaximum = 196;

class DesignerState {
public:
    // A Spring Count item's value is its count (1 to 3); a Grip Position
    // item's value is 1 for Inner and 2 for Outer. Other values change nothing.
    void setSpringCount(int value);
    void setGripPosition(int value);

    // The current values the next cycle is computed from.
    int currentSpringCount() const { return springCount_; }
    gravix::GripPosition currentGrip() const { return grip_; }

    // The texts of the two value labels.
    std::string springCountText() const;
    std::string gripText() const;
    // The value of the checked item in each menu's radio group.
    int checkedSpringCountValue() const { return springCount_; }
    int checkedGripValue() const;

private:
    int springCount_ = 2;
    gravix::GripPosition grip_ = gravix::GripPosition::Inner;
};

// "Light", "Medium" or "Heavy" for slider positions 0 to 2; nothing else has a word.
std::optional<std::string_view> intensityWord(int position);

// The maximum as the "Training Cycle" command reads the box: empty means
// kDefaultMaximum, otherwise the whole text must be a whole number (leading
// blanks, a sign, decimal digits or hexadecimal ones after "$" or "0x").
struct MaximumReading {
    std::optional<std::int32_t> maximum;  // none when the text is no whole number
    std::string error;                    // then the conversion error's message
};
MaximumReading readMaximum(std::string_view text);

}  // namespace tsgxroutine
