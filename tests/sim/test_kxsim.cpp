// kx-sim, the simulated stack, checked from outside with net-snmp's own
// command-line tools over SNMPv1, v2c and v3.
#include "KxSimAgent.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

using namespace kxtest;
namespace fs = std::filesystem;

namespace {

// "tansel" is the read community and "grovent" the write community. The Access cases show that the
// write community also reads and that any other community gets no answer.
const std::vector<std::string> kV2Read = {"-v2c", "-c", "tansel"};
const std::vector<std::string> kV2Write = {"-v2c", "-c", "grovent"};
const std::vector<std::string> kV1Write = {"-v1", "-c", "grovent"};

const std::string kUnitTable = "1.3.6.1.4.1.99321.12.11.1.9.4.1";
const std::string kPortInfo = "1.3.6.1.4.1.99321.11.70.5.2.3.1.1";
const std::string kPortControl = "1.3.6.1.4.1.99321.11.70.5.2.3.2.1";
const std::string kEquipmentMode = "1.3.6.1.4.1.99321.12.11.1.2.0";
const std::string kStandaloneLeds = "1.3.6.1.4.1.99321.11.70.5.2.1.1.6.0";
const std::string kStpVersion = "1.3.6.1.4.1.99321.12.15.1.2.0";
const std::string kRmonState = "1.3.6.1.4.1.99321.11.70.5.2.1.2.4.0";
const std::string kMd5Table = "1.3.6.1.4.1.99321.11.70.5.3.4.1";

// One varbind from tool output. oid has no leading dot. type is empty when the line carries no
// "TYPE: " part.
struct Varbind {
    std::string oid, type, value;
};

// "OID = TYPE: value" lines; hex strings continue on the following lines.
std::vector<Varbind> parseVarbinds(const std::string& out) {
    // A line starting with '.' begins a varbind. For example, ".1.3.6.1.2.1.1.5.0 = STRING:
    // \"kx-sim\"" gives oid 1.3.6.1.2.1.1.5.0, type STRING and the quoted value. Other lines count
    // only as continuations of a Hex-STRING and are otherwise dropped.
    std::vector<Varbind> vbs;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '.') {
            auto eq = line.find(" = ");
            if (eq == std::string::npos)
                continue;
            Varbind vb;
            vb.oid = line.substr(1, eq - 1);
            std::string rest = line.substr(eq + 3);
            auto colon = rest.find(": ");
            if (colon != std::string::npos) {
                vb.type = rest.substr(0, colon);
                vb.value = rest.substr(colon + 2);
            } else {
                vb.value = rest; // "" or a "No Such ..." exception
            }
            vbs.push_back(vb);
        } else if (!vbs.empty() && vbs.back().type == "Hex-STRING") {
            vbs.back().value += " " + line;
        }
    }
    return vbs;
}

// Reads whitespace-separated hex pairs into byte values. The quoted empty text gives an empty
// list. A piece that is not hex makes std::stoi throw.
std::vector<int> hexOctets(const std::string& value) {
    std::vector<int> out;
    if (value == "\"\"")
        return out; // an empty string
    std::istringstream in(value);
    std::string byte;
    while (in >> byte)
        out.push_back(std::stoi(byte, nullptr, 16));
    return out;
}

// Varbinds of a walk, keyed by the part of the OID after `root`.
std::map<std::string, Varbind> walk(const KxSimAgent& sim, const std::string& root,
                                    std::vector<std::string> options = kV2Read) {
    std::string out;
    options.push_back("-Ox");
    EXPECT_EQ(sim.tool("snmpbulkwalk", options, {root}, &out), 0) << out;
    std::map<std::string, Varbind> m;
    for (auto& vb : parseVarbinds(out))
        m[vb.oid.substr(root.size() + 1)] = vb;
    return m;
}

// Uses the same -Ox output as walk. If the tool prints no varbind, an empty Varbind comes back, so
// value checks then fail against "".
Varbind getOne(const KxSimAgent& sim, const std::string& oid,
               std::vector<std::string> options = kV2Read) {
    std::string out;
    options.push_back("-Ox");
    EXPECT_EQ(sim.tool("snmpget", options, {oid}, &out), 0) << out;
    auto vbs = parseVarbinds(out);
    return vbs.empty() ? Varbind{} : vbs[0];
}

// Builds the text a hex-printed octet string is compared with: two upper-case digits and a space
// per byte, so the text ends in a space. An empty string gives "".
std::string hexText(const std::string& s) {
    std::string out;
    char buf[4];
    for (unsigned char c : s) {
        std::snprintf(buf, sizeof buf, "%02X ", c);
        out += buf;
    }
    return out;
}

} // namespace

// --- the unit table and the port tables of each shipped profile ----------------

struct ProfileCase {
    std::string profile;
    // Value the Equipment Mode scalar must read: 2 for the stand-alone profile and 1 for the
    // stacked ones here.
    int equipmentMode;
    std::vector<std::string> modules; // unit table column 8, in row order
    std::vector<int> ledOctets;       // length of each unit's LED string
    // Varbinds under one port-info column and under one port-control column, summed over the
    // present units.
    int portInfoRows;
    int firstRow = 1; // instance of unit 1's row in the unit table
};

void PrintTo(const ProfileCase& c, std::ostream* os) {
    *os << c.profile;
}

class ShippedProfile : public ::testing::TestWithParam<ProfileCase> {};

// Each unit-table row has 12 columns, and the NOT_EXIST row counts among them. Column 3 must read
// i*64+1 for unit i+1, so unit 3 reads 129.
TEST_P(ShippedProfile, UnitTableAndPortTables) {
    const ProfileCase& c = GetParam();
    KxSimAgent sim({c.profile, {}, {}});

    EXPECT_EQ(getOne(sim, kEquipmentMode).value, std::to_string(c.equipmentMode));

    auto units = walk(sim, kUnitTable);
    const std::size_t n = c.modules.size();
    EXPECT_EQ(units.size(), n * 12) << "12 columns per unit";
    for (std::size_t i = 0; i < n; ++i) {
        // Column 1 holds the unit ID, whatever instance the row is at.
        const std::string row = std::to_string(static_cast<int>(i) + c.firstRow);
        EXPECT_EQ(units["1." + row].value, std::to_string(i + 1));
        EXPECT_EQ(units["8." + row].value, hexText(c.modules[i])) << "unit " << i + 1;
        EXPECT_EQ(hexOctets(units["5." + row].value).size(), static_cast<size_t>(c.ledOctets[i]))
            << c.modules[i];
        EXPECT_EQ(units["3." + row].value, std::to_string(i * 64 + 1));
    }

    // One varbind per port row in column 1 of the port-info table and in column 3 of the
    // port-control table.
    auto info = walk(sim, kPortInfo + ".1");
    EXPECT_EQ(static_cast<int>(info.size()), c.portInfoRows);
    auto control = walk(sim, kPortControl + ".3");
    EXPECT_EQ(static_cast<int>(control.size()), c.portInfoRows);

    // Unit 1's first port and the fiber side of its combo port 47.
    auto port = walk(sim, kPortInfo);
    EXPECT_EQ(port["3.1.1"].value, "1");
    EXPECT_EQ(port["2.47.2"].value, "2");
    EXPECT_EQ(port["4.47.2"].value, "5") << "1000Base-X on the fiber side";
    EXPECT_EQ(port.count("2.44.2"), 0u) << "port 44 is no combo port";
}

