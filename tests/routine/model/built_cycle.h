#pragma once
// The cycle the routine computes for given inputs, built afresh by the model:
// what the tests compare a window's grid, a page or a printed text with.

#include <cstdint>

#include "training_cycle.h"

namespace routine_test {

inline tsgxroutine::CycleGrid builtCycle(std::int32_t maximum, int springCount,
                                         gravix::GripPosition grip, tsgxroutine::Intensity intensity,
                                         char decimalSeparator = '.')
{
    tsgxroutine::CycleBuilder builder;
    tsgxroutine::CycleGrid cycle;
    builder.buildCycle(cycle, maximum, springCount, grip, intensity, decimalSeparator);
    return cycle;
}

// The designer's inputs at start: 196 pounds, two springs, inner grip, heavy.
inline tsgxroutine::CycleGrid defaultCycle()
{
    return builtCycle(196, 2, gravix::GripPosition::Inner, tsgxroutine::Intensity::Heavy);
}

}  // namespace routine_test
