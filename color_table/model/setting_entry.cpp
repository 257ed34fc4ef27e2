#include "setting_entry.h"

namespace tintgrid {

int SettingEntry::springCount() const
{
    int count = 0;
    for (auto p : Positions)
        if (p != 0)
            ++count;
    return count;
}

SettingEntry MakeSettingEntry(const gravix::SpringSetting &setting)
{
    const long double sum = gravix::ExtendedInnerSum(setting);
    SettingEntry entry;
    entry.Positions = setting.positions;
    entry.Inner = static_cast<double>(sum);
    entry.Outer = static_cast<double>(sum * gravix::OuterGripFactor);
    return entry;
}

}  // namespace tintgrid