// The stacked sums have five terms for six rows because the NOT_EXIST unit adds no port rows. The
// name generator turns '-' into '_' because gtest test names allow only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Profiles, ShippedProfile,
    ::testing::Values(
        ProfileCase{"standalone", 2, {"KX-7180"}, {103}, 52},
        ProfileCase{"stack-mixed",
                    1,
                    {"KX-7180", "KX-7140", "KX-5140E", "NOT_EXIST", "KX-7110F", "KX-9300"},
                    {103, 57, 53, 0, 27, 51},
                    52 + 28 + 28 + 16 + 28},
        ProfileCase{"stack-mixed-slot-rows",
                    1,
                    {"KX-7180", "KX-7140", "KX-5140E", "NOT_EXIST", "KX-7110F", "KX-9300"},
                    {103, 57, 53, 0, 27, 51},
                    52 + 28 + 28 + 16 + 28,
                    0},
        ProfileCase{"stack-12",
                    1,
                    {"KX-7180", "KX-7180", "KX-7180", "KX-7180", "KX-7180", "KX-7180", "KX-7180",
                     "KX-7180", "KX-7180", "KX-7180", "KX-5180", "KX-7140F"},
                    {103, 103, 103, 103, 103, 103, 103, 103, 103, 103, 99, 57},
                    10 * 52 + 52 + 28}),
    [](const auto& info) {
        std::string s = info.param.profile;
        for (auto& ch : s)
            if (ch == '-')
                ch = '_';
        return s;
    });

// --write-mib writes a MIB module for the profile, which snmptable needs. The table is then read
// over v1, v2c and v3 authPriv. -Ci prints the index and -Cf sets "," as the separator. Lines
// starting with a digit are data rows: six, with row 3 NOT_EXIST and row 4 a slave unit.
TEST(KxSim, SnmptableReadsTablesWithTheGeneratedModule) {
    // snmptable needs MIB definitions: kx-sim writes a module for its profile.
    TempDir mibs;
    ASSERT_EQ(runCommand({KxSimAgent::program(), "--profile",
                          KxSimAgent::profilePath("stack-mixed").string(), "--write-mib",
                          (mibs.path() / "KX-SIM-MIB.txt").string()}),
              0);
    KxSimAgent sim({"stack-mixed",
                    {{"reader", "SHA-256", "reader-pass-phrase", "AES-256", "reader-privacy"}},
                    {}});
    const std::vector<std::vector<std::string>> versions = {
        {"-v1", "-c", "tansel"},
        {"-v2c", "-c", "tansel"},
        {"-v3", "-l", "authPriv", "-u", "reader", "-a", "SHA-256", "-A", "reader-pass-phrase", "-x",
         "AES-256", "-X", "reader-privacy"}};
    for (const auto& v : versions) {
        std::vector<std::string> options = {
            "-M", mibs.path().string(), "-m", "KX-SIM-MIB", "-Ci", "-Cf", ","};
        options.insert(options.end(), v.begin(), v.end());
        std::string out;
        ASSERT_EQ(sim.tool("snmptable", options, {".1.3.6.1.4.1.99321.12.11.1.9.4"}, &out), 0)
            << out;
        std::istringstream in(out);
        std::string line;
        std::vector<std::string> rows;
        while (std::getline(in, line))
            if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])))
                rows.push_back(line);
        ASSERT_EQ(rows.size(), 6u) << out;
        EXPECT_EQ(rows[0].rfind("1,1,", 0), 0u) << rows[0]; // index = Management ID
        EXPECT_NE(rows[2].find("\"KX-5140E\""), std::string::npos) << rows[2];
        EXPECT_NE(rows[3].find("\"NOT_EXIST\""), std::string::npos) << rows[3];
        EXPECT_NE(rows[4].find(",slave,"), std::string::npos) << rows[4];
    }
}

// Octet 0 is power. Port p's two octets start at 3+2(p-1), and the second one is the colour. For
// example, port 45 has its colour at 92. Masking bit 7 lets the fiber port's first octet be 0
// either with or without blinking.
TEST(KxSim, StandaloneLedScalarAndLayout) {
    KxSimAgent sim({"standalone", {}, {}});
    auto leds = hexOctets(getOne(sim, kStandaloneLeds).value);
    ASSERT_EQ(leds.size(), 103u);
    EXPECT_EQ(leds[0], 0x02) << "power green";
    // Port 45 (copper up) and port 47 (fiber up): first octet 0 or blink, colour 3.
    EXPECT_EQ(leds[3 + 2 * 44 + 1], 3);
    EXPECT_EQ(leds[3 + 2 * 46 + 1], 3);
    EXPECT_EQ(leds[3 + 2 * 46] & 0x7f, 0);
    // Port 20 links at 100 Mbit/s: orange, and so in the port tables.
    EXPECT_EQ(leds[3 + 2 * 19 + 1], 1);
    // The port-info value and the 64-bit speed column both agree with the 100 Mbit/s link of port
    // 20.
    EXPECT_EQ(getOne(sim, kPortInfo + ".6.20.1").value, "6") << "full-100Mbps-none";
    EXPECT_EQ(getOne(sim, "1.3.6.1.2.1.31.1.1.1.15.20").value, "100");
    // Port 7 has no link; ports 49 and 50 are empty module slots ("unknown").
    EXPECT_EQ(leds[3 + 2 * 6], 0);
    EXPECT_EQ(leds[3 + 2 * 6 + 1], 0);
    EXPECT_EQ(leds[3 + 2 * 48], 1);
    EXPECT_EQ(leds[3 + 2 * 49], 1);
}

// Column 3 alone has 1000 instances. The whole table has 8000 varbinds, so eight readable columns.
TEST(KxSim, LargeTableHasThousandRows) {
    KxSimAgent sim({"stack-12", {}, {}});
    auto rows = walk(sim, "1.3.6.1.4.1.99321.99.1.1.1.3");
    EXPECT_EQ(rows.size(), 1000u);
    auto all = walk(sim, "1.3.6.1.4.1.99321.99.1.1.1");
    EXPECT_EQ(all.size(), 8000u);
}

// --- versions and security ------------------------------------------------------

struct AccessCase {
    std::string name;
    std::vector<std::string> options;
    bool answers;
    // Text expected somewhere in the tool's output when the request is refused.
    std::string message; // expected in the tool's output
};

void PrintTo(const AccessCase& c, std::ostream* os) {
    *os << c.name;
}

class Access : public ::testing::TestWithParam<AccessCase> {};

// Five users: four with different authentication and privacy protocols, and "guest" with neither.
// -t 1 -r 0 gives one second and no retry, so refused cases end quickly. An answer must carry the
// agent's name and STP version 1.
TEST_P(Access, ReadsOrIsRefused) {
    static const std::vector<KxSimUser> users = {
        {"md5des", "MD5", "md5-pass-phrase", "DES", "des-pass-phrase"},
        {"shaaes", "SHA", "sha-pass-phrase", "AES-128", "aes-pass-phrase"},
        {"sha256", "SHA-256", "sha256-pass-phrase", "AES-256", "aes256-pass-phrase"},
        {"sha512", "SHA-512", "sha512-pass-phrase", "", ""},
        {"guest", "", "", "", ""},
    };
    KxSimAgent sim({"standalone", users, {}});
    std::string out;
    auto options = GetParam().options;
    options.insert(options.end(), {"-t", "1", "-r", "0"});
    int rc = sim.tool("snmpget", options, {"1.3.6.1.2.1.1.5.0", kStpVersion}, &out);
    if (GetParam().answers) {
        EXPECT_EQ(rc, 0) << out;
        EXPECT_NE(out.find("STRING: \"kx-sim\""), std::string::npos) << out;
        EXPECT_NE(out.find(kStpVersion + " = INTEGER: 1"), std::string::npos) << out;
    } else {
        EXPECT_NE(rc, 0) << out;
        EXPECT_NE(out.find(GetParam().message), std::string::npos) << out;
    }
}

