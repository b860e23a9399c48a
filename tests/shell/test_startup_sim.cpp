// Start-up against kx-sim: the registry and the per-device file lead the
// session to the simulated stack on a port of its own.
#include "KxSimAgent.h"
#include "ShellFixture.h"
#include "app/MainForm.h"
#include "core/NvSNMPRequest.h"

#include <QAction>

using StartupAgainstSim = ShellTest;

TEST_F(StartupAgainstSim, PerDeviceFilePortReachesTheAgent) {
    kxtest::KxSimAgent sim;
    const int port = sim.port();

    writeDeviceFileFor(port);

    TMainForm form({"/I127.0.0.1", "/Rtansel", "/Wgrovent", "/v1"});
    EXPECT_EQ(form.windowTitle(), "127.0.0.1");
    EXPECT_TRUE(form.startup().deviceFileFound());
    EXPECT_EQ(sessionDevice.port, port);
    EXPECT_EQ(sessionSecurity.version, 1);
    EXPECT_FALSE(form.menus().find("VACM1")->isEnabled());

    // A request made now talks to the simulated stack ("Equipment Mode").
    static const NvSNMPVarDesc kStackMode[] = {
        {"1.3.6.1.4.1.99321.12.11.1.2", "Equipment Mode", SYNTAX_INTEGER, ACCESS_READONLY},
        {},
    };
    NvSNMPRequest request;
    request.varList.assign(NvSNMPVarList(kStackMode, SVT_SV, 0));
    ASSERT_NO_THROW(request.getStep(true));
    EXPECT_EQ(request.varList.item(0).value, "1");

    form.menus().find("Basic Configuration > MIB II > IF Table")->trigger();
    ASSERT_EQ(platform_.started.size(), 1);
    EXPECT_EQ(platform_.started[0].program, "MIB");
    EXPECT_EQ(platform_.started[0].arguments,
              QStringList({"/I127.0.0.1", "/Rtansel", "/Wgrovent", "/TMIB_IFTable"}));
    EXPECT_EQ(sim.stop(), 0);
}
