#include "designer_state.h"

#include <array>

#include "number_text.h"

namespace tsgxroutine {

namespace {

constexpr int kInnerTag = 1;
constexpr int kOuterTag = 2;
constexpr std::array<std::string_view, 3> kIntensityWords = {"Light", "Medium", "Heavy"};

}  // namespace

void DesignerState::SetSpringCount(int tag)
{
    if (tag >= 1 && tag <= 3)
        springCount_ = tag;
}

void DesignerState::SetGripPosition(int tag)
{
    if (tag == kInnerTag)
        grip_ = gravix::GripPosition::Inner;
    else if (tag == kOuterTag)
        grip_ = gravix::GripPosition::Outer;
}

std::string DesignerState::SpringCountText() const { return std::to_string(springCount_); }

std::string DesignerState::GripText() const
{
    return grip_ == gravix::GripPosition::Inner ? "Inner" : "Outer";
}

int DesignerState::CheckedGripTag() const
{
    return grip_ == gravix::GripPosition::Inner ? kInnerTag : kOuterTag;
}

std::optional<std::string_view> IntensityWord(int position)
{
    if (position < 0 || position >= static_cast<int>(kIntensityWords.size()))
        return std::nullopt;
    return kIntensityWords[static_cast<std::size_t>(position)];
}

MaximumReading ReadMaximum(std::string_view text)
{
    if (text.empty())
        return {kDefaultMaximum, {}};
    if (const auto read = gravix::readInteger(text))
        return {*read, {}};
    // Appended in order: gcc 12 at -O3 warns falsely (-Wrestrict) on "literal" + std::string.
    std::string message = "'";
    message.append(text).append("' is not a valid integer value");
    return {std::nullopt, message};
}

}  // namespace tsgxroutine