// A wrong community gets no answer at all, so the tool times out. A wrong pass phrase and an
// unknown user are refused by name. A user that has keys is refused at noAuthNoPriv, while guest
// is served there.
INSTANTIATE_TEST_SUITE_P(
    Versions, Access,
    ::testing::Values(
        AccessCase{"v1", {"-v1", "-c", "tansel"}, true, ""},
        AccessCase{"v2c", {"-v2c", "-c", "tansel"}, true, ""},
        AccessCase{"v2cWriteCommunityReads", {"-v2c", "-c", "grovent"}, true, ""},
        AccessCase{"v2cWrongCommunity", {"-v2c", "-c", "public"}, false, "Timeout"},
        AccessCase{"v3MD5DES",
                   {"-v3", "-l", "authPriv", "-u", "md5des", "-a", "MD5", "-A", "md5-pass-phrase",
                    "-x", "DES", "-X", "des-pass-phrase"},
                   true,
                   ""},
        AccessCase{"v3SHAAES",
                   {"-v3", "-l", "authPriv", "-u", "shaaes", "-a", "SHA", "-A", "sha-pass-phrase",
                    "-x", "AES", "-X", "aes-pass-phrase"},
                   true,
                   ""},
        AccessCase{"v3SHA256AES256",
                   {"-v3", "-l", "authPriv", "-u", "sha256", "-a", "SHA-256", "-A",
                    "sha256-pass-phrase", "-x", "AES-256", "-X", "aes256-pass-phrase"},
                   true,
                   ""},
        AccessCase{"v3AuthNoPriv",
                   {"-v3", "-l", "authNoPriv", "-u", "sha512", "-a", "SHA-512", "-A",
                    "sha512-pass-phrase"},
                   true,
                   ""},
        AccessCase{"v3WrongPassPhrase",
                   {"-v3", "-l", "authNoPriv", "-u", "sha256", "-a", "SHA-256", "-A",
                    "not-the-pass-phrase"},
                   false,
                   "Authentication failure"},
        AccessCase{
            "v3UnknownUser",
            {"-v3", "-l", "authNoPriv", "-u", "mallory", "-a", "SHA", "-A", "sha-pass-phrase"},
            false,
            "Unknown user name"},
        AccessCase{"v3NoAuthUser", {"-v3", "-l", "noAuthNoPriv", "-u", "guest"}, true, ""},
        AccessCase{"v3NoAuthRefused",
                   {"-v3", "-l", "noAuthNoPriv", "-u", "sha512"},
                   false,
                   "authorizationError"}),
    [](const auto& info) { return info.param.name; });

// --- set semantics ----------------------------------------------------------------

struct SetCase {
    std::string name;
    std::vector<std::string> options;
    std::vector<std::string> varbinds; // oid type value ...
    std::string reason;                // expected error reason
};

void PrintTo(const SetCase& c, std::ostream* os) {
    *os << c.name;
}

class SetErrors : public ::testing::TestWithParam<SetCase> {};

// Each case uses a fresh stack-mixed agent. The set must fail with the expected reason in the
// "Reason: " line, and the two scalars must keep their starting values 1 and 3.
TEST_P(SetErrors, AnswersLikeARealAgent) {
    KxSimAgent sim({"stack-mixed", {}, {}});
    std::string out;
    EXPECT_NE(sim.tool("snmpset", GetParam().options, GetParam().varbinds, &out), 0) << out;
    EXPECT_NE(out.find("Reason: " + GetParam().reason), std::string::npos) << out;
    // Nothing of a refused set is applied.
    EXPECT_EQ(getOne(sim, kStpVersion).value, "1");
    EXPECT_EQ(getOne(sim, kRmonState).value, "3");
}

// Row-status values: 4 creates and activates, 5 (create and wait) is refused, 6 destroys and 1
// activates. In AllOrNothing the valid STP write is dropped with the invalid RMON one. Over v1 the
// same faults come back as the v1 codes noSuchName and badValue.
INSTANTIATE_TEST_SUITE_P(
    Errors, SetErrors,
    ::testing::Values(
        SetCase{"ReadOnlyScalar", kV2Write, {kEquipmentMode, "i", "2"}, "notWritable"},
        SetCase{"ReadOnlyColumn", kV2Write, {kPortInfo + ".5.1.1", "i", "3"}, "notWritable"},
        SetCase{
            "UnknownObject", kV2Write, {"1.3.6.1.4.1.99321.12.15.1.99.0", "i", "1"}, "notWritable"},
        SetCase{"WrongType", kV2Write, {kStpVersion, "s", "mstp"}, "wrongType"},
        SetCase{"OutsideEnumeration", kV2Write, {kStpVersion, "i", "7"}, "wrongValue"},
        SetCase{"TooLong", kV2Write, {kMd5Table + ".2.1", "s", "seventeen-octets!"}, "wrongLength"},
        SetCase{"NoSuchRowWithoutRowStatus",
                kV2Write,
                {kPortControl + ".4.999.1", "i", "2"},
                "noCreation"},
        SetCase{"ScalarInstanceNotZero",
                kV2Write,
                {"1.3.6.1.4.1.99321.12.15.1.2.1", "i", "1"},
                "noCreation"},
        SetCase{"ColumnOfMissingRow", kV2Write, {kMd5Table + ".2.9", "s", "x"}, "inconsistentName"},
        SetCase{"CreateAndWait", kV2Write, {kMd5Table + ".3.9", "i", "5"}, "wrongValue"},
        SetCase{"CreateExistingRow", kV2Write, {kMd5Table + ".3.1", "i", "4"}, "inconsistentValue"},
        SetCase{
            "ActivateMissingRow", kV2Write, {kMd5Table + ".3.9", "i", "1"}, "inconsistentValue"},
        SetCase{"ReadCommunity", kV2Read, {kStpVersion, "i", "2"}, "noAccess"},
        SetCase{
            "AllOrNothing", kV2Write, {kStpVersion, "i", "2", kRmonState, "i", "9"}, "wrongValue"},
        SetCase{"V1ReadOnly", kV1Write, {kEquipmentMode, "i", "2"}, "(noSuchName)"},
        SetCase{"V1WrongType", kV1Write, {kStpVersion, "s", "x"}, "(badValue)"},
        SetCase{"V1WrongValue", kV1Write, {kRmonState, "i", "1"}, "(badValue)"}),
    [](const auto& info) { return info.param.name; });

// Two scalars are written in one v2c request, and the RMON value is read back over v1.
TEST(KxSim, WrittenValuesStayAndRowsComeAndGo) {
    KxSimAgent sim({"stack-mixed", {}, {}});
    std::string out;
    ASSERT_EQ(sim.tool("snmpset", kV2Write, {kStpVersion, "i", "2", kRmonState, "i", "2"}, &out), 0)
        << out;
    EXPECT_EQ(getOne(sim, kStpVersion).value, "2");
    EXPECT_EQ(getOne(sim, kRmonState, {"-v1", "-c", "tansel"}).value, "2");

    // createAndGo with the row's values in the same request, then destroy.
    ASSERT_EQ(sim.tool("snmpset", kV2Write,
                       {kMd5Table + ".3.7", "i", "4", kMd5Table + ".2.7", "s", "key seven"}, &out),
              0)
        << out;
    auto rows = walk(sim, kMd5Table);
    EXPECT_EQ(rows["1.7"].value, "7");
    EXPECT_EQ(rows["2.7"].value, hexText("key seven"));
    EXPECT_EQ(rows["3.7"].value, "1") << "active";
    ASSERT_EQ(sim.tool("snmpset", kV2Write, {kMd5Table + ".3.7", "i", "2"}, &out), 0) << out;
    EXPECT_EQ(getOne(sim, kMd5Table + ".3.7").value, "2") << "notInService";
    ASSERT_EQ(sim.tool("snmpset", kV2Write, {kMd5Table + ".3.7", "i", "6"}, &out), 0) << out;
    rows = walk(sim, kMd5Table);
    EXPECT_EQ(rows.count("2.7"), 0u);
    EXPECT_EQ(rows.count("2.1"), 1u) << "other rows stay";
    // Destroying a row that is not there is no error.
    EXPECT_EQ(sim.tool("snmpset", kV2Write, {kMd5Table + ".3.7", "i", "6"}, &out), 0) << out;

    // v3 writes too.
    KxSimAgent v3(
        {"standalone", {{"writer", "SHA", "writer-pass-phrase", "AES", "writer-priv"}}, {}});
    std::vector<std::string> opts = {"-v3",        "-l", "authPriv",           "-u", "writer", "-a",
                                     "SHA",        "-A", "writer-pass-phrase", "-x", "AES",    "-X",
                                     "writer-priv"};
    ASSERT_EQ(v3.tool("snmpset", opts, {"1.0.8802.1.1.1.1.1.1.0", "i", "2"}, &out), 0) << out;
    EXPECT_EQ(getOne(v3, "1.0.8802.1.1.1.1.1.1.0", opts).value, "2");
}

