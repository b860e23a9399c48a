#include "BadAgent.h"

#include <stdexcept>

namespace kxtest {

BadAgent::BadAgent(const std::string& mode) {
    // Another process may take the free port before the agent binds it.
    for (int attempt = 0;; ++attempt) {
        port_ = freeUdpPort();
        try {
            process_.start("python3",
                           {KX_BAD_AGENT_SCRIPT, "--mode", mode, "--port", std::to_string(port_)},
                           dir_.path() / "bad-agent.log", "bad agent ready");
            return;
        } catch (const std::runtime_error&) {
            if (attempt >= 2)
                throw;
        }
    }
}

BadAgent::~BadAgent() {
    process_.stop();
}

} // namespace kxtest
