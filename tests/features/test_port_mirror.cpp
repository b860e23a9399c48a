// The port mirror window against kx-sim: the target split into unit and
// port, sources on two units of a stack written with the unit the operator
// chose, the target checks in their order (no source, no member of an
// enabled trunk), Clear Member and a refused write.
#include "PortsFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/ports/TPortMirrorForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {

// Base of the mirror scalars: .1.0 holds the target as a stack-wide port number, .2.0 and .3.0 the
// ingress and egress lists, .4.0 the value written from CK_Status.
const std::string kMirror = "1.3.6.1.4.1.99321.11.70.5.2.10";

class PortMirror : public kxtest::PortsFixture {
protected:
    std::string status(const TPortMirrorForm& form) const {
        return form.StatusPanel->text().toStdString();
    }
};

} // namespace

// On opening, the agent's target 20 is split into unit 1 and port 20; ET_TargetPort holds the raw
// number but stays hidden.
TEST_F(PortMirror, ShowsTheTargetAsUnitAndPortAndTheSources) {
    TPortMirrorForm form(context());
    EXPECT_EQ(form.windowTitle(), "Port Mirror Table:127.0.0.1");
    EXPECT_EQ(form.ET_TargetPort->text(), "20") << status(form);
    EXPECT_EQ(form.UnitEdit->text(), "1");
    EXPECT_EQ(form.PortEdit->text(), "20");
    EXPECT_EQ(ticked(form.IngressSelector), (std::set<int>{1, 2}));
    EXPECT_EQ(ticked(form.EgressSelector), (std::set<int>{1}));
    EXPECT_FALSE(form.CK_Status->isChecked());
    EXPECT_FALSE(form.ET_TargetPort->isVisibleTo(&form));
}

// The trunk table cannot be read (its walk goes backwards): the mirror
// settings are read and shown all the same, at opening and on Refresh.
TEST_F(PortMirror, AFailedTrunkReadStillReadsTheMirror) {
    restartSim({"--bad-walk", "1.3.6.1.4.1.99321.11.70.5.2.9.3.1"});
    TPortMirrorForm form(context());
    EXPECT_EQ(form.ET_TargetPort->text(), "20") << status(form);
    EXPECT_EQ(ticked(form.IngressSelector), (std::set<int>{1, 2}));
    // Changing the target on the agent behind the window proves Refresh rereads it rather than
    // keeping the 20 it showed.
    agentSet({kMirror + ".1.0", "i", "22"});
    form.btnRefresh->click();
    EXPECT_EQ(form.ET_TargetPort->text(), "22") << status(form);
    EXPECT_EQ(form.PortEdit->text(), "22");
}

// The target on unit 2 is written as unit 2's port, the sources as ticked
// on both units.
TEST_F(PortMirror, SetMemberWritesTheTargetOfTheChosenUnit) {
    TPortMirrorForm form(stackContext());
    form.IngressSelector->clearAll();
    form.EgressSelector->clearAll();
    tick(form.IngressSelector, {3, 66});
    tick(form.EgressSelector, {70});
    form.UnitEdit->setText("2");
    form.PortEdit->setText("5");
    form.CK_Status->setChecked(true);
    form.btnSetMember->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join('|').toStdString();
    // Unit 2, port 5 becomes 69: unit 2's ports are numbered from 65, so 64 + 5, just as bit 66 is
    // unit 2's port 2 in the checks below.
    EXPECT_EQ(agentValue(kMirror + ".1.0"), "69") << status(form);
    EXPECT_EQ(agentHex(kMirror + ".2.0"), listHex(96, {3, 66}));
    EXPECT_EQ(agentHex(kMirror + ".3.0"), listHex(96, {70}));
    // With CK_Status ticked the agent holds 3 in .4.0.
    EXPECT_EQ(agentValue(kMirror + ".4.0"), "3");
    // The fields still show unit 2 and port 5, not the stack-wide 69.
    EXPECT_EQ(form.UnitEdit->text(), "2");
    EXPECT_EQ(form.PortEdit->text(), "5");

    // A member of a disabled trunk (trunk 2: ports 13-15) may be the target.
    form.UnitEdit->setText("1");
    form.PortEdit->setText("14");
    form.btnSetMember->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join('|').toStdString();
    // Port 14 of unit 1 is written unchanged, since unit 1's numbers start at 1.
    EXPECT_EQ(agentValue(kMirror + ".1.0"), "14") << status(form);
}

