// Walks of kx-sim's tables with the request, an agent that answers walks with
// non-increasing OIDs, and kxctl against kx-sim.
#include "AgentProcess.h"
#include "KxSimAgent.h"
#include "core/NvErrors.h"
#include "core/NvSNMPRequest.h"
#include "core/NvSession.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Base OID that column() extends; badSim_ is started with this same OID after --bad-walk, so both
// agents serve the walks under it.
const char* const kEntry = "1.3.6.1.4.1.99321.99.1.1.1"; // 1,000 rows x 8 columns

// Gives the OID of column c under kEntry, e.g. column(8) is kEntry with ".8" appended; callers add
// an instance such as ".7", or a ":syntax" suffix for kxctl, themselves.
std::string column(int c) {
    return std::string(kEntry) + "." + std::to_string(c);
}

// Splits tool output into lines in order; rfind(..., 0) is a prefix test, so only lines that begin
// with the note are dropped, and empty output gives an empty vector that tests compare against
// directly.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l))
        if (l.rfind("Created directory", 0) != 0) // net-snmp's note on a fresh state folder
            out.push_back(l);
    return out;
}

// Splits one line at sep; std::getline yields no empty last field, so "a\tb\t" gives {"a", "b"}
// and an empty line gives no fields.
std::vector<std::string> fields(const std::string& line, char sep) {
    std::vector<std::string> out;
    std::string f;
    std::istringstream in(line);
    while (std::getline(in, f, sep))
        out.push_back(f);
    return out;
}

// One v3 user: the five strings are handed to kx-sim when the suite starts, and the three ints go
// into sessionSecurity as authProtocol, privProtocol and securityLevel in
// EveryAuthAndPrivProtocol.
struct ProtocolUser {
    std::string name, auth, authPass, priv, privPass;
    int authProtocol, privProtocol, level;
};

// Every protocol pair the layer numbers and kx-sim's agent library knows.
const std::vector<ProtocolUser>& protocolUsers() {
    // Built once on first call and shared by SetUpTestSuite and the test, so both see the same
    // users; kxmd5 is the only entry with empty privacy strings and level 2, every other one has
    // level 3.
    static const std::vector<ProtocolUser> users = {
        {"kxmd5", "MD5", "md5-auth-phrase", "", "", 2, 1, 2},
        {"kxsha1des", "SHA", "sha1-auth-phrase", "DES", "des-priv-phrase", 3, 2, 3},
        {"kxsha224", "SHA-224", "sha224-auth-phrase", "AES", "aes128-priv-phrase", 4, 4, 3},
        {"kxsha256", "SHA-256", "sha256-auth-phrase", "AES-192", "aes192-priv-phrase", 5, 20, 3},
        {"kxsha384", "SHA-384", "sha384-auth-phrase", "AES-256", "aes256-priv-phrase", 6, 21, 3},
        {"kxsha512", "SHA-512", "sha512-auth-phrase", "AES-128", "aes128-priv-phrase", 7, 22, 3},
    };
    return users;
}

class KxSim : public ::testing::Test {
protected:
    // Runs once for the suite. The folder is made first because startSnmpSession keeps the boots
    // counter there and kxctl() later passes the same folder as --state-dir. sim_ gets kxauth plus
    // every protocolUsers() entry; badSim_ is a second agent on the same profile with --bad-walk
    // at kEntry.
    static void SetUpTestSuite() {
        folder_ = new kxtest::TempDir("kx-session");
        startSnmpSession(folder_->path().string());
        kxtest::KxSimOptions o;
        o.profile = "stack-12";
        o.users = {{"kxauth", "SHA-256", "sha256-auth-phrase", "AES-256", "aes256-priv-phrase"}};
        for (const auto& u : protocolUsers())
            o.users.push_back({u.name, u.auth, u.authPass, u.priv, u.privPass});
        sim_ = new kxtest::KxSimAgent(o);
        kxtest::KxSimOptions bad;
        bad.profile = "stack-12";
        bad.args = {"--bad-walk", kEntry};
        badSim_ = new kxtest::KxSimAgent(bad);
    }
    // Deletes in reverse order of creation, the folder last.
    static void TearDownTestSuite() {
        delete badSim_;
        delete sim_;
        delete folder_;
    }
    // Runs before each test, so every test starts against sim_ with version 1 and a fresh security
    // record; a test that switches to v3 or to badSim_'s port does not carry that into the next.
    // Other sessionDevice fields are left as they are.
    void SetUp() override {
        sessionDevice.address = "127.0.0.1";
        sessionDevice.port = static_cast<std::uint16_t>(sim_->port());
        sessionSecurity = NvSNMPSecurity{};
        sessionSecurity.version = 1;
    }

