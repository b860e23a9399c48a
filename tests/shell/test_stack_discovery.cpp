// Stack discovery on its own, against kx-sim: which units it finds, the row
// instance each unit's LEDs are read at, the stack mode, and a close asked
// for ending the walks early. The main window is only the controls it fills.
#include "KxSimAgent.h"
#include "RecordingPlatform.h"
#include "app/MenuCatalogue.h"
#include "app/StackDiscovery.h"
#include "catalogue/MenuTable.h"
#include "core/NvErrors.h"
#include "core/NvSession.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QTreeWidget>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One found unit as three strings. The defaulted == lets EXPECT_EQ compare whole vectors of units.
struct FoundUnit {
    std::string id, model, row;
    bool operator==(const FoundUnit&) const = default;
};

// gtest uses this to print a unit as id/model@row in failure output.
void PrintTo(const FoundUnit& u, std::ostream* os) {
    *os << u.id << "/" << u.model << "@" << u.row;
}

// Runs StackDiscovery with no main window: the fixture owns every widget that discovery fills. It
// points the global session at the agent. TearDown clears sessionDevice and sessionSecurity so no
// later test reaches a stopped agent's port.
class StackDiscoveryOnKxSim : public ::testing::Test {
protected:
    // Runs once per case. The new agent starts before the assignment destroys the old one. The
    // message tables are reset and a session is started on the temporary state folder before the
    // device address and port are set. The security settings are replaced by defaults, with
    // version set to 1.
    void start(const std::string& profile) {
        resetMessageTables();
        sim_ = std::make_unique<kxtest::KxSimAgent>(kxtest::KxSimOptions{profile, {}, {}});
        startSnmpSession(state_.path().string());
        sessionDevice.address = "127.0.0.1";
        sessionDevice.port = static_cast<std::uint16_t>(sim_->port());
        sessionSecurity = NvSNMPSecurity{};
        sessionSecurity.version = 1;
    }
    void TearDown() override {
        sessionDevice = {};
        sessionSecurity = {};
    }

    // Hands discovery pointers to the fixture's widgets. Both close callbacks return closing_, so
    // one flag answers "asked for" and "requested". Status texts go into messages_ instead of a
    // status bar.
    StackDiscovery::Window window() {
        return {.owner = &owner_,
                .unitList = &units_,
                .portList = &ports_,
                .stackMode = &stackMode_,
                .rmonState = &rmon_,
                .stpVersion = &stp_,
                .dot1xStatus = &dot1x_,
                .statusPanel = &status_,
                .menus = &menus_,
                .showStatus = [this](const QString& text) { messages_.push_back(text); },
                .closeAskedFor = [this] { return closing_; },
                .closeRequested = [this] { return closing_; }};
    }

    // Unit IDs are trimmed, so padding around an ID does not affect the comparison.
    std::vector<FoundUnit> found(const StackDiscovery& discovery) const {
        std::vector<FoundUnit> out;
        for (const StackDiscovery::Unit& u : discovery.presentUnits())
            out.push_back({u.id.trimmed().toStdString(), u.model.toStdString(), u.row});
        return out;
    }

    kxtest::RecordingPlatform platform_;
    // Session state lives in a temporary folder made for this suite.
    kxtest::TempDir state_{"kx-discovery"};
    std::unique_ptr<kxtest::KxSimAgent> sim_;
    QWidget owner_;
    QTreeWidget units_, ports_;
    QLabel stackMode_, rmon_, stp_, dot1x_, status_;
    QMenuBar bar_;
    MenuCatalogue menus_;
    // Every status text that discovery shows. The cases expect none.
    std::vector<QString> messages_;
    // When true, discovery sees a close as asked for.
    bool closing_ = false;
};

