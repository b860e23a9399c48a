// Table walk benchmark: kx-sim's 1,000-row x 8-column table walked over
// loopback with the asynchronous request (in process), with kxctl, and with
// net-snmp's snmptable -CB (GETNEXT with every column per request: the same
// PDUs). Prints the median of each and the ratios, and the longest time the
// event loop did not run during the in-process walks.
#include "KxSimAgent.h"
#include "snmp/NvErrors.h"
#include "snmp/NvSNMPRequest.h"
#include "snmp/NvSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const char* const kTable = "1.3.6.1.4.1.99321.99.1.1.1";
constexpr int kRows = 1000;

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Processor time (user and system) so far, of this process or of its waited-for
// children: unlike wall time it hardly depends on the machine's other load.
double cpuMs(int who) {
    rusage u{};
    ::getrusage(who, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

struct Sample {
    double wall = 0, cpu = 0;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string column(int c) {
    return std::string(kTable) + "." + std::to_string(c);
}

const NvSNMPVarDesc* entryTable() {
    static const std::string cols[8] = {column(1), column(2), column(3), column(4),
                                        column(5), column(6), column(7), column(8)};
    static const NvSNMPVarDesc table[] = {
        {cols[0].c_str(), "Entry Index", SYNTAX_INTEGER, 2},
        {cols[1].c_str(), "Entry VLAN", SYNTAX_INTEGER, 2},
        {cols[2].c_str(), "Entry MAC Address", SYNTAX_MACADDRESS, 2},
        {cols[3].c_str(), "Entry Port", SYNTAX_INTEGER, 2},
        {cols[4].c_str(), "Entry Status", SYNTAX_INTEGER, 2},
        {cols[5].c_str(), "Entry Age", SYNTAX_TIMETICKS, 2},
        {cols[6].c_str(), "Entry Hits", SYNTAX_COUNTER, 2},
        {cols[7].c_str(), "Entry Name", SYNTAX_DISPLAYSTR, 6},
        {nullptr, nullptr, 0, 0},
    };
    return table;
}

struct Walk {
    NvSNMPRequest request;
    int rows = 0;
    int code = 0;
    bool finished = false;
};

void step(void* ctx, NvSNMPError* e, NvSNMPVarList*) {
    auto* w = static_cast<Walk*>(ctx);
    if (e->done) {
        w->finished = true;
        w->code = e->code;
        return;
    }
    ++w->rows;
    w->request.getStepAsync(&step, ctx, false);
}

// One asynchronous walk; `stallMs` gets the longest gap between two turns of
// the event loop beyond the probe's own interval.
Sample asyncWalk(int port, double& stallMs) {
    sessionDevice.port = static_cast<std::uint16_t>(port);
    Walk w;
    NvSNMPVarList l(entryTable(), MVT_FMV, 1);
    w.request.varList.assign(l);

    QElapsedTimer probeClock;
    qint64 last = 0, worst = 0;
    constexpr int kProbeMs = 2;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(kProbeMs);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        qint64 now = probeClock.nsecsElapsed();
        worst = std::max(worst, now - last);
        last = now;
    });
    probeClock.start();
    probe.start();

    auto start = Clock::now();
    double cpu0 = cpuMs(RUSAGE_SELF);
    w.request.getStepAsync(&step, &w, true);
    while (!w.finished)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    auto elapsed = Clock::now() - start;
    double cpu = cpuMs(RUSAGE_SELF) - cpu0;
    probe.stop();
    if (w.code != 0 || w.rows != kRows) {
        std::fprintf(stderr, "async walk: code %d, %d rows\n", w.code, w.rows);
        std::exit(1);
    }
    stallMs = std::max(0.0, worst / 1e6 - kProbeMs);
    return {ms(elapsed), cpu};
}

Sample timed(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    std::string out;
    auto start = Clock::now();
    double cpu0 = cpuMs(RUSAGE_CHILDREN);
    int rc = kxtest::runCommand(argv, &out, env);
    auto elapsed = Clock::now() - start;
    double cpu = cpuMs(RUSAGE_CHILDREN) - cpu0;
    long lines = std::count(out.begin(), out.end(), '\n');
    if (rc != 0 || lines != kRows) {
        std::fprintf(stderr, "%s: exit %d, %ld lines\n", argv[0].c_str(), rc, lines);
        std::exit(1);
    }
    return {ms(elapsed), cpu};
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    kxtest::TempDir state("kx-bench");
    kxtest::KxSimOptions options;
    options.profile = "stack-12";
    kxtest::KxSimAgent sim(options);
    startSnmpSession(state.path().string());
    sessionSecurity.version = 1; // SNMPv2c, the same as snmptable below

    const std::string port = std::to_string(sim.port());
    std::vector<std::string> kxctl = {KXCTL_PROGRAM, "/I127.0.0.1",         "/v1",  "--port", port,
                                      "--state-dir", state.path().string(), "walk", "--keys", "1"};
    const char* syntaxes[] = {":integer", "", ":macaddress", "", "", "", "", ":displaystr"};
    for (int c = 1; c <= 8; ++c)
        kxctl.push_back(column(c) + syntaxes[c - 1]);
    std::vector<std::string> snmptable = {"snmptable",
                                          "-v2c",
                                          "-c",
                                          "tansel",
                                          "-CB",
                                          "-CH",
                                          "-Cf",
                                          "\t",
                                          "127.0.0.1:" + port,
                                          "KX-BENCH-MIB::kxEntryTable"};
    std::vector<std::string> toolEnv = {"MIBDIRS=" + std::string(KX_BENCH_MIBS),
                                        "MIBS=KX-BENCH-MIB",
                                        "SNMP_PERSISTENT_DIR=" + (state.path() / "tools").string(),
                                        "SNMPCONFPATH=" + (state.path() / "tools").string()};

    // One warm-up of each, then interleaved runs so that load on the machine
    // falls on all three alike.
    double stall = 0, worstStall = 0;
    asyncWalk(sim.port(), stall);
    timed(kxctl, toolEnv);
    timed(snmptable, toolEnv);
    std::vector<Sample> async, cli, tool;
    for (int i = 0; i < runs; ++i) {
        async.push_back(asyncWalk(sim.port(), stall));
        worstStall = std::max(worstStall, stall);
        cli.push_back(timed(kxctl, toolEnv));
        tool.push_back(timed(snmptable, toolEnv));
    }
    auto med = [](const std::vector<Sample>& v, double Sample::*field) {
        std::vector<double> x;
        for (const auto& s : v)
            x.push_back(s.*field);
        return median(x);
    };
    double sw = med(tool, &Sample::wall), sc = med(tool, &Sample::cpu);
    std::printf("table walk, %d rows x 8 columns, GETNEXT, median of %d runs\n", kRows, runs);
    std::printf("                        wall ms  ratio   cpu ms  ratio\n");
    std::printf("  snmptable -CB        %8.1f         %8.1f\n", sw, sc);
    for (auto [name, v] :
         {std::pair{"asynchronous request", &async}, {"kxctl walk          ", &cli}}) {
        double w = med(*v, &Sample::wall), c = med(*v, &Sample::cpu);
        std::printf("  %s %8.1f  %5.2f  %8.1f  %5.2f\n", name, w, w / sw, c, c / sc);
    }
    std::printf("  longest event-loop stall during the asynchronous walks: %.1f ms\n", worstStall);
    return 0;
}