    // Runs the built kxctl with the suite's folder as --state-dir, so its boots counter lives next
    // to the layer's, followed by args; the exit code goes to *rc and the filtered output lines
    // are returned.
    static std::vector<std::string> kxctl(const std::vector<std::string>& args, int* rc) {
        std::vector<std::string> argv = {std::string(KX_BINARY_DIR) + "/tools/kxctl", "--state-dir",
                                         folder_->path().string()};
        argv.insert(argv.end(), args.begin(), args.end());
        std::string out;
        *rc = kxtest::runCommand(argv, &out);
        return lines(out);
    }

    static kxtest::TempDir* folder_;
    static kxtest::KxSimAgent* sim_;
    static kxtest::KxSimAgent* badSim_;
};

kxtest::TempDir* KxSim::folder_ = nullptr;
kxtest::KxSimAgent* KxSim::sim_ = nullptr;
kxtest::KxSimAgent* KxSim::badSim_ = nullptr;

// Descriptor table of all eight columns, ended by the nullptr row. The OID strings are static so
// the c_str() pointers stored in the table stay valid for every later call.
const NvSNMPVarDesc* entryTable() {
    static const std::string cols[8] = {column(1), column(2), column(3), column(4),
                                        column(5), column(6), column(7), column(8)};
    static const NvSNMPVarDesc table[] = {
        {cols[0].c_str(), "index", SYNTAX_INTEGER, 2},
        {cols[1].c_str(), "vlan", SYNTAX_INTEGER, 2},
        {cols[2].c_str(), "mac", SYNTAX_MACADDRESS, 2},
        {cols[3].c_str(), "port", SYNTAX_INTEGER, 2},
        {cols[4].c_str(), "status", SYNTAX_INTEGER, 2},
        {cols[5].c_str(), "age", SYNTAX_TIMETICKS, 2},
        {cols[6].c_str(), "hits", SYNTAX_COUNTER, 2},
        {cols[7].c_str(), "name", SYNTAX_DISPLAYSTR, 6},
        {nullptr, nullptr, 0, 0},
    };
    return table;
}

// The layer's rows against snmpwalk of the same columns (the age column
// moves with time and is left out).
TEST_F(KxSim, WalkOfTheLargeTableMatchesSnmpwalk) {
    NvSNMPRequest r;
    // A multi-row list whose first column is its one key column; each walk step refills varList
    // with the next row.
    r.varList.assign(NvSNMPVarList(entryTable(), MVT_FMV, 1));
    std::vector<std::vector<std::string>> rows;
    // getStep(true) starts the walk and getStep(false) continues it; the loop ends when a step
    // returns false.
    for (bool more = r.getStep(true); more; more = r.getStep(false)) {
        std::vector<std::string> row;
        // Index 5 is the age column, so a row holds seven values and the columns after it shift
        // down by one.
        for (int i = 0; i < 8; ++i)
            if (i != 5)
                row.push_back(r.varList.item(i).value);
        rows.push_back(row);
    }
    ASSERT_EQ(rows.size(), 1000u);
    // Only the vlan, mac and name columns are compared; snmpwalk with -Oqv prints just the values,
    // one per line.
    for (int c : {2, 3, 8}) {
        SCOPED_TRACE(c);
        std::string out;
        ASSERT_EQ(sim_->tool("snmpwalk", {"-v2c", "-c", "tansel", "-Oqv"}, {column(c)}, &out), 0);
        auto values = lines(out);
        ASSERT_EQ(values.size(), 1000u);
        // Position of column c in the seven-value row: vlan (2) is at 1, mac (3) at 2, and name
        // (8) at 6 because the dropped age column sits before it.
        int at = c == 2 ? 1 : c == 3 ? 2 : 6;
        for (size_t k = 0; k < values.size(); ++k) {
            std::string v = values[k];
            if (c == 3) { // "00 1A 2B 00 00 01 "
                // Removing spaces and quotes turns the example above into 001A2B000001, the form
                // the layer stores for a MAC address.
                std::string hex;
                for (char ch : v)
                    if (ch != ' ' && ch != '"')
                        hex += ch;
                v = hex;
            } else if (c == 8) {
                // snmpwalk prints the display string in quotes; dropping the first and last
                // character leaves entry 1 from "entry 1".
                v = v.substr(1, v.size() - 2);
            }
            // Output line k pairs with row k, which holds because both walks visit the rows in the
            // same order.
            ASSERT_EQ(rows[k][static_cast<size_t>(at)], v) << "row " << k + 1;
        }
    }
}

