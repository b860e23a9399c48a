// Snapshot benchmark. One device: kxctl snapshot of kx-sim's stack-12,
// answered at once and 20 ms late, against snmpbulkwalk -Cr25 of the same
// subtrees run one after another, and against the round-trip bound (the
// requests sent, 8 at a time, each one delay long). A fleet: 50 stacks from
// one kx-sim --agents 50 at 20 ms, kxctl --hosts --parallel 50 show --csv of
// a table and snapshot, against one device's run times 50; kxctl's
// processor time per device and peak memory, and kx-sim's processor time
// over the run (where the time goes). Medians of `runs` runs.
//
// usage: kx_snapshot_bench [runs=3]
#include "BenchSupport.h"
#include "KxSimAgent.h"
#include "core/NvSession.h"
#include "snapshot/Snapshot.h"
#include "snapshot/SnapshotReader.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

using namespace kxbench;

namespace {

// The window path that both show commands below read as a table.
constexpr const char* kTable = "Layer 2 Management > Port Management > Port Information Table";
constexpr int kFleet = 50;
constexpr int kFleetDelay = 20;

// Like Sample, plus the peak resident size reported for children.
struct Run {
    double wall = 0, cpu = 0;
    long maxRssKb = 0;
};

// Runs a program to its end; exits the benchmark when it fails (exit 1 of
// compare-like commands is not used here).
Run timed(const std::vector<std::string>& argv) {
    // Processor time is the growth of RUSAGE_CHILDREN across the run, the same method timedCommand
    // uses.
    const double cpu0 = cpuMs(RUSAGE_CHILDREN);
    const auto t0 = Clock::now();
    std::string out;
    const int status = kxtest::runCommand(argv, &out, {}, true);
    Run r{ms(Clock::now() - t0), cpuMs(RUSAGE_CHILDREN) - cpu0, 0};
    if (status != 0) {
        std::fprintf(stderr, "%s failed (%d): %s\n", argv.front().c_str(), status,
                     out.substr(0, 400).c_str());
        std::exit(1);
    }
    // For RUSAGE_CHILDREN, ru_maxrss is the largest resident size among all children waited for so
    // far, not this command's alone, so the value never falls over the benchmark.
    struct rusage u {};
    getrusage(RUSAGE_CHILDREN, &u);
    r.maxRssKb = u.ru_maxrss;
    return r;
}

// Run's counterpart of the Sample median: gathers one field and hands the values to
// kxbench::median.
double median(std::vector<Run> runs, double Run::*field) {
    std::vector<double> v;
    for (const Run& r : runs)
        v.push_back(r.*field);
    return kxbench::median(v);
}

// Processor time of a process so far (its /proc stat), in ms.
double processCpuMs(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), {});
    // The command name in parentheses may contain spaces or parentheses, so fields are split only
    // after the last ')', and substr(close + 2) skips the ')' and the space after it.
    const auto close = stat.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::vector<std::string> f;
    std::string field;
    // Fields are split on single spaces, so f[0] is the state field that follows the name.
    for (char c : stat.substr(close + 2)) {
        if (c == ' ') {
            f.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    // utime and stime are fields 14 and 15, the 12th and 13th after ')'.
    if (f.size() < 13)
        return 0;
    // Converts clock ticks to ms: 250 ticks at 100 ticks per second give 250 × 1000 / 100 = 2500
    // ms. A file that cannot be read or parsed yields 0.
    return (std::stod(f[11]) + std::stod(f[12])) * 1000.0 /
           static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The subtrees a snapshot reads: each list's table entry or scalar group,
// for the windows a snapshot keeps.
std::vector<std::string> snapshotSubtrees() {
    // The set drops duplicates while the vector keeps first-seen order, so each subtree is walked
    // once.
    std::set<std::string> seen;
    std::vector<std::string> out;
    for (const CatalogueEntry& e : catalogueEntries()) {
        if (isVolatileWindow(e))
            continue;
        for (int k = 0; k < listCount(e.command); ++k) {
            // Each table ends at a descriptor with a null oid.
            for (const NvSNMPVarDesc* d = e.command.lists[k].table; d->oid; ++d) {
                std::string oid = d->oid;
                // Dropping the last arc turns a column OID into its parent, so all columns of one
                // entry give the same subtree: a.b.c.1 and a.b.c.2 both give a.b.c.
                oid = oid.substr(0, oid.rfind('.'));
                if (seen.insert(oid).second)
                    out.push_back(oid);
            }
        }
    }
    return out;
}

std::vector<std::string> kxctl(int port, const std::string& stateDir,
                               std::vector<std::string> command) {
    std::vector<std::string> argv = {KXCTL_PROGRAM,        "/I127.0.0.1", "/v1",   "--port",
                                     std::to_string(port), "--state-dir", stateDir};
    argv.insert(argv.end(), command.begin(), command.end());
    return argv;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    kxtest::TempDir state("kx-snapshot-bench");
    // The in-process session is needed for agentRequests' own reads of the agent.
    startSnmpSession(state.path().string());
    const std::string stateDir = state.path().string();
    const std::string out = (state.path() / "out.snapshot").string();
    const std::vector<std::string> subtrees = snapshotSubtrees();

    std::printf("one device, stack-12, %zu subtrees, %d runs (medians)\n", subtrees.size(), runs);
    std::printf("%-6s %-26s %10s %10s %9s %8s\n", "delay", "reader", "wall ms", "cpu ms",
                "requests", "ratio");
    for (int delay : {0, 20}) {
        kxtest::KxSimOptions options;
        options.profile = "stack-12";
        if (delay)
            options.args = {"--delay", std::to_string(delay)};
        kxtest::KxSimAgent sim(options);
        sessionDevice.address = "127.0.0.1";
        sessionDevice.port = static_cast<std::uint16_t>(sim.port());
        // Resets to defaults first, so that only the version differs from a fresh security
        // setting.
        sessionSecurity = NvSNMPSecurity{};
        sessionSecurity.version = 1;

        std::vector<Run> snap, walks;
        long snapRequests = 0, walkRequests = 0;
        for (int i = 0; i < runs; ++i) {
            long before = agentRequests();
            snap.push_back(timed(kxctl(sim.port(), stateDir, {"snapshot", "-o", out})));
            // Both readings count themselves, so the difference is one more than the command's
            // requests: before 100, a command sending 40, and after 141 give 141 − 100 − 1 = 40.
            // Only the last run's count is kept.
            snapRequests = agentRequests() - before - 1;
            before = agentRequests();
            // Sums the wall and processor time of the serial walks; maxRssKb stays 0.
            Run all;
            for (const std::string& subtree : subtrees) {
                const Run r = timed({"snmpbulkwalk", "-v2c", "-c", "tansel", "-Cr25", "-On",
                                     "127.0.0.1:" + std::to_string(sim.port()), subtree});
                all.wall += r.wall;
                all.cpu += r.cpu;
            }
            walks.push_back(all);
            walkRequests = agentRequests() - before - 1;
        }
        const double snapWall = median(snap, &Run::wall);
        const double walkWall = median(walks, &Run::wall);
        // Ratios are taken against the snapshot's own wall time, so its own row shows 1.00.
        std::printf("%-6d %-26s %10.0f %10.0f %9ld %8.2f\n", delay, "kxctl snapshot", snapWall,
                    median(snap, &Run::cpu), snapRequests, 1.0);
        std::printf("%-6d %-26s %10.0f %10.0f %9ld %8.2f\n", delay, "snmpbulkwalk -Cr25, serial",
                    walkWall, median(walks, &Run::cpu), walkRequests, walkWall / snapWall);
        // The bound assumes kSnapshotReadsAtOnce requests in flight, each taking one delay: 400
        // requests at 20 ms, 8 at a time, give 1000 ms. The ratio is the bound over the measured
        // time.
        if (delay)
            std::printf(
                "%-6d %-26s %10.0f %10s %9ld %8.2f\n", delay, "bound: requests/8 x delay",
                static_cast<double>(snapRequests) * delay / kSnapshotReadsAtOnce, "", snapRequests,
                static_cast<double>(snapRequests) * delay / kSnapshotReadsAtOnce / snapWall);
    }

    std::printf("\nfleet: %d stacks (kx-sim --agents %d --delay %d), --parallel %d\n", kFleet,
                kFleet, kFleetDelay, kFleet);
    kxtest::KxSimOptions options;
    options.profile = "stack-12";
    options.args = {"--agents", std::to_string(kFleet), "--delay", std::to_string(kFleetDelay)};
    kxtest::KxSimAgent sim(options);
    const std::string hosts = (state.path() / "hosts").string();
    {
        // Lists kFleet consecutive ports starting at sim.port(); closing this scope flushes the
        // file before kxctl reads it.
        std::ofstream h(hosts);
        for (int k = 0; k < kFleet; ++k)
            h << "127.0.0.1:" << sim.port() + k << "\n";
    }
    const std::string folder = (state.path() / "fleet").string();
    // Each case pairs a one-device command against the first agent with its fleet form over every
    // host.
    struct Case {
        const char* name;
        std::vector<std::string> one, fleet;
    };
    const std::vector<Case> cases = {
        {"show --csv (a table)",
         kxctl(sim.port(), stateDir, {"show", kTable, "--csv"}),
         {KXCTL_PROGRAM, "/v1", "--state-dir", stateDir, "--hosts", hosts, "--parallel",
          std::to_string(kFleet), "show", kTable, "--csv"}},
        {"snapshot",
         kxctl(sim.port(), stateDir, {"snapshot", "-o", out}),
         {KXCTL_PROGRAM, "/v1", "--state-dir", stateDir, "--hosts", hosts, "--parallel",
          std::to_string(kFleet), "snapshot", "-o", folder}},
    };
    std::printf("%-22s %9s %9s %8s %12s %10s %12s\n", "command", "one ms", "fleet ms", "x50/fleet",
                "cpu/device", "peak KB", "kx-sim cpu");
    for (const Case& c : cases) {
        std::vector<Run> one, fleet;
        std::vector<double> simCpu;
        for (int i = 0; i < runs; ++i) {
            one.push_back(timed(c.one));
            // The agent's processor time is read from /proc around the fleet run only, so the
            // one-device run is left out.
            const double s0 = processCpuMs(sim.pid());
            fleet.push_back(timed(c.fleet));
            simCpu.push_back(processCpuMs(sim.pid()) - s0);
        }
        const double oneWall = median(one, &Run::wall), fleetWall = median(fleet, &Run::wall);
        // Largest reading over the fleet runs, which, being a children-wide peak, can also reflect
        // any earlier child.
        long peak = 0;
        for (const Run& r : fleet)
            peak = std::max(peak, r.maxRssKb);
        // x50/fleet is how many single-device runs the fleet run is worth: one at 800 ms and fleet
        // at 2000 ms give 800 × 50 / 2000 = 20. cpu/device divides the fleet run's median
        // processor time by kFleet.
        std::printf("%-22s %9.0f %9.0f %8.1f %10.1f ms %10ld %9.0f ms\n", c.name, oneWall,
                    fleetWall, oneWall * kFleet / fleetWall, median(fleet, &Run::cpu) / kFleet,
                    peak, kxbench::median(simCpu));
    }
    return 0;
}
