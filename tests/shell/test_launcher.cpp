/*
 * Tests how a menu's view switch becomes a module launch. buildModuleCommand takes the program
 * name from the text between "/T" and an underscore (none when there is no underscore), passes on
 * the address and the /R and /W switches from the parsed command line, and appends SNMPv3 switches
 * taken from a per-device file or from the command line. Triggering a module item in the main form
 * hands the command to the fixture's platform object. That object records each start, and its
 * registry text decides what the status bar shows. A failed start leaves both its error list and
 * its message list empty.
 */
#include "ShellFixture.h"
#include "app/MainForm.h"
#include "app/ModuleLauncher.h"

#include <QAction>

using Launcher = ShellTest;

namespace {

// Written as the device file for 10.1.1.1. In the SNMPv3 case its fields reappear as /t161, /v3,
// /m3, /nu and /As3cret phrase. SecurityLevel=2 becomes /l3 and AuthProtocol=1 becomes /a2, so
// both come out one higher than stored. The empty context fields and PrivPassword give a bare /d
// or no switch at all.
const char* const kV3DeviceFile = "[Program Information]\nAgentPort=161\nVersion=3\n"
                                  "ContextName=\nContextEngineID=\nSecurityModel=3\n"
                                  "SecurityLevel=2\nSecurityName=u\nAuthProtocol=1\n"
                                  "PrivProtocol=0\nAuthPassword=s3cret phrase\nPrivPassword=\n";

} // namespace

