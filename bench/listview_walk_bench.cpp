// Table walk into a list view: kx-sim's 1,000-row x 8-column table read by
// an asynchronous request-to-edits binding into a visible list view (offscreen
// platform), against net-snmp's snmptable -CB on the same agent and table.
// Prints the medians, their ratio (target <= 1.1) and the longest time the
// event loop did not run during the binding's walks (target <= 50 ms).
#include "BenchSupport.h"
#include "KxSimAgent.h"
#include "binding/NvSNMPRequest2Edits.h"
#include "snmp/NvErrors.h"
#include "snmp/NvSession.h"

#include <QApplication>
#include <QTreeWidget>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace kxbench;

namespace {

// One walk into the view. With `stallMs`, the stall probe runs beside it; the
// timed runs go without it, whose wake-ups would cost the walk time of their own.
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
    if (binding.rowCount != kRows || view.topLevelItemCount() != kRows) {
        std::fprintf(stderr, "binding walk: %d rows shown, %d in the view\n", binding.rowCount,
                     view.topLevelItemCount());
        std::exit(1);
    }
    if (stallMs)
        *stallMs = probe.worstMs();
    return {ms(elapsed), cpu};
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    kxtest::TempDir state("kx-bench");
    kxtest::KxSimOptions options;
    options.profile = "stack-12";
    kxtest::KxSimAgent sim(options);
    startSnmpSession(state.path().string());
    sessionDevice.address = "127.0.0.1";
    sessionDevice.port = static_cast<std::uint16_t>(sim.port());
    sessionSecurity.version = 1; // SNMPv2c, as snmptable below

    const std::vector<std::string> snmptable = snmptableCommand(sim.port());
    const std::vector<std::string> toolEnv = toolEnvironment(state.path());

    QWidget window;
    window.resize(900, 600);
    auto* view = new QTreeWidget(&window);
    view->setGeometry(0, 0, 900, 600);
    window.show();

    // One warm-up of each, then interleaved runs so that load on the machine
    // falls on both alike.
    double stall = 0, worstStall = 0;
    bindingWalk(*view, nullptr);
    timedCommand(snmptable, toolEnv);
    requestWalk();
    std::vector<Sample> walks, bare, tool;
    for (int i = 0; i < runs; ++i) {
        walks.push_back(bindingWalk(*view, nullptr));
        bare.push_back(requestWalk());
        tool.push_back(timedCommand(snmptable, toolEnv));
    }
    for (int i = 0; i < runs; ++i) {
        bindingWalk(*view, &stall);
        worstStall = std::max(worstStall, stall);
    }
    const double sw = median(tool, &Sample::wall), sc = median(tool, &Sample::cpu);
    std::printf("table walk into a list view, %d rows x 8 columns, GETNEXT, median of %d runs\n",
                kRows, runs);
    std::printf("                                wall ms  ratio   cpu ms  ratio\n");
    std::printf("  snmptable -CB                %8.1f         %8.1f\n", sw, sc);
    const std::pair<const char*, const std::vector<Sample>*> rows[] = {
        {"request alone               ", &bare}, {"request-to-edits + list view", &walks}};
    for (const auto& [name, samples] : rows) {
        const double w = median(*samples, &Sample::wall), c = median(*samples, &Sample::cpu);
        std::printf("  %s %8.1f  %5.2f  %8.1f  %5.2f\n", name, w, w / sw, c, c / sc);
    }
    std::printf("  target: request-to-edits + list view <= 1.10 of snmptable\n");
    std::printf("  longest event-loop stall: %.1f ms (target <= 50)\n", worstStall);
    return 0;
}
