#pragma once
// Where a window stands in the middle of an area, along one axis: the one
// rule every window and dialog is centred by, over the screen or over its
// owner. The remainder of the halving is dropped ((1024 - 276) / 2 = 374); a
// window larger than the area sticks out on both sides.

namespace gravix {

constexpr int centredOrigin(int areaStart, int areaExtent, int windowExtent)
{
    return areaStart + (areaExtent - windowExtent) / 2;
}

}  // namespace gravix
