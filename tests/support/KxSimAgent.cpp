#include "KxSimAgent.h"

#include <fstream>
#include <stdexcept>
#include <sys/stat.h>

namespace kxtest {
namespace fs = std::filesystem;

std::string KxSimAgent::program() {
    return KX_SIM_PROGRAM;
}

fs::path KxSimAgent::profilePath(const std::string& name) {
    // A name with a slash is used as a path as it stands; otherwise "stack-mixed" becomes
    // stack-mixed.kxsim in the shipped profiles folder.
    if (name.find('/') != std::string::npos)
        return name;
    return fs::path(KX_SIM_PROFILES) / (name + ".kxsim");
}

KxSimAgent::KxSimAgent(KxSimOptions options) {
    std::vector<std::string> args = {"--profile",   profilePath(options.profile).string(),
                                     "--state-dir", (dir_.path() / "state").string(),
                                     "--pid-file",  (dir_.path() / "kx-sim.pid").string()};
    if (!options.users.empty()) {
        // Secrets go through a private file, not the command line.
        fs::path users = dir_.path() / "users";
        {
            std::ofstream out(users);
            // One line per user: the name, then ",auth,authPass" when auth is set and
            // ",priv,privPass" when priv is set, e.g. "u,SHA,p1,AES,p2".
            for (const auto& u : options.users) {
                out << u.name;
                if (!u.auth.empty())
                    out << ',' << u.auth << ',' << u.authPass;
                if (!u.priv.empty())
                    out << ',' << u.priv << ',' << u.privPass;
                out << '\n';
            }
        }
        ::chmod(users.c_str(), 0600);
        args.push_back("--users-file");
        args.push_back(users.string());
    }
    // Caller options follow the built-in ones.
    args.insert(args.end(), options.args.begin(), options.args.end());
    // Another process may take the free port before kx-sim binds it: retry.
    for (int attempt = 0;; ++attempt) {
        port_ = freeUdpPort();
        // Each attempt starts from a fresh copy, so "--listen" appears once with the current port.
        std::vector<std::string> all = args;
        all.push_back("--listen");
        all.push_back(address());
        try {
            process_.start(program(), all, dir_.path() / "kx-sim.log", "kx-sim ready");
            return;
        } catch (const std::runtime_error& e) {
            // Only a failure whose message mentions "cannot listen" is retried, with three
            // attempts in all; any other failure is rethrown at once.
            if (attempt >= 2 || std::string(e.what()).find("cannot listen") == std::string::npos)
                throw;
        }
    }
}

KxSimAgent::~KxSimAgent() {
    process_.stop();
}

int KxSimAgent::tool(const std::string& name, const std::vector<std::string>& options,
                     const std::vector<std::string>& oidsAndValues, std::string* output) const {
    // "-M /dev/null" and an empty "-m" load no MIBs, so output does not depend on the host's MIB
    // files.
    std::vector<std::string> argv = {name, "-M", "/dev/null", "-m", ""};
    if (name != "snmptable") // snmptable needs symbolic names for its columns
        argv.push_back("-On");
    argv.insert(argv.end(), options.begin(), options.end());
    argv.push_back(address());
    argv.insert(argv.end(), oidsAndValues.begin(), oidsAndValues.end());
    // Created on every call; create_directories does nothing when the folders already exist.
    fs::create_directories(toolDir_.path() / "conf");
    fs::create_directories(toolDir_.path() / "persist");
    // The last argument adds stderr to the output, where the tools report errors.
    return runCommand(argv, output,
                      {"SNMPCONFPATH=" + (toolDir_.path() / "conf").string(),
                       "SNMP_PERSISTENT_DIR=" + (toolDir_.path() / "persist").string()},
                      true);
}

} // namespace kxtest
