/*
 * Measuring helpers shared by the benchmarks: wall and processor time, medians, the benchmark
 * table's column list, and a probe that timestamps a 2 ms timer to catch event-loop stalls.
 * requestWalk re-arms the request from its own callback and spins the event loop until that
 * callback marks the walk done, while timedCommand runs an outside tool. Both end the process on
 * an error or on a row count other than kRows, so every sample they return is of a full walk.
 */
#include "BenchSupport.h"

#include "AgentProcess.h"
#include "core/NvSNMPRequest.h"

#include <QCoreApplication>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace kxbench {

#define ENTRY "1.3.6.1.4.1.99321.99.1.1.1."
// Terminated by an all-null entry; loops over such tables stop at the first null oid.
const NvSNMPVarDesc kEntryTable[] = {
    {ENTRY "1", "Entry Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {ENTRY "2", "Entry VLAN", SYNTAX_INTEGER, ACCESS_READONLY},
    {ENTRY "3", "Entry MAC Address", SYNTAX_MACADDRESS, ACCESS_READONLY},
    {ENTRY "4", "Entry Port", SYNTAX_INTEGER, ACCESS_READONLY},
    {ENTRY "5", "Entry Status", SYNTAX_INTEGER, ACCESS_READONLY},
    {ENTRY "6", "Entry Age", SYNTAX_TIMETICKS, ACCESS_READONLY},
    {ENTRY "7", "Entry Hits", SYNTAX_COUNTER, ACCESS_READONLY},
    {ENTRY "8", "Entry Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};

std::string column(int c) {
    return ENTRY + std::to_string(c);
}
#undef ENTRY

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double cpuMs(int who) {
    rusage u{};
    ::getrusage(who, &u);
    // Seconds are scaled by 1e3 and microseconds by 1e-3 into ms: user 1 s 200000 µs plus system 0
    // s 300000 µs gives 1000 + 500 = 1500 ms.
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    // The vector is taken by value, so sorting leaves the caller's order alone. An odd size takes
    // the middle value and an even size averages the two middle ones: {3,1,2} gives 2, {4,1,3,2}
    // gives (2+3)/2 = 2.5.
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double median(const std::vector<Sample>& samples, double Sample::*field) {
    std::vector<double> v;
    for (const Sample& s : samples)
        v.push_back(s.*field);
    return median(std::move(v));
}

StallProbe::StallProbe() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kIntervalMs);
    // Each timeout records the gap since the previous one, so a slow turn of the event loop delays
    // the timeout and shows up as a larger gap.
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        const qint64 now = clock_.nsecsElapsed();
        worst_ = std::max(worst_, now - last_);
        last_ = now;
    });
}

void StallProbe::start() {
    last_ = worst_ = 0;
    clock_.start();
    timer_.start();
}

double StallProbe::worstMs() const {
    // The nominal interval is subtracted and the result floored at 0, so a worst gap of 12,000,000
    // ns gives 12 − 2 = 10 ms.
    return std::max(0.0, static_cast<double>(worst_) / 1e6 - kIntervalMs);
}

namespace {

struct Walk {
    NvSNMPRequest request;
    int rows = 0;
    int code = 0;
    bool finished = false;
};

// Called once per answered step. A done step records the final code and stops; any other step
// counts one row and asks for the next step with the same Walk as context.
void step(void* context, NvSNMPError* e, NvSNMPVarList*) {
    auto* w = static_cast<Walk*>(context);
    if (e->done) {
        w->finished = true;
        w->code = e->code;
        return;
    }
    ++w->rows;
    w->request.getStepAsync(&step, context, false);
}

} // namespace

Sample requestWalk(double* stallMs) {
    Walk w;
    w.request.varList.assign(NvSNMPVarList(kEntryTable, MVT_FMV, 1));
    StallProbe probe;
    if (stallMs)
        probe.start();
    const double cpu0 = cpuMs(RUSAGE_SELF);
    const auto start = Clock::now();
    w.request.getStepAsync(&step, &w, true);
    // Only step sets finished, so this loop returns once the walk is done, and w lives in this
    // frame for every callback.
    while (!w.finished)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const auto elapsed = Clock::now() - start;
    const double cpu = cpuMs(RUSAGE_SELF) - cpu0;
    probe.stop();
    if (w.code != 0 || w.rows != kRows) {
        std::fprintf(stderr, "request walk: code %d, %d rows\n", w.code, w.rows);
        std::exit(1);
    }
    if (stallMs)
        *stallMs = probe.worstMs();
    return {ms(elapsed), cpu};
}

Sample timedCommand(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    std::string out;
    const double cpu0 = cpuMs(RUSAGE_CHILDREN);
    const auto start = Clock::now();
    const int rc = kxtest::runCommand(argv, &out, env);
    const auto elapsed = Clock::now() - start;
    const double cpu = cpuMs(RUSAGE_CHILDREN) - cpu0;
    // Counts newline characters, so the row check depends on the tool printing exactly one line
    // per row.
    const long lines = std::count(out.begin(), out.end(), '\n');
    if (rc != 0 || lines != kRows) {
        std::fprintf(stderr, "%s: exit %d, %ld lines\n", argv[0].c_str(), rc, lines);
        std::exit(1);
    }
    return {ms(elapsed), cpu};
}

std::vector<std::string> snmptableCommand(int port, const std::vector<std::string>& mode) {
    std::vector<std::string> argv = {"snmptable", "-v2c", "-c", "tansel"};
    argv.insert(argv.end(), mode.begin(), mode.end());
    // -CH drops snmptable's column-header lines and -Cf sets a tab as the field separator, so each
    // printed line is one table row.
    for (const char* a : {"-CH", "-Cf", "\t"})
        argv.push_back(a);
    argv.push_back("127.0.0.1:" + std::to_string(port));
    argv.push_back("KX-BENCH-MIB::kxEntryTable");
    return argv;
}

long agentRequests() {
    static const NvSNMPVarDesc inPkts[] = {
        {"1.3.6.1.2.1.11.1", "snmpInPkts", SYNTAX_COUNTER, ACCESS_READONLY},
        {nullptr, nullptr, 0, 0},
    };
    NvSNMPRequest r;
    r.varList.assign(NvSNMPVarList(inPkts, SVT_SV, 0));
    r.getStep(true);
    // std::stol throws if the value read is not numeric.
    return std::stol(r.varList.item(0).value);
}

std::vector<std::string> toolEnvironment(const std::filesystem::path& stateDir) {
    return {"MIBDIRS=" + std::string(KX_BENCH_MIBS), "MIBS=KX-BENCH-MIB",
            "SNMP_PERSISTENT_DIR=" + (stateDir / "tools").string(),
            "SNMPCONFPATH=" + (stateDir / "tools").string()};
}

} // namespace kxbench
