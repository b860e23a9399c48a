// The static unicast and multicast filtering windows against kx-sim: the
// checks before Add as tables of cases (a VLAN or an address that would make
// another entry than the one typed is refused too), permanent entries made
// with their ports on a stack and stand-alone, the egress ports changed
// without the status, entries removed by "invalid", the keys locked while an
// entry is selected, and a refused write that keeps what was typed.
#include "MulticastFixture.h"

#include "gui/features/common/TableController.h"
#include "gui/features/multicast/TMulticastFilterInformationForm.h"
#include "gui/features/multicast/TUnicastFilterInformationForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Drives the unicast and multicast static filter forms against the simulated agent, often both in
// one loop through their shared TStaticFilterForm base. Entries are addressed by the instance
// built by entry, the VLAN, then the six MAC bytes, then a receive port, and read back with
// agentValue for the status column and agentHex for the port list, compared with listHex for the
// profile's octet count. The stacked tests run each scenario on every profile in kStacks, adding a
// unit-2 port only where the profile is stacked.
const std::string kUnicast = "1.3.6.1.2.1.17.7.1.3.1.1";
// For multicast the status column is .5 where unicast uses .4; both keep their port list in .3, as
// the reads below use.
const std::string kMulticast = "1.3.6.1.2.1.17.7.1.3.2.1";
using Var = TStaticFilterForm::Var;

// The instance of VLAN `vlan`, a MAC address and a receive port (0: any).
std::string entry(int vlan, const std::string& mac, int receivePort = 0) {
    std::string out = "." + std::to_string(vlan);
    // Each pair of hex digits becomes one decimal sub-identifier, e.g. entry(20, "001A2B3C5099")
    // gives .20.0.26.43.60.80.153.0; a trailing odd digit is dropped by the i + 1 bound.
    for (std::size_t i = 0; i + 1 < mac.size(); i += 2)
        out += "." + std::to_string(std::stoi(mac.substr(i, 2), nullptr, 16));
    return out + "." + std::to_string(receivePort);
}

// An empty or unknown caption yields index -1 and leaves no status chosen, which the empty-status
// case uses to reach the status check.
void setStatus(TStaticFilterForm& form, const QString& text) {
    form.StatusComboBox->setCurrentIndex(form.StatusComboBox->findText(text));
}

class StaticFilter : public kxtest::MulticastFixture {};

// The three typed inputs of one Add attempt, shared by both windows.
struct KeyCase {
    QString vlan, mac, status;
};

} // namespace

TEST_F(StaticFilter, AddRefusesMissingOrMalformedKeysAndAnotherStatus) {
    const char* const kKeys = "Please input VID and MAC Address!";
    // Each case names the message each window must show: the key message is worded alike in both,
    // the status message differently. VLANs 0 and 4095, MACs of 10 or 14 digits and a MAC with
    // non-hex digits all count as bad keys.
    struct Case {
        KeyCase in;
        const char* unicast;
        const char* multicast;
    } cases[] = {
        {{"", "001A2B3C5099", "permanent"}, kKeys, kKeys},
        {{"20", "", "permanent"}, kKeys, kKeys},
        {{"0", "001A2B3C5099", "permanent"}, kKeys, kKeys},
        {{"4095", "001A2B3C5099", "permanent"}, kKeys, kKeys},
        {{"20", "001A2B3C50", "permanent"}, kKeys, kKeys},
        {{"20", "001A2B3C509911", "permanent"}, kKeys, kKeys},
        {{"20", "001A2B3C50ZZ", "permanent"}, kKeys, kKeys},
        {{"20", "001A2B3C5099", "deleteOnReset"},
         "Status Should be permanent",
         "Status should be set to permanent"},
        {{"20", "001A2B3C5099", ""},
         "Status Should be permanent",
         "Status should be set to permanent"},
    };
    TUnicastFilterInformationForm unicast(context());
    TMulticastFilterInformationForm multicast(context());
    ASSERT_TRUE(settle(unicast.binding()));
    ASSERT_TRUE(settle(multicast.binding()));
    // Counted once; no case may add a row to either table.
    const int unicastRows = walkCount(kUnicast + ".4");
    const int multicastRows = walkCount(kMulticast + ".5");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.vlan.toStdString() + " " + c.in.mac.toStdString() + " " +
                     c.in.status.toStdString());
        // Each case runs on both windows, each with its own expected message.
        const std::pair<TStaticFilterForm*, const char*> windows[] = {{&unicast, c.unicast},
                                                                      {&multicast, c.multicast}};
        for (auto [form, message] : windows) {
            platform_.messages.clear();
            // Typed past the field's own filter, as a paste would.
            form->findChild<QLineEdit*>(form == &unicast ? "ED_UnicastVID" : "ED_MulticastVID")
                ->setText(c.in.vlan);
            // The key fields are found by object name because the two windows name them
            // differently.
            form->findChild<QLineEdit*>(form == &unicast ? "UnicastAddress" : "ED_MACAddress")
                ->setText(c.in.mac);
            setStatus(*form, c.in.status);
            // AddButton is looked up by name because the loop only holds the base pointer.
            form->findChild<QPushButton*>("AddButton")->click();
            EXPECT_EQ(platform_.messages, QStringList{message});
        }
    }
    EXPECT_EQ(walkCount(kUnicast + ".4"), unicastRows);
    EXPECT_EQ(walkCount(kMulticast + ".5"), multicastRows);
}