// 5 and 21 are the numbers protocolUsers() gives for SHA-256 and AES-256. All is set before the
// request is built, because the offline tests show a request copies the session records when it is
// built.
TEST_F(KxSim, V3WalkWithSha256AndAes256) {
    sessionSecurity.version = 3;
    sessionSecurity.securityModel = 3;
    sessionSecurity.securityLevel = 3;
    sessionSecurity.securityName = "kxauth";
    sessionSecurity.authProtocol = 5;
    sessionSecurity.privProtocol = 21;
    sessionSecurity.authPassword = "sha256-auth-phrase";
    sessionSecurity.privPassword = "aes256-priv-phrase";
    NvSNMPRequest r;
    r.varList.assign(NvSNMPVarList(entryTable(), MVT_FMV, 1));
    int rows = 0;
    for (bool more = r.getStep(true); more; more = r.getStep(false))
        EXPECT_EQ(r.varList.item(7).value, "entry " + std::to_string(++rows));
    EXPECT_EQ(rows, 1000);
}

TEST_F(KxSim, EveryAuthAndPrivProtocol) {
    // Instance 5 of the name column; static so the c_str() stored in one stays valid.
    static const std::string name = column(8) + ".5";
    static const NvSNMPVarDesc one[] = {{name.c_str(), "name", SYNTAX_DISPLAYSTR, 2},
                                        {nullptr, nullptr, 0, 0}};
    for (const auto& u : protocolUsers()) {
        SCOPED_TRACE(u.name);
        sessionSecurity.version = 3;
        sessionSecurity.securityModel = 3;
        sessionSecurity.securityLevel = u.level;
        sessionSecurity.securityName = u.name;
        sessionSecurity.authProtocol = u.authProtocol;
        sessionSecurity.privProtocol = u.privProtocol;
        sessionSecurity.authPassword = u.authPass;
        sessionSecurity.privPassword = u.privPass;
        NvSNMPRequest r;
        r.varList.assign(NvSNMPVarList(one, MVT_SV, 0));
        // A single get ends in its first step, so getStep returns false while the value is still
        // stored in item 0.
        EXPECT_FALSE(r.getStep(true));
        EXPECT_EQ(r.varList.item(0).value, "entry 5");
    }
}

// An agent that answers a step with an OID it gave before must not keep the
// walk going for ever, and the walk says that the table may be incomplete.
TEST_F(KxSim, NonIncreasingAnswersEndTheWalk) {
    // Only this test talks to badSim_; SetUp points the next test back at sim_.
    sessionDevice.port = static_cast<std::uint16_t>(badSim_->port());
    NvSNMPRequest r;
    r.varList.assign(NvSNMPVarList(entryTable(), MVT_FMV, 1));
    int rows = 0;
    int code = 0;
    try {
        // rows < 5000 bounds the loop far above the table's 1,000 rows in case the layer kept
        // following the repeated answer.
        for (bool more = r.getStep(true); more && rows < 5000; more = r.getStep(false))
            ++rows;
    } catch (const NvException& e) {
        code = e.code();
    }
    // kx-sim answers every step inside the table with its first row again.
    EXPECT_LE(rows, 1);
    // A walk that stopped by returning false instead of raising would leave code at 0 and fail
    // here.
    EXPECT_EQ(code, kWalkOutOfOrder);

    // kxctl prints the rows it read, then the code and message, and fails.
    std::string out;
    // The same agent through kxctl: one tab-separated row, then a line with the code and message,
    // and exit status 1.
    int rc = kxtest::runCommand({std::string(KX_BINARY_DIR) + "/tools/kxctl", "--state-dir",
                                 folder_->path().string(), "/I127.0.0.1", "/v1", "--port",
                                 std::to_string(badSim_->port()), "walk", "--keys", "1", column(1),
                                 column(8) + ":displaystr"},
                                &out, {}, true);
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(lines(out),
              (std::vector<std::string>{
                  "1\tentry 1", "-529 (NvSNMP++) The agent's answers were out of order: the table "
                                "may be incomplete!"}));
}

