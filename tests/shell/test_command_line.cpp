/*
 * Checks how command-line switches, the per-device file and the INI and registry readers fill the
 * device, scope and security records. Each parse case starts from an emptied temporary folder and
 * may write one per-device file there. It then builds an NvCommandLine over that folder and three
 * local records and parses the arguments. describe flattens the result into name=value pairs, and
 * each case compares only the names its expected text lists. Conversion failures must name the
 * switch or key and never the value. The last tests cover the session-record default, the INI
 * reader and the installed-layout registry defaults.
 */
#include "core/NvCommandLine.h"
#include "core/NvIni.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The three records a parse writes into, kept local so the cases leave the session records alone.
struct Records {
    NvSNMPDevice device;
    NvSNMPScope scope;
    NvSNMPSecurity security;
};

// The state after parsing as name=value pairs, so that a case names only the
// values it is about.
std::map<std::string, std::string> describe(const Records& r, const NvCommandLine& cl) {
    // passOn holds the texts that are passed on (t.*), where an empty text means nothing is
    // passed. given holds the flags (g.*), shown as 1 or 0.
    const auto& p = cl.passOn();
    const auto& g = cl.given();
    return {
        {"address", r.device.address},
        {"port", std::to_string(r.device.port)},
        {"version", std::to_string(r.security.version)},
        {"read", r.security.readCommunity},
        {"write", r.security.writeCommunity},
        {"model", std::to_string(r.security.securityModel)},
        {"level", std::to_string(r.security.securityLevel)},
        {"user", r.security.securityName},
        {"authPass", r.security.authPassword},
        {"privPass", r.security.privPassword},
        {"authProto", std::to_string(r.security.authProtocol)},
        {"privProto", std::to_string(r.security.privProtocol)},
        {"context", r.scope.contextName},
        {"engine", r.scope.contextEngineId},
        {"found", cl.deviceFileFound() ? "1" : "0"},
        {"t.address", p.address},
        {"t.port", p.port},
        {"t.version", p.version},
        {"t.read", p.readCommunity},
        {"t.level", p.securityLevel},
        {"t.authProto", p.authProtocol},
        {"t.privProto", p.privProtocol},
        {"t.authPass", p.authPassword},
        {"t.privPass", p.privPassword},
        {"t.context", p.contextName},
        {"t.model", p.securityModel},
        {"t.user", p.securityName},
        {"g.context", g.contextName ? "1" : "0"},
        {"g.level", g.securityLevel ? "1" : "0"},
        {"g.authProto", g.authProtocol ? "1" : "0"},
        {"g.authPass", g.authPassword ? "1" : "0"},
        {"g.privProto", g.privProtocol ? "1" : "0"},
        {"g.privPass", g.privPassword ? "1" : "0"},
    };
}

// Splits on whitespace and takes the text before the first '=' as the name. "t.port=" gives an
// empty value. An item without '=' uses itself as both name and value, since npos + 1 wraps to 0.
std::map<std::string, std::string> parsePairs(const std::string& text) {
    std::map<std::string, std::string> out;
    std::istringstream in(text);
    std::string item;
    while (in >> item) {
        auto eq = item.find('=');
        out[item.substr(0, eq)] = item.substr(eq + 1);
    }
    return out;
}

// Each test gets its own folder, named from the process id and the test name.
class CommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("kx-cmdline-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    // The trailing slash matters: the per-device file is looked up as folder + address + ".cfg".
    // Before any /I the address is empty, so the name is just ".cfg".
    std::string folder() const { return dir_.string() + "/"; }
    fs::path dir_;
};

// A version 3 file. Levels and protocols in the file count from 0, so SecurityLevel=2 becomes
// level 3, AuthProtocol=1 becomes 2 and PrivProtocol=0 becomes 1. Version and model are taken as
// written.
const char* const kV3File = "[Program Information]\n"
                            "AgentPort=161\nVersion=3\nContextName=\nContextEngineID=\n"
                            "SecurityModel=3\nSecurityLevel=2\nSecurityName=u\n"
                            "AuthProtocol=1\nPrivProtocol=0\nAuthPassword=secret1\n"
                            "PrivPassword=\n";

} // namespace