// The first agent lives only in the inner block. When it stops, the second agent reads the same
// state file: the STP value 0, the new row 5 and the removal of row 1 all persist.
TEST(KxSim, StateFileKeepsWrittenValuesAcrossRestart) {
    TempDir dir;
    const std::string state = (dir.path() / "values").string();
    std::string out;
    {
        KxSimAgent sim({"standalone", {}, {"--state-file", state}});
        ASSERT_EQ(sim.tool("snmpset", kV2Write,
                           {kStpVersion, "i", "0", kMd5Table + ".3.5", "i", "4", kMd5Table + ".2.5",
                            "s", "kept", kMd5Table + ".3.1", "i", "6"},
                           &out),
                  0)
            << out;
    }
    KxSimAgent again({"standalone", {}, {"--state-file", state}});
    EXPECT_EQ(getOne(again, kStpVersion).value, "0");
    auto rows = walk(again, kMd5Table);
    EXPECT_EQ(rows["2.5"].value, hexText("kept"));
    EXPECT_EQ(rows.count("2.1"), 0u) << "the destroyed row stays destroyed";
}

// --- life: LEDs and counters move -------------------------------------------------------

TEST(KxSim, LedOctetsAndCountersChangeOverTime) {
    // LEDs are polled up to 40 times at 250 ms, about 10 s. The interface-1 octet counter must
    // grow over that time, and std::stoull reads it as 64-bit.
    KxSimAgent sim({"standalone", {}, {}});
    auto first = getOne(sim, kStandaloneLeds).value;
    auto firstOctets = getOne(sim, "1.3.6.1.2.1.31.1.1.1.6.1").value;
    bool changed = false;
    for (int i = 0; i < 40 && !changed; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        changed = getOne(sim, kStandaloneLeds).value != first;
    }
    EXPECT_TRUE(changed) << "LED octets never changed";
    EXPECT_GT(std::stoull(getOne(sim, "1.3.6.1.2.1.31.1.1.1.6.1").value), std::stoull(firstOctets));
    // Port 3 flaps (3 s down of every 6 s): its link status follows.
    std::set<std::string> seen;
    // 32 polls of 250 ms cover 8 s, more than one 6 s flap cycle. The loop stops as soon as both
    // link values have been seen.
    for (int i = 0; i < 32 && seen.size() < 2; ++i) {
        seen.insert(getOne(sim, kPortInfo + ".5.3.1").value);
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"2", "3"}));
}

TEST(KxSim, DisabledPortLosesItsLink) {
    KxSimAgent sim({"standalone", {}, {}});
    // Returns port p's colour octet. at() throws if the LED string is shorter than the port's
    // position.
    auto ledsOfPort = [&](int port) {
        auto leds = hexOctets(getOne(sim, kStandaloneLeds).value);
        return leds.at(3 + 2 * (port - 1) + 1);
    };
    ASSERT_EQ(getOne(sim, kPortInfo + ".5.2.1").value, "2");
    ASSERT_EQ(ledsOfPort(2), 3);
    std::string out;
    // Port 2 off in the port control table, port 4 off in ifTable.
    ASSERT_EQ(sim.tool("snmpset", kV2Write,
                       {kPortControl + ".4.2.1", "i", "3", "1.3.6.1.2.1.2.2.1.7.4", "i", "2"},
                       &out),
              0)
        << out;
    EXPECT_EQ(getOne(sim, kPortInfo + ".5.2.1").value, "3");
    EXPECT_EQ(getOne(sim, "1.3.6.1.2.1.2.2.1.8.2").value, "2");
    EXPECT_EQ(getOne(sim, "1.3.6.1.2.1.2.2.1.8.4").value, "2");
    EXPECT_EQ(ledsOfPort(2), 0);
    EXPECT_EQ(ledsOfPort(4), 0);
    EXPECT_EQ(ledsOfPort(5), 3) << "other ports keep their link";
    // Setting 2 back restores the link and the colour.
    ASSERT_EQ(sim.tool("snmpset", kV2Write, {kPortControl + ".4.2.1", "i", "2"}, &out), 0) << out;
    EXPECT_EQ(getOne(sim, kPortInfo + ".5.2.1").value, "2");
    EXPECT_EQ(ledsOfPort(2), 3);
}

// --- faults on demand ------------------------------------------------------------------

TEST(KxSimFaults, DelayedAnswers) {
    // Each answer waits 1.5 s. A 0.5 s timeout with no retry fails, while a 5 s timeout succeeds.
    KxSimAgent sim({"standalone", {}, {"--delay", "1500"}});
    std::string out;
    EXPECT_NE(
        sim.tool("snmpget", {"-v2c", "-c", "tansel", "-t", "0.5", "-r", "0"}, {kStpVersion}, &out),
        0)
        << out;
    EXPECT_EQ(
        sim.tool("snmpget", {"-v2c", "-c", "tansel", "-t", "5", "-r", "0"}, {kStpVersion}, &out), 0)
        << out;
}

TEST(KxSimFaults, DropsEveryNthRequest) {
    // Every second request is dropped. With no retries the four gets succeed and fail in turn.
    KxSimAgent sim({"standalone", {}, {"--drop-every", "2"}});
    std::vector<int> results;
    std::string out;
    for (int i = 0; i < 4; ++i)
        results.push_back(sim.tool("snmpget", {"-v2c", "-c", "tansel", "-t", "1", "-r", "0"},
                                   {kStpVersion}, &out) == 0);
    EXPECT_EQ(results, (std::vector<int>{1, 0, 1, 0}));
}

TEST(KxSimFaults, Silent) {
    // No request is answered, even with one retry, so the tool reports a timeout.
    KxSimAgent sim({"standalone", {}, {"--silent"}});
    std::string out;
    EXPECT_NE(
        sim.tool("snmpget", {"-v2c", "-c", "tansel", "-t", "0.5", "-r", "1"}, {kStpVersion}, &out),
        0);
    EXPECT_NE(out.find("Timeout"), std::string::npos) << out;
}

TEST(KxSimFaults, NonIncreasingWalk) {
    // Only the named subtree returns OIDs out of order. The MD5 table still walks to its three
    // varbinds.
    KxSimAgent sim({"standalone", {}, {"--bad-walk", kPortControl}});
    std::string out;
    EXPECT_NE(sim.tool("snmpwalk", kV2Read, {kPortControl}, &out), 0);
    EXPECT_NE(out.find("OID not increasing"), std::string::npos) << out;
    // Other tables walk normally.
    EXPECT_EQ(walk(sim, kMd5Table).size(), 3u);
}

TEST(KxSimFaults, WrongTypeAndShortLeds) {
    // Only the named scalar changes type. Both LED strings, the scalar and unit 1's unit-table
    // column 5, are cut to 10 octets.
    KxSimAgent sim({"standalone", {}, {"--wrong-type", kStpVersion, "--short-leds", "10"}});
    EXPECT_EQ(getOne(sim, kStpVersion).type, "Hex-STRING");
    EXPECT_EQ(getOne(sim, kRmonState).type, "INTEGER");
    EXPECT_EQ(hexOctets(getOne(sim, kStandaloneLeds).value).size(), 10u);
    EXPECT_EQ(hexOctets(getOne(sim, kUnitTable + ".5.1").value).size(), 10u);
}

