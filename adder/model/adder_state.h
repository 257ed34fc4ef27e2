#pragma once
// The adding machine window's rules, free of any window: what it shows and
// what each event does to that. The window forwards its events here and
// renders the result.

#include "tally.h"

namespace tsgxadd {

class AdderState {
public:
    // Nothing ticked, the inner grip, total "0", an empty status text and
    // Clear hidden: the window as it opens, before any recalculation.
    AdderState();

    // A check mark toggled or a grip chosen: the window hands in what its
    // controls now hold; the tally is made from scratch, and Clear shows once
    // two or more positions are ticked and stays until pressed.
    void recalculate(const TickedPositions &ticked, gravix::GripPosition grip,
                     char decimalSeparator = '.');

    // Clear pressed: every tick goes and Clear hides, then one recalculation
    // follows; the grip stays.
    void clear(char decimalSeparator = '.');

    const TickedPositions &ticked() const { return ticked_; }
    gravix::GripPosition grip() const { return grip_; }
    const Tally &tally() const { return tally_; }
    bool clearShown() const { return clearShown_; }

private:
    TickedPositions ticked_{};
    gravix::GripPosition grip_ = gravix::GripPosition::Inner;
    Tally tally_;
    bool clearShown_ = false;
};

}  // namespace tsgxadd
