// The guest VLAN window against kx-sim: its name and ports read and written
// (on a stack too), and Delete writing the delete action, refused here to
// show that it is the one object it writes.
#include "FeatureFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/vlan/TGuestVlanForm.h"
#include "gui/frontpanel/TStackingPortUitForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <set>

namespace {

// Base OID of the guest VLAN objects: .1.0 holds the name, .2.0 the port list and .3 the delete
// action.
const std::string kGuest = "1.3.6.1.4.1.99321.12.30.1";

class GuestVlan : public kxtest::FeatureFixture {};

} // namespace

TEST_F(GuestVlan, ReadsAndWritesTheNameAndPorts) {
    // octets is the length in bytes of the port list on that profile.
    struct Case {
        const char* profile;
        bool stacked;
        int octets;
    };
    for (const Case& c : {Case{"standalone", false, 8}, Case{"stack-mixed", true, 96}}) {
        SCOPED_TRACE(c.profile);
        restartSim({}, c.profile);
        // A copy of the context, told whether the agent is a stack and which units it has.
        FeatureContext ctx = context();
        ctx.stacked = c.stacked;
        ctx.units = {{.id = "1", .model = "KX-7180"}};
        if (c.stacked)
            ctx.units.push_back({.id = "2", .model = "KX-7140"});
        TGuestVlanForm form(ctx);
        EXPECT_EQ(form.windowTitle(), "Guest VLAN :127.0.0.1");
        EXPECT_EQ(form.edtName->text(), "guests") << form.StatusPanel->text().toStdString();
        EXPECT_EQ(ticked(form.PortSelector), (std::set<int>{20, 21, 22}));
        EXPECT_TRUE(form.cbxDeleteState->isHidden());

        form.edtName->setText("visitors");
        form.PortSelector->checkBoxes[19]->setChecked(false);
        form.PortSelector->checkBoxes[0]->setChecked(true);
        // Box 0 sets the top bit of octet 0 ("80"). Clearing box 19 (port 20) leaves ports 21 and
        // 22, bits 0x0C of octet 2. The rest is zeros up to c.octets * 2 hex digits, so 16 digits
        // for 8 octets.
        std::string expected = "80000C" + std::string(c.octets * 2 - 6, '0');
        if (c.stacked) {
            form.PortSelector->checkBoxes[64]->setChecked(true); // unit 2, port 1
            // Box 64 is the top bit of octet 8, which is hex digits 16 and 17.
            expected.replace(16, 2, "80");
        }
        form.btnSet->click();
        EXPECT_EQ(agentValue(kGuest + ".1.0"), "visitors")
            << form.StatusPanel->text().toStdString();
        EXPECT_EQ(agentHex(kGuest + ".2.0"), expected);
    }
}

TEST_F(GuestVlan, DeleteWritesTheDeleteActionAlone) {
    restartSim({"--fail-set", kGuest + ".3=commitFailed"});
    TGuestVlanForm form(context());
    form.edtName->setText("changed");
    // The delete action is refused, so Delete's only write fails, and the edited name must still
    // read "guests" at the agent.
    form.btnDelete->click();
    EXPECT_NE(form.StatusPanel->text().indexOf("Commit Failed!"), -1)
        << form.StatusPanel->text().toStdString();
    EXPECT_EQ(agentValue(kGuest + ".1.0"), "guests") << "the name is not written by Delete";
    // Still usable.
    form.btnRefresh->click();
    // Refresh reloads the name from the agent, so the following Set writes "guests" back
    // unchanged.
    EXPECT_EQ(form.edtName->text(), "guests");
    form.btnSet->click();
    EXPECT_EQ(agentValue(kGuest + ".1.0"), "guests");
}
