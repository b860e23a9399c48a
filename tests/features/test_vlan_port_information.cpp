// The VLAN port information window against kx-sim: a port's VLAN settings
// written and the port selected again after the new read, the busy refusal,
// and a refused write.
#include "FeatureFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/features/vlan/TVLanPortInfomationForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Base OID of the port VLAN table, indexed by port number. Set writes columns .1, .2 and .4, and
// .5 is shown read-only.
const std::string kPortVlan = "1.3.6.1.2.1.17.7.1.4.5.1";

class VlanPortInformation : public kxtest::FeatureFixture {
protected:
    static void select(TVLanPortInfomationForm& form, const QString& port) {
        FeatureFixture::select(form, {{TVLanPortInfomationForm::PortNumber, port}});
    }
};

} // namespace

TEST_F(VlanPortInformation, SetWritesThePortAndSelectsItAgain) {
    TVLanPortInfomationForm form(context());
    EXPECT_EQ(form.windowTitle(), "VLAN Port Information Form");
    ASSERT_TRUE(settle(form.binding()));
    const int rows = walkCount(kPortVlan + ".1");
    ASSERT_EQ(form.ListView1->topLevelItemCount(), rows) << form.Memo1->toPlainText().toStdString();
    EXPECT_FALSE(form.SetButton->isEnabled());

    select(form, "2");
    EXPECT_EQ(form.PortVLanID->text(), "10");
    EXPECT_EQ(form.CB_IngressFiltering->currentText(), "true");
    // GVRP failed registrations are only shown, so the test compares them with the agent's value
    // rather than a fixed one.
    EXPECT_EQ(form.ST_GVRPFailedRegistrations->text().toStdString(),
              agentValue(kPortVlan + ".5.2"));
    form.PortVLanID->setText("20");
    form.CB_AcceptableFrameTypes->setCurrentIndex(
        form.CB_AcceptableFrameTypes->findText("admitOnlyVLANTagged"));
    form.CB_GVRPStatus->setCurrentIndex(form.CB_GVRPStatus->findText("disabled"));
    form.SetButton->click();
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(agentValue(kPortVlan + ".1.2"), "20") << form.Memo1->toPlainText().toStdString();
    // Frame types admitOnlyVLANTagged and GVRP disabled both read back as 2.
    EXPECT_EQ(agentValue(kPortVlan + ".2.2"), "2");
    EXPECT_EQ(agentValue(kPortVlan + ".4.2"), "2");
    EXPECT_EQ(agentValue(kPortVlan + ".1.3"), "10") << "other ports stay";
    // The port written is selected again and shows what the agent holds.
    ASSERT_EQ(form.ListView1->selectedItems().size(), 1);
    EXPECT_EQ(form.ST_PortNumber->text(), "2");
    EXPECT_EQ(form.PortVLanID->text(), "20");

    // While a read runs, Refresh and Set are refused.
    form.GetButton->click();
    ASSERT_TRUE(form.binding().busy);
    platform_.messages.clear();
    form.GetButton->click();
    // The second Get is refused with this exact text.
    EXPECT_EQ(platform_.messages, QStringList{"Refresh Not Complete"});
    ASSERT_TRUE(settle(form.binding()));
}

TEST_F(VlanPortInformation, ARefusedWriteLeavesTheWindowUsable) {
    // The simulator refuses any write to column .1, the port VLAN ID.
    restartSim({"--fail-set", kPortVlan + ".1=commitFailed"});
    TVLanPortInfomationForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    select(form, "1");
    form.PortVLanID->setText("30");
    form.SetButton->click();
    // The failure is reported in Memo1, not in a status panel.
    EXPECT_NE(form.Memo1->toPlainText().indexOf("Commit Failed!"), -1)
        << form.Memo1->toPlainText().toStdString();
    // Port 1 keeps its VLAN ID of 1.
    EXPECT_EQ(agentValue(kPortVlan + ".1.1"), "1");
    // After the refusal a full read still fills every row.
    form.GetButton->click();
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(form.ListView1->topLevelItemCount(), walkCount(kPortVlan + ".1"));
}
