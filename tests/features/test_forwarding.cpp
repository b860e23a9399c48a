// The 802.1Q forwarding windows of the hidden commands against kx-sim: their
// selectors cover the stack's 768 bits whatever the stack mode, so a
// stand-alone switch's 8-octet lists show and keep their length when written;
// forward-all static ports written as ticked; the unregistered window's tabs
// bound to nothing, its "Set" only reading again.
#include "MulticastFixture.h"

#include "gui/features/common/TableController.h"
#include "gui/features/multicast/TForwardUnregisteredInformationForm.h"
#include "gui/features/multicast/TMulticastForwardingInformationForm.h"
#include "gui/features/multicast/TTpGroupDestinationForwardedForm.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Entry OIDs of the three tables; column numbers and the VLAN index are appended to them below.
const std::string kTpGroup = "1.3.6.1.2.1.17.7.1.2.3.1";
const std::string kForwardAll = "1.3.6.1.2.1.17.7.1.2.4.1";
const std::string kUnregistered = "1.3.6.1.2.1.17.7.1.2.5.1";

// True when any QLabel under the form, at any depth, reads exactly "Samples".
bool hasSamples(const QWidget& form) {
    for (const QLabel* l : form.findChildren<QLabel*>())
        if (l->text() == "Samples")
            return true;
    return false;
}

class Forwarding : public kxtest::MulticastFixture {};

} // namespace

TEST_F(Forwarding, GroupDestinationsShowOnTheWholeStacksBits) {
    // Each stack profile gets its own form, and SCOPED_TRACE names the profile in any failure.
    for (const kxtest::Stack& s : kxtest::kStacks) {
        SCOPED_TRACE(s.profile);
        TTpGroupDestinationForwardedForm form(openOn(s));
        EXPECT_EQ(form.windowTitle(), "Tp Group Destination Forwarded");
        ASSERT_TRUE(settle(form.binding()));
        const int rows = walkCount(kTpGroup + ".2");
        ASSERT_EQ(form.ListView1->topLevelItemCount(), rows) << messages(form).toStdString();
        EXPECT_EQ(form.StaticText1->text(), QString::number(rows));
        EXPECT_TRUE(hasSamples(form));
        // A null SetButton means this window offers no write.
        EXPECT_EQ(form.SetButton, nullptr);
        const auto& sel = form.ports().selectors();
        ASSERT_EQ(sel.size(), 2u);
        for (const auto* selector : sel)
            EXPECT_EQ(selector->checkBoxes.size(), 768);
        EXPECT_EQ(form.PageControl1->tabText(0), "Egress Ports");
        EXPECT_EQ(form.PageControl1->tabText(1), "GMRP Learnt Ports");

        // A stand-alone list has 8 octets under the 768 bound bits: it
        // reads as clear past its end.
        select(form, {{TTpGroupDestinationForwardedForm::VlanId, "10"}});
        // Box indexes count from 0, one per port, so boxes 2 and 10 are ports 3 and 11 of VLAN 10.
        // The same expectation is checked on each profile, so bits past a short list read clear.
        EXPECT_EQ(tickedBoxes(*sel[0]), (std::vector<int>{2, 10}));
        EXPECT_EQ(tickedBoxes(*sel[1]), std::vector<int>{10});
        EXPECT_FALSE(messages(form).contains("Out of range")) << messages(form).toStdString();
    }
}

TEST_F(Forwarding, ForwardAllStaticPortsAreWrittenAsTicked) {
    for (const kxtest::Stack& s : kxtest::kStacks) {
        SCOPED_TRACE(s.profile);
        TMulticastForwardingInformationForm form(openOn(s));
        EXPECT_EQ(form.windowTitle(), "MulticastForwardingInformationForm");
        ASSERT_TRUE(settle(form.binding()));
        ASSERT_EQ(form.ListView1->topLevelItemCount(), walkCount(kForwardAll + ".1"));
        EXPECT_TRUE(hasSamples(form));
        ASSERT_NE(form.SetButton, nullptr);

        // No VLAN chosen: nothing written.
        platform_.messages.clear();
        // With no row selected, Set only shows this message. Clearing the messages first makes the
        // comparison exact.
        form.SetButton->click();
        EXPECT_EQ(platform_.messages, QStringList{"Choose the item first."});

        select(form, {{TMulticastForwardingInformationForm::VlanId, "10"}});
        const auto& sel = form.ports().selectors();
        std::vector<int> staticPorts = {2, 5, 13};
        // Box 4 is port 5. Ports 2 and 13 are expected to be ticked already from the read, so
        // after n - 1 the ticked boxes are 1, 4 and 12, plus 65 for port 66 on a stack.
        sel[1]->checkBoxes[4]->setChecked(true);
        if (s.stacked) {
            sel[1]->checkBoxes[65]->setChecked(true);
            staticPorts.push_back(66);
        }
        std::vector<int> boxes;
        for (int n : staticPorts)
            boxes.push_back(n - 1);
        EXPECT_EQ(tickedBoxes(*sel[1]), boxes);
        form.SetButton->click();
        // listHex builds the list at the profile's octet count, so a stand-alone write must keep
        // its 8 octets. Column 3 is expected to hold port 4 alone.
        EXPECT_EQ(agentHex(kForwardAll + ".2.10"), listHex(s.octets, staticPorts));
        EXPECT_EQ(agentHex(kForwardAll + ".3.10"), listHex(s.octets, {4}));
        EXPECT_FALSE(messages(form).contains("Failed")) << messages(form).toStdString();
        // Lets the binding settle before the form goes out of scope at the end of the iteration.
        ASSERT_TRUE(settle(form.binding()));
    }
}

TEST_F(Forwarding, UnregisteredPortsAreListedAndSetOnlyReadsAgain) {
    // Only the first profile is used here.
    const kxtest::Stack& s = kxtest::kStacks[0];
    TForwardUnregisteredInformationForm form(openOn(s));
    EXPECT_EQ(form.windowTitle(), "Forward Unregistered Information");
    ASSERT_TRUE(settle(form.binding()));
    ASSERT_EQ(form.ListView1->topLevelItemCount(), walkCount(kUnregistered + ".1"));
    const int row = form.table().findRow({{TForwardUnregisteredInformationForm::VlanId, "10"}});
    ASSERT_GE(row, 0);
    // The listed VLAN 10 row carries ports 1 and 2 in its StaticPorts cell.
    EXPECT_EQ(form.table().cell(row, TForwardUnregisteredInformationForm::StaticPorts),
              QString::fromStdString(listHex(s.octets, {1, 2})));
    ASSERT_EQ(form.PageControl1->count(), 3);

    // The tabs follow no row, and ticking them writes nothing.
    select(form, {{TForwardUnregisteredInformationForm::VlanId, "10"}});
    // Although the row lists ports 1 and 2, selecting it leaves every selector empty.
    const auto& sel = form.ports().selectors();
    for (const auto* selector : sel)
        EXPECT_EQ(tickedBoxes(*selector), std::vector<int>{});
    sel[1]->checkBoxes[9]->setChecked(true);
    const std::string before = agentHex(kUnregistered + ".2.10");
    // Counting the "Get: " entries before the click shows that Set adds exactly one read. No "Set:
    // " entry appears, and the agent's list is unchanged despite box 9.
    const int reads = messages(form).count("Get: ");
    form.SetButton->click();
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(messages(form).count("Get: "), reads + 1);
    EXPECT_FALSE(messages(form).contains("Set: "));
    EXPECT_EQ(agentHex(kUnregistered + ".2.10"), before);
}
