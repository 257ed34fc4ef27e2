#pragma once
// One four-spring table entry: a placement with both grip tensions and the
// colour of its bar.

#include "colors.h"
#include "tension_model.h"

namespace tintgrid {

struct SettingEntry {
    // Spring positions 1..12 ascending, places after the last spring 0;
    // the spring count is the setting's own.
    gravix::SpringSetting setting;
    double inner = 0.0;
    double outer = 0.0;
    gravix::BgrColor color = 0;
};

// The inner tension is the extended sum rounded once; the outer is that same
// extended sum times the extended factor, rounded once (not the stored inner
// tension times the factor). The colour is left for the caller, who knows the rank.
SettingEntry makeSettingEntry(const gravix::SpringSetting &setting);

}  // namespace tintgrid
