// Table walk benchmark: kx-sim's 1,000-row x 8-column table, answered at
// once and 2 ms late, walked by net-snmp's snmptable with GETNEXT (-CB) and
// with GETBULK of 25 repetitions (-Cr 25), by the asynchronous request with
// GETNEXT and with GETBULK, by the request-to-edits binding into a visible
// list view (offscreen platform) with GETBULK, and by kxctl. Prints the
// medians of wall and processor time, their ratios against snmptable -Cr 25
// (goal: request and list view with GETBULK <= 1.0 at both delays), the
// requests each walk sent (counted by the agent) and the longest event-loop
// stall of the in-process walks (goal <= 50 ms).
//
// usage: kx_walk_bench [runs=7]
#include "BenchSupport.h"
#include "KxSimAgent.h"
#include "ListViewWalk.h"
#include "core/NvSession.h"

#include <QApplication>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace kxbench;

namespace {

struct Walker {
    const char* name;
    std::function<Sample(double* stallMs)> run;
    bool inProcess;
    std::vector<Sample> samples = {};
    long requests = 0;
    double worstStall = 0;
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    kxtest::TempDir state("kx-bench");
    startSnmpSession(state.path().string());
    const std::vector<std::string> toolEnv = toolEnvironment(state.path());

    QWidget window;
    window.resize(900, 600);
    auto* view = new QTreeWidget(&window);
    view->setGeometry(0, 0, 900, 600);
    window.show();

    for (int delay : {0, 2}) {
        kxtest::KxSimOptions options;
        options.profile = "stack-12";
        if (delay)
            options.args = {"--delay", std::to_string(delay)};
        kxtest::KxSimAgent sim(options);
        sessionDevice = NvSNMPDevice{};
        sessionDevice.port = static_cast<std::uint16_t>(sim.port());
        sessionSecurity = NvSNMPSecurity{};
        sessionSecurity.version = 1; // SNMPv2c, as snmptable

        const std::string port = std::to_string(sim.port());
        std::vector<std::string> kxctl = {
            KXCTL_PROGRAM, "/I127.0.0.1",         "/v1",  "--port", port,
            "--state-dir", state.path().string(), "walk", "--keys", "1"};
        const char* syntaxes[] = {":integer", "", ":macaddress", "", "", "", "", ":displaystr"};
        for (int c = 1; c <= 8; ++c)
            kxctl.push_back(column(c) + syntaxes[c - 1]);
        const auto getnext = snmptableCommand(sim.port(), {"-CB"});
        const auto bulk = snmptableCommand(sim.port(), {"-Cr", "25"});
        auto withBulk = [](int repetitions, std::function<Sample(double*)> walk) {
            return [repetitions, walk](double* stallMs) {
                sessionDevice.bulkRepetitions = repetitions;
                return walk(stallMs);
            };
        };
        std::vector<Walker> walkers = {
            {"snmptable -CB (GETNEXT)", [&](double*) { return timedCommand(getnext, toolEnv); },
             false},
            {"snmptable -Cr 25 (GETBULK)", [&](double*) { return timedCommand(bulk, toolEnv); },
             false},
            {"request, GETNEXT", withBulk(0, [](double* s) { return requestWalk(s); }), true},
            {"request, GETBULK",
             withBulk(kDefaultBulkRepetitions, [](double* s) { return requestWalk(s); }), true},
            {"list view, GETBULK",
             withBulk(kDefaultBulkRepetitions, [&](double* s) { return bindingWalk(*view, s); }),
             true},
            {"kxctl walk (GETBULK)", [&](double*) { return timedCommand(kxctl, toolEnv); }, false},
        };

        // A warm-up of each that also counts its requests, then interleaved
        // runs so that load on the machine falls on all alike; the stall probe
        // runs in runs of its own.
        for (Walker& w : walkers) {
            const long before = agentRequests();
            w.run(nullptr);
            w.requests = agentRequests() - before - 1;
        }
        for (int i = 0; i < runs; ++i)
            for (Walker& w : walkers)
                w.samples.push_back(w.run(nullptr));
        for (int i = 0; i < runs; ++i)
            for (Walker& w : walkers)
                if (w.inProcess) {
                    double stall = 0;
                    w.run(&stall);
                    w.worstStall = std::max(w.worstStall, stall);
                }

        const Walker& reference = walkers[1];
        const double rw = median(reference.samples, &Sample::wall);
        const double rc = median(reference.samples, &Sample::cpu);
        std::printf("\ntable walk, %d rows x 8 columns, kx-sim answering after %d ms, SNMPv2c, "
                    "median of %d runs\n",
                    kRows, delay, runs);
        std::printf("  %-28s %9s %6s %9s %6s %9s %10s\n", "", "wall ms", "ratio", "cpu ms", "ratio",
                    "requests", "stall ms");
        for (const Walker& w : walkers) {
            const double wall = median(w.samples, &Sample::wall);
            const double cpu = median(w.samples, &Sample::cpu);
            std::printf("  %-28s %9.1f %6.2f %9.1f %6.2f %9ld", w.name, wall, wall / rw, cpu,
                        cpu / rc, w.requests);
            if (w.inProcess)
                std::printf(" %10.1f", w.worstStall);
            std::printf("\n");
        }
    }
    std::printf("\n  ratios against snmptable -Cr 25; goal: request and list view with GETBULK "
                "<= 1.00 at both delays, stall <= 50 ms\n");
    return 0;
}