// Only units 1 to 12 that are present in the stack pass, the port must lie within its unit's
// ports, and port 0 alone gives two messages.
TEST_F(PortMirror, SetMemberChecksRefuseInOrder) {
    struct Case {
        const char* what;
        const char* unit;
        const char* port;
        std::set<int> ingress, egress;
        QStringList messages;
    };
    const QString bad = QStringLiteral("Set valid target port");
    const Case cases[] = {
        {"no source", "1", "20", {}, {}, {"Ingress Ports and Egress Ports can not be empty."}},
        {"unit 0", "0", "20", {1}, {}, {bad}},
        {"unit 13", "13", "20", {1}, {}, {bad}},
        {"absent unit", "4", "1", {1}, {}, {bad}},
        {"no unit", "", "20", {1}, {}, {bad}},
        {"port 0", "1", "0", {1}, {}, {"set valid master port", bad}},
        {"port past the model", "2", "28", {1}, {}, {bad}},
        {"member of enabled trunk 1", "1", "10", {1}, {}, {"Target port can not be Trunk port!"}},
        {"ticked ingress", "2", "2", {66}, {}, {"Target port can not be member port!"}},
        {"ticked egress", "1", "30", {1}, {30}, {"Target port can not be member port!"}},
    };
    // One form serves all cases; selectors and the captured messages are cleared first so no case
    // inherits another's ticks or warnings.
    TPortMirrorForm form(stackContext());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.IngressSelector->clearAll();
        form.EgressSelector->clearAll();
        tick(form.IngressSelector, c.ingress);
        tick(form.EgressSelector, c.egress);
        form.UnitEdit->setText(c.unit);
        form.PortEdit->setText(c.port);
        platform_.messages.clear();
        form.btnSetMember->click();
        EXPECT_EQ(platform_.messages, c.messages);
        // Every refusal leaves the agent's target at 20 and its ingress list at 1 and 2, so
        // nothing was written.
        EXPECT_EQ(agentValue(kMirror + ".1.0"), "20");
        EXPECT_EQ(agentHex(kMirror + ".2.0"), listHex(96, {1, 2}));
    }
}

TEST_F(PortMirror, ClearMemberClearsTheSourcesAndSetsTheTarget) {
    TPortMirrorForm form(context());
    form.UnitEdit->setText("1");
    form.PortEdit->setText("55");
    // Port 55 is beyond unit 1's ports in this single-unit context, so the target is refused and
    // the agent's sources keep ports 1 and 2.
    form.btnClearMember->click();
    EXPECT_EQ(platform_.messages, QStringList{"Set valid target port"});
    EXPECT_EQ(agentHex(kMirror + ".2.0"), listHex(8, {1, 2}));
    EXPECT_TRUE(ticked(form.IngressSelector).empty()); // unticked all the same

    platform_.messages.clear();
    form.PortEdit->setText("7");
    // With a valid port 7 both lists are written empty, 8 octets long, and the target becomes 7.
    form.btnClearMember->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join('|').toStdString();
    EXPECT_EQ(agentHex(kMirror + ".2.0"), listHex(8, {})) << status(form);
    EXPECT_EQ(agentHex(kMirror + ".3.0"), listHex(8, {}));
    EXPECT_EQ(agentValue(kMirror + ".1.0"), "7");
}

TEST_F(PortMirror, ARefusedWriteLeavesTheWindowUsableAndTheDeviceUnchanged) {
    // Sets of column .2 fail; since .1.0 keeps 20 as well, the target and sources go in one write
    // that the refusal undoes entirely.
    restartSim({"--fail-set", kMirror + ".2=commitFailed"});
    TPortMirrorForm form(context());
    tick(form.IngressSelector, {5});
    form.PortEdit->setText("8");
    form.btnSetMember->click();
    EXPECT_FALSE(form.StatusPanel->text().isEmpty());
    EXPECT_EQ(agentValue(kMirror + ".1.0"), "20");
    EXPECT_EQ(agentHex(kMirror + ".2.0"), listHex(8, {1, 2}));

    // Refresh drops the unsaved tick on port 5 and the typed port 8, reloading ports 1 and 2 and
    // target 20 from the agent.
    form.btnRefresh->click();
    EXPECT_EQ(ticked(form.IngressSelector), (std::set<int>{1, 2})) << status(form);
    EXPECT_EQ(form.PortEdit->text(), "20");
}
