#pragma once
// Bar colours: the hue tells the spring count, the shade the rank within it.

#include "colors.h"

namespace tintgrid {

// springs 1..4; rank is the position for one spring and the place in the
// sorted table otherwise (1..12, 55, 120, 126). Throws std::out_of_range
// outside those ranges, where a component would leave 0..255.
gravix::BgrColor settingColor(int springs, int rank);

}  // namespace tintgrid