TEST_F(KxSim, KxctlGetWalkSetAndFailures) {
    const std::string port = std::to_string(sim_->port());
    // Options shared by each kxctl call below; with() appends the command and its arguments to a
    // copy of them.
    const std::vector<std::string> v2c = {"/I127.0.0.1", "/v1", "--port", port};
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> a = v2c;
        a.insert(a.end(), more.begin(), more.end());
        return a;
    };
    int rc = -1;
    // Without a syntax a printable string reads as text, other strings as
    // hex; a syntax still forces its form.
    auto out = kxctl(with({"get", column(8) + ".7", column(3) + ".7", column(8) + ".7:octetstr",
                           column(3) + ".7:macaddress", column(1) + ".7"}),
                     &rc);
    EXPECT_EQ(rc, 0);
    // With :octetstr the name value comes back as the hex of its bytes, 656E7472792037 for "entry
    // 7"; the mac column prints as hex with or without :macaddress.
    EXPECT_EQ(out,
              (std::vector<std::string>{column(8) + ".7 = entry 7", column(3) + ".7 = 001A2B000007",
                                        column(8) + ".7 = 656E7472792037",
                                        column(3) + ".7 = 001A2B000007", column(1) + ".7 = 7"}));

    out = kxctl(with({"walk", "--keys", "1", column(1) + ":integer:notaccess",
                      column(8) + ":displaystr", column(5)}),
                &rc);
    EXPECT_EQ(rc, 0);
    ASSERT_EQ(out.size(), 1000u);
    // out[41] is the 42nd row; it has three fields, not four: the key 42, the name and the status
    // value.
    EXPECT_EQ(fields(out[41], '\t'), (std::vector<std::string>{"42", "entry 42", "3"}));

    // The set changes row 42 on the shared agent for the rest of the suite; the get that follows
    // reads it back from the agent.
    out = kxctl(with({"set", column(8) + ".42:displaystr=renamed"}), &rc);
    EXPECT_EQ(rc, 0);
    out = kxctl(with({"get", column(8) + ".42:displaystr"}), &rc);
    EXPECT_EQ(out, std::vector<std::string>{column(8) + ".42 = renamed"});

    // A read-only column: the agent's error, non-zero exit, nothing on stdout.
    out = kxctl(with({"set", column(2) + ".42:integer=9"}), &rc);
    EXPECT_NE(rc, 0);
    EXPECT_TRUE(out.empty());
    // Wrong community: no answer.
    out = kxctl({"/I127.0.0.1", "/v1", "/Rnot-the-community", "--port", port, "--timeout", "10",
                 "--retries", "0", "get", column(1) + ".1"},
                &rc);
    EXPECT_EQ(rc, 1);
    // An unknown command exits with 2, distinct from the 1 of a failed request.
    out = kxctl(with({"frobnicate"}), &rc);
    EXPECT_EQ(rc, 2);

    // --help is no option that wants a value.
    std::string help;
    rc = kxtest::runCommand({std::string(KX_BINARY_DIR) + "/tools/kxctl", "--help"}, &help, {},
                            true);
    EXPECT_EQ(rc, 0);
    // rfind("usage: kxctl", 0) is 0 only when the help text starts with it.
    EXPECT_EQ(help.rfind("usage: kxctl", 0), 0u) << help;
    EXPECT_EQ(help.find("needs a value"), std::string::npos) << help;
}

