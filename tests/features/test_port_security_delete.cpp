// The port-security delete window against kx-sim: the port of the chosen
// unit written as its stack-wide number with the VLAN and MAC address, the
// action started (the agent reads it back as none), the checks in their
// order and a refused write.
#include "PortsFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/ports/TPrtSecDelCtrlForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const std::string kDelete = "1.3.6.1.4.1.99321.11.70.5.2.7.2";

class PortSecurityDelete : public kxtest::PortsFixture {
protected:
    static void fill(TPrtSecDelCtrlForm& form, const char* vlan, const char* unit, const char* port,
                     const char* mac) {
        form.edtVlan->setText(vlan);
        form.UnitEdit->setText(unit);
        form.PortEdit->setText(port);
        form.edtMac->setText(mac);
    }
};

} // namespace

TEST_F(PortSecurityDelete, ClearsThePortOfTheChosenUnit) {
    TPrtSecDelCtrlForm form(stackContext());
    EXPECT_EQ(form.windowTitle(), "Port Sercurity Delete Control Form");
    EXPECT_EQ(form.edtVlan->text(), "default") << form.StatusPanel->text().toStdString();
    EXPECT_EQ(form.UnitEdit->text(), "0");
    EXPECT_EQ(form.PortEdit->text(), "0");
    EXPECT_EQ(form.cbxOper->currentText(), "none");

    fill(form, "lab", "2", "4", "001A2B3C4D5E");
    form.btnSet->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join('|').toStdString();
    EXPECT_EQ(agentValue(kDelete + ".2.0"), "68") << form.StatusPanel->text().toStdString();
    EXPECT_EQ(agentValue(kDelete + ".1.0"), "lab");
    EXPECT_EQ(agentHex(kDelete + ".3.0"), "001A2B3C4D5E");
    EXPECT_EQ(agentValue(kDelete + ".4.0"), "1"); // the action ran
    EXPECT_EQ(form.UnitEdit->text(), "2");
    EXPECT_EQ(form.PortEdit->text(), "4");
}

// Each check refuses with its message and writes nothing; a unit above 12
// or a port above the unit's count clears both fields, any other refusal
// leaves what the operator typed to be mended.
TEST_F(PortSecurityDelete, ChecksRefuseInOrder) {
    struct Case {
        const char *vlan, *unit, *port, *mac, *message;
        const char *unitAfter, *portAfter;
    };
    const Case cases[] = {
        {"", "1", "3", "001A2B3C4D5E", "You should input VLAN name.", "1", "3"},
        {"lab", "13", "3", "001A2B3C4D5E", "You should input valid port.", "0", "0"},
        {"lab", "4", "3", "001A2B3C4D5E", "You should input valid port.", "4", "3"}, // absent unit
        {"lab", "", "3", "001A2B3C4D5E", "You should input valid port.", "", "3"},
        {"lab", "1", "0", "001A2B3C4D5E", "You should input valid port.", "1", "0"},
        {"lab", "2", "28", "001A2B3C4D5E", "You should input valid port.", "0", "0"},
        {"lab", "1", "3", "001A2B3C4D", "You should input valid MAC address.", "1", "3"},
        {"lab", "1", "3", "001A2B3C4D5G", "You should input valid MAC address.", "1", "3"},
    };
    TPrtSecDelCtrlForm form(stackContext());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + "/" + c.port + " " + c.mac);
        fill(form, c.vlan, c.unit, c.port, c.mac);
        platform_.messages.clear();
        form.btnSet->click();
        EXPECT_EQ(platform_.messages, QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(agentValue(kDelete + ".2.0"), "0");
        EXPECT_EQ(agentValue(kDelete + ".1.0"), "default");
        EXPECT_EQ(form.UnitEdit->text().toStdString(), c.unitAfter);
        EXPECT_EQ(form.PortEdit->text().toStdString(), c.portAfter);
    }
}

TEST_F(PortSecurityDelete, ARefusedWriteLeavesTheWindowUsable) {
    restartSim({"--fail-set", kDelete + ".4=commitFailed"});
    TPrtSecDelCtrlForm form(context());
    fill(form, "lab", "1", "5", "001A2B3C4D5E");
    form.btnSet->click();
    EXPECT_FALSE(form.StatusPanel->text().isEmpty());
    EXPECT_EQ(agentValue(kDelete + ".2.0"), "0");
    EXPECT_EQ(agentValue(kDelete + ".1.0"), "default");
    EXPECT_TRUE(form.btnSet->isEnabled());
    EXPECT_EQ(form.edtVlan->text(), "lab"); // what was typed stays
}