// kx-sim's last row (VLAN 30) is at a receive port other than 0, so after a
// read that row's port is the one the window last decoded.
TEST_F(StaticFilter, AddMakesTheAnyPortEntryAndDeleteKeepsTheSelectedRowsPort) {
    // status is the status column suffix, the two edits are object names, and listedMac with
    // listedPort give the VLAN 30 row that sits at a nonzero receive port.
    struct Case {
        std::string table, status, vlanEdit, addressEdit, listedMac;
        int listedPort;
    };
    const Case cases[] = {
        {kUnicast, ".4", "ED_UnicastVID", "UnicastAddress", "001A2B3C5030", 7},
        {kMulticast, ".5", "ED_MulticastVID", "ED_MACAddress", "01005E1E1E1E", 9},
    };
    TUnicastFilterInformationForm unicast(context());
    TMulticastFilterInformationForm multicast(context());
    TStaticFilterForm* const forms[] = {&unicast, &multicast};
    for (int k = 0; k < 2; ++k) {
        const Case& c = cases[k];
        TStaticFilterForm& form = *forms[k];
        SCOPED_TRACE(c.table);
        ASSERT_TRUE(settle(form.binding()));
        const std::string listed = entry(30, c.listedMac, c.listedPort);
        // Confirms the VLAN 30 row exists at listedPort before the test relies on it.
        ASSERT_EQ(agentValue(c.table + c.status + listed), "3");
        auto* vlan = form.findChild<QLineEdit*>(QString::fromStdString(c.vlanEdit));
        auto* address = form.findChild<QLineEdit*>(QString::fromStdString(c.addressEdit));
        const std::string macs[] = {"00AA00000001", "00AA00000002"};
        // Two passes with different MACs so each makes its own entry.
        for (int pass = 0; pass < 2; ++pass) {
            // Straight after the read, then after a selection given up.
            if (pass == 1) {
                select(form, {{Var::Vlan, "30"}});
                form.table().clearSelection();
            }
            vlan->setText("40");
            address->setText(QString::fromStdString(macs[pass]));
            setStatus(form, "permanent");
            form.findChild<QPushButton*>("AddButton")->click();
            // The new entry must be made at receive port 0, not at the port last decoded from the
            // VLAN 30 row, and nothing may appear at listedPort.
            EXPECT_EQ(agentValue(c.table + c.status + entry(40, macs[pass])), "3");
            EXPECT_EQ(agentValue(c.table + c.status + entry(40, macs[pass], c.listedPort)),
                      "No Such Instance");
            ASSERT_TRUE(settle(form.binding()));
        }
        // Deleting the selected VLAN 30 row must use that row's own receive port, so the listed
        // instance disappears.
        select(form, {{Var::Vlan, "30"}});
        form.findChild<QPushButton*>("DeleteButton")->click();
        EXPECT_EQ(agentValue(c.table + c.status + listed), "No Such Instance");
        ASSERT_TRUE(settle(form.binding()));
    }
}