// Each case gives the program and then the arguments expected. /R and /W are passed every time,
// empty when not given, and the view switch follows them, with SNMPv3 switches after that. In the
// last case an absent /t, /d or /m is still passed bare, while /l0 and the empty /A are dropped.
TEST_F(Launcher, CommandLines) {
    write("10.1.1.1.cfg", kV3DeviceFile);
    const struct {
        const char* what;
        std::vector<std::string> args;
        bool withDeviceFile;
        const char* viewSwitch;
        int version2Flag;
        std::vector<std::string> expected; // program, then arguments
    } cases[] = {
        {"SNMPv1",
         {"/I10.1.1.1", "/Rr", "/Ww"},
         false,
         "/TMIB_IFTable",
         0,
         {"MIB", "/I10.1.1.1", "/Rr", "/Ww", "/TMIB_IFTable"}},
        {"SNMPv3 from the per-device file",
         {"/I10.1.1.1", "/Rr", "/Ww"},
         true,
         "/TMIB_IFTable",
         0,
         {"MIB", "/I10.1.1.1", "/Rr", "/Ww", "/TMIB_IFTable", "/t161", "/v3", "/d", "/m3", "/nu",
          "/l3", "/a2", "/As3cret phrase"}},
        {"no underscore: no module name",
         {"/I10.1.1.1", "/Rr", "/Ww"},
         false,
         "/TPlain",
         0,
         {"", "/I10.1.1.1", "/Rr", "/Ww", "/TPlain"}},
        {"version-2 request",
         {"/I10.1.1.1", "/Rr", "/Ww"},
         false,
         "/TLayer3_OSPF",
         2,
         {"Layer3", "/I10.1.1.1", "/Rr", "/Ww", "/TLayer3_OSPF", "/v2"}},
        {"SNMPv3 from the command line, every switch",
         {"/I10.1.1.1", "/v3", "/t1161", "/dE1", "/m3", "/nbob", "/cctx", "/l3", "/a3", "/Aap",
          "/p2", "/Ppp"},
         false,
         "/TRmon_History",
         0,
         {"Rmon", "/I10.1.1.1", "/R", "/W", "/TRmon_History", "/t1161", "/v3", "/dE1", "/m3",
          "/nbob", "/cctx", "/l3", "/a3", "/Aap", "/p2", "/Ppp"}},
        {"SNMPv3 switches not given are left out",
         {"/I10.1.1.1", "/v3", "/nbob", "/l0", "/A"},
         false,
         "/TMIB_ARP",
         0,
         {"MIB", "/I10.1.1.1", "/R", "/W", "/TMIB_ARP", "/t", "/v3", "/d", "/m", "/nbob"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NvSNMPDevice device;
        NvSNMPScope scope;
        NvSNMPSecurity security;
        // Without a device file the lookup folder is a "none" subfolder holding no 10.1.1.1.cfg,
        // so only the parsed switches count.
        NvCommandLine startup(c.withDeviceFile ? dir_.string() + "/" : dir_.string() + "/none/",
                              device, scope, security);
        startup.parse(c.args);
        // A version2Flag of 2 appends /v2 after the view switch, as the Layer3 case shows. The
        // last argument is the SNMP version the parse left in security.
        const ModuleCommand m =
            buildModuleCommand(c.viewSwitch, c.version2Flag, startup, security.version);
        // Flattens the result to the program followed by its arguments, so one vector comparison
        // checks both the name and the order.
        std::vector<std::string> got{m.program};
        got.insert(got.end(), m.arguments.begin(), m.arguments.end());
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(Launcher, CommandLineText) {
    NvSNMPDevice device;
    NvSNMPScope scope;
    NvSNMPSecurity security;
    NvCommandLine startup(dir_.string() + "/none/", device, scope, security);
    startup.parse({"/I10.1.1.1", "/Rr", "/Ww"});
    EXPECT_EQ(buildModuleCommand("/TMIB_IFTable", 0, startup, 0).commandLine(),
              "MIB /I10.1.1.1 /Rr /Ww /TMIB_IFTable");
    // commandLine joins the program and its arguments with single spaces. An empty program, as for
    // "/TX", therefore leaves a leading space.
    EXPECT_EQ(buildModuleCommand("/TX", 0, startup, 0).commandLine(), " /I10.1.1.1 /Rr /Ww /TX");
}

// The registry text is in ini form with key paths as section names. No key gives "No Path!". The
// OpenView key without OV_PATH gives a path error. OpenView with a path, or either App Paths
// entry, leaves the status untouched.
TEST_F(Launcher, PlatformLookupReportsInTheStatusBar) {
    const struct {
        const char* what;
        const char* registry;
        const char* status;
    } cases[] = {
        {"no platform", "", "No Path!"},
        {"OpenView without its path", "[SOFTWARE\\Hewlett-Packard\\OpenView]\nOther=1\n",
         "OpenView : File Path Error!"},
        {"OpenView", "[SOFTWARE\\Hewlett-Packard\\OpenView]\nOV_PATH=/opt/ov\n", ""},
        {"platform 5.1",
         "[SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\tessera51.exe]\n", ""},
        {"platform 5", "[SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\tessera5.exe]\n",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform_.setRegistry(c.registry);
        platform_.started.clear();
        TMainForm form({"/I10.1.1.1", "/Rr", "/Ww"});
        form.showStatus("before");
        form.menus().find("Basic Configuration > MIB II > IF Table")->trigger();
        // An empty expected status means the "before" text set above must be left as it was.
        EXPECT_EQ(form.statusText(), *c.status ? c.status : "before");
        // The program is started by its name whatever was found.
        ASSERT_EQ(platform_.started.size(), 1);
        EXPECT_EQ(platform_.started[0].program, "MIB");
        EXPECT_EQ(platform_.started[0].arguments,
                  QStringList({"/I10.1.1.1", "/Rr", "/Ww", "/TMIB_IFTable"}));
    }
    platform_.setRegistry("[SOFTWARE\\Hewlett-Packard\\OpenView]\nOV_PATH=/opt/ov\n");
    // With OV_PATH set, the OpenView program for MIB is built under that path with the module name
    // and .EXE. Layer3 gets no OpenView program.
    EXPECT_EQ(lookUpPlatform(platform_, "MIB").openViewProgram,
              "/opt/ov/norvane_ems/KX7180/MIB.EXE");
    EXPECT_EQ(lookUpPlatform(platform_, "Layer3").openViewProgram, "");
}

// Each Module-kind item, hidden ones included, is triggered while starts are set to fail. Each
// must start exactly one program, named after its view switch, with that switch as the fourth
// argument after /I, /R and /W.
TEST_F(Launcher, EveryModuleCommandStartsItsViewAndAFailureIsIgnored) {
    platform_.startResult = false;
    TMainForm form({"/I10.1.1.1", "/Rr", "/Ww"});
    int modules = 0;
    for (QAction* a : form.menus().actions()) {
        const MenuItemSpec* row = form.menus().itemRow(a);
        if (row->kind != MenuKind::Module)
            continue;
        SCOPED_TRACE(row->target);
        ++modules;
        platform_.started.clear();
        a->trigger();
        ASSERT_EQ(platform_.started.size(), 1);
        EXPECT_EQ(platform_.started[0].program.toStdString(), moduleNameOf(row->target));
        EXPECT_EQ(platform_.started[0].arguments.value(3), row->target);
    }
    // 25 is the number of 'M' rows in the menu catalogue table, so the two tests agree on the
    // module commands.
    EXPECT_EQ(modules, 25);
    EXPECT_TRUE(platform_.errors.isEmpty());
    EXPECT_TRUE(platform_.messages.isEmpty());
}

// Only the text between "/T" and the underscore is taken. No underscore, or nothing before it as
// in "/T_x", gives an empty name, and so does an empty switch.
TEST(ModuleName, FromViewSwitch) {
    const struct {
        const char* viewSwitch;
        const char* module;
    } cases[] = {{"/TMIB_IFTable", "MIB"},
                 {"/TEthernetLike_dot3StatsTable", "EthernetLike"},
                 {"/TLayer3_RendezvousPoints", "Layer3"},
                 {"/TIFMib_LastChangeTable", "IFMib"},
                 {"/TPlain", ""},
                 {"/T_x", ""},
                 {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(moduleNameOf(c.viewSwitch), c.module) << c.viewSwitch;
}
