#include "setting_entry.h"

namespace tintgrid {

SettingEntry MakeSettingEntry(const gravix::SpringSetting &setting)
{
    const long double sum = gravix::extendedInnerSum(setting);
    SettingEntry entry;
    entry.Setting = setting;
    entry.Inner = static_cast<double>(sum);
    entry.Outer = static_cast<double>(sum * gravix::kOuterGripFactor);
    return entry;
}

}  // namespace tintgrid
