// kx-sim: a simulated Crestline switch stack on net-snmp's agent library.
#include "Agent.h"
#include "Mib.h"
#include "MibModule.h"

// net-snmp wants its headers in this order.
#include <net-snmp/net-snmp-config.h>

#include <net-snmp/net-snmp-includes.h>

#include <net-snmp/agent/net-snmp-agent-includes.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

// Modules of libnetsnmpmibs that the simulator serves: the system and SNMP
// groups, the engine and USM objects, VACM and the target MIB.
extern "C" {
// Initializers of the agent library's MIB modules, with C linkage; main calls each after
// init_agent and before init_snmp.
void init_system_mib(void);
void init_sysORTable(void);
void init_snmp_mib(void);
void init_snmpEngine(void);
void init_snmpMPDStats(void);
void init_usmStats(void);
void init_usmUser(void);
void init_vacm_vars(void);
void init_vacm_context(void);
void init_vacm_conf(void);
void init_setSerialNo(void);
void init_snmpTargetAddrEntry(void);
void init_snmpTargetParamsEntry(void);
}

namespace fs = std::filesystem;
using namespace kxsim;

namespace {

// Written only by onSignal and polled by the main loop between calls to agent_check_and_process;
// volatile sig_atomic_t is the type a handler may write.
volatile std::sig_atomic_t gStop = 0;
void onSignal(int) {
    gStop = 1;
}

// Printed by --help and after every usage error; the defaults shown here match those in Options
// and the Faults defaults.
const char* kUsage =
    "usage: kx-sim --profile FILE [options]\n"
    "  --listen ADDR:PORT        UDP address to answer on (127.0.0.1:16100)\n"
    "  --agents N                serve N independent stacks on PORT, PORT+1, ...; the\n"
    "                            k-th takes the k-th --profile (the last one repeats)\n"
    "  --read-community TEXT     read-only community (tansel)\n"
    "  --write-community TEXT    read-write community (grovent)\n"
    "  --user NAME[,AUTH,PASS[,PRIV,PASS]]\n"
    "                            SNMPv3 user; AUTH MD5|SHA|SHA-224|SHA-256|SHA-384|SHA-512,\n"
    "                            PRIV DES|AES|AES-128|AES-192|AES-256 (repeatable)\n"
    "  --users-file FILE         SNMPv3 users, one NAME,AUTH,PASS[,PRIV,PASS] a line\n"
    "  --communities-file FILE   communities, lines \"read TEXT\" and \"write TEXT\"\n"
    "  --state-dir DIR           private state folder (default: a temporary one)\n"
    "  --state-file FILE         keep written values across restarts in FILE\n"
    "  --pid-file FILE           write the process ID to FILE\n"
    "  --write-mib FILE          write an SMI module of the profile's objects and exit\n"
    "faults (all off by default):\n"
    "  --delay MS                answer every request MS milliseconds late\n"
    "  --drop-every N            ignore every Nth request\n"
    "  --silent                  ignore every request\n"
    "  --bad-walk OID            GETNEXT inside OID answers non-increasing OIDs\n"
    "  --endless-walk OID        GETNEXT past the last row of the table under OID never ends\n"
    "  --wrong-type OID          answer instance OID with a wrong type (repeatable)\n"
    "  --short-leds N            cut the LED octet strings to N octets\n"
    "  --too-big BYTES           answer tooBig when a response would exceed BYTES\n"
    "  --bulk-generr             answer every GETBULK with genErr\n"
    "  --fail-set OID[=STATUS][@N]  refuse a set under OID with STATUS (number or name,\n"
    "                            default genErr; repeatable); with @N only a set of value N\n";

// Settings from the command line other than faults, which parseOptions writes into the first Mib's
// Faults. profiles and users keep their order; users holds one NAME[,AUTH,PASS[,PRIV,PASS]] spec
// per --user or users-file line.
struct Options {
    std::vector<std::string> profiles;
    int agents = 1;
    std::string listen = "127.0.0.1:16100";
    std::string readCommunity = "tansel";
    std::string writeCommunity = "grovent";
    std::vector<std::string> users;
    std::string stateDir, stateFile, pidFile, writeMib;
};

// Exit status 2 separates usage errors from runtime failures, for which main returns 1.
[[noreturn]] void usage(const std::string& why) {
    std::cerr << "kx-sim: " << why << "\n" << kUsage;
    std::exit(2);
}

// Only a whole non-negative int passes: trailing characters, negatives and out-of-range numbers
// all end in usage, because std::stoi's exceptions are caught and fall through. std::stoi skips
// leading whitespace, so " 5" is accepted.
int toInt(const std::string& s, const char* what) {
    try {
        std::size_t used = 0;
        int v = std::stoi(s, &used);
        if (used == s.size() && v >= 0)
            return v;
    } catch (const std::exception&) {
    }
    usage(std::string("bad number for ") + what);
}

// OID[=STATUS][@NUMBER]: STATUS a number or one of the names below; with
// @NUMBER only a set of that value is refused.
Faults::FailSet parseFailSet(std::string text) {
    static const std::map<std::string, int> names = {
        {"genErr", kGenErr},           {"wrongValue", kWrongValue},
        {"noCreation", kNoCreation},   {"inconsistentValue", kInconsistentValue},
        {"notWritable", kNotWritable}, {"commitFailed", kCommitFailed},
    };
    std::optional<int64_t> value;
    // The '@' part is cut first, so "1.3.6.1.2=wrongValue@5" leaves "1.3.6.1.2=wrongValue" for the
    // status; through toInt the value cannot be negative.
    if (const std::size_t at = text.find('@'); at != std::string::npos) {
        value = toInt(text.substr(at + 1), "--fail-set");
        text.erase(at);
    }
    const std::size_t eq = text.find('=');
    int status = kGenErr;
    if (eq != std::string::npos) {
        const std::string s = text.substr(eq + 1);
        auto named = names.find(s);
        status = named != names.end() ? named->second : toInt(s, "--fail-set");
        // The 1..18 range check applies to named and numeric statuses alike.
        if (status < 1 || status > 18)
            usage("bad error status for --fail-set");
    }
    try {
        // Without '=', eq is npos and substr takes the whole remaining text as the OID; a bad OID
        // becomes a usage error.
        return {parseOid(text.substr(0, eq)), status, value};
    } catch (const std::exception&) {
        usage("bad OID for --fail-set");
    }
}

// One config word, quoted for net-snmp's config reader.
std::string quoteWord(const std::string& s) {
    // A"b becomes "a\"b"; any control character, newline included, throws std::invalid_argument,
    // which main reports as a runtime failure with status 1.
    std::string out = "\"";
    for (char c : s) {
        if (static_cast<unsigned char>(c) < 32)
            throw std::invalid_argument("control character in a secret or name");
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

// NAME[,AUTH,PASS[,PRIV,PASS]] -> createUser and rwuser config lines.
std::vector<std::string> userConfig(const std::string& text) {
    std::vector<std::string> f;
    std::size_t i = 0;
    // Splits at every comma and keeps empty fields, so "bob,,x" gives three fields; a name or pass
    // phrase cannot contain a comma.
    while (true) {
        std::size_t comma = text.find(',', i);
        f.push_back(text.substr(i, comma - i));
        if (comma == std::string::npos)
            break;
        i = comma + 1;
    }
    // A name alone creates a user without keys and grants read-write access at the noauth level.
    if (f.size() == 1) // noAuthNoPriv
        return {"createUser " + quoteWord(f[0]), "rwuser " + quoteWord(f[0]) + " noauth"};
    if (f.size() != 3 && f.size() != 5)
        throw std::invalid_argument("an SNMPv3 user is NAME[,AUTH,PASS[,PRIV,PASS]]");
    // Protocol names must match exactly, case included, and reach the createUser line unquoted.
    static const std::set<std::string> auths = {"MD5",     "SHA",     "SHA-224",
                                                "SHA-256", "SHA-384", "SHA-512"};
    if (!auths.count(f[1]))
        throw std::invalid_argument("unknown authentication protocol " + f[1]);
    if (f[2].size() < 8)
        throw std::invalid_argument("pass phrases have at least 8 characters");
    std::string line = "createUser " + quoteWord(f[0]) + " " + f[1] + " " + quoteWord(f[2]);
    if (f.size() == 5) {
        // AES-128 is accepted as a spelling of AES.
        std::string priv = f[3] == "AES-128" ? "AES" : f[3];
        static const std::set<std::string> privs = {"DES", "AES", "AES-192", "AES-256"};
        if (!privs.count(priv))
            throw std::invalid_argument("unknown privacy protocol " + f[3]);
        if (f[4].size() < 8)
            throw std::invalid_argument("pass phrases have at least 8 characters");
        line += " " + priv + " " + quoteWord(f[4]);
    }
    // Keyed users are granted read-write at the auth level, also when a privacy protocol is given.
    return {line, "rwuser " + quoteWord(f[0]) + " auth"};
}

Options parseOptions(int argc, char** argv, Faults& faults) {
    Options o;
    // Arguments are read left to right; a later single-valued option overwrites an earlier one,
    // repeatable ones append. Bad OIDs given to the walk and type faults throw from parseOid and
    // reach main's catch.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Advances i past the consumed value so the loop skips it; an option at the end of argv is
        // a usage error.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                usage(a + " needs a value");
            return argv[++i];
        };
        if (a == "--profile")
            o.profiles.push_back(value());
        else if (a == "--agents")
            o.agents = std::max(1, toInt(value(), "--agents"));
        else if (a == "--listen")
            o.listen = value();
        else if (a == "--read-community")
            o.readCommunity = value();
        else if (a == "--write-community")
            o.writeCommunity = value();
        else if (a == "--user")
            o.users.push_back(value());
        else if (a == "--users-file") {
            std::ifstream in(value());
            if (!in)
                usage("cannot read the users file");
            std::string line;
            while (std::getline(in, line)) {
                // Strips a CR so files with CRLF line ends work; blank lines and lines starting
                // with '#' are skipped.
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                if (!line.empty() && line[0] != '#')
                    o.users.push_back(line);
            }
        } else if (a == "--communities-file") {
            // Keeps the communities out of the process list, as --users-file
            // does for pass phrases.
            std::ifstream in(value());
            if (!in)
                usage("cannot read the communities file");
            std::string line;
            while (std::getline(in, line)) {
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                if (line.empty() || line[0] == '#')
                    continue;
                // The first blank splits the kind from the text, which may itself hold spaces; a
                // later line of a kind replaces earlier values, including a --read-community or
                // --write-community given before the file.
                const auto blank = line.find(' ');
                const std::string which = line.substr(0, blank);
                const std::string text = blank == std::string::npos ? "" : line.substr(blank + 1);
                if (text.empty() || (which != "read" && which != "write"))
                    usage("a communities file has lines \"read TEXT\" and \"write TEXT\"");
                (which == "read" ? o.readCommunity : o.writeCommunity) = text;
            }
        } else if (a == "--state-dir")
            o.stateDir = value();
        else if (a == "--state-file")
            o.stateFile = value();
        else if (a == "--write-mib")
            o.writeMib = value();
        else if (a == "--pid-file")
            o.pidFile = value();
        else if (a == "--delay")
            faults.delayMs = toInt(value(), "--delay");
        else if (a == "--drop-every")
            faults.dropEvery = toInt(value(), "--drop-every");
        else if (a == "--silent")
            faults.silent = true;
        else if (a == "--bad-walk")
            faults.badWalk = parseOid(value());
        else if (a == "--endless-walk")
            faults.endlessWalk = parseOid(value());
        else if (a == "--wrong-type")
            faults.wrongType.insert(parseOid(value()));
        else if (a == "--short-leds")
            faults.shortLeds = toInt(value(), "--short-leds");
        else if (a == "--too-big")
            faults.tooBigAbove = toInt(value(), "--too-big");
        else if (a == "--bulk-generr")
            faults.bulkGenErr = true;
        else if (a == "--fail-set")
            faults.failSet.push_back(parseFailSet(value()));
        else if (a == "--debug") { // net-snmp debug tokens, e.g. read_config
            // Enables net-snmp debug output for the comma-separated tokens given.
            debug_register_tokens(value().c_str());
            snmp_set_do_debugging(1);
        } else if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            std::exit(0);
        } else
            usage("unknown option " + a);
    }
    if (o.profiles.empty())
        usage("--profile is required");
    return o;
}

