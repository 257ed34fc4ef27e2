/*
 * Turns one spring setting into a SettingEntry with both grip tensions; the setting is copied in,
 * and the colour stays 0 until ranked.
 */
#include "setting_entry.h"

namespace tintgrid {

SettingEntry makeSettingEntry(const gravix::SpringSetting &setting)
{
    const long double sum = gravix::extendedInnerSum(setting);
    SettingEntry entry;
    entry.setting = setting;
    entry.inner = static_cast<double>(sum);
    entry.outer = static_cast<double>(sum * gravix::kOuterGripFactor);
    return entry;
}

}  // namespace tintgrid
