// Snapshots and their comparison: the file round-trips, the volatile and
// secret rules, and kxctl snapshot / compare / --hosts against kx-sim.
#include "AgentProcess.h"
#include "KxSimAgent.h"
#include "snapshot/Snapshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using kxtest::KxSimAgent;
namespace fs = std::filesystem;

constexpr const char* kRmonState = "1.3.6.1.4.1.99321.11.70.5.2.1.2.4.0";
constexpr const char* kRipAuthKey = "1.3.6.1.2.1.23.3.1.4"; // rip2IfConfAuthKey

// The tool's path is built from the KX_BINARY_DIR compile definition.
std::string kxctl() {
    return std::string(KX_BINARY_DIR) + "/tools/kxctl";
}

// Reads a whole file into a string. For a missing file the stream fails and the result is empty.
std::string readText(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Three windows cover the text escapes and the compare cases. One holds scalars with a newline,
// backslash and control bytes. One holds a table plus a second list with labels and no rows. One
// failed and carries status, code and message. The header's sysName holds a tab.
Snapshot sample() {
    Snapshot s;
    s.header = {{"device", "10.0.0.1"}, {"sysName", "core\tswitch"}};
    SnapshotWindow scalars{"A > Scalars", {}, 0, {}, {}};
    scalars.lists.push_back(
        {{}, false, {{"Name", "line1\nline2\\end"}, {"Raw", "\x01\x7f"}}, {}, {}});
    SnapshotWindow table{"A > Table", {}, 0, {}, {}};
    table.lists.push_back(
        {"Page", true, {}, {"Port", "State"}, {{"1", {"1", "on"}}, {"2", {"2", ""}}}});
    // A list with column labels but no rows. The round trip must keep it as the second list.
    table.lists.push_back({"Other", true, {}, {"Id"}, {}});
    // A failed window: its status text, code -405 and message, and no lists.
    SnapshotWindow failed{"A > Failed", "failed: -405 timed out", -405, "timed out", {}};
    s.windows = {scalars, table, failed};
    return s;
}

TEST(SnapshotFile, ValuesWithTabsLineEndsAndControlsRoundTrip) {
    const Snapshot s = sample();
    const std::string text = snapshotText(s);
    // One line per value or row: nothing a value holds breaks a line.
    EXPECT_EQ(text.find("line1\nline2"), std::string::npos);
    // Parsing and writing again must give the identical text, and compare must find no
    // differences.
    const Snapshot back = parseSnapshot(text);
    EXPECT_EQ(snapshotText(back), text);
    EXPECT_TRUE(compareSnapshots(s, back).empty());
    ASSERT_EQ(back.windows.size(), 3u);
    EXPECT_EQ(back.windows[0].lists[0].scalars[0].second, "line1\nline2\\end");
    EXPECT_EQ(back.windows[0].lists[0].scalars[1].second, "\x01\x7f");
    EXPECT_EQ(back.header[1].second, "core\tswitch");
    ASSERT_EQ(back.windows[1].lists.size(), 2u);
    EXPECT_EQ(back.windows[1].lists[1].labels, std::vector<std::string>{"Id"});
    EXPECT_EQ(back.windows[2].status, "failed: -405 timed out");
}

TEST(SnapshotFile, NotASnapshotIsRefused) {
    // Three inputs: empty text, text without the header line, and a header whose value line uses a
    // backslash escape the parser does not accept. Each must throw SnapshotFormatError.
    for (const char* text : {"", "hello\n", "# crestline snapshot 1\n[A]\nbad\\q\tx\n"})
        EXPECT_THROW(parseSnapshot(text), SnapshotFormatError) << text;
}

TEST(SnapshotCompare, RowsAddedRemovedAndChangedByIndex) {
    const Snapshot a = sample();
    Snapshot b = sample();
    // Rows are matched by their key ("1", "2", "7"), not by position. Erasing row 2 and appending
    // row 7 therefore shows as one removal and one addition.
    auto& rows = b.windows[1].lists[0].rows;
    rows[0].values[1] = "off";          // row 1 changed
    rows.erase(rows.begin() + 1);       // row 2 removed
    rows.push_back({"7", {"7", "on"}}); // row 7 added
    b.windows[0].lists[0].scalars[0].second = "x";
    // An empty status means the window was read. The diff shows the old status going to "read".
    b.windows[2].status.clear(); // read now
    const auto diffs = compareSnapshots(a, b);
    // Diff layout: the window in brackets, changes indented by two blanks and led by the list name
    // for tables. A changed cell shows as "row K Column: old -> new". Removed and added rows show
    // as "-" and "+" with Label=value pairs in column order. Values are printed unescaped, so the
    // newline appears raw.
    EXPECT_EQ(differencesText(diffs), "[A > Scalars]\n"
                                      "  Name: line1\nline2\\end -> x\n"
                                      "[A > Table]\n"
                                      "  Page: row 1 State: on -> off\n"
                                      "  Page: - row 2: Port=2, State=\n"
                                      "  Page: + row 7: Port=7, State=on\n"
                                      "[A > Failed]\n"
                                      "  status: failed: -405 timed out -> read\n");
}

TEST(SnapshotCompare, WhoTheDeviceIsComparesButNotWhereWhenOrByWhat) {
    Snapshot a, b;
    a.header = {{"device", "10.0.0.1"}, {"sysName", "core"},   {"sysObjectID", "1.3.6.1.4.1.9.1"},
                {"unit 1", "KX-7180"},  {"unit 2", "KX-5140"}, {"time", "2026-01-01T00:00:00Z"},
                {"program", "kxctl 1"}};
    b.header = {{"device", "10.0.0.2"}, {"sysName", "edge"},   {"sysObjectID", "1.3.6.1.4.1.9.1"},
                {"unit 1", "KX-7180"},  {"unit 3", "KX-5150"}, {"time", "2026-02-01T00:00:00Z"},
                {"program", "kxctl 2"}};
    // The device address, time and program differ but are not reported. A changed sysName is
    // reported. Unit keys present on one side only show as "-" and "+", while the matching "unit
    // 1" and sysObjectID stay silent.
    EXPECT_EQ(differencesText(compareSnapshots(a, b)), "[Device]\n"
                                                       "  sysName: core -> edge\n"
                                                       "  - unit 2: KX-5140\n"
                                                       "  + unit 3: KX-5150\n");
    EXPECT_TRUE(compareSnapshots(a, a).empty());
}

TEST(SnapshotRules, VolatileAndSecretValuesFollowTheDescriptors) {
    struct Case {
        NvSNMPVarDesc d;
        bool isVolatile, secret;
    };
    // Counters, 64-bit counters, time-ticks and read-only gauges are volatile, while a read-write
    // gauge is not. The LED status column is matched by its full OID. Keys and passwords are
    // secret, but "Key File Name" and "MD5 Key ID" are not.
    const Case cases[] = {
        {{"1.1", "In Octets", SYNTAX_COUNTER, ACCESS_READONLY}, true, false},
        {{"1.2", "HC In Octets", SYNTAX_COUNTER64, ACCESS_READONLY}, true, false},
        {{"1.3", "Up Time", SYNTAX_TIMETICKS, ACCESS_READONLY}, true, false},
        {{"1.4", "Pending Requests", SYNTAX_GUAGE, ACCESS_READONLY}, true, false},
        {{"1.5", "Quiet Period", SYNTAX_GUAGE, ACCESS_READWRITE}, false, false},
        {{"1.3.6.1.4.1.99321.12.11.1.9.4.1.5", "Mgmt Front Panel Led Status", SYNTAX_OCTETSTR,
          ACCESS_READONLY},
         true,
         false},
        {{"1.6", "RMON State", SYNTAX_INTEGER, ACCESS_READWRITE}, false, false},
        {{"1.7", "Authentication Key", SYNTAX_OCTETSTR, ACCESS_READWRITE}, false, true},
        {{"1.8", "Own Privacy Key Change", SYNTAX_OCTETSTR, ACCESS_READWRITE}, false, true},
        {{"1.9", "Password", SYNTAX_DISPLAYSTR, ACCESS_WRITEONLY}, false, true},
        {{"1.10", "Key File Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE}, false, false},
        {{"1.11", "MD5 Key ID", SYNTAX_INTEGER, ACCESS_READWRITE}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isVolatileVariable(c.d), c.isVolatile) << c.d.label;
        EXPECT_EQ(isSecretVariable(c.d), c.secret) << c.d.label;
    }
    int statistics = 0;
    // The bool converts to 0 or 1, so this counts the volatile windows in the catalogue.
    for (const CatalogueEntry& e : catalogueEntries())
        statistics += isVolatileWindow(e);
    EXPECT_TRUE(
        isVolatileWindow(*findCatalogueEntry("SNMP V3 > User-based Security Model > Statistics")));
    EXPECT_FALSE(isVolatileWindow(*findCatalogueEntry("RMON > RMON Control")));
    // Keeps the volatile-window rule narrow: fewer than ten whole windows may be dropped from
    // snapshots.
    EXPECT_LT(statistics, 10);
}

// One agent is shared by every test in the suite. An agent value written by one test is still
// there for the next, so the tests put the RMON state back to "3".
class KxctlSnapshot : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sim_ = new KxSimAgent({.profile = "stack-12", .users = {}, .args = {}});
    }
    static void TearDownTestSuite() {
        delete sim_;
        sim_ = nullptr;
    }

    // Prepends the tool, the target address, /v1, the agent's port and a per-test state folder to
    // the command. withStderr goes through to runCommand; CompareErrorsExitTwo sets it to read the
    // error text.
    int run(std::vector<std::string> command, std::string* out, bool withStderr = false) {
        std::vector<std::string> argv = {
            kxctl(),       "/I127.0.0.1",       "/v1", "--port", std::to_string(sim_->port()),
            "--state-dir", dir_.path().string()};
        argv.insert(argv.end(), command.begin(), command.end());
        return kxtest::runCommand(argv, out, {}, withStderr);
    }
    std::string setRmonState(const std::string& value) {
        std::string out;
        EXPECT_EQ(sim_->tool("snmpset", {"-v2c", "-c", "grovent"}, {kRmonState, "i", value}, &out),
                  0)
            << out;
        return out;
    }

    static KxSimAgent* sim_;
    // A fresh temporary folder per test. It holds the state folder and the snapshot files.
    kxtest::TempDir dir_{"kxctl-snapshot"};
};

KxSimAgent* KxctlSnapshot::sim_ = nullptr;

TEST_F(KxctlSnapshot, AChangeComparesAsExactlyThatChange) {
    const fs::path a = dir_.path() / "a.snapshot", b = dir_.path() / "b.snapshot";
    std::string out;
    setRmonState("3");
    // An agent that reads back a RIP key as written: the file still masks it.
    ASSERT_EQ(sim_->tool("snmpset", {"-v2c", "-c", "grovent"},
                         {std::string(kRipAuthKey) + ".10.2.2.1", "s", "s3cretkey"}, &out),
              0)
        << out;
    ASSERT_EQ(run({"snapshot", "-o", a.string()}, &out), 0) << out;
    const std::string text = readText(a);
    // The file holds "name\tvalue" lines. The header comes first, then each window as "[path]"
    // followed by its values.
    EXPECT_NE(text.find("\nsysName\t"), std::string::npos);
    EXPECT_NE(text.find("\nunit 12\tKX-7140F\n"), std::string::npos);
    EXPECT_NE(text.find("\n[RMON > RMON Control]\nRMON State\tenabled\n"), std::string::npos);
    // Values that move by themselves are left out: a counter column, the
    // time-ticks of the up time, the LED octets.
    for (const char* moving : {"Forward Transitions", "Up Time", "Front Panel Led Status"})
        EXPECT_EQ(text.find(moving), std::string::npos) << moving;
    // No community and no key value reaches the file, in text or in hex.
    EXPECT_EQ(text.find("s3cretkey"), std::string::npos);
    EXPECT_EQ(text.find("733363726574"), std::string::npos);
    // The row key and its first column still appear. Masking touches only the key value.
    EXPECT_NE(text.find("\n10.2.2.1\t10.2.2.1\t"), std::string::npos);
    // The authentication type column stays readable, while the key column next to it holds
    // "(masked)".
    EXPECT_NE(text.find("\tSimple Password\t(masked)\t"), std::string::npos);
    EXPECT_EQ(text.find("tansel"), std::string::npos);
    // The write community used by every snmpset here.
    EXPECT_EQ(text.find("grovent"), std::string::npos);

    setRmonState("2");
    ASSERT_EQ(run({"snapshot", "-o", b.string()}, &out), 0) << out;
    setRmonState("3");
    // Exit code 1 means differences were found. Only the RMON value differs between the snapshots,
    // shown in the order the files are given.
    EXPECT_EQ(run({"compare", a.string(), b.string()}, &out), 1);
    EXPECT_EQ(out, "[RMON > RMON Control]\n  RMON State: enabled -> disabled\n");
    EXPECT_EQ(run({"compare", b.string(), a.string()}, &out), 1);
    EXPECT_EQ(out, "[RMON > RMON Control]\n  RMON State: disabled -> enabled\n");
    // Later against the live device: counters, times and LEDs have moved on.
    ::sleep(1);
    // Exit 0 means no differences: volatile values were left out of the snapshot, and the RMON
    // state was set back to "3" before this compare.
    EXPECT_EQ(run({"compare", a.string(), "--device"}, &out), 0) << out;
}

TEST_F(KxctlSnapshot, CompareErrorsExitTwo) {
    const fs::path junk = dir_.path() / "junk";
    std::ofstream(junk) << "not a snapshot\n";
    std::string out;
    // Three ways to exit 2: a file that does not parse, a file that does not exist, and compare
    // with no snapshot file given.
    EXPECT_EQ(run({"compare", junk.string(), "--device"}, &out, true), 2);
    EXPECT_NE(out.find("not a snapshot"), std::string::npos);
    EXPECT_EQ(run({"compare", (dir_.path() / "missing").string(), "--device"}, &out), 2);
    EXPECT_EQ(run({"compare", "--device"}, &out), 2);
}

// Three stacks from one kx-sim, a fourth device that never answers.
TEST(KxctlFleet, OneCsvAndOneSnapshotPerDeviceWithTheDeadOneReported) {
    // Three agents from one simulator on consecutive ports. The first uses stack-12, and the files
    // below show that port+1 and port+2 are not 12-unit stacks.
    KxSimAgent sim(
        {.profile = "stack-12",
         .users = {},
         .args = {"--agents", "3", "--profile", KxSimAgent::profilePath("standalone").string()}});
    kxtest::TempDir dir("kxctl-fleet");
    const int port = sim.port();
    // Each stack its own state: a write to the second leaves the others.
    const std::string second = "127.0.0.1:" + std::to_string(port + 1);
    std::string out;
    // Sets the second agent's RMON state to "2" directly. The CSV and snapshot checks below must
    // show it differently from the other two.
    ASSERT_EQ(kxtest::runCommand(
                  {"snmpset", "-v2c", "-c", "grovent", "-On", second, kRmonState, "i", "2"}, &out),
              0)
        << out;
    // A free port that no agent listens on, so that host never answers.
    const int dead = kxtest::freeUdpPort();
    const fs::path hosts = dir.path() / "hosts";
    // The hosts file mixes a comment line, a trailing comment and a blank line with four hosts.
    // The dead host sits third.
    std::ofstream(hosts) << "# lab\n127.0.0.1:" << port << "\n"
                         << second << "  # second\n\n127.0.0.1:" << dead
                         << "\n127.0.0.1:" << port + 2 << "\n";
    auto kx = [&](std::vector<std::string> command, std::string* output, bool withStderr) {
        std::vector<std::string> argv = {
            kxctl(),     "/v1",          "--state-dir", dir.path().string(),
            "--hosts",   hosts.string(), "--parallel",  "2",
            "--timeout", "30",           "--retries",   "0"};
        argv.insert(argv.end(), command.begin(), command.end());
        return kxtest::runCommand(argv, output, {}, withStderr);
    };
    // Exit 1 because one host fails. stdout holds one CRLF line per answering host in hosts-file
    // order, and stderr is not captured here.
    EXPECT_EQ(kx({"show", "RMON > RMON Control", "--csv"}, &out, false), 1);
    const std::string p = "127.0.0.1:" + std::to_string(port);
    EXPECT_EQ(out, p + ",RMON State,enabled\r\n" + second + ",RMON State,disabled\r\n" +
                       "127.0.0.1:" + std::to_string(port + 2) + ",RMON State,enabled\r\n");
    EXPECT_EQ(kx({"show", "Basic Configuration > Equipment Management > Power Table", "--csv"},
                 &out, true),
              1);
    // The dead device's line gives its code once, then the message.
    const std::string deadLead = "127.0.0.1:" + std::to_string(dead) + ": -405 ";
    const auto deadLine = out.find(deadLead);
    ASSERT_NE(deadLine, std::string::npos) << out;
    // The rest of that line after the lead. It must contain neither the code again nor "failed".
    const std::string deadText = out.substr(deadLine + deadLead.size(),
                                            out.find('\n', deadLine) - deadLine - deadLead.size());
    EXPECT_EQ(deadText.find("-405"), std::string::npos) << deadText;
    EXPECT_EQ(deadText.find("failed"), std::string::npos) << deadText;
    // A table window gets a header row led by "Device", then each host's rows prefixed with its
    // address.
    EXPECT_NE(out.find("Device,Power Unit Index,Power Index,Power Status\r\n"), std::string::npos);
    EXPECT_NE(out.find(second + ",1,1,"), std::string::npos) << out;

    const fs::path folder = dir.path() / "snaps";
    // Exit 1 for the dead host. Each answering host gets its own file named address_port.snapshot,
    // and the dead host gets none.
    EXPECT_EQ(kx({"snapshot", "-o", folder.string()}, &out, true), 1);
    std::vector<std::string> files;
    for (const auto& f : fs::directory_iterator(folder))
        files.push_back(f.path().filename().string());
    std::sort(files.begin(), files.end());
    const std::string base = "127.0.0.1_";
    EXPECT_EQ(files, (std::vector<std::string>{base + std::to_string(port) + ".snapshot",
                                               base + std::to_string(port + 1) + ".snapshot",
                                               base + std::to_string(port + 2) + ".snapshot"}));
    // The two stand-alone stacks differ in the one value written.
    std::string diff;
    const auto path = [&](int q) {
        return (folder / (base + std::to_string(q) + ".snapshot")).string();
    };
    // The two agents without the 12-unit stack differ only in the RMON value written to port+1.
    EXPECT_EQ(kxtest::runCommand({kxctl(), "compare", path(port + 2), path(port + 1)}, &diff), 1);
    EXPECT_EQ(diff, "[RMON > RMON Control]\n  RMON State: enabled -> disabled\n");
    // Only the first agent's snapshot lists a twelfth unit, and port+1's snapshot has no second
    // unit.
    EXPECT_NE(readText(path(port)).find("\nunit 12\t"), std::string::npos);
    EXPECT_EQ(readText(path(port + 1)).find("\nunit 2\t"), std::string::npos);
}

} // namespace
