#include "tally.h"

#include "number_text.h"

namespace tsgxadd {

Tally Recalculate(const TickedPositions &ticked, gravix::GripPosition grip,
                  char decimalSeparator)
{
    const bool outer = grip == gravix::GripPosition::Outer;
    Tally tally;
    double sum = 0.0;
    for (int i = 0; i < gravix::kPositionCount; ++i) {
        if (!ticked[i])
            continue;
        ++tally.tickedCount;
        double v = gravix::SpringTension[i + 1];
        sum += v;  // a double store after every addition
        if (outer)
            v = gravix::OuterFromStored(v);
        if (tally.tickedCount <= kStatusValues)
            tally.statusText += gravix::FormatGeneral(v, decimalSeparator) + "  ";
    }
    if (outer)
        sum = gravix::OuterFromStored(sum);
    tally.total = sum;
    tally.totalText = gravix::FormatGeneral(sum, decimalSeparator);
    return tally;
}

}  // namespace tsgxadd