TEST_F(StaticFilter, UnicastEntriesAreMadePermanentAndRemoved) {
    for (const kxtest::Stack& s : kxtest::kStacks) {
        SCOPED_TRACE(s.profile);
        platform_.messages.clear();
        TUnicastFilterInformationForm form(openOn(s));
        EXPECT_EQ(form.windowTitle(), "UnicastFilterInformationForm");
        ASSERT_TRUE(settle(form.binding()));
        ASSERT_EQ(form.ListView1->topLevelItemCount(), walkCount(kUnicast + ".4"));
        EXPECT_EQ(form.PageControl1->tabText(0), "Allow To Go To Port");
        EXPECT_TRUE(form.AddButton->isEnabled());
        EXPECT_FALSE(form.DeleteButton->isEnabled());

        // A new entry, its ports on unit 1 and, on the stack, unit 2.
        form.ED_UnicastVID->setText("20");
        form.UnicastAddress->setText("001A2B3C5099");
        setStatus(form, "permanent");
        // Port numbers are stack-wide and one-based, so checkbox index 1 is port 2 and index 66 is
        // port 67.
        std::vector<int> ports = {2};
        form.ports().selectors()[0]->checkBoxes[1]->setChecked(true);
        if (s.stacked) {
            form.ports().selectors()[0]->checkBoxes[66]->setChecked(true);
            ports.push_back(67);
        }
        form.AddButton->click();
        EXPECT_EQ(platform_.messages, QStringList{});
        const std::string added = entry(20, "001A2B3C5099");
        EXPECT_EQ(agentValue(kUnicast + ".4" + added), "3");
        // The port list is compared as hex sized by the profile's octet count, so it differs
        // between stack and stand-alone.
        EXPECT_EQ(agentHex(kUnicast + ".3" + added), listHex(s.octets, ports));
        EXPECT_TRUE(form.ED_UnicastVID->text().isEmpty()) << "cleared after the write";
        EXPECT_TRUE(form.UnicastAddress->text().isEmpty());
        ASSERT_TRUE(settle(form.binding()));

        // A selected entry: its keys locked, Add off, Delete on.
        select(form, {{Var::Vlan, "10"}});
        EXPECT_EQ(form.ED_UnicastVID->text(), "10");
        EXPECT_EQ(form.UnicastAddress->text(), "001A2B3C5010");
        EXPECT_TRUE(form.ED_UnicastVID->isReadOnly());
        EXPECT_TRUE(form.UnicastAddress->isReadOnly());
        EXPECT_FALSE(form.AddButton->isEnabled());
        EXPECT_TRUE(form.DeleteButton->isEnabled());
        // Deleting puts the form back into add mode with empty, editable keys.
        form.DeleteButton->click();
        EXPECT_EQ(agentValue(kUnicast + ".4" + entry(10, "001A2B3C5010")), "No Such Instance");
        EXPECT_FALSE(form.ED_UnicastVID->isReadOnly());
        EXPECT_TRUE(form.ED_UnicastVID->text().isEmpty());
        ASSERT_TRUE(settle(form.binding()));
        // After the reread VLAN 10 is gone from the list, so findRow returns -1.
        EXPECT_EQ(form.table().findRow({{Var::Vlan, "10"}}), -1);

        // Nothing typed: nothing to remove.
        platform_.messages.clear();
        // The handler is called directly rather than clicking, so it runs whether or not the
        // button is enabled.
        form.DeleteButtonClick();
        EXPECT_EQ(platform_.messages, QStringList{"Please select which entry you want to delete."});
    }
}

