// Table walk into a list view: kx-sim's 1,000-row x 8-column table read by
// an asynchronous request-to-edits binding into a visible list view (offscreen
// platform), against net-snmp's snmptable -CB on the same agent and table.
// Prints the medians, their ratio (target <= 1.1) and the longest time the
// event loop did not run during the binding's walks (target <= 50 ms).
#include "AgentProcess.h"
#include "KxSimAgent.h"
#include "binding/NvSNMPRequest2Edits.h"
#include "snmp/NvErrors.h"
#include "snmp/NvSession.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QTreeWidget>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRows = 1000;

#define ENTRY "1.3.6.1.4.1.99321.99.1.1.1."
const NvSNMPVarDesc kEntries[] = {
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

double median(const std::vector<Sample>& samples, double Sample::*field) {
    std::vector<double> v;
    for (const Sample& s : samples)
        v.push_back(s.*field);
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One walk into the view. With `stallMs`, a 2 ms probe timer runs beside it
// and `stallMs` gets the longest gap between two turns of the event loop
// beyond the probe's interval; the timed runs go without the probe, whose
// wake-ups would cost the walk time of their own.
Sample bindingWalk(QTreeWidget& view, double* stallMs) {
    NvSNMPRequest2Edits binding(view.window());
    binding.request.varList.assign(NvSNMPVarList(kEntries, MVT_FMV, 1));
    binding.attachListView(&view);

    QElapsedTimer probeClock;
    qint64 last = 0, worst = 0;
    constexpr int kProbeMs = 2;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(kProbeMs);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = probeClock.nsecsElapsed();
        worst = std::max(worst, now - last);
        last = now;
    });
    probeClock.start();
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
        *stallMs = std::max(0.0, static_cast<double>(worst) / 1e6 - kProbeMs);
    return {ms(elapsed), cpu};
}

// The same walk with the request alone, to tell the binding's share.
struct Walk {
    NvSNMPRequest request;
    int rows = 0;
    bool finished = false;
};

void step(void* context, NvSNMPError* e, NvSNMPVarList*) {
    auto* w = static_cast<Walk*>(context);
    if (e->done) {
        w->finished = true;
        return;
    }
    ++w->rows;
    w->request.getStepAsync(&step, context, false);
}

Sample requestWalk() {
    Walk w;
    w.request.varList.assign(NvSNMPVarList(kEntries, MVT_FMV, 1));
    const double cpu0 = cpuMs(RUSAGE_SELF);
    const auto start = Clock::now();
    w.request.getStepAsync(&step, &w, true);
    while (!w.finished)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const auto elapsed = Clock::now() - start;
    const double cpu = cpuMs(RUSAGE_SELF) - cpu0;
    if (w.rows != kRows) {
        std::fprintf(stderr, "request walk: %d rows\n", w.rows);
        std::exit(1);
    }
    return {ms(elapsed), cpu};
}

Sample timed(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    std::string out;
    const double cpu0 = cpuMs(RUSAGE_CHILDREN);
    const auto start = Clock::now();
    const int rc = kxtest::runCommand(argv, &out, env);
    const auto elapsed = Clock::now() - start;
    const double cpu = cpuMs(RUSAGE_CHILDREN) - cpu0;
    const long lines = std::count(out.begin(), out.end(), '\n');
    if (rc != 0 || lines != kRows) {
        std::fprintf(stderr, "%s: exit %d, %ld lines\n", argv[0].c_str(), rc, lines);
        std::exit(1);
    }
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

    const std::vector<std::string> snmptable = {"snmptable",
                                                "-v2c",
                                                "-c",
                                                "tansel",
                                                "-CB",
                                                "-CH",
                                                "-Cf",
                                                "\t",
                                                "127.0.0.1:" + std::to_string(sim.port()),
                                                "KX-BENCH-MIB::kxEntryTable"};
    const std::vector<std::string> toolEnv = {
        "MIBDIRS=" + std::string(KX_BENCH_MIBS), "MIBS=KX-BENCH-MIB",
        "SNMP_PERSISTENT_DIR=" + (state.path() / "tools").string(),
        "SNMPCONFPATH=" + (state.path() / "tools").string()};

    QWidget window;
    window.resize(900, 600);
    auto* view = new QTreeWidget(&window);
    view->setGeometry(0, 0, 900, 600);
    window.show();

    // One warm-up of each, then interleaved runs so that load on the machine
    // falls on both alike.
    double stall = 0, worstStall = 0;
    bindingWalk(*view, nullptr);
    timed(snmptable, toolEnv);
    requestWalk();
    std::vector<Sample> walks, bare, tool;
    for (int i = 0; i < runs; ++i) {
        walks.push_back(bindingWalk(*view, nullptr));
        bare.push_back(requestWalk());
        tool.push_back(timed(snmptable, toolEnv));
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
