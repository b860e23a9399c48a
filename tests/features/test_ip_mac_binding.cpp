// The IP-MAC binding windows against kx-sim: pairs listed, added with their
// ports and mode, edited and deleted, the address and MAC checks, a refused
// write; blocked stations listed and released by the delete type.
#include "PortsFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/features/ports/TIPMACBindingForm.h"
#include "gui/features/ports/TIpMacBindBlockedForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

namespace {

// Binding table entry, indexed by the IP address: kBinding + ".4.10.1.1.30" is column 4 of
// 10.1.1.30.
const std::string kBinding = "1.3.6.1.4.1.99321.12.23.4.1.1";
// Blocked-station table entry; tests read its column 5.
const std::string kBlocked = "1.3.6.1.4.1.99321.12.23.4.2.1";

class IpMacBinding : public kxtest::PortsFixture {
protected:
    // Selects a binding row by its IP address column.
    static void select(TIPMACBindingForm& form, const QString& address) {
        FeatureFixture::select(form, {{TIPMACBindingForm::IpIndex, address}});
    }
    // The status bar message, printed as failure context when a write or read goes wrong.
    static std::string bar(const TListFeatureForm& form) {
        return form.StatusBar1->currentMessage().toStdString();
    }
};

} // namespace

TEST_F(IpMacBinding, ListsThePairsAndFillsTheFieldsFromARow) {
    TIPMACBindingForm form(context());
    EXPECT_EQ(form.windowTitle(), "IP-MAC Binding Form");
    // No settle call comes first, so the list must already be filled when the constructor returns.
    ASSERT_EQ(form.ListView1->topLevelItemCount(), walkCount(kBinding + ".4")) << bar(form);
    // With no row selected the mode combo box shows "arp".
    EXPECT_EQ(form.cbxMode->currentText(), "arp");
    EXPECT_FALSE(form.EditButton->isEnabled());

    select(form, "10.1.1.20");
    // The IP address is the row's key, so it becomes read-only while a row is selected.
    EXPECT_TRUE(form.edtIpAddr->isReadOnly());
    EXPECT_EQ(form.edtMacAddr->text(), "001A2B3C6002");
    EXPECT_EQ(form.cbxMode->currentText(), "acl");
    // The row's port list ticks only port 5 in the selector.
    EXPECT_EQ(ticked(form.PortSelector), (std::set<int>{5}));
    EXPECT_TRUE(form.EditButton->isEnabled());
    EXPECT_TRUE(form.DeleteButton->isEnabled());

    // Clearing the selection resets the fields: address editable and empty, MAC empty, mode "arp",
    // no ports ticked.
    form.ListView1->clearSelection();
    EXPECT_FALSE(form.edtIpAddr->isReadOnly());
    EXPECT_TRUE(form.edtIpAddr->text().isEmpty());
    EXPECT_TRUE(form.edtMacAddr->text().isEmpty());
    EXPECT_EQ(form.cbxMode->currentText(), "arp");
    EXPECT_TRUE(ticked(form.PortSelector).empty());
}

TEST_F(IpMacBinding, AddEditAndDeleteReachTheAgent) {
    TIPMACBindingForm form(stackContext());
    const int rows = form.ListView1->topLevelItemCount();
    // The leading zero is dropped: the row is written under index 10.1.1.30.
    form.edtIpAddr->setText("10.1.1.030");
    form.edtMacAddr->setText("001A2B3C6003");
    // Ports 1 and 66 are written as a 96-port hex list in column 3.
    tick(form.PortSelector, {1, 66});
    form.cbxMode->setCurrentIndex(form.cbxMode->findText("acl"));
    form.AddButton->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join('|').toStdString();
    EXPECT_EQ(agentValue(kBinding + ".4.10.1.1.30"), "1") << bar(form);
    EXPECT_EQ(agentHex(kBinding + ".2.10.1.1.30"), "001A2B3C6003");
    EXPECT_EQ(agentHex(kBinding + ".3.10.1.1.30"), listHex(96, {1, 66}));
    // Mode "acl" is written as "2" in column 5.
    EXPECT_EQ(agentValue(kBinding + ".5.10.1.1.30"), "2");
    EXPECT_EQ(form.ListView1->topLevelItemCount(), rows + 1);

    select(form, "10.1.1.10");
    form.edtMacAddr->setText("001A2B3C60AA");
    form.EditButton->click();
    EXPECT_EQ(agentHex(kBinding + ".2.10.1.1.10"), "001A2B3C60AA") << bar(form);

    select(form, "10.1.1.20");
    // Delete removes the row, so column 4 reads "No Such Instance" and the list is back to its
    // first count.
    form.DeleteButton->click();
    EXPECT_EQ(agentValue(kBinding + ".4.10.1.1.20"), "No Such Instance") << bar(form);
    EXPECT_EQ(form.ListView1->topLevelItemCount(), rows);
}