TEST_F(StaticFilter, MulticastEgressPortsChangeWithoutTheStatus) {
    for (const kxtest::Stack& s : kxtest::kStacks) {
        SCOPED_TRACE(s.profile);
        TMulticastFilterInformationForm form(openOn(s));
        EXPECT_EQ(form.windowTitle(), "Multicast Filter InformationForm");
        ASSERT_TRUE(settle(form.binding()));
        ASSERT_EQ(form.ListView1->topLevelItemCount(), walkCount(kMulticast + ".5"));
        EXPECT_FALSE(form.SetButton->isEnabled());

        form.ED_MulticastVID->setText("20");
        form.ED_MACAddress->setText("01005E010203");
        setStatus(form, "permanent");
        // Checkbox index 0 is port 1, matching the list {1} read back below.
        form.ports().selectors()[0]->checkBoxes[0]->setChecked(true);
        form.AddButton->click();
        const std::string added = entry(20, "01005E010203");
        EXPECT_EQ(agentValue(kMulticast + ".5" + added), "3");
        EXPECT_EQ(agentHex(kMulticast + ".3" + added), listHex(s.octets, {1}));
        ASSERT_TRUE(settle(form.binding()));

        // VLAN 10's group: keys and status locked; port 3 out, 6 and on
        // the stack unit 2's port 1 in.
        select(form, {{Var::Vlan, "10"}});
        EXPECT_TRUE(form.ED_MulticastVID->isReadOnly());
        EXPECT_TRUE(form.ED_MACAddress->isReadOnly());
        EXPECT_FALSE(form.StatusComboBox->isEnabled());
        EXPECT_FALSE(form.AddButton->isEnabled());
        // VLAN 10's group as held by the agent, at receive port 0.
        const std::string group = entry(10, "01005E0A0A0A");
        // Index 2 is port 3, unticked; index 5 is port 6, ticked; with port 7 already set this
        // leaves 6 and 7, plus 65 from index 64 on the stack.
        form.ports().selectors()[0]->checkBoxes[2]->setChecked(false);
        form.ports().selectors()[0]->checkBoxes[5]->setChecked(true);
        std::vector<int> egress = {6, 7};
        if (s.stacked) {
            form.ports().selectors()[0]->checkBoxes[64]->setChecked(true);
            egress.push_back(65);
        }
        form.SetButton->click();
        EXPECT_EQ(agentHex(kMulticast + ".3" + group), listHex(s.octets, egress));
        // The status column still reads 3, showing Set sent the ports without changing the status.
        EXPECT_EQ(agentValue(kMulticast + ".5" + group), "3");
        // After Set the keys and status are editable again.
        EXPECT_FALSE(form.ED_MulticastVID->isReadOnly());
        EXPECT_TRUE(form.StatusComboBox->isEnabled());
        ASSERT_TRUE(settle(form.binding()));

        select(form, {{Var::Vlan, "10"}});
        form.DeleteButton->click();
        EXPECT_EQ(agentValue(kMulticast + ".5" + group), "No Such Instance");
        ASSERT_TRUE(settle(form.binding()));
    }
}

TEST_F(StaticFilter, ARefusedAddKeepsWhatWasTyped) {
    // Every write under the unicast table is refused.
    restartSim({"--fail-set", kUnicast + "=commitFailed"});
    TUnicastFilterInformationForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    const int rows = walkCount(kUnicast + ".4");
    form.ED_UnicastVID->setText("20");
    form.UnicastAddress->setText("001A2B3C5099");
    setStatus(form, "permanent");
    form.AddButton->click();
    EXPECT_TRUE(form.Memo1->toPlainText().contains("Commit Failed!"))
        << form.Memo1->toPlainText().toStdString();
    // No row was added, and the typed keys stay with Add still enabled for another try.
    EXPECT_EQ(walkCount(kUnicast + ".4"), rows);
    EXPECT_EQ(form.ED_UnicastVID->text(), "20");
    EXPECT_EQ(form.UnicastAddress->text(), "001A2B3C5099");
    EXPECT_TRUE(form.AddButton->isEnabled());
    // A read still works after the refusal and lists the same rows.
    form.GetButton->click();
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(form.ListView1->topLevelItemCount(), rows);
}