// Past the last row of the table under the given OID the walk goes on; the
// next row instance answers the last row's value again. Other tables end.
TEST(KxSimFaults, EndlessWalk) {
    // The first case is a real next row. The later ones go past row 6 and repeat its value. The
    // fourth case reads column 8 as a quoted string because no -Ox is given. The MD5 table still
    // ends.
    KxSimAgent sim({"stack-mixed", {}, {"--endless-walk", kUnitTable}});
    struct Case {
        std::string after, next, value;
    };
    const Case cases[] = {
        {kUnitTable + ".1.5", kUnitTable + ".1.6", "6"},     // the last row
        {kUnitTable + ".1.6", kUnitTable + ".1.7", "6"},     // beyond it
        {kUnitTable + ".1.900", kUnitTable + ".1.901", "6"}, // and on
        {kUnitTable + ".8.41", kUnitTable + ".8.42", "\"KX-9300\""},
    };
    for (const Case& c : cases) {
        std::string out;
        ASSERT_EQ(sim.tool("snmpgetnext", kV2Read, {c.after}, &out), 0) << out;
        auto vbs = parseVarbinds(out);
        ASSERT_EQ(vbs.size(), 1u) << out;
        EXPECT_EQ(vbs[0].oid, c.next);
        EXPECT_EQ(vbs[0].value, c.value);
    }
    EXPECT_EQ(walk(sim, kMd5Table).size(), 3u);
}

TEST(KxSimFaults, TooBigAboveResponseSize) {
    // 800 is the response size limit. A bulk get of 5 repetitions fits, while 60 repetitions are
    // refused with tooBig.
    KxSimAgent sim({"stack-mixed", {}, {"--too-big", "800"}});
    std::string out;
    EXPECT_EQ(sim.tool("snmpbulkget", {"-v2c", "-c", "tansel", "-Cr5"}, {kPortInfo}, &out), 0)
        << out;
    EXPECT_NE(sim.tool("snmpbulkget", {"-v2c", "-c", "tansel", "-Cr60"}, {kPortInfo}, &out), 0);
    EXPECT_NE(out.find("tooBig"), std::string::npos) << out;
}

// --- process life --------------------------------------------------------------------

TEST(KxSim, StopsCleanlyAndRemovesItsPidFile) {
    // The agent writes its process ID into its state folder. A clean stop returns 0, removes the
    // file and logs its stop line.
    auto sim = std::make_unique<KxSimAgent>(KxSimOptions{"standalone", {}, {}});
    fs::path pidFile = sim->stateDir() / "kx-sim.pid";
    std::ifstream in(pidFile);
    pid_t pid = 0;
    in >> pid;
    EXPECT_EQ(pid, sim->pid());
    EXPECT_EQ(sim->stop(), 0) << sim->log();
    EXPECT_FALSE(fs::exists(pidFile));
    EXPECT_NE(sim->log().find("kx-sim stopped"), std::string::npos);
}

// Socket inodes of a process, and how many of them /proc/net/<table> lists.
int socketsIn(pid_t pid, const std::string& table) {
    // Descriptor links of sockets read "socket:[N]", and substr(8, size-9) keeps N. For example,
    // "socket:[4242]" gives "4242".
    std::set<std::string> inodes;
    for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd")) {
        std::error_code ec;
        std::string target = fs::read_symlink(fd.path(), ec).string();
        if (target.rfind("socket:[", 0) == 0)
            inodes.insert(target.substr(8, target.size() - 9));
    }
    std::ifstream in("/proc/net/" + table);
    std::string line;
    int count = 0;
    // The first line of a /proc/net table is its header.
    std::getline(in, line); // header
    while (std::getline(in, line)) {
        std::istringstream ss(line);
        std::string field;
        // The empty loop leaves field holding the tenth whitespace-separated field of the line.
        for (int i = 0; i < 10 && ss >> field; ++i) {
        }
        count += inodes.count(field) ? 1 : 0; // field 10 is the inode
    }
    return count;
}

TEST(KxSim, OnlyItsUdpPortNoTcp) {
    // As root, SMUX would listen on TCP port 199; kx-sim never starts it.
    KxSimAgent sim({"standalone", {}, {}});
    // No TCP socket over IPv4 or IPv6, and exactly one IPv4 UDP socket.
    EXPECT_EQ(socketsIn(sim.pid(), "tcp") + socketsIn(sim.pid(), "tcp6"), 0);
    EXPECT_EQ(socketsIn(sim.pid(), "udp"), 1);
}

TEST(KxSim, CustomProfileTablesAndIndexKinds) {
    // A new table is a profile edit: IP address, fixed-length and IMPLIED
    // string indexes, enumeration labels and a RowStatus column.
    TempDir dir;
    fs::path profile = dir.path() / "custom.kxsim";
    const fs::path models = KxSimAgent::profilePath("standalone").parent_path() / "models.inc";
    // The profile reuses the shipped model definitions through include and then adds its own table
    // and scalar.
    std::ofstream(profile) << "include " << models.string() << R"(
unit 1 KX-7110F up=1
table 1.3.6.1.4.1.99321.77.1.1 "Hosts"
  column 1 "Host Address" IpAddress na
  column 2 "Host MAC" OCTETSTR na size=6
  column 3 "Host Name" OCTETSTR ro
  column 4 "Host State" INTEGER rw enum=1:up,2:down
  column 5 "Host Status" INTEGER rw enum=1,2,4,6
  index 1
  index 2
  index - OCTETSTR implied
  rowstatus 5
  row 10.0.0.1 0x001122334455 "ab" : 3="first" 4=down
end
scalar 1.3.6.1.4.1.99321.77.2 "Counter" Counter64 ro = 18446744073709551615
)";
    KxSimAgent sim({profile.string(), {}, {}});
    // The instance is the IP address as four numbers, the six MAC bytes with no length prefix
    // because the size is fixed, and the implied string "ab" as its bytes with no length.
    const std::string idx = "10.0.0.1.0.17.34.51.68.85.97.98";
    EXPECT_EQ(getOne(sim, "1.3.6.1.4.1.99321.77.1.1.3." + idx).value, hexText("first"));
    EXPECT_EQ(getOne(sim, "1.3.6.1.4.1.99321.77.1.1.4." + idx).value, "2");
    // The largest 64-bit value is read back whole.
    EXPECT_EQ(getOne(sim, "1.3.6.1.4.1.99321.77.2.0").value, "18446744073709551615");
    std::string out;
    const std::string idx2 = "10.0.0.2.0.17.34.51.68.86.99";
    // Status 4 creates the second row, and its state is set in the same request.
    ASSERT_EQ(sim.tool("snmpset", kV2Write,
                       {"1.3.6.1.4.1.99321.77.1.1.5." + idx2, "i", "4",
                        "1.3.6.1.4.1.99321.77.1.1.4." + idx2, "i", "1"},
                       &out),
              0)
        << out;
    auto rows = walk(sim, "1.3.6.1.4.1.99321.77.1.1");
    // Columns 1 and 2 are not readable, so each of the two rows gives three varbinds.
    EXPECT_EQ(rows.size(), 6u) << "two rows of three readable columns";
    EXPECT_EQ(rows["4." + idx2].value, "1");
    // An index of the wrong shape can never be created.
    EXPECT_NE(sim.tool("snmpset", kV2Write, {"1.3.6.1.4.1.99321.77.1.1.5.10.0.0", "i", "4"}, &out),
              0);
    EXPECT_NE(out.find("noCreation"), std::string::npos) << out;
}

