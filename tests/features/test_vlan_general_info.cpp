// The 802.1Q basic configuration window against kx-sim: the bridge's limits
// as the agent reports them, the GVRP state written, and a refused write.
#include "FeatureFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/vlan/TVLanGeneralInfoForm.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

namespace {

// Base OID of the bridge scalars. Cells .1.0 to .4.0 hold the limits shown, and .5.0 holds the
// GVRP state.
const std::string kBase = "1.3.6.1.2.1.17.7.1.1";

class VlanGeneralInfo : public kxtest::FeatureFixture {};

} // namespace

TEST_F(VlanGeneralInfo, ShowsTheLimitsAndWritesTheGvrpState) {
    TVLanGeneralInfoForm form(context());
    EXPECT_EQ(form.windowTitle(), "802.1Q Basic Configure");
    ASSERT_TRUE(settle(form.binding()));
    // Each label is paired with the suffix of the cell it must match exactly.
    const std::pair<QLabel*, const char*> texts[] = {{form.ST_VLANVersionNumber, ".1.0"},
                                                     {form.ST_MaxVLANID, ".2.0"},
                                                     {form.ST_MaxSupportedVLANs, ".3.0"},
                                                     {form.ST_CurrentNumOfVLANs, ".4.0"}};
    for (auto [text, oid] : texts)
        EXPECT_EQ(text->text().toStdString(), agentValue(kBase + oid)) << oid;
    EXPECT_EQ(form.CB_GVRPStatus->currentText(), "disabled");

    // The item is chosen by its text, so the test does not depend on the order of the combo items.
    form.CB_GVRPStatus->setCurrentIndex(form.CB_GVRPStatus->findText("enabled"));
    form.SetBtn->click();
    ASSERT_TRUE(settle(form.binding()));
    // Choosing enabled reads back as 1 on the agent.
    EXPECT_EQ(agentValue(kBase + ".5.0"), "1");
}

TEST_F(VlanGeneralInfo, ARefusedWriteLeavesTheWindowUsable) {
    restartSim({"--fail-set", kBase + ".5=commitFailed"});
    TVLanGeneralInfoForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    form.CB_GVRPStatus->setCurrentIndex(form.CB_GVRPStatus->findText("enabled"));
    form.SetBtn->click();
    ASSERT_TRUE(settle(form.binding()));
    // The cell keeps 2, the value that shows as disabled.
    EXPECT_EQ(agentValue(kBase + ".5.0"), "2");
    EXPECT_TRUE(form.StatusBar1->currentMessage().contains("Commit Failed!"))
        << form.StatusBar1->currentMessage().toStdString();
    // Refresh reads the cell again, so the combo goes back from enabled to disabled.
    form.RefreshBtn->click();
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(form.CB_GVRPStatus->currentText(), "disabled");
}
