// Every table the suite's model builds, each group counted on its own: run
// under callgrind with --collect-atstart=no, each group is collected alone
// and dumped under its name, so instruction counts stay exact on a busy
// machine. Run natively it prints each group's time instead.
//
// Groups: the setting tables of 1 to 3 springs for both grips with both sorts
// (the calculator's and the routine designer's), the four spring-count tables
// of the colour table, and its bar table (which builds those tables again).

#include <valgrind/callgrind.h>

#include <chrono>
#include <cstdio>
#include <functional>

#include "bar_table.h"
#include "tension_model.h"

namespace {

volatile double sink = 0;

void SettingTables()
{
    for (int springs = 1; springs <= 3; ++springs)
        for (const auto grip : {gravix::GripPosition::Inner, gravix::GripPosition::Outer})
            for (const auto sort : {gravix::SortMethod::Bubble, gravix::SortMethod::Exchange}) {
                const gravix::SettingTable table = gravix::buildSettingTable(springs, grip, sort);
                sink = sink + table.entries.back().tension;
            }
}

void SpringCountTables()
{
    const tintgrid::SpringCountTables tables = tintgrid::buildSpringCountTables();
    sink = sink + tables.fourSprings.back().inner;
}

void BarTable()
{
    const tintgrid::BarTable table = tintgrid::buildBarTable();
    sink = sink + table.entry(tintgrid::kBarCount).inner;
}

void Measure(const char *name, const std::function<void()> &work)
{
    if (RUNNING_ON_VALGRIND) {
        CALLGRIND_TOGGLE_COLLECT;
        work();
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT(name);
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    work();
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s: %.1f us\n", name, us);
}

}  // namespace

int main()
{
    Measure("setting-tables", SettingTables);
    Measure("spring-count-tables", SpringCountTables);
    Measure("bar-table", BarTable);
    return 0;
}