// The per-device file is taken from the registry's folder, as the manager
// takes it, and from the working folder when it is not there. Only the file
// knows the agent's port here; as for the manager, it is read before each
// switch that does not give the address (here /R).
TEST_F(KxSim, KxctlFindsThePerDeviceFileLikeTheManager) {
    kxtest::TempDir dir("kxctl-device");
    const std::filesystem::path root = dir.path();
    // Writes 127.0.0.1.cfg, the per-device file for the /I address, into folder with the given
    // AgentPort, so the port in the file decides which agent kxctl reaches.
    auto deviceFile = [&](const std::filesystem::path& folder, int port) {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "127.0.0.1.cfg")
            << "[Program Information]\nAgentPort=" << port
            << "\nVersion=1\nSecurityModel=2\nSecurityLevel=0\nAuthProtocol=0\n"
               "PrivProtocol=0\n";
    };
    const int right = sim_->port();
    const int wrong = kxtest::freeUdpPort(); // nobody answers there
    // Registry section lines for the two folder keys; each case appends a Path= value ending in a
    // separator.
    const std::string mibFile = "[\\SOFTWARE\\Norvane\\Tessera5.1\\MibFile]\nPath=";
    const std::string exePath = "[SOFTWARE\\Norvane\\Tessera5.1\\ExePath]\nPath=";
    // registryFolder is relative to root. In the ExePath case the file is expected at Conf/MBF
    // under exe/.., so exe must exist. The fourth case puts the wrong port in the registry's
    // folder and the right one in the working folder, and not reaching the agent shows the
    // registry folder is read first.
    const struct {
        const char* what;
        std::string registry; // empty: no registry file
        std::string registryFolder;
        int registryPort; // 0: no file there
        int workingPort;  // 0: no file there
        bool reached;
    } cases[] = {
        {"MibFile folder", mibFile + (root / "mib").string() + "/\n", "mib", right, 0, true},
        {"ExePath folder", exePath + (root / "exe").string() + "/\n", "Conf/MBF", right, 0, true},
        {"MibFile replaces ExePath",
         exePath + (root / "exe").string() + "/\n" + mibFile + (root / "mib").string() + "/\n",
         "mib", right, 0, true},
        {"registry folder before the working folder", mibFile + (root / "mib").string() + "/\n",
         "mib", wrong, right, false},
        {"working folder when the registry's has no file",
         mibFile + (root / "mib").string() + "/\n", "mib", 0, right, true},
        {"working folder without a registry", "", "", 0, right, true},
    };
    std::filesystem::create_directories(root / "exe"); // "exe/.." must resolve
    const std::filesystem::path cwd = std::filesystem::current_path();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case rebuilds run, mib and Conf, so no device or registry file from an earlier case
        // can be found; exe is kept for exe/.. to resolve.
        std::filesystem::remove_all(root / "run");
        std::filesystem::create_directories(root / "run/work");
        std::filesystem::remove_all(root / "mib");
        std::filesystem::remove_all(root / "Conf");
        if (!c.registry.empty())
            std::ofstream(root / "run/registry.ini") << c.registry;
        if (c.registryPort)
            deviceFile(root / c.registryFolder, c.registryPort);
        if (c.workingPort)
            deviceFile(root / "run/work", c.workingPort);
        std::string out;
        // The working folder is process-wide; the test restores its own right after the run,
        // before any check.
        std::filesystem::current_path(root / "run/work");
        // No --port is given, so only a device file can supply the agent's port; the registry path
        // is passed in the environment even when the case writes no registry file.
        int rc = kxtest::runCommand({std::string(KX_BINARY_DIR) + "/tools/kxctl", "--state-dir",
                                     folder_->path().string(), "--timeout", "20", "--retries", "0",
                                     "/I127.0.0.1", "/Rtansel", "get", column(1) + ".3"},
                                    &out,
                                    {"CRESTLINE_REGISTRY=" + (root / "run/registry.ini").string()});
        std::filesystem::current_path(cwd);
        EXPECT_EQ(rc, c.reached ? 0 : 1) << out;
        if (c.reached) {
            EXPECT_EQ(lines(out), std::vector<std::string>{column(1) + ".3 = 3"});
        }
    }
}

