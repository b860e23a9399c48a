// The traffic segmentation window against kx-sim: a row per port shown as
// unit and port, the forwarding ports written as ticked over the stack, the
// "Refresh not complete" refusal while a read runs, Stop, and a refused write.
#include "PortsFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/features/ports/TTrafficSegmentationForm.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Base OID of the segmentation table. Column .2, indexed by port number, holds that port's
// forwarding port list.
const std::string kSegment = "1.3.6.1.4.1.99321.11.70.5.2.14.1.1";

class TrafficSegmentation : public kxtest::PortsFixture {
protected:
    static void select(TTrafficSegmentationForm& form, int n) {
        // Selects the row whose TrafficPort column equals n.
        FeatureFixture::select(form, {{TTrafficSegmentationForm::TrafficPort, QString::number(n)}});
    }
};

} // namespace

TEST_F(TrafficSegmentation, WritesTheForwardPortsOfTheSelectedPort) {
    TTrafficSegmentationForm form(stackContext());
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(form.ListView1->topLevelItemCount(), walkCount(kSegment + ".2"))
        << form.StatusPanel->text().toStdString();
    EXPECT_FALSE(form.SetButton->isEnabled());

    // Port number 67 must show as unit 2, port 3 on the stack context.
    select(form, 67);
    EXPECT_EQ(form.Combo_Unit->currentText(), "2");
    EXPECT_EQ(form.Combo_Port->currentText(), "3");
    EXPECT_TRUE(form.SetButton->isEnabled());
    // Clearing first means that only ports 1, 2 and 68 are ticked when Set sends the list.
    form.ForwardSelector->clearAll();
    tick(form.ForwardSelector, {1, 2, 68});
    form.SetButton->click();
    // listHex(96, ...) builds the expected 96-octet list with only these ports set.
    EXPECT_EQ(agentHex(kSegment + ".2.67"), listHex(96, {1, 2, 68}))
        << form.StatusPanel->text().toStdString();
    // After a successful Set the unit is blank, Set is off and no port is ticked.
    EXPECT_TRUE(form.Combo_Unit->currentText().isEmpty());
    EXPECT_FALSE(form.SetButton->isEnabled());
    EXPECT_TRUE(ticked(form.ForwardSelector).empty());
}

TEST_F(TrafficSegmentation, RefreshAndSetWaitForARunningRead) {
    // The delay keeps the first read running after the form is built.
    restartSim({"--delay", "100"});
    TTrafficSegmentationForm form(context());
    ASSERT_TRUE(form.binding().busy);
    form.GetButton->click();
    EXPECT_EQ(platform_.messages, QStringList{"Refresh not complete"});
    // Set is enabled by hand so that its click reaches the busy check, which adds a second
    // message.
    form.SetButton->setEnabled(true);
    form.SetButton->click();
    EXPECT_EQ(platform_.messages.size(), 2);
    // Stop ends the running read at once, and a later Get is accepted with no message.
    form.StopButton->click();
    EXPECT_FALSE(form.binding().busy);
    EXPECT_TRUE(form.ready());
    // The window reads again after a stop.
    platform_.messages.clear();
    form.GetButton->click();
    EXPECT_TRUE(platform_.messages.isEmpty());
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(form.ListView1->topLevelItemCount(), walkCount(kSegment + ".2"));
}

TEST_F(TrafficSegmentation, ARefusedWriteLeavesTheDeviceUnchanged) {
    restartSim({"--fail-set", kSegment + ".2=commitFailed"});
    TTrafficSegmentationForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    // The port 4 list is read before the attempt, so the refused Set can be shown to change
    // nothing.
    const std::string before = agentHex(kSegment + ".2.4");
    select(form, 4);
    form.ForwardSelector->clearAll();
    tick(form.ForwardSelector, {5});
    form.SetButton->click();
    EXPECT_FALSE(form.StatusPanel->text().isEmpty());
    EXPECT_EQ(agentHex(kSegment + ".2.4"), before);
    // Selecting port 4 again still turns Set on after the refusal.
    select(form, 4);
    EXPECT_TRUE(form.SetButton->isEnabled());
}
