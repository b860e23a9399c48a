// The packet storm control window against kx-sim: the recovering ports over
// the stack and the trap choice written as ticked and chosen, a refused
// write leaving the device as it was.
#include "PortsFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/ports/TPacketStormControlForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Base of the storm control scalars: the tests read .1.0 as the recovering-port list and .2.0 as
// the trap choice.
const std::string kStorm = "1.3.6.1.4.1.99321.12.25.1";

// Looks up a trap radio button by its exact label among the children of rgPktStromTrapCtrl,
// returning nullptr when no label matches.
QRadioButton* radio(const TPacketStormControlForm& form, const QString& text) {
    for (QRadioButton* r : form.rgPktStromTrapCtrl->findChildren<QRadioButton*>())
        if (r->text() == text)
            return r;
    return nullptr;
}

class PacketStorm : public kxtest::PortsFixture {};

} // namespace

TEST_F(PacketStorm, WritesTheRecoveringPortsAndTheTrapChoice) {
    TPacketStormControlForm form(stackContext());
    EXPECT_EQ(form.windowTitle(), "Packet Storm Control Form");
    ASSERT_NE(radio(form, "none"), nullptr);
    EXPECT_TRUE(radio(form, "none")->isChecked()) << form.StatusPanel->text().toStdString();
    EXPECT_TRUE(ticked(form.RecoverSelector).empty());

    tick(form.RecoverSelector, {2, 65, 131});
    ASSERT_NE(radio(form, "both"), nullptr);
    radio(form, "both")->setChecked(true);
    form.btnSet->click();
    // The stack context gives a 96-octet list; ports 65 and 131 check that bits far past the first
    // unit are written as ticked.
    EXPECT_EQ(agentHex(kStorm + ".1.0"), listHex(96, {2, 65, 131}))
        << form.StatusPanel->text().toStdString();
    EXPECT_EQ(agentValue(kStorm + ".2.0"), "4");

    // Unticking is written too.
    tick(form.RecoverSelector, {65}, false);
    form.btnSet->click();
    EXPECT_EQ(agentHex(kStorm + ".1.0"), listHex(96, {2, 131}));
    form.btnRefresh->click();
    EXPECT_EQ(ticked(form.RecoverSelector), (std::set<int>{2, 131}));
}

TEST_F(PacketStorm, ARefusedWriteLeavesTheDeviceUnchanged) {
    // Every set of column .2 fails with commitFailed; the list in .1.0 must stay unwritten too, so
    // the refusal covers the whole write.
    restartSim({"--fail-set", kStorm + ".2=commitFailed"});
    TPacketStormControlForm form(context());
    tick(form.RecoverSelector, {3});
    radio(form, "stormCleared")->setChecked(true);
    form.btnSet->click();
    EXPECT_FALSE(form.StatusPanel->text().isEmpty());
    // context() is stand-alone here, so the untouched list is 8 octets with no bits set, and the
    // trap choice keeps 1.
    EXPECT_EQ(agentHex(kStorm + ".1.0"), listHex(8, {}));
    EXPECT_EQ(agentValue(kStorm + ".2.0"), "1");
    form.btnRefresh->click();
    // Refresh re-reads the agent, dropping the tick on port 3 that was never stored.
    EXPECT_TRUE(ticked(form.RecoverSelector).empty()) << form.StatusPanel->text().toStdString();
}