// Points the cases pin down. Switches before /I are read from the file named by an empty address.
// Once /I loads a file, it overrides switches in middle arguments, but the last argument still
// wins. /R swallows the rest of its argument, so "/Rab/Wcd" leaves write at its default. /v259
// keeps 259 & 255 = 3, and /t70000 keeps 70000 − 65536 = 4464, while the passed texts stay
// unchanged.
TEST_F(CommandLine, Cases) {
    struct Case {
        const char* what;
        const char* fileName; // per-device file in the folder, or nullptr
        const char* fileText;
        std::vector<std::string> args;
        const char* expected;
    } cases[] = {
        {"v1 switches",
         nullptr,
         nullptr,
         {"/I10.1.1.1", "/Rpub", "/Wpriv"},
         "address=10.1.1.1 read=pub write=priv version=0 found=0 t.address=10.1.1.1 t.read=pub"},
        {"address alone never looks for the file",
         "10.1.1.1.cfg",
         "[Program Information]\n",
         {"/I10.1.1.1"},
         "address=10.1.1.1 found=0 port=161"},
        {"/I after others: earlier ones use folder + .cfg",
         ".cfg",
         "[Program Information]\nAgentPort=2000\nVersion=1\nSecurityModel=1\n"
         "SecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n",
         {"/Rr", "/I10.1.1.1"},
         "found=1 port=2000 version=1 read=r address=10.1.1.1 t.version=1 t.port=2000"},
        {"file re-applied: switch in a middle argument loses",
         "10.1.1.1.cfg",
         kV3File,
         {"/I10.1.1.1", "/nother", "/Rr"},
         "user=u t.user=u read=r"},
        {"file re-applied: switch in the last argument wins",
         "10.1.1.1.cfg",
         kV3File,
         {"/I10.1.1.1", "/Rr", "/nother"},
         "user=other t.user=other"},
        {"/v3 then /t", nullptr, nullptr, {"/v3", "/t1161"}, "version=3 port=1161 t.port=1161"},
        {"/t before /v3 is ignored",
         nullptr,
         nullptr,
         {"/t1161", "/v3"},
         "version=3 port=161 t.port="},
        {"file Version 3 makes v3 switches count",
         "10.1.1.1.cfg",
         kV3File,
         {"/I10.1.1.1", "/Rr", "/dENGINE"},
         "engine=ENGINE t.version=3 found=1"},
        {"file numbers from 0",
         "10.1.1.1.cfg",
         kV3File,
         {"/I10.1.1.1", "/Rr"},
         "level=3 t.level=3 g.level=1 authProto=2 t.authProto=2 g.authProto=1 privProto=1 "
         "g.privProto=0 t.privProto= authPass=secret1 g.authPass=1 g.privPass=0 g.context=0 "
         "model=3 t.model=3 port=161 t.port=161"},
        {"command line passes session codes",
         nullptr,
         nullptr,
         {"/v3", "/l2", "/a3", "/p2"},
         "level=2 t.level=2 g.level=1 authProto=3 t.authProto=3 privProto=2 t.privProto=2"},
        {"zero codes set the field only",
         nullptr,
         nullptr,
         {"/v3", "/l0", "/a0", "/p0"},
         "level=0 authProto=0 privProto=0 t.level= t.authProto= t.privProto= g.level=0 "
         "g.authProto=0 g.privProto=0"},
        {"empty texts set the field only",
         nullptr,
         nullptr,
         {"/v3", "/cctx", "/c", "/A", "/P"},
         "context= t.context=ctx g.context=1 authPass= g.authPass=0 privPass= g.privPass=0"},
        {"v3 texts",
         nullptr,
         nullptr,
         {"/v3", "/nbob", "/Aa1", "/Pp1", "/m3", "/cc1"},
         "user=bob authPass=a1 privPass=p1 model=3 context=c1 t.authPass=a1 t.privPass=p1 "
         "g.authPass=1 g.privPass=1 t.model=3"},
        {"v3 switches without v3 are ignored",
         nullptr,
         nullptr,
         {"/nbob", "/Aa1", "/t99"},
         "user= authPass= port=161 g.authPass=0"},
        {"switch anywhere in the argument", nullptr, nullptr, {"x/Iy"}, "address=y t.address=y"},
        {"/R is tested first", nullptr, nullptr, {"/Rab/Wcd"}, "read=ab/Wcd write=grovent"},
        {"low 16 bits of the port, low 8 of the version",
         nullptr,
         nullptr,
         {"/v259", "/t70000"},
         "version=3 t.version=259 port=4464 t.port=4464"},
        {"unknown arguments are ignored",
         nullptr,
         nullptr,
         {"hello", "-x", ""},
         "address=127.0.0.1 read=tansel found=0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is emptied per case so an earlier case's file cannot be found.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        if (c.fileName)
            write(c.fileName, c.fileText);
        Records r;
        NvCommandLine cl(folder(), r.device, r.scope, r.security);
        cl.parse(c.args);
        auto got = describe(r, cl);
        for (const auto& [key, value] : parsePairs(c.expected)) {
            // ASSERT stops the test if the expected text names a key that describe lacks.
            ASSERT_TRUE(got.count(key)) << key;
            EXPECT_EQ(got[key], value) << key;
        }
    }
}

// A conversion error names the switch or key, never the value: a pass phrase
// typed at the protocol switch (/a instead of /A) must not be shown.
TEST_F(CommandLine, ConversionErrors) {
    // Every failure message has the form "<switch or key>: not a valid integer value". Values out
    // of int range, such as 99999999999, fail, and so does hex.
    struct Case {
        const char* what;
        const char* fileText; // 10.1.1.1.cfg, or nullptr
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {"version not a number", nullptr, {"/vthree"}, "Switch /v"},
        {"empty version", nullptr, {"/v"}, "Switch /v"},
        {"port with trailing junk", nullptr, {"/v3", "/t161x"}, "Switch /t"},
        {"level out of int range", nullptr, {"/v3", "/l99999999999"}, "Switch /l"},
        {"hex is not decimal", nullptr, {"/v3", "/m0x3"}, "Switch /m"},
        {"pass phrase at the auth protocol switch",
         nullptr,
         {"/v3", "/aSecretAuthPhrase"},
         "Switch /a"},
        {"pass phrase at the priv protocol switch",
         nullptr,
         {"/v3", "/pSecretPrivPhrase"},
         "Switch /p"},
        {"file without SecurityLevel",
         "[Program Information]\nAgentPort=161\nVersion=1\n"
         "SecurityModel=1\nAuthProtocol=0\nPrivProtocol=0\n",
         {"/I10.1.1.1", "/Rr"},
         "Key SecurityLevel of 10.1.1.1.cfg"},
        {"pass phrase in the file's protocol key",
         "[Program Information]\nAgentPort=161\nVersion=3\nSecurityModel=3\n"
         "SecurityLevel=2\nAuthProtocol=SecretFilePhrase\nPrivProtocol=0\n",
         {"/I10.1.1.1", "/Rr"},
         "Key AuthProtocol of 10.1.1.1.cfg"},
        {"empty file", "", {"/I10.1.1.1", "/Rr"}, "Key AgentPort of 10.1.1.1.cfg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        if (c.fileText)
            write("10.1.1.1.cfg", c.fileText);
        Records r;
        NvCommandLine cl(folder(), r.device, r.scope, r.security);
        try {
            cl.parse(c.args);
            ADD_FAILURE() << "no conversion error";
        } catch (const NvConversionError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string(c.message) + ": not a valid integer value");
        }
    }
    EXPECT_EQ(toInteger("-7", "x"), -7);
    EXPECT_EQ(toInteger("+7", "x"), 7);
    // toInteger accepts a leading sign and exactly 2147483647.
    EXPECT_EQ(toInteger("2147483647", "x"), 2147483647);
}

TEST_F(CommandLine, GlobalRecordsByDefault) {
    NvSNMPDevice savedDevice = sessionDevice;
    NvSNMPSecurity savedSecurity = sessionSecurity;
    // Built without records, the parser writes the session records. The test saves them first and
    // restores them afterwards.
    NvCommandLine cl(folder());
    cl.parse({"/I192.0.2.7", "/Rpublic"});
    EXPECT_EQ(sessionDevice.address, "192.0.2.7");
    EXPECT_EQ(sessionSecurity.readCommunity, "public");
    sessionDevice = savedDevice;
    sessionSecurity = savedSecurity;
}

TEST_F(CommandLine, IniReader) {
    // Section and key names match without case. Blanks and tabs around keys and values are cut,
    // and quotes are removed with the blanks inside them. Empty or blank values give the default.
    // Only the first matching section and the first matching key count, and a line without '=' is
    // skipped.
    write("a.ini", "; comment\n[Other]\nKey=wrong\n[program INFORMATION]\n"
                   "  key  =  \t value with blanks \n"
                   "Quoted=\"  q \"\nEmpty=\nBlanks=   \nKey=second\nnoequals\n"
                   "Long=" +
                       std::string(5000, 'x') + "\n[Program Information]\nLater=no\n");
    NvIni ini((dir_ / "a.ini").string());
    struct Case {
        const char* section;
        const char* key;
        std::string expected;
    } cases[] = {
        {"Program Information", "KEY", "value with blanks"},
        {"Program Information", "Quoted", "q"},
        {"Program Information", "Empty", "dflt"},
        {"Program Information", "Blanks", "dflt"},
        {"Program Information", "Missing", "dflt"},
        {"Program Information", "Later", "dflt"}, // only the first section counts
        {"Missing", "Key", "dflt"},
        {"Program Information", "Long", std::string(4095, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(ini.readString(c.section, c.key, "dflt"), c.expected);
    }
    // A file that is missing gives the default.
    EXPECT_EQ(NvIni((dir_ / "none.ini").string()).readString("A", "B", "d"), "d");
}

// An installed program without a registry file: the help file (whose folder
// holds the message files) in its data folder, the per-device files in the
// running user's home.
TEST_F(CommandLine, InstalledLayoutDefaults) {
    const char* savedHome = std::getenv("HOME");
    const std::string home = savedHome ? savedHome : "";
    // HOME points at the test folder so "~/" expands there; it is restored or unset at the end.
    setenv("HOME", dir_.c_str(), 1);
    // With no registry file, the help file lies under the data folder's help folder. The device
    // folder goes under the home's .config folder.
    const NvRegistryFile r = NvRegistryFile::parse(defaultRegistryText("/opt/kx/share/crestline"));
    EXPECT_EQ(r.value("\\SOFTWARE\\Norvane\\Modules\\HelpPath", "1.3.6.1.4.1.99321.11.70.5"),
              "/opt/kx/share/crestline/help/KX7180dr.hlp");
    // The folder lookup gets its registry through two callbacks, backed here by the parsed text.
    EXPECT_EQ(deviceFolderFromRegistry(
                  {.keyExists = [&](const std::string& key) { return r.keyExists(key); },
                   .value = [&](const std::string& key,
                                const std::string& name) { return r.value(key, name); }}),
              dir_.string() + "/.config/crestline/devices/");

    // Only a leading "~/" is the home folder.
    const NvRegistryFile other = NvRegistryFile::parse("[K]\nA=~user/x\nB=/a/~/b\nC=~/\n");
    EXPECT_EQ(other.value("\\K", "A"), "~user/x");
    EXPECT_EQ(other.value("\\K", "B"), "/a/~/b");
    EXPECT_EQ(other.value("\\K", "C"), dir_.string() + "/");
    if (savedHome)
        setenv("HOME", home.c_str(), 1);
    else
        unsetenv("HOME");
}
