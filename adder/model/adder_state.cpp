#include "adder_state.h"

namespace tsgxadd {

AdderState::AdderState() : tally_(tallyOf(ticked_, grip_)) {}

void AdderState::recalculate(const TickedPositions &ticked, gravix::GripPosition grip,
                             char decimalSeparator)
{
    ticked_ = ticked;
    grip_ = grip;
    tally_ = tallyOf(ticked_, grip_, decimalSeparator);
    // Offered from two ticks on; a recalculation never withdraws it.
    clearShown_ = clearShown_ || offersClear(tally_);
}

void AdderState::clear(char decimalSeparator)
{
    clearShown_ = false;
    recalculate(TickedPositions{}, grip_, decimalSeparator);
}

}  // namespace tsgxadd