// In stack-mixed the fourth unit-table row is NOT_EXIST, so the present IDs skip from 3 to 5. In
// each present row the instance equals the unit ID.
TEST_F(StackDiscoveryOnKxSim, FindsThePresentUnitsWithTheirRowsAndTheStackMode) {
    struct Case {
        const char* profile;
        bool stacked;
        std::vector<FoundUnit> units;
    };
    const std::vector<FoundUnit> mixed = {{"1", "KX-7180", "1"},
                                          {"2", "KX-7140", "2"},
                                          {"3", "KX-5140E", "3"},
                                          {"5", "KX-7110F", "5"},
                                          {"6", "KX-9300", "6"}};
    // In the slot-rows profile each unit's row is its ID minus one. The row recorded per unit
    // follows that instance.
    const Case cases[] = {
        {"stack-mixed", true, mixed},
        // The unit table served at unit ID - 1: the LED octets follow the row.
        {"stack-mixed-slot-rows",
         true,
         {{"1", "KX-7180", "0"},
          {"2", "KX-7140", "1"},
          {"3", "KX-5140E", "2"},
          {"5", "KX-7110F", "4"},
          {"6", "KX-9300", "5"}}},
        {"standalone", false, {{"1", "KX-7180", "1"}}},
    };
    // Each case starts a new agent and a new discovery. After the checks it stops discovery and
    // clears the filled widgets, so the next case counts only its own rows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        start(c.profile);
        StackDiscovery discovery(window());
        discovery.readStack();
        EXPECT_EQ(discovery.stacked(), c.stacked) << stackMode_.text().toStdString();
        EXPECT_EQ(found(discovery), c.units);
        EXPECT_GT(ports_.topLevelItemCount(), 0);
        // An empty walk-limit message means no walk was cut short.
        EXPECT_TRUE(discovery.walkLimitMessage().isEmpty());
        EXPECT_EQ(messages_, std::vector<QString>{});
        discovery.stop();
        units_.clear();
        ports_.clear();
        stackMode_.clear();
    }
}

TEST_F(StackDiscoveryOnKxSim, ACloseAskedForEndsDiscoveryBeforeThePortWalk) {
    start("stack-mixed");
    StackDiscovery discovery(window());
    // closing_ is set before readStack, so discovery ends before the port walk and before it
    // writes the stack mode.
    closing_ = true;
    discovery.readStack();
    EXPECT_EQ(ports_.topLevelItemCount(), 0);
    EXPECT_TRUE(stackMode_.text().isEmpty());
}

TEST_F(StackDiscoveryOnKxSim, MenuItemsFollowTheDeviceStates) {
    start("stack-mixed");
    menus_.build(&bar_, kMainMenuItems);
    StackDiscovery discovery(window());
    QAction* statistics = menus_.find(QStringLiteral("Statistics1"));
    QAction* auth = menus_.find(QStringLiteral("Auth1"));
    ASSERT_TRUE(statistics && auth);
    std::string out;
    for (const char* state : {"2", "3"}) { // RMON disabled, then enabled
        SCOPED_TRACE(state);
        ASSERT_EQ(sim_->tool("snmpset", {"-v2c", "-c", "grovent"},
                             {"1.3.6.1.4.1.99321.11.70.5.2.1.2.4.0", "i", state}, &out),
                  0)
            << out;
        // Rereads only the RMON state and updates its label and menu item.
        discovery.rmonMenuState();
        EXPECT_EQ(statistics->isEnabled(), std::string(state) == "3") << rmon_.text().toStdString();
    }
    for (const char* state : {"2", "1"}) { // 802.1X disabled, then enabled
        SCOPED_TRACE(state);
        ASSERT_EQ(sim_->tool("snmpset", {"-v2c", "-c", "grovent"},
                             {"1.0.8802.1.1.1.1.1.1.0", "i", state}, &out),
                  0)
            << out;
        // Rereads only the 802.1X status and updates its label and menu item.
        discovery.dot1xMenuState();
        EXPECT_EQ(auth->isEnabled(), std::string(state) == "1") << dot1x_.text().toStdString();
    }
}

} // namespace