// kxctl walks with GETBULK over SNMPv2c unless --no-bulk, --bulk 0 or the
// per-device file's GetBulk=0 says otherwise (a switch before the command
// wins over the file); the rows are the same either way. The agent counts the
// requests that reach it.
TEST_F(KxSim, KxctlWalksWithGetBulkUnlessTold) {
    kxtest::TempDir dir("kxctl-bulk");
    const std::string port = std::to_string(sim_->port());
    // Reads snmpInPkts from the agent and takes the number after "= "; returns -1 when the output
    // is not exactly one line.
    auto received = [&] {
        int rc = -1;
        auto out = kxctl({"/I127.0.0.1", "/v1", "--port", port, "get", "1.3.6.1.2.1.11.1.0"}, &rc);
        EXPECT_EQ(rc, 0);
        return out.size() == 1 ? std::stol(out[0].substr(out[0].find('=') + 2)) : -1L;
    };
    // With --bulk 3, 333 requests carry 999 rows and one more reaches row 1,000 and the end, 334
    // in all; without bulk each row costs a request, plus one that leaves the column, 1,001.
    const struct {
        const char* what;
        std::vector<std::string> options;
        const char* deviceFile; // GetBulk line of a per-device file; nullptr: none
        long fewest, most;      // requests of the 1,000-row walk
    } cases[] = {
        {"default", {}, nullptr, 40, 100},
        {"--bulk 3", {"--bulk", "3"}, nullptr, 334, 334},
        {"--no-bulk", {"--no-bulk"}, nullptr, 1001, 1001},
        {"--bulk 0", {"--bulk", "0"}, nullptr, 1001, 1001},
        {"GetBulk=0 in the file", {}, "GetBulk=0", 1001, 1001},
        {"--bulk 3 over the file", {"--bulk", "3"}, "GetBulk=0", 334, 334},
    };
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::vector<std::string> reference;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the previous case's device file; remove() on a missing file just returns false.
        std::filesystem::remove(dir.path() / "127.0.0.1.cfg");
        if (c.deviceFile)
            std::ofstream(dir.path() / "127.0.0.1.cfg")
                << "[Program Information]\nAgentPort=" << port
                << "\nVersion=1\nSecurityModel=2\nSecurityLevel=0\nAuthProtocol=0\n"
                   "PrivProtocol=0\n"
                << c.deviceFile << "\n";
        std::vector<std::string> args = {"/I127.0.0.1", "/v1", "--port", port};
        args.insert(args.end(), c.options.begin(), c.options.end());
        for (const char* a : {"walk", "--keys", "1"})
            args.push_back(a);
        for (int col : {1, 2, 3, 4, 5, 7, 8})
            args.push_back(column(col));
        const long before = received();
        int rc = -1;
        // kxctl then finds the device file in its working folder, the lookup the previous test
        // checks.
        std::filesystem::current_path(dir.path());
        auto out = kxctl(args, &rc);
        std::filesystem::current_path(cwd);
        // Each received() is itself one request the agent counts, so the second reading exceeds
        // the first by the walk's requests plus one: readings of 500 and 835 give 334.
        const long requests = received() - before - 1;
        EXPECT_EQ(rc, 0);
        ASSERT_EQ(out.size(), 1000u);
        // The first case's rows become the reference, so every later case must print exactly the
        // same 1,000 lines.
        if (reference.empty())
            reference = out;
        EXPECT_EQ(out, reference);
        EXPECT_GE(requests, c.fewest);
        EXPECT_LE(requests, c.most);
    }
}

// kxctl keeps its boots counter where the manager does, unless told.
TEST_F(KxSim, KxctlBootCounterGoesToTheStateFolder) {
    kxtest::TempDir dir("kxctl-state");
    const std::string xdg = (dir.path() / "xdg").string();
    const std::string chosen = (dir.path() / "chosen").string();
    std::filesystem::create_directories(chosen);
    auto counter = [](const std::string& folder) {
        std::ifstream in(folder + "/" + kBootCounterFileName);
        std::string line;
        std::getline(in, line);
        return line;
    };
    const std::vector<std::string> get = {std::string(KX_BINARY_DIR) + "/tools/kxctl",
                                          "/I127.0.0.1",
                                          "/v1",
                                          "--port",
                                          std::to_string(sim_->port()),
                                          "get",
                                          column(1) + ".1"};
    // XDG_STATE_HOME points into the test's folder, so runs without --state-dir keep their counter
    // under it.
    const std::vector<std::string> env = {"XDG_STATE_HOME=" + xdg};
    std::vector<std::string> withDir = get;
    // Inserted right after the program name, before the address and command.
    withDir.insert(withDir.begin() + 1, {"--state-dir", chosen});
    EXPECT_EQ(kxtest::runCommand(get, nullptr, env), 0);
    EXPECT_EQ(kxtest::runCommand(get, nullptr, env), 0);
    EXPECT_EQ(kxtest::runCommand(withDir, nullptr, env), 0);
    // The two runs without --state-dir count 2 under XDG_STATE_HOME; the run with it counts 1 in
    // chosen and leaves the other counter alone.
    EXPECT_EQ(counter(xdg + "/crestline"), "NvSNMP_PP_Application 2");
    EXPECT_EQ(counter(chosen), "NvSNMP_PP_Application 1");
}

} // namespace
