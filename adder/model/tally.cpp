/*
 * Sums the inner tension of every ticked position and lists at most the first kStatusValues of
 * them, each in the chosen grip, in the status text. The outer conversion is applied once to the
 * finished sum.
 */
#include "tally.h"

#include "number_text.h"

namespace tsgxadd {

Tally tallyOf(const TickedPositions &ticked, gravix::GripPosition grip,
               char decimalSeparator)
{
    const bool outer = grip == gravix::GripPosition::Outer;
    Tally tally;
    double sum = 0.0;
    for (int i = 0; i < gravix::kPositionCount; ++i) {
        if (!ticked[i])
            continue;
        ++tally.tickedCount;
        // kSpringTension is read by position number: ticked[i] is position i + 1, so index 0 of
        // the table is never read here.
        double v = gravix::kSpringTension[i + 1];
        sum += v;  // a double store after every addition
        if (outer)
            v = gravix::outerFromStored(v);
        if (tally.tickedCount <= kStatusValues)
            tally.statusText += gravix::formatGeneral(v, decimalSeparator) + "  ";
    }
    if (outer)
        sum = gravix::outerFromStored(sum);
    tally.total = sum;
    tally.totalText = gravix::formatGeneral(sum, decimalSeparator);
    return tally;
}

}  // namespace tsgxadd
