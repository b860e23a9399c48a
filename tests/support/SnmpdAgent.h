// net-snmp's own snmpd as a test peer: 127.0.0.1 on a free port, a generated
// configuration and a fresh persistent folder, stopped on destruction.
#pragma once

#include "AgentProcess.h"

#include <string>
#include <vector>

namespace kxtest {

struct SnmpdUser {
    std::string name;
    std::string auth; // "", "MD5", "SHA", "SHA-256" ...
    std::string authPass;
    std::string priv; // "", "DES", "AES", "AES-256" ...
    std::string privPass;
};

class SnmpdAgent {
public:
    static constexpr const char* kReadCommunity = "kxread";
    static constexpr const char* kWriteCommunity = "kxwrite";
    // Reads only the system group.
    static constexpr const char* kSystemCommunity = "kxsystem";

    // The users every test may use (see SnmpdAgent.cpp).
    static const std::vector<SnmpdUser>& users();

    SnmpdAgent();
    ~SnmpdAgent();
    int port() const { return port_; }
    std::string peer() const { return "udp:127.0.0.1:" + std::to_string(port_); }
    // Environment for net-snmp's command-line tools run against this agent.
    std::vector<std::string> toolEnv() const;
    std::string log() const { return process_.log(); }

private:
    TempDir dir_{"kx-snmpd"};
    int port_ = 0;
    AgentProcess process_;
};

} // namespace kxtest
