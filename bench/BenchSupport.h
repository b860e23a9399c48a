// What the benchmarks share: timing, medians, kx-sim's 1,000-row benchmark
// table, a walk with the request alone, the event-loop stall probe, and
// net-snmp's snmptable on the same table.
#pragma once

#include "core/NvSNMPVarList.h"

#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace kxbench {

using Clock = std::chrono::steady_clock;

constexpr int kRows = 1000;
// kx-sim's stack-12 table: 1,000 rows x 8 columns, the first column the index.
extern const NvSNMPVarDesc kEntryTable[];
std::string column(int c);

double ms(Clock::duration d);
// Processor time (user and system) so far, of this process (RUSAGE_SELF) or of
// its waited-for children (RUSAGE_CHILDREN): unlike wall time it hardly
// depends on the machine's other load.
double cpuMs(int who);

struct Sample {
    double wall = 0, cpu = 0;
};
double median(std::vector<double> v);
double median(const std::vector<Sample>& samples, double Sample::*field);

// The longest gap between two turns of the event loop beyond the probe's own
// 2 ms interval, while it runs.
class StallProbe {
public:
    StallProbe();
    void start();
    void stop() { timer_.stop(); }
    double worstMs() const;

private:
    static constexpr int kIntervalMs = 2;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0, worst_ = 0;
};

// One asynchronous walk of the table with the request alone, against the
// session's agent. With `stallMs`, a stall probe runs beside it.
Sample requestWalk(double* stallMs = nullptr);

// Requests the session's agent has received so far (its snmpInPkts), the
// reading's own request included.
long agentRequests();

// Runs a command that prints one line per row; exits the benchmark when it
// fails or prints another number of rows.
Sample timedCommand(const std::vector<std::string>& argv, const std::vector<std::string>& env);

// snmptable over SNMPv2c with `mode` ({"-CB"}: GETNEXT with every column per
// request; {"-Cr", "25"}: GETBULK of 25 repetitions), and the environment
// that makes it find the table's MIB and no host configuration.
std::vector<std::string> snmptableCommand(int port, const std::vector<std::string>& mode = {"-CB"});
std::vector<std::string> toolEnvironment(const std::filesystem::path& stateDir);

} // namespace kxbench
