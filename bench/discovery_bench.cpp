// Stack discovery benchmark: the manager's processor time while it discovers
// kx-sim's mixed stack, against a healthy agent, one that answers every
// request 300 ms late (`--delay 300`) and one that answers nothing
// (`--silent`). Waiting costs next to nothing: the figure to watch is CPU
// time as a share of wall time, beside snmpwalk's own share for a walk of the
// unit table against the same agent.
//
// usage: kx_discovery_bench [runs=1]
#include "BenchSupport.h"
#include "KxSimAgent.h"
#include "app/MainForm.h"

#include <QApplication>
#include <QDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace kxbench;

namespace {

struct Scenario {
    const char* name;
    std::vector<std::string> faults;
};

// One discovery from the first activation until the waiting window closes.
Sample discovery(const std::filesystem::path& dir, int port) {
    std::ofstream(dir / "conf" / "127.0.0.1.cfg")
        << "[Program Information]\nAgentPort=" << port
        << "\nVersion=1\nContextName=\nContextEngineID=\nSecurityModel=2\nSecurityLevel=0\n"
           "SecurityName=\nAuthProtocol=0\nPrivProtocol=0\nAuthPassword=\nPrivPassword=\n";
    TMainForm form({"/I127.0.0.1", "/Rtansel", "/Wgrovent", "/v1"});
    form.show();
    const double cpu0 = cpuMs(RUSAGE_SELF);
    const auto start = Clock::now();
    form.formActivate();
    const Sample s{ms(Clock::now() - start), cpuMs(RUSAGE_SELF) - cpu0};
    form.close();
    return s;
}

// snmpwalk of the unit table with the manager's time-out and retry.
Sample unitWalk(int port, const std::filesystem::path& state) {
    const double cpu0 = cpuMs(RUSAGE_CHILDREN);
    const auto start = Clock::now();
    kxtest::runCommand({"snmpwalk", "-v2c", "-c", "tansel", "-t", "1", "-r", "1", "-On",
                        "127.0.0.1:" + std::to_string(port), "1.3.6.1.4.1.99321.12.11.1.9.4.1"},
                       nullptr, toolEnvironment(state));
    return {ms(Clock::now() - start), cpuMs(RUSAGE_CHILDREN) - cpu0};
}

double share(const Sample& s) {
    return s.wall > 0 ? 100.0 * s.cpu / s.wall : 0;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    kxtest::TempDir dir("kx-discovery-bench");
    std::filesystem::create_directories(dir.path() / "conf");
    std::ofstream(dir.path() / "registry.ini")
        << "[SOFTWARE\\Norvane\\Tessera5.1\\MibFile]\nPath=" << (dir.path() / "conf").string()
        << "/\n";
    qputenv("CRESTLINE_REGISTRY",
            QByteArray::fromStdString((dir.path() / "registry.ini").string()));
    std::filesystem::create_directories(dir.path() / "tools");
    qputenv("XDG_STATE_HOME", QByteArray::fromStdString((dir.path() / "state").string()));
    // The manager's own file (the engine boots counter) goes there too.
    const QString saved = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(dir.path().string()));

    const Scenario scenarios[] = {
        {"healthy agent", {}},
        {"--delay 300", {"--delay", "300"}},
        {"--silent", {"--silent"}},
    };
    std::printf("stack discovery of stack-mixed (SNMPv2c), median of %d run(s)\n", runs);
    std::printf("  %-14s %10s %9s %7s   %-20s\n", "agent", "wall ms", "cpu ms", "cpu %",
                "snmpwalk unit table");
    for (const Scenario& sc : scenarios) {
        kxtest::KxSimAgent sim({"stack-mixed", {}, sc.faults});
        std::vector<Sample> manager, tool;
        for (int r = 0; r < runs; ++r) {
            manager.push_back(discovery(dir.path(), sim.port()));
            tool.push_back(unitWalk(sim.port(), dir.path()));
        }
        const Sample m{median(manager, &Sample::wall), median(manager, &Sample::cpu)};
        const Sample t{median(tool, &Sample::wall), median(tool, &Sample::cpu)};
        std::printf("  %-14s %10.0f %9.0f %6.1f%%   %.0f ms wall, %.0f ms cpu, %.1f%%\n", sc.name,
                    m.wall, m.cpu, share(m), t.wall, t.cpu, share(t));
    }
    QDir::setCurrent(saved);
    return 0;
}