// The row instance is the interface index: (unit−1)×64 plus the port. Unit 1's ports 2 and 3 give
// 2 and 3, and unit 3's ports 2, 3 and 20 give 130, 131 and 148. The NOT_EXIST unit gives none.
// The map orders keys as text, so "130" comes before "2".
TEST(KxSim, RowsForSomePortsOfEachUnit) {
    // A table the device keeps for some of its ports only: the listed port
    // numbers of every present unit, none a unit does not have.
    TempDir dir;
    fs::path profile = dir.path() / "some-ports.kxsim";
    const fs::path models = KxSimAgent::profilePath("standalone").parent_path() / "models.inc";
    std::ofstream(profile) << "include " << models.string() << R"(
unit 1 KX-7110F
unit 2 NOT_EXIST
unit 3 KX-7140
table 1.3.6.1.4.1.99321.77.3.1 "Some Ports"
  column 1 "Port" INTEGER ro
  index 1
  rows ports:2-3,20 ${ifindex} :
end
)";
    KxSimAgent sim({profile.string(), {}, {}});
    std::vector<std::string> rows;
    for (const auto& [instance, value] : walk(sim, "1.3.6.1.4.1.99321.77.3.1.1"))
        rows.push_back(instance);
    EXPECT_EQ(rows, (std::vector<std::string>{"130", "131", "148", "2", "3"}));
}

// Each broken profile must make the agent exit with 1 and report the file and line of the fault.
// The last case's range ends at INT_MAX and is read without overflow, so parsing reaches the
// unknown option.
TEST(KxSim, BadProfileIsReportedWithItsLine) {
    struct Case {
        std::string text, error;
    };
    const Case cases[] = {
        {"# fine\nscalar 1.3.6.1.4.1.99321.1 \"X\" INTEGER rw = notanumber\n", "bad.kxsim:2:"},
        // The unit table's rows are made as it is read: a layout given after
        // it would not reach them.
        {"include " + KxSimAgent::profilePath("stack-mixed").string() + "\nunit-rows slot\n",
         "bad.kxsim:2: unit-rows after"},
        {"unit-rows sideways\n", "bad.kxsim:1: unit-rows takes id or slot"},
        // Number sets that would fill the memory, and one ending at INT_MAX
        // (read, then the unknown option is reported).
        {"model KX-X ports=28 combo=25-24010101\n", "bad.kxsim:1: more than 65536 numbers"},
        {"model KX-X ports=28 combo=1-40000,40001-80000\n", "bad.kxsim:1: more than 65536"},
        {"model KX-X combo=2147483646-2147483647 bogus=1\n",
         "bad.kxsim:1: unknown model option bogus"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        fs::path profile = dir.path() / "bad.kxsim";
        std::ofstream(profile) << c.text;
        std::string out;
        // The agent listens on a free UDP port so the profile is read exactly as a real start
        // would.
        int rc = runCommand({KxSimAgent::program(), "--profile", profile.string(), "--listen",
                             "127.0.0.1:" + std::to_string(freeUdpPort())},
                            &out, {}, true);
        EXPECT_EQ(rc, 1) << c.text;
        EXPECT_NE(out.find(c.error), std::string::npos) << out;
    }
}

TEST(KxSim, StatusColumnsActionsAndRefusedSets) {
    // Tables whose rows come and go by a status value that is no RowStatus
    // (valid/invalid), an action column that reads back idle, and a set
    // refused on demand.
    TempDir dir;
    fs::path profile = dir.path() / "status.kxsim";
    const fs::path models = KxSimAgent::profilePath("standalone").parent_path() / "models.inc";
    std::ofstream(profile) << "include " << models.string() << R"(
unit 1 KX-7110F up=1
table 1.3.6.1.4.1.99321.77.3.1 "Routes"
  column 1 "Destination" IpAddress na
  column 2 "Next Hop" IpAddress rw
  column 3 "Status" INTEGER rw enum=1:other,2:invalid,3:valid
  index 1
  status 3 create=3 delete=2
  row 10.0.0.0 : 2=10.1.1.1 3=valid
end
scalar 1.3.6.1.4.1.99321.77.4 "Reboot" INTEGER rw enum=1:none,2:warm,3:cold idle=1 = 1
scalar 1.3.6.1.4.1.99321.77.5 "Contact" OCTETSTR rw = "lab"
)";
    // --fail-set makes every set that includes the contact scalar fail with commitFailed.
    KxSimAgent sim({profile.string(), {}, {"--fail-set", "1.3.6.1.4.1.99321.77.5=commitFailed"}});
    const std::string table = "1.3.6.1.4.1.99321.77.3.1";
    std::string out;

    // valid creates, invalid removes, another value on a missing row creates nothing.
    ASSERT_EQ(sim.tool("snmpset", kV2Write,
                       {table + ".3.10.2.0.0", "i", "3", table + ".2.10.2.0.0", "a", "10.9.9.9"},
                       &out),
              0)
        << out;
    auto rows = walk(sim, table);
    EXPECT_EQ(rows["2.10.2.0.0"].value, "10.9.9.9");
    EXPECT_EQ(rows["3.10.2.0.0"].value, "3");
    // A next hop alone on a missing row is refused with noCreation.
    EXPECT_NE(sim.tool("snmpset", kV2Write, {table + ".2.10.3.0.0", "a", "10.9.9.9"}, &out), 0);
    EXPECT_NE(out.find("noCreation"), std::string::npos) << out;
    // Status 1 on a missing row creates nothing and is refused.
    EXPECT_NE(sim.tool("snmpset", kV2Write, {table + ".3.10.3.0.0", "i", "1"}, &out), 0);
    // Status 2 removes the existing row 10.0.0.0.
    ASSERT_EQ(sim.tool("snmpset", kV2Write, {table + ".3.10.0.0.0", "i", "2"}, &out), 0) << out;
    rows = walk(sim, table);
    EXPECT_EQ(rows.count("2.10.0.0.0"), 0u) << "invalid removed the row";
    EXPECT_EQ(rows.count("2.10.2.0.0"), 1u);

    // The action was carried out and reads back as idle.
    ASSERT_EQ(sim.tool("snmpset", kV2Write, {"1.3.6.1.4.1.99321.77.4.0", "i", "2"}, &out), 0)
        << out;
    EXPECT_NE(out.find("INTEGER: 2"), std::string::npos) << out;
    EXPECT_EQ(getOne(sim, "1.3.6.1.4.1.99321.77.4.0").value, "1");

    // The refused set changes nothing, also of the other variables in its request.
    EXPECT_NE(
        sim.tool("snmpset", kV2Write,
                 {"1.3.6.1.4.1.99321.77.5.0", "s", "changed", "1.3.6.1.4.1.99321.77.4.0", "i", "3"},
                 &out),
        0);
    EXPECT_NE(out.find("commitFailed"), std::string::npos) << out;
    EXPECT_EQ(getOne(sim, "1.3.6.1.4.1.99321.77.5.0").value, hexText("lab"));
}

