/*
 * Times one binding walk into a list view. The binding is started with get(), and the event loop
 * runs until its busy flag clears; the process ends unless both the binding and the view report
 * kRows rows.
 */
#include "ListViewWalk.h"

#include "gui/binding/NvSNMPRequest2Edits.h"

#include <QCoreApplication>
#include <QTreeWidget>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace kxbench {

Sample bindingWalk(QTreeWidget& view, double* stallMs) {
    NvSNMPRequest2Edits binding(view.window());
    binding.request.varList.assign(NvSNMPVarList(kEntryTable, MVT_FMV, 1));
    binding.attachListView(&view);

    StallProbe probe;
    if (stallMs)
        probe.start();

    const double cpu0 = cpuMs(RUSAGE_SELF);
    const auto start = Clock::now();
    binding.get();
    while (binding.busy)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const auto elapsed = Clock::now() - start;
    const double cpu = cpuMs(RUSAGE_SELF) - cpu0;
    probe.stop();
    // Both counts are checked, so rows the binding read but the view lacks also fail the run.
    if (binding.rowCount != kRows || view.topLevelItemCount() != kRows) {
        std::fprintf(stderr, "binding walk: %d rows shown, %d in the view\n", binding.rowCount,
                     view.topLevelItemCount());
        std::exit(1);
    }
    if (stallMs)
        *stallMs = probe.worstMs();
    return {ms(elapsed), cpu};
}

} // namespace kxbench
