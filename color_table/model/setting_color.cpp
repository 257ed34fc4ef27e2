#include "setting_color.h"

#include <stdexcept>

#include "tension_model.h"

namespace tintgrid {

gravix::BgrColor settingColor(int springs, int rank)
{
    if (springs < 1 || springs > 4 || rank < 1 || rank > gravix::kSettingCount[springs])
        throw std::out_of_range("no bar colour for this spring count and rank");
    const auto c = [](int v) { return static_cast<std::uint8_t>(v); };
    switch (springs) {
    case 1: return gravix::bgr(c(21 * (rank - 1)), c(243 + rank), c(243 + rank));    // cyan to near white
    case 2: return gravix::bgr(c(4 * rank + 16), c(250), c(rank));                   // green to yellow
    case 3: return gravix::bgr(c(2 * rank + 15), c(25), c(205));                     // blue to magenta
    default: return gravix::bgr(c(255), c(rank + 125), c(rank - 1));                // orange to pale yellow
    }
}

}  // namespace tintgrid
