#pragma once
// One four-spring table entry: a placement with both grip tensions and the
// colour of its bar.

#include "colors.h"
#include "tension_model.h"

namespace tintgrid {

struct SettingEntry {
    // Spring positions 1..12 ascending, places after the last spring 0;
    // the spring count is the setting's own.
    gravix::SpringSetting Setting;
    double Inner = 0.0;
    double Outer = 0.0;
    gravix::BgrColor Color = 0;
};

// Inner is the extended sum rounded once; Outer is that same extended sum
// times the extended factor, rounded once (not the stored Inner times the
// factor). The colour is left for the caller, who knows the rank.
SettingEntry MakeSettingEntry(const gravix::SpringSetting &setting);

}  // namespace tintgrid