TEST(KxSim, PortListsAreSizedByTheStack) {
    // Each of a stack's twelve units owns 8 octets of a port list; a
    // stand-alone switch serves its own 8. Port n of the stack is bit n - 1,
    // first bit first, and a list of another length is refused.
    struct Case {
        const char* units;
        std::size_t octets;
    };
    // One unit serves its own 8 octets. Two units make a stack, and the list becomes 12 units × 8
    // = 96 octets.
    const Case cases[] = {
        {"unit 1 KX-7110F up=1\n", 8},
        {"unit 1 KX-7110F up=1\nunit 2 KX-7110F up=1\n", 96},
    };
    const fs::path models = KxSimAgent::profilePath("standalone").parent_path() / "models.inc";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        TempDir dir;
        fs::path profile = dir.path() / "lists.kxsim";
        std::ofstream(profile) << "include " << models.string() << "\n"
                               << c.units << R"(
table 1.3.6.1.4.1.99321.77.6.1 "Trunks"
  column 1 "Index" INTEGER na
  column 2 "Members" OCTETSTR rw size=portlist default=${portlist}
  column 3 "Status" INTEGER rw enum=1,2,4,6
  index 1
  rowstatus 3
  row 1 : 2=${portlist:1,3-5}
end
)";
        KxSimAgent sim({profile.string(), {}, {}});
        const std::string members = "1.3.6.1.4.1.99321.77.6.1.2";
        std::vector<int> expected(c.octets, 0);
        // Port n is bit n−1 counted from the top bit of octet 0. Ports 1, 3, 4 and 5 give 1011
        // 1000, which is 0xB8.
        expected[0] = 0xB8; // ports 1, 3, 4, 5
        EXPECT_EQ(hexOctets(getOne(sim, members + ".1").value), expected);

        // A row made over SNMP starts with an empty list of the same length.
        std::string out;
        // A row created with status 4 takes the column default: an empty list of full length.
        ASSERT_EQ(sim.tool("snmpset", kV2Write, {"1.3.6.1.4.1.99321.77.6.1.3.2", "i", "4"}, &out),
                  0)
            << out;
        EXPECT_EQ(hexOctets(getOne(sim, members + ".2").value), std::vector<int>(c.octets, 0));

        std::string full, shorter;
        // full is all "00" with "01" as the last octet. Dropping its first pair makes shorter one
        // octet too short, which is refused as wrongLength.
        for (std::size_t i = 0; i < c.octets; ++i)
            full += i + 1 == c.octets ? "01" : "00";
        shorter = full.substr(2);
        ASSERT_EQ(sim.tool("snmpset", kV2Write, {members + ".1", "x", full}, &out), 0) << out;
        EXPECT_EQ(hexOctets(getOne(sim, members + ".1").value).back(), 1);
        EXPECT_NE(sim.tool("snmpset", kV2Write, {members + ".1", "x", shorter}, &out), 0);
        EXPECT_NE(out.find("wrongLength"), std::string::npos) << out;
    }
}

TEST(KxSim, DisjointColumnsShareNoPortInARow) {
    // `disjoint 2 3`: a port may not be in both lists of a row once a set is
    // applied (egress and forbidden at once). The request's values count
    // together with what the row holds; a refused set changes nothing.
    TempDir dir;
    fs::path profile = dir.path() / "disjoint.kxsim";
    const fs::path models = KxSimAgent::profilePath("standalone").parent_path() / "models.inc";
    std::ofstream(profile) << "include " << models.string() << R"(
unit 1 KX-7110F up=1
table 1.3.6.1.4.1.99321.77.7.1 "VLANs"
  column 1 "Egress" OCTETSTR rw size=portlist default=${portlist}
  column 2 "Forbidden" OCTETSTR rw size=portlist default=${portlist}
  column 3 "Status" INTEGER rw enum=1,2,4,6
  index - INTEGER
  rowstatus 3
  disjoint 1 2
  row 10 : 1=${portlist:1-4} 2=${portlist:5} 3=1
end
)";
    // Row 10 starts with egress ports 1–4 (0xF0) and forbidden port 5 (0x08). Adding port 5 to
    // egress, or port 5 from egress... rather, adding egress port 4 to forbidden (0x18), is
    // refused. Egress F8 with forbidden 04, port 6, is taken and replaces both lists. Any overlap
    // inside one request is refused, and row 20 is never made.
    KxSimAgent sim({profile.string(), {}, {}});
    const std::string table = "1.3.6.1.4.1.99321.77.7.1";
    struct Case {
        const char* name;
        std::vector<std::string> varbinds;
        bool taken;
        std::vector<int> egress, forbidden; // first octet of each list afterwards
    };
    const Case cases[] = {
        {"egress joins a forbidden port",
         {table + ".1.10", "x", "F800000000000000"},
         false,
         {0xF0},
         {0x08}},
        {"forbidden joins an egress port",
         {table + ".2.10", "x", "1800000000000000"},
         false,
         {0xF0},
         {0x08}},
        {"both in one request, apart",
         {table + ".1.10", "x", "F800000000000000", table + ".2.10", "x", "0400000000000000"},
         true,
         {0xF8},
         {0x04}},
        {"both in one request, overlapping",
         {table + ".1.10", "x", "8000000000000000", table + ".2.10", "x", "8000000000000000"},
         false,
         {0xF8},
         {0x04}},
        {"a new row made overlapping",
         {table + ".3.20", "i", "4", table + ".1.20", "x", "8000000000000000", table + ".2.20", "x",
          "8000000000000000"},
         false,
         {0xF8},
         {0x04}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string out;
        const int rc = sim.tool("snmpset", kV2Write, c.varbinds, &out);
        if (c.taken) {
            EXPECT_EQ(rc, 0) << out;
        } else {
            EXPECT_NE(rc, 0);
            EXPECT_NE(out.find("inconsistentValue"), std::string::npos) << out;
        }
        EXPECT_EQ(hexOctets(getOne(sim, table + ".1.10").value).at(0), c.egress.at(0));
        EXPECT_EQ(hexOctets(getOne(sim, table + ".2.10").value).at(0), c.forbidden.at(0));
        EXPECT_EQ(walk(sim, table).count("3.20"), 0u) << "no row 20";
    }
}

