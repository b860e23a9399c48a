// Table walk into a list view: kx-sim's 1,000-row x 8-column table read with
// GETNEXT by an asynchronous request-to-edits binding into a visible list
// view (offscreen platform), against net-snmp's snmptable -CB on the same
// agent and table (the GETBULK walks are in kx_walk_bench).
// Prints the medians, their ratio (target <= 1.1) and the longest time the
// event loop did not run during the binding's walks (target <= 50 ms).
#include "BenchSupport.h"
#include "KxSimAgent.h"
#include "ListViewWalk.h"
#include "core/NvErrors.h"
#include "core/NvSession.h"

#include <QApplication>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace kxbench;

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
    sessionSecurity.version = 1;       // SNMPv2c, as snmptable below
    sessionDevice.bulkRepetitions = 0; // GETNEXT: the same PDUs as snmptable -CB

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