void checkAlarm(unsigned int, void*) {} // wakes the loop so SIGTERM is seen

} // namespace

int main(int argc, char** argv) {
    // One Mib a stack; each its own state, the first one's faults for all.
    std::vector<std::unique_ptr<Mib>> stacks;
    // Fault options are parsed into this first Mib before any other stack exists and then copied,
    // so every stack gets the same faults.
    stacks.push_back(std::make_unique<Mib>());
    Mib& mib = *stacks.front();
    Options opt;
    try {
        opt = parseOptions(argc, argv, mib.faults());
        mib.loadProfile(opt.profiles.front());
        for (int k = 1; k < opt.agents; ++k) {
            stacks.push_back(std::make_unique<Mib>());
            stacks.back()->faults() = mib.faults();
            // With --agents 3 and two profiles, stack 1 takes the second profile and stack 2
            // repeats it.
            stacks.back()->loadProfile(opt.profiles[std::min<std::size_t>(
                static_cast<std::size_t>(k), opt.profiles.size() - 1)]);
        }
        // Only the first stack's objects are written, and the process exits before any journal,
        // state folder or port is set up.
        if (!opt.writeMib.empty()) {
            std::ofstream out(opt.writeMib);
            writeMibModule(mib, out);
            if (!out)
                throw std::runtime_error("cannot write " + opt.writeMib);
            return 0;
        }
        // Further stacks keep their written values in FILE.1, FILE.2, ...
        for (std::size_t k = 0; k < stacks.size() && !opt.stateFile.empty(); ++k)
            stacks[k]->setJournal(k == 0 ? opt.stateFile : opt.stateFile + "." + std::to_string(k));
    } catch (const std::exception& e) {
        // Reports option, profile and journal failures that throw, with exit status 1.
        std::cerr << "kx-sim: " << e.what() << "\n";
        return 1;
    }

    // Private state folder: net-snmp reads its configuration only from here.
    bool ownStateDir = opt.stateDir.empty();
    if (ownStateDir) {
        // mkdtemp replaces the XXXXXX in place, which is why the template lives in a writable
        // std::string.
        std::string tmpl = (fs::temp_directory_path() / "kx-sim-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) {
            std::cerr << "kx-sim: cannot create a state folder\n";
            return 1;
        }
        opt.stateDir = tmpl;
    }
    fs::path confDir = fs::path(opt.stateDir) / "conf";
    fs::path confFile = confDir / "kx-sim.conf";
    // Kept apart from the configuration: the library skips configuration
    // folders inside its persistent folder when persistent loading is off.
    fs::path persistDir = fs::path(opt.stateDir) / "persist";
    try {
        fs::create_directories(confDir);
        // made here so the library does not announce creating it
        fs::create_directories(persistDir / "cert_indexes");
        fs::permissions(confDir, fs::perms::owner_all, fs::perm_options::replace);
        std::vector<std::string> lines = {
            "rocommunity " + quoteWord(opt.readCommunity) + " default",
            "rwcommunity " + quoteWord(opt.writeCommunity) + " default",
        };
        std::random_device rd;
        // Two random_device draws make the engine ID vary between runs.
        lines.push_back("engineID kx-sim-" + std::to_string(rd()) + std::to_string(rd()));
        for (const auto& u : opt.users)
            for (const auto& l : userConfig(u))
                lines.push_back(l);
        // Only the first stack contributes agent configuration lines.
        for (const auto& l : mib.agentConfig())
            lines.push_back(l);
        ::umask(077);
        // The umask of 077 set just before makes this file, and every file created later,
        // inaccessible to group and others.
        std::ofstream out(confFile);
        for (const auto& l : lines)
            out << l << "\n";
        if (!out)
            throw std::runtime_error("cannot write " + confFile.string());
    } catch (const std::exception& e) {
        std::cerr << "kx-sim: " << e.what() << "\n";
        return 1;
    }

    // Hermetic: no MIB files, no system configuration, no persistent files.
    ::setenv("MIBS", "", 1);
    ::setenv("MIBDIRS", "", 1);
    ::setenv("SNMPCONFPATH", confDir.c_str(), 1);
    ::setenv("SNMP_PERSISTENT_DIR", persistDir.c_str(), 1);
    // The datastore settings repeat the paths given in the environment and turn off loading and
    // saving of persistent files.
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_PERSISTENT_DIR, persistDir.c_str());
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_CONFIGURATION_DIR, confDir.c_str());
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
    // Runs as a master agent without AgentX and without a default view of the whole tree.
    netsnmp_ds_set_boolean(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_NO_ROOT_ACCESS, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_ROLE, 0);
    netsnmp_ds_set_boolean(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_AGENTX_MASTER, 0);
    netsnmp_ds_set_boolean(NETSNMP_DS_APPLICATION_ID,
                           NETSNMP_DS_AGENT_DONT_LOG_TCPWRAPPERS_CONNECTS, 1);
    std::string ports = "udp:" + opt.listen;
    // init_master_agent opens the transport named here.
    netsnmp_ds_set_string(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_PORTS, ports.c_str());
    snmp_enable_stderrlog();

    // init_agent() would start SMUX, which takes TCP port 199 when root.
    static char noSmux[] = "-smux";
    add_to_init_list(noSmux);
    init_agent("kx-sim");
    // The modules and the simulator's objects are registered before init_snmp so that the handlers
    // for createUser, rwuser and the community lines exist when init_snmp reads confFile.
    init_system_mib();
    init_sysORTable();
    init_snmp_mib();
    init_snmpEngine();
    init_snmpMPDStats();
    init_usmStats();
    init_usmUser();
    init_vacm_vars();
    init_vacm_context();
    init_vacm_conf();
    init_setSerialNo();
    init_snmpTargetAddrEntry();
    init_snmpTargetParamsEntry();
    std::vector<Mib*> mibs;
    for (auto& m : stacks)
        mibs.push_back(m.get());
    registerObjects(mibs);
    init_snmp("kx-sim");
    std::error_code ec;
    // Runs after init_snmp has read the file; a failed removal is ignored.
    fs::remove(confFile, ec); // it holds the secrets; the library has them now

    // On failure only a temporary state folder is removed; a folder given with --state-dir is
    // kept.
    if (init_master_agent() != 0) {
        std::cerr << "kx-sim: cannot listen on " << ports << "\n";
        snmp_shutdown("kx-sim");
        if (ownStateDir)
            fs::remove_all(opt.stateDir, ec);
        return 1;
    }
    // The further stacks listen on the following ports.
    std::vector<netsnmp_transport*> transports = {mainTransport()};
    const std::size_t colon = opt.listen.rfind(':');
    const int firstPort =
        colon == std::string::npos ? 161 : std::atoi(opt.listen.c_str() + colon + 1);
    for (int k = 1; k < opt.agents; ++k) {
        const std::string endpoint =
            "udp:" + opt.listen.substr(0, colon) + ":" + std::to_string(firstPort + k);
        netsnmp_transport* t = netsnmp_transport_open_server("snmp", endpoint.c_str());
        // Any extra port that fails to open or register stops the whole process.
        if (!t || netsnmp_register_agent_nsap(t) == 0) {
            std::cerr << "kx-sim: cannot listen on " << endpoint << "\n";
            snmp_shutdown("kx-sim");
            if (ownStateDir)
                fs::remove_all(opt.stateDir, ec);
            return 1;
        }
        transports.push_back(t);
    }
    // Missing transport faults only produce a warning; the agent keeps serving.
    if (!installTransportFaults(transports))
        std::cerr << "kx-sim: message faults unavailable\n";

    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    // Ignoring SIGPIPE keeps a closed stdout or pipe from ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    snmp_alarm_register(1, SA_REPEAT, checkAlarm, nullptr);

    // Written only after every port is open, just before the ready line.
    if (!opt.pidFile.empty())
        std::ofstream(opt.pidFile) << ::getpid() << "\n";
    std::cout << "kx-sim ready on " << ports << " with " << mib.units().size() << " unit(s)";
    if (opt.agents > 1)
        std::cout << " and " << opt.agents - 1 << " more stack(s) on the following ports";
    std::cout << std::endl;

    // Each call blocks until a request arrives or the repeating alarm fires, then gStop is checked
    // again.
    while (!gStop)
        agent_check_and_process(1);

    snmp_shutdown("kx-sim");
    if (!opt.pidFile.empty())
        fs::remove(opt.pidFile, ec);
    // A temporary folder goes entirely; a given folder loses only its conf and persist subfolders,
    // and anything else in it stays.
    if (ownStateDir)
        fs::remove_all(opt.stateDir, ec);
    else {
        fs::remove_all(confDir, ec);
        fs::remove_all(persistDir, ec);
    }
    std::cout << "kx-sim stopped" << std::endl;
    return 0;
}