TEST(KxSim, RulesLiveUnderAProfileAndWriteOnlyWhatItExamines) {
    // `parent`: a rule is made only under an existing profile. `allow`: a
    // profile takes a mask only when its type uses it, a rule a field only
    // when its profile's type does. A refused set changes nothing.
    TempDir dir;
    fs::path profile = dir.path() / "rules.kxsim";
    const fs::path models = KxSimAgent::profilePath("standalone").parent_path() / "models.inc";
    std::ofstream(profile) << "include " << models.string() << R"(
unit 1 KX-7110F up=1
table 1.3.6.1.4.1.99321.77.8.1 "Profiles"
  column 1 "Type" INTEGER rw enum=1:other,2:dst,3:src default=1
  column 2 "Source Mask" OCTETSTR rw size=2 default=0x0000
  column 3 "Status" INTEGER rw enum=1,2,4,6
  index - INTEGER
  rowstatus 3
  allow 2 if 1=3
  row 1 : 1=2 3=1
  row 2 : 1=3 2=0xFF00 3=1
end
table 1.3.6.1.4.1.99321.77.9.1 "Rules"
  column 1 "Source" OCTETSTR rw size=2 default=0x0000
  column 2 "Permit" INTEGER rw enum=1,2 default=2
  column 3 "Status" INTEGER rw enum=1,2,4,6
  index - INTEGER
  index - INTEGER
  rowstatus 3
  parent 1.3.6.1.4.1.99321.77.8.1
  allow 1 if parent.1=3
  row 2 1 : 1=0x0A00 3=1
end
)";
    KxSimAgent sim({profile.string(), {}, {}});
    // The whole subtree as one text, to tell whether a set changed anything.
    auto state = [&] {
        std::string all;
        for (const auto& [oid, vb] : walk(sim, "1.3.6.1.4.1.99321.77"))
            all += oid + "=" + vb.value + "\n";
        return all;
    };
    const std::string profiles = "1.3.6.1.4.1.99321.77.8.1";
    const std::string rules = "1.3.6.1.4.1.99321.77.9.1";
    struct Case {
        const char* name;
        std::vector<std::string> varbinds;
        bool taken;
    };
    // Profile 1 starts as type 2 and profile 2 as type 3. A source needs a type-3 parent, which is
    // why the rule under profile 1 with a source is refused. Setting profile 1's type to 3
    // together with its mask is taken, while a new profile keeps default type 1 and so may not
    // take a mask.
    const Case cases[] = {
        {"a rule under a missing profile", {rules + ".3.9.1", "i", "4"}, false},
        {"a rule under profile 1, without a source", {rules + ".3.1.5", "i", "4"}, true},
        {"a source under a destination profile",
         {rules + ".3.1.6", "i", "4", rules + ".1.1.6", "x", "0100"},
         false},
        {"a source under a source profile", {rules + ".1.2.1", "x", "0B00"}, true},
        {"a source mask on a destination profile", {profiles + ".2.1", "x", "FF00"}, false},
        {"the type and the mask it uses together",
         {profiles + ".1.1", "i", "3", profiles + ".2.1", "x", "F000"},
         true},
        {"a new profile with a mask its default type does not use",
         {profiles + ".3.3", "i", "4", profiles + ".2.3", "x", "FF00"},
         false},
        {"destroying a rule writes no field", {rules + ".3.1.5", "i", "6"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = state();
        std::string out;
        const int rc = sim.tool("snmpset", kV2Write, c.varbinds, &out);
        if (c.taken) {
            EXPECT_EQ(rc, 0) << out;
            EXPECT_NE(state(), before);
        } else {
            EXPECT_NE(rc, 0);
            EXPECT_NE(out.find("inconsistentValue"), std::string::npos) << out;
            EXPECT_EQ(state(), before);
        }
    }
    // Rule 2.1 kept the source written in the fourth case, and profile 1 the mask written together
    // with its new type.
    EXPECT_EQ(hexOctets(getOne(sim, rules + ".1.2.1").value), (std::vector<int>{0x0B, 0}));
    EXPECT_EQ(hexOctets(getOne(sim, profiles + ".2.1").value), (std::vector<int>{0xF0, 0}));
}

TEST(KxSim, RelationsBetweenScalarsCountTheWholeRequest) {
    // Max Age <= 2 x (Forward Delay - 100) and Max Age >= 2 x (Hello Time +
    // 100), in centiseconds as an 802.1D bridge keeps them. A value the
    // request leaves out counts as the device holds it; a refused set
    // changes nothing, the other scalars of the request included.
    TempDir dir;
    fs::path profile = dir.path() / "relation.kxsim";
    const fs::path models = KxSimAgent::profilePath("standalone").parent_path() / "models.inc";
    std::ofstream(profile) << "include " << models.string() << R"(
unit 1 KX-7110F up=1
scalar 1.3.6.1.4.1.99321.77.8.1 "Max Age" INTEGER rw range=600..4000 = 2000
scalar 1.3.6.1.4.1.99321.77.8.2 "Hello Time" INTEGER rw range=100..1000 = 200
scalar 1.3.6.1.4.1.99321.77.8.3 "Forward Delay" INTEGER rw range=400..3000 = 1500
relation 1.3.6.1.4.1.99321.77.8.1 <= 2 1.3.6.1.4.1.99321.77.8.3 -100
relation 1.3.6.1.4.1.99321.77.8.1 >= 2 1.3.6.1.4.1.99321.77.8.2 100
)";
    KxSimAgent sim({profile.string(), {}, {}});
    // Scalars carry the .0 instance. The relations are age ≤ 2×(delay−100) and age ≥
    // 2×(hello+100).
    const std::string age = "1.3.6.1.4.1.99321.77.8.1.0", hello = "1.3.6.1.4.1.99321.77.8.2.0",
                      delay = "1.3.6.1.4.1.99321.77.8.3.0";
    struct Case {
        const char* name;
        std::vector<std::string> varbinds;
        bool taken;
        std::string age, hello, delay; // afterwards
    };
    // 2900 > 2×1400 = 2800, so it is refused, while 2800 is taken. Delay 1000 would need age ≤
    // 1800, so it is refused alone but taken with age 1800. Hello 900 would need age ≥ 2000. Age
    // 600 with hello 300 needs ≥ 800, while with hello 200 it meets 600 ≥ 600.
    const Case cases[] = {
        {"max age above 2 x (delay - 1 s)", {age, "i", "2900"}, false, "2000", "200", "1500"},
        {"max age at the limit", {age, "i", "2800"}, true, "2800", "200", "1500"},
        {"delay lowered under max age", {delay, "i", "1000"}, false, "2800", "200", "1500"},
        {"both in one request",
         {age, "i", "1800", delay, "i", "1000"},
         true,
         "1800",
         "200",
         "1000"},
        {"hello raised over max age / 2 - 1 s", {hello, "i", "900"}, false, "1800", "200", "1000"},
        {"max age under 2 x (hello + 1 s)",
         {age, "i", "600", hello, "i", "300"},
         false,
         "1800",
         "200",
         "1000"},
        {"max age at its lower limit", {age, "i", "600"}, true, "600", "200", "1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string out;
        const int rc = sim.tool("snmpset", kV2Write, c.varbinds, &out);
        if (c.taken) {
            EXPECT_EQ(rc, 0) << out;
        } else {
            EXPECT_NE(rc, 0);
            EXPECT_NE(out.find("inconsistentValue"), std::string::npos) << out;
        }
        EXPECT_EQ(getOne(sim, age).value, c.age);
        EXPECT_EQ(getOne(sim, hello).value, c.hello);
        EXPECT_EQ(getOne(sim, delay).value, c.delay);
    }
}

TEST(KxSim, AFallingThresholdNeverExceedsItsRisingOne) {
    // `relation FALLING <= 1 RISING 0`, as the safeguard thresholds use it: a
    // set that would leave the falling threshold above the rising one is
    // refused with inconsistentValue and changes nothing; the request's values
    // count together with the current ones.
    TempDir dir;
    fs::path profile = dir.path() / "thresholds.kxsim";
    const fs::path models = KxSimAgent::profilePath("standalone").parent_path() / "models.inc";
    std::ofstream(profile) << "include " << models.string() << R"(
unit 1 KX-7110F up=1
scalar 1.3.6.1.4.1.99321.77.8.1 "Rising" INTEGER rw range=20..100 = 55
scalar 1.3.6.1.4.1.99321.77.8.2 "Falling" INTEGER rw range=20..100 = 50
relation 1.3.6.1.4.1.99321.77.8.2 <= 1 1.3.6.1.4.1.99321.77.8.1 0
)";
    // The relation reads falling ≤ 1×rising + 0.
    KxSimAgent sim({profile.string(), {}, {}});
    const std::string rising = "1.3.6.1.4.1.99321.77.8.1.0";
    const std::string falling = "1.3.6.1.4.1.99321.77.8.2.0";
    struct Case {
        const char* name;
        std::vector<std::string> varbinds;
        bool taken;
        const char *risingAfter, *fallingAfter;
    };
    // Rising 40 alone would fall below falling 55. Together with falling 30 the request's values
    // count as one, so it is taken. 70 and 80 break the relation and are refused. Rising 90 alone
    // stays above falling 30.
    const Case cases[] = {
        {"falling above rising", {falling, "i", "60"}, false, "55", "50"},
        {"rising below falling", {rising, "i", "40"}, false, "55", "50"},
        {"falling equal to rising", {falling, "i", "55"}, true, "55", "55"},
        {"both in one request, crossing on the way",
         {rising, "i", "40", falling, "i", "30"},
         true,
         "40",
         "30"},
        {"both in one request, out of order",
         {rising, "i", "70", falling, "i", "80"},
         false,
         "40",
         "30"},
        {"rising first, then falling", {rising, "i", "90"}, true, "90", "30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string out;
        const int rc = sim.tool("snmpset", kV2Write, c.varbinds, &out);
        if (c.taken) {
            EXPECT_EQ(rc, 0) << out;
        } else {
            EXPECT_NE(rc, 0);
            EXPECT_NE(out.find("inconsistentValue"), std::string::npos) << out;
        }
        EXPECT_EQ(getOne(sim, rising).value, c.risingAfter);
        EXPECT_EQ(getOne(sim, falling).value, c.fallingAfter);
    }
}
