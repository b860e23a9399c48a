// Test support: kx-sim, the simulated switch stack, on a free port of
// 127.0.0.1 with a private state folder; stopped on destruction. Also runs
// net-snmp's command-line tools against it without any host configuration.
#pragma once

#include "AgentProcess.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kxtest {

struct KxSimUser {
    std::string name;
    std::string auth; // MD5, SHA, SHA-224, SHA-256, SHA-384, SHA-512
    std::string authPass;
    std::string priv; // empty, DES, AES, AES-128, AES-192, AES-256
    std::string privPass;
};

struct KxSimOptions {
    std::string profile = "stack-mixed"; // a shipped profile's name, or a path
    std::vector<KxSimUser> users;
    std::vector<std::string> args; // more command-line options (faults, communities)
};

class KxSimAgent {
public:
    explicit KxSimAgent(KxSimOptions options = {});
    ~KxSimAgent();
    KxSimAgent(const KxSimAgent&) = delete;
    KxSimAgent& operator=(const KxSimAgent&) = delete;

    int port() const { return port_; }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    const std::filesystem::path& stateDir() const { return dir_.path(); }
    pid_t pid() const { return process_.pid(); }
    std::string log() const { return process_.log(); }
    // Sends SIGTERM; returns the exit status (0 for a clean stop).
    int stop() { return process_.stop(); }

    // Runs a net-snmp tool (snmpget, snmpwalk, ...) with numeric output and no
    // MIBs (snmptable: give -M and -m of a module from `kx-sim --write-mib`);
    // the agent's address goes right before `oidsAndValues`. Output holds
    // stdout and stderr.
    int tool(const std::string& name, const std::vector<std::string>& options,
             const std::vector<std::string>& oidsAndValues, std::string* output) const;

    static std::string program();
    static std::filesystem::path profilePath(const std::string& name);

private:
    TempDir dir_{"kx-sim-test"};
    TempDir toolDir_{"kx-sim-tools"};
    AgentProcess process_;
    int port_ = 0;
};

} // namespace kxtest
