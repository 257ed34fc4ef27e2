#include "adder_state.h"

namespace tsgxadd {

AdderState::AdderState() : tally_(Recalculate(ticked_, grip_)) {}

void AdderState::ChangeText(const TickedPositions &ticked, gravix::GripPosition grip,
                            char decimalSeparator)
{
    ticked_ = ticked;
    grip_ = grip;
    tally_ = Recalculate(ticked_, grip_, decimalSeparator);
    // Offered from two ticks on; a recalculation never withdraws it.
    clearShown_ = clearShown_ || OffersClear(tally_);
}

void AdderState::Clear(char decimalSeparator)
{
    clearShown_ = false;
    ChangeText(TickedPositions{}, grip_, decimalSeparator);
}

}  // namespace tsgxadd