TEST_F(IpMacBinding, AddressAndMacAreChecked) {
    struct Case {
        const char *ip, *mac, *message;
    };
    // One bad field per case with its expected message: short or out-of-range addresses, and a MAC
    // with ten digits or a non-hex digit.
    const Case cases[] = {
        {"", "001A2B3C6003", "Please input a valid ip"},
        {"10.1.1", "001A2B3C6003", "Please input a valid ip"},
        {"10.1.1.256", "001A2B3C6003", "Please input a valid ip"},
        {"10.1.1.40", "001A2B3C60", "Invalid MAC address"},
        {"10.1.1.40", "001A2B3C600Z", "Invalid MAC address"},
    };
    TIPMACBindingForm form(context());
    const int rows = walkCount(kBinding + ".4");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ip) + " " + c.mac);
        form.edtIpAddr->setText(c.ip);
        form.edtMacAddr->setText(c.mac);
        platform_.messages.clear();
        form.AddButton->click();
        EXPECT_EQ(platform_.messages, QStringList{QString::fromLatin1(c.message)});
        // A refused Add leaves the agent's row count unchanged.
        EXPECT_EQ(walkCount(kBinding + ".4"), rows);
    }
}

TEST_F(IpMacBinding, ARefusedWriteLeavesTheWindowUsable) {
    // Every set that includes the MAC column is refused.
    restartSim({"--fail-set", kBinding + ".2=commitFailed"});
    TIPMACBindingForm form(context());
    select(form, "10.1.1.10");
    form.edtMacAddr->setText("001A2B3C60AA");
    form.EditButton->click();
    // The failure is shown on the status bar and the MAC keeps "001A2B3C6001".
    EXPECT_FALSE(bar(form).empty());
    EXPECT_EQ(agentHex(kBinding + ".2.10.1.1.10"), "001A2B3C6001");
    // After the failure the selection is cleared: buttons disabled, address empty and editable
    // again.
    EXPECT_FALSE(form.EditButton->isEnabled());
    EXPECT_FALSE(form.DeleteButton->isEnabled());
    EXPECT_TRUE(form.edtIpAddr->text().isEmpty());
    EXPECT_FALSE(form.edtIpAddr->isReadOnly());

    // Delete sends no MAC address and goes through.
    select(form, "10.1.1.20");
    form.DeleteButton->click();
    EXPECT_EQ(agentValue(kBinding + ".4.10.1.1.20"), "No Such Instance") << bar(form);
}

// Lists blocked stations and deletes one selected by its VLAN name.
TEST_F(IpMacBinding, DeleteReleasesABlockedStation) {
    TIpMacBindBlockedForm form(context());
    EXPECT_EQ(form.windowTitle(), "IP-MAC Binding Blocked Table");
    ASSERT_TRUE(settle(form.binding()));
    // The simulator starts with two blocked stations.
    ASSERT_EQ(form.ListView1->topLevelItemCount(), 2) << bar(form);
    EXPECT_FALSE(form.DeleteButton->isEnabled());
    // Row lookup goes by VLAN name, not by list position, and the row must be on port 7.
    const int row = form.table().findRow({{TIpMacBindBlockedForm::VlanName, "servers"}});
    ASSERT_GE(row, 0);
    EXPECT_EQ(form.table().cell(row, TIpMacBindBlockedForm::Port), "7");
    // Selecting the tree item directly is enough to enable Delete.
    form.ListView1->topLevelItem(row)->setSelected(true);
    EXPECT_TRUE(form.DeleteButton->isEnabled());
    form.DeleteButton->click();
    // The selected station's entry is gone while the other entry still reads "2".
    EXPECT_EQ(agentValue(kBlocked + ".5.10.0.26.43.60.112.2"), "No Such Instance") << bar(form);
    EXPECT_EQ(agentValue(kBlocked + ".5.1.0.26.43.60.112.1"), "2");
    ASSERT_TRUE(settle(form.binding()));
    // After the re-read one station is left.
    EXPECT_EQ(form.ListView1->topLevelItemCount(), 1);
}
