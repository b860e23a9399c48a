/*
 * Writes an snmpd.conf into a temporary folder: the listening address, three communities (one
 * limited to the system group by a view), the system identity, and a USM user for each entry of
 * users() with the access level its keys allow. It then runs /usr/sbin/snmpd in the foreground on
 * that file alone and treats the startup banner in the log as ready. toolEnv() gives command-line
 * tools folders of their own under the same temporary folder.
 */
#include "SnmpdAgent.h"

#include <fstream>
#include <stdexcept>

namespace kxtest {

const std::vector<SnmpdUser>& SnmpdAgent::users() {
    // Built once, on the first call: six users, ranging from no authentication to SHA-256 with
    // AES-256.
    static const std::vector<SnmpdUser> list = {
        {"kxnoauth", "", "", "", ""},
        {"kxmd5", "MD5", "md5-pass-phrase", "", ""},
        {"kxsha", "SHA", "sha-pass-phrase", "", ""},
        {"kxdes", "MD5", "des-auth-phrase", "DES", "des-priv-phrase"},
        {"kxaes", "SHA", "aes-auth-phrase", "AES", "aes-priv-phrase"},
        {"kxsha256", "SHA-256", "sha256-auth-phrase", "AES-256", "aes256-priv-phrase"},
    };
    return list;
}

SnmpdAgent::SnmpdAgent() {
    // The port is chosen first because it goes into the agentAddress line.
    port_ = freeUdpPort();
    auto conf = dir_.path() / "conf";
    auto state = dir_.path() / "state";
    std::filesystem::create_directories(conf);
    std::filesystem::create_directories(state);
    {
        std::ofstream out(conf / "snmpd.conf");
        out << "agentAddress udp:127.0.0.1:" << port_ << "\n"
            << "rocommunity " << kReadCommunity << " 127.0.0.1\n"
            << "rwcommunity " << kWriteCommunity << " 127.0.0.1\n"
            << "view kxsystem included 1.3.6.1.2.1.1\n"
            << "rocommunity " << kSystemCommunity << " 127.0.0.1 -V kxsystem\n"
            << "sysName kx-test-agent\n"
            << "sysLocation lab\n"
            << "sysContact admin\n";
        for (const auto& u : users()) {
            // A user without auth gets no keys and noauth write access.
            if (u.auth.empty()) {
                out << "createUser " << u.name << "\n"
                    << "rwuser " << u.name << " noauth\n";
                continue;
            }
            // Pass phrases are quoted; the privacy pair is added only when priv is set, and the
            // user then gets priv access instead of auth.
            out << "createUser " << u.name << " " << u.auth << " \"" << u.authPass << "\"";
            if (!u.priv.empty())
                out << " " << u.priv << " \"" << u.privPass << "\"";
            out << "\nrwuser " << u.name << (u.priv.empty() ? " auth" : " priv") << "\n";
        }
    }
    // An empty MIBS loads no MIB modules.
    std::vector<std::string> env = {"SNMPCONFPATH=" + conf.string(),
                                    "SNMP_PERSISTENT_DIR=" + state.string(), "MIBS="};
    // -f keeps snmpd in the foreground so the child is snmpd itself; -Lo logs to stdout, which
    // goes to the log file; -C reads only the -c file; "-I -smux" leaves out the smux module.
    process_.start("/usr/sbin/snmpd",
                   {"-f", "-Lo", "-C", "-c", (conf / "snmpd.conf").string(), "-m", "", "-I",
                    "-smux"},
                   dir_.path() / "snmpd.log", "NET-SNMP version", env);
}

SnmpdAgent::~SnmpdAgent() {
    process_.stop();
}

// The tools' conf and persistent folders are kept apart from the agent's state folder.
std::vector<std::string> SnmpdAgent::toolEnv() const {
    return {"MIBS=", "SNMPCONFPATH=" + (dir_.path() / "toolconf").string(),
            "SNMP_PERSISTENT_DIR=" + (dir_.path() / "toolstate").string()};
}

} // namespace kxtest
