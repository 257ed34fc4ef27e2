/*
 * Applies the designer's menu rules and reads its texts. The setters accept only known menu values
 * and ignore others, the label and check helpers read the same two fields back, and readMaximum
 * turns the box's text into a number or an error message.
 */
#include "designer_state.h"

#include <array>

#include "number_text.h"

namespace tsgxroutine {

namespace {

constexpr int kInnerValue = 1;
constexpr int kOuterValue = 2;
constexpr std::array<std::string_view, 3> kIntensityWords = {"Light", "Medium", "Heavy"};

}  // namespace

void DesignerState::setSpringCount(int value)
{
    if (value >= 1 && value <= 3)
        springCount_ = value;
}

void DesignerState::setGripPosition(int value)
{
    if (value == kInnerValue)
        grip_ = gravix::GripPosition::Inner;
    else if (value == kOuterValue)
        grip_ = gravix::GripPosition::Outer;
}

std::string DesignerState::springCountText() const { return std::to_string(springCount_); }

std::string DesignerState::gripText() const
{
    return grip_ == gravix::GripPosition::Inner ? "Inner" : "Outer";
}

int DesignerState::checkedGripValue() const
{
    return grip_ == gravix::GripPosition::Inner ? kInnerValue : kOuterValue;
}

std::optional<std::string_view> intensityWord(int position)
{
    // Negative or too-large positions yield nothing instead of indexing past the array.
    if (position < 0 || position >= static_cast<int>(kIntensityWords.size()))
        return std::nullopt;
    return kIntensityWords[static_cast<std::size_t>(position)];
}

MaximumReading readMaximum(std::string_view text)
{
    // An empty box is not an error; it reads as kDefaultMaximum.
    if (text.empty())
        return {kDefaultMaximum, {}};
    if (const auto read = gravix::readInteger(text))
        return {*read, {}};
    // Appended in order: gcc 12 at -O3 warns falsely (-Wrestrict) on "literal" + std::string.
    std::string message = "'";
    // The message quotes the text as typed, for example 'abc' is not a valid integer value.
    message.append(text).append("' is not a valid integer value");
    return {std::nullopt, message};
}

}  // namespace tsgxroutine
