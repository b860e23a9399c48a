// The per-device file the connect dialog writes and the switches it starts
// the session with: both read back through start-up's own parser.
#include "core/NvCommandLine.h"
#include "core/NvDeviceFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Each test gets its own folder under the system temp directory, named by process id and test name
// so that concurrent runs and neighbouring tests never see each other's files; TearDown removes it
// with everything written inside.
class DeviceFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("kx-devfile-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // The trailing slash gives the folder in the form the device-file functions and NvCommandLine
    // are handed below.
    std::string folder() const { return dir_.string() + "/"; }
    // Binary mode keeps CRLF line ends as written; a missing file reads as an empty string.
    std::string read(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir_;
};

// An SNMPv3 authPriv connection with both pass phrases set and the communities cleared. In memory
// level and protocols count from 1, so level 3, auth 5 and priv 21 are written as SecurityLevel=2,
// AuthProtocol=4 and PrivProtocol=20.
NvConnection v3Connection() {
    NvConnection c;
    c.address = "10.1.2.3";
    c.device.port = 1161;
    c.security.version = 3;
    c.security.securityModel = 3;
    c.security.securityLevel = 3;
    c.security.securityName = "ops";
    c.security.authProtocol = 5;
    c.security.privProtocol = 21;
    c.security.authPassword = "auth-phrase-1";
    c.security.privPassword = "priv-phrase-2";
    c.security.readCommunity.clear();
    c.security.writeCommunity.clear();
    c.scope.contextName = "bridge";
    c.scope.contextEngineId = "80001f8880";
    return c;
}

// An SNMPv2c connection (version 1, model 2) at the same address, with distinct read and write
// communities and no level set.
NvConnection v2cConnection() {
    NvConnection c;
    c.address = "10.1.2.3";
    c.device.port = 16161;
    c.security.version = 1;
    c.security.securityModel = 2;
    c.security.readCommunity = "rd-comm";
    c.security.writeCommunity = "wr-comm";
    return c;
}

// Compares the settings the file carries; address and secrets are left to the callers, since the
// file holds no secret.
void expectSameSession(const NvConnection& got, const NvConnection& want) {
    EXPECT_EQ(got.device.port, want.device.port);
    EXPECT_EQ(got.security.version, want.security.version);
    EXPECT_EQ(got.security.securityModel, want.security.securityModel);
    EXPECT_EQ(got.security.securityLevel, want.security.securityLevel);
    EXPECT_EQ(got.security.securityName, want.security.securityName);
    EXPECT_EQ(got.security.authProtocol, want.security.authProtocol);
    EXPECT_EQ(got.security.privProtocol, want.security.privProtocol);
    EXPECT_EQ(got.scope.contextName, want.scope.contextName);
    EXPECT_EQ(got.scope.contextEngineId, want.scope.contextEngineId);
}

} // namespace

// What is written reads back as the same settings (level and protocols are
// numbered from 0 in the file), and holds no secret.
TEST_F(DeviceFile, WrittenFileReadsBackWithoutSecrets) {
    for (const NvConnection& c : {v3Connection(), v2cConnection()}) {
        SCOPED_TRACE(int(c.security.version));
        std::string error;
        ASSERT_TRUE(writeDeviceFile(folder(), c, &error)) << error;
        const std::string text = read(c.address + ".cfg");
        // Empty secrets are skipped because find of an empty string returns 0 and would always
        // report a match.
        for (const std::string& secret : {c.security.authPassword, c.security.privPassword,
                                          c.security.readCommunity, c.security.writeCommunity})
            if (!secret.empty()) {
                EXPECT_EQ(text.find(secret), std::string::npos) << text;
            }
        EXPECT_EQ(text.find("Password"), std::string::npos) << text;
        expectSameSession(readDeviceFile(folder(), c.address), c);
    }
    // Both connections share 10.1.2.3.cfg, so this reads the SNMPv2c file written last in the
    // loop.
    EXPECT_NE(read("10.1.2.3.cfg").find("SecurityLevel=0\n"), std::string::npos);
}

// deviceFileText turns an existing file's text into the new one. In the second case the section
// and keys match whatever their case: agentport=161 becomes AgentPort=1161 in its place, the first
// Version becomes Version=3 and the later Version=0 is dropped, both Password keys go, the missing
// keys follow in order, and [Other] keeps its own Version=9.
TEST_F(DeviceFile, UpdateKeepsOtherKeysAndDropsPassPhrases) {
    const struct {
        const char* what;
        std::string present;
        std::string expected;
    } cases[] = {
        {"new file", "",
         "[Program Information]\nAgentPort=1161\nVersion=3\nContextName=bridge\n"
         "ContextEngineID=80001f8880\nSecurityModel=3\nSecurityLevel=2\nSecurityName=ops\n"
         "AuthProtocol=4\nPrivProtocol=20\n"},
        {"keys replaced in place whatever their case, others kept, pass phrases dropped",
         "; platform file\n[Other]\nVersion=9\n\n[program information]\nGetBulk=0\n"
         "agentport=161\nAuthPassword=old-auth\nVersion=1\nPrivPassword=old-priv\n"
         "Version=0\n\n[Last]\nx=1\n",
         "; platform file\n[Other]\nVersion=9\n\n[program information]\nGetBulk=0\n"
         "AgentPort=1161\nVersion=3\nContextName=bridge\nContextEngineID=80001f8880\n"
         "SecurityModel=3\nSecurityLevel=2\nSecurityName=ops\nAuthProtocol=4\n"
         "PrivProtocol=20\n\n[Last]\nx=1\n"},
        {"no section yet; CRLF kept", "[Other]\r\nx=1\r\n",
         "[Other]\r\nx=1\r\n\r\n[Program Information]\r\nAgentPort=1161\r\nVersion=3\r\n"
         "ContextName=bridge\r\nContextEngineID=80001f8880\r\nSecurityModel=3\r\n"
         "SecurityLevel=2\r\nSecurityName=ops\r\nAuthProtocol=4\r\nPrivProtocol=20\r\n"},
    };
    // The third case has no section yet: it is appended after a blank line and takes the file's
    // CRLF line ends.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(deviceFileText(c.present, v3Connection()), c.expected);
    }
}

