// Test support: a small scripted SNMP agent on 127.0.0.1 that misbehaves in
// one way kx-sim cannot (bad_agent.py: wrong request IDs, garbage, an error
// index out of range, an empty variable list, 60 KB strings, a walk that
// goes backwards). Stopped on destruction.
#pragma once

#include "AgentProcess.h"

#include <string>

namespace kxtest {

class BadAgent {
public:
    explicit BadAgent(const std::string& mode);
    ~BadAgent();
    BadAgent(const BadAgent&) = delete;
    BadAgent& operator=(const BadAgent&) = delete;

    int port() const { return port_; }

private:
    TempDir dir_{"kx-bad-agent"};
    AgentProcess process_;
    int port_ = 0;
};

} // namespace kxtest
