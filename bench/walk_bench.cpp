// Table walk benchmark: kx-sim's 1,000-row x 8-column table walked over
// loopback with the asynchronous request (in process), with kxctl, and with
// net-snmp's snmptable -CB (GETNEXT with every column per request: the same
// PDUs). Prints the median of each and the ratios, and the longest time the
// event loop did not run during the in-process walks.
#include "BenchSupport.h"
#include "KxSimAgent.h"
#include "snmp/NvSNMPRequest.h"
#include "snmp/NvSession.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace kxbench;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    kxtest::TempDir state("kx-bench");
    kxtest::KxSimOptions options;
    options.profile = "stack-12";
    kxtest::KxSimAgent sim(options);
    startSnmpSession(state.path().string());
    sessionDevice.port = static_cast<std::uint16_t>(sim.port());
    sessionSecurity.version = 1; // SNMPv2c, the same as snmptable below

    const std::string port = std::to_string(sim.port());
    std::vector<std::string> kxctl = {KXCTL_PROGRAM, "/I127.0.0.1",         "/v1",  "--port", port,
                                      "--state-dir", state.path().string(), "walk", "--keys", "1"};
    const char* syntaxes[] = {":integer", "", ":macaddress", "", "", "", "", ":displaystr"};
    for (int c = 1; c <= 8; ++c)
        kxctl.push_back(column(c) + syntaxes[c - 1]);
    const std::vector<std::string> snmptable = snmptableCommand(sim.port());
    const std::vector<std::string> toolEnv = toolEnvironment(state.path());

    // One warm-up of each, then interleaved runs so that load on the machine
    // falls on all three alike.
    double stall = 0, worstStall = 0;
    requestWalk(&stall);
    timedCommand(kxctl, toolEnv);
    timedCommand(snmptable, toolEnv);
    std::vector<Sample> async, cli, tool;
    for (int i = 0; i < runs; ++i) {
        async.push_back(requestWalk(&stall));
        worstStall = std::max(worstStall, stall);
        cli.push_back(timedCommand(kxctl, toolEnv));
        tool.push_back(timedCommand(snmptable, toolEnv));
    }
    double sw = median(tool, &Sample::wall), sc = median(tool, &Sample::cpu);
    std::printf("table walk, %d rows x 8 columns, GETNEXT, median of %d runs\n", kRows, runs);
    std::printf("                        wall ms  ratio   cpu ms  ratio\n");
    std::printf("  snmptable -CB        %8.1f         %8.1f\n", sw, sc);
    for (auto [name, v] :
         {std::pair{"asynchronous request", &async}, {"kxctl walk          ", &cli}}) {
        double w = median(*v, &Sample::wall), c = median(*v, &Sample::cpu);
        std::printf("  %s %8.1f  %5.2f  %8.1f  %5.2f\n", name, w, w / sw, c, c / sc);
    }
    std::printf("  longest event-loop stall during the asynchronous walks: %.1f ms\n", worstStall);
    return 0;
}