// The switches, applied by start-up with the written file in place, give the
// session the dialog described, secrets included, whatever characters they
// hold (switch texts, blanks, quotes, controls).
TEST_F(DeviceFile, SwitchesStartTheDescribedSession) {
    // These phrases hold switch-like texts, blanks, quotes and a tab, to show the switches survive
    // start-up's parser unchanged.
    NvConnection odd = v3Connection();
    odd.security.authPassword = "Auth/net2024/I10.9.9.9 \"x\"";
    odd.security.privPassword = "Priv/net2024\t/R/v1";
    NvConnection oddV2c = v2cConnection();
    oddV2c.security.readCommunity = "pub/Ic/W/v3";
    // The write community is exactly a switch name.
    oddV2c.security.writeCommunity = "/R";
    for (const NvConnection& c : {v3Connection(), v2cConnection(), odd, oddV2c}) {
        SCOPED_TRACE(int(c.security.version));
        ASSERT_TRUE(writeDeviceFile(folder(), c, nullptr));
        NvSNMPDevice device;
        NvSNMPScope scope;
        NvSNMPSecurity security;
        // Start-up's own parser reads the file the /I switch names from the folder, so
        // deviceFileFound shows the address led to the file just written.
        NvCommandLine cl(folder(), device, scope, security);
        cl.apply(connectionSwitches(c));
        EXPECT_TRUE(cl.deviceFileFound());
        EXPECT_EQ(device.address, c.address);
        expectSameSession({c.address, device, scope, security}, c);
        // For SNMPv3 the communities must stay at NvSNMPSecurity's defaults, not at the
        // connection's cleared values: no community switch may reach an SNMPv3 session.
        EXPECT_EQ(security.readCommunity, c.security.version == 3 ? NvSNMPSecurity{}.readCommunity
                                                                  : c.security.readCommunity);
        EXPECT_EQ(security.writeCommunity, c.security.version == 3 ? NvSNMPSecurity{}.writeCommunity
                                                                   : c.security.writeCommunity);
        EXPECT_EQ(security.authPassword, c.security.authPassword);
        EXPECT_EQ(security.privPassword, c.security.privPassword);
    }
}

TEST_F(DeviceFile, RefusedConnections) {
    // Each case differs from a valid SNMPv3 connection in one field only, so the problem it
    // reports comes from that change.
    auto with = [](auto change) {
        NvConnection c = v3Connection();
        change(c);
        return c;
    };
    const struct {
        const char* what;
        NvConnection c;
        std::string problem;
    } cases[] = {
        {"v3", v3Connection(), ""},
        {"IPv6 address", with([](NvConnection& c) { c.address = "fe80::1%eth0"; }), ""},
        {"host name", with([](NvConnection& c) { c.address = "sw-01.lab"; }), ""},
        {"a path", with([](NvConnection& c) { c.address = "../../etc/x"; }),
         "The address is not a host name or an IP address"},
        {"dots only", with([](NvConnection& c) { c.address = ".."; }),
         "The address is not a host name or an IP address"},
        {"empty address", with([](NvConnection& c) { c.address = ""; }),
         "The address is not a host name or an IP address"},
        {"line break in the user name",
         with([](NvConnection& c) { c.security.securityName = "ops\nAuthPassword=x"; }),
         "A field holds a control character"},
        {"line break in the context name",
         with([](NvConnection& c) { c.scope.contextName = "a\r\nb"; }),
         "A field holds a control character"},
        // Secrets never reach the file nor a parsed command line.
        {"switch texts in a pass phrase",
         with([](NvConnection& c) { c.security.privPassword = "Priv/net2024/c/I"; }), ""},
        {"a control character in a community", with([](NvConnection& c) {
             // Version 1 makes the community one that is actually used.
             c.security.version = 1;
             c.security.readCommunity = "pub\tlic";
         }),
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(connectionProblem(c.c), c.problem);
    }
}

TEST_F(DeviceFile, KnownDevicesAreTheFilesWithTheSection) {
    std::ofstream(dir_ / "10.0.0.2.cfg") << "[Program Information]\nVersion=1\n";
    std::ofstream(dir_ / "10.0.0.1.cfg") << "[program information]\n";
    std::ofstream(dir_ / "notes.cfg") << "[Other]\n";
    std::ofstream(dir_ / "10.0.0.3.txt") << "[Program Information]\n";
    fs::create_directories(dir_ / "10.0.0.4.cfg");
    EXPECT_EQ(knownDevices(folder()), (std::vector<std::string>{"10.0.0.1", "10.0.0.2"}));
    EXPECT_EQ(knownDevices(folder() + "missing/"), std::vector<std::string>{});
}
