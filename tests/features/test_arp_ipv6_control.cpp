// The IPv6 ARP control window against kx-sim: the dialog's presets (the
// system interface 5121, type static) and checks in their order, adding a
// static entry, deleting by type "invalid" without sending the MAC address,
// and a refused write. Writes are read back from the agent with snmpget.
#include "FeatureFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/features/tables/TARPIPV6ControlForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Tests the IPv6 ARP control form against the simulator, which starts with one entry on interface
// 5121. An entry's index is ".5121" followed by `hexSubIds` of its address as 32 hex digits.
// Column .3 holds the MAC address and column .4 the type. Each test lets the binding settle before
// it reads the list or the count label, and opens the add dialog through `openDialog`. Refusals
// are checked against the messages the platform collected, and writes are checked by reading the
// agent back.
const std::string kArp = "1.3.6.1.4.1.99321.12.26.4.7.1";
// A 32-hex-digit address. The dialog cases cut it to 31 digits or swap its last digit for X.
const QString kAddress = "FE800000000000000000000000000077";

class ArpIpv6Control : public kxtest::FeatureFixture {
protected:
    // Index of the entry the simulator already lists, which the last test deletes.
    const std::string kListed = ".5121" + hexSubIds("FE80000000000000021A2BFFFE3C2001");
};

} // namespace

TEST_F(ArpIpv6Control, AddsAStaticEntryOnTheSystemInterfaceAndDeletesIt) {
    TARPIPV6ControlForm form(context());
    EXPECT_EQ(form.windowTitle(), "IPV6 ARP Control");
    ASSERT_TRUE(settle(form.binding()));
    // On failure, the memo's log is printed to show why the walk found no row.
    ASSERT_EQ(form.ListView1->topLevelItemCount(), 1) << form.Memo1->toPlainText().toStdString();
    // StaticText1 shows the entry count, going 1, then 2 after the add, then 1 after the delete.
    EXPECT_EQ(form.StaticText1->text(), "1");

    auto& d = openDialog(form);
    EXPECT_EQ(d.IndexEdit->text(), "5121");
    EXPECT_FALSE(d.IndexEdit->isEnabled());
    EXPECT_EQ(d.TypeComboBox->currentText(), "static");
    EXPECT_FALSE(d.TypeComboBox->isEnabled());
    // Lower-case input is accepted, and the agent reads the MAC back in upper-case hex.
    d.IPAddressEdit->setText(kAddress.toLower());
    d.MACEdit->setText("001a2b3c4d5e");
    d.SetButton->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join("|").toStdString();
    EXPECT_FALSE(d.isVisible());
    const std::string row = ".5121" + hexSubIds(kAddress.toStdString());
    EXPECT_EQ(agentHex(kArp + ".3" + row), "001A2B3C4D5E");
    // The type written with the entry is 4, from the dialog's fixed "static" preset.
    EXPECT_EQ(agentValue(kArp + ".4" + row), "4");
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(form.StaticText1->text(), "2");

    // `findRow` looks up by the upper-case address and gives a negative value when nothing
    // matches, hence the assert.
    const int at = form.table().findRow({{TARPIPV6ControlForm::IpAddress, kAddress}});
    ASSERT_GE(at, 0);
    form.ListView1->topLevelItem(at)->setSelected(true);
    form.DeleteButton->click();
    // Setting the type to "invalid" removes the whole entry, so its type column no longer exists.
    EXPECT_EQ(agentValue(kArp + ".4" + row), "No Such Instance")
        << form.Memo1->toPlainText().toStdString();
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(form.StaticText1->text(), "1");
    EXPECT_FALSE(form.DeleteButton->isEnabled());
}

TEST_F(ArpIpv6Control, DialogChecksInTheirOrderWriteNothing) {
    TARPIPV6ControlForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    // The cases follow the dialog's order of checks. Each one leaves the fields before it valid,
    // so only the named check fails.
    struct Case {
        QString index, address, mac, message;
    } cases[] = {
        {"", kAddress, "001A2B3C4D5E", "Please input an index first"},
        {"0", kAddress, "001A2B3C4D5E", "Index should between 1-65535"},
        {"5121", "", "001A2B3C4D5E", "Please Set IPV6Address"},
        {"5121", kAddress.left(31), "001A2B3C4D5E", "Please input a valid IPv6 address"},
        {"5121", kAddress.left(31) + "X", "001A2B3C4D5E", "Please input a valid IPv6 address"},
        {"5121", kAddress, "", "Please Set MAC Address"},
        {"5121", kAddress, "001A2B3C4D5", "Invalid MAC address"},
        {"5121", kAddress, "00:1A:2B:3C:", "Invalid MAC address"},
    };
    for (const Case& c : cases) {
        platform_.messages.clear();
        auto& d = openDialog(form);
        d.IndexEdit->setText(c.index);
        d.IPAddressEdit->setText(c.address);
        d.MACEdit->setText(c.mac);
        expectRefused(d, d.SetButton, c.message);
    }
    // A write while the list is read would disturb the walk.
    platform_.messages.clear();
    form.GetButton->click();
    // Get starts a walk that is still running, so the dialog is opened while the binding is busy.
    ASSERT_TRUE(form.binding().busy);
    auto& d = openDialog(form);
    d.IPAddressEdit->setText(kAddress);
    d.MACEdit->setText("001A2B3C4D5E");
    d.SetButton->click();
    // While the walk runs, Set is refused with this message instead of sending anything.
    EXPECT_EQ(platform_.messages, QStringList{"Get data not complete"});
    d.hide();
    ASSERT_TRUE(settle(form.binding()));
    // After the walk ends, the agent still holds only the preset entry.
    EXPECT_EQ(walkCount(kArp + ".4"), 1) << "nothing was written";
}

TEST_F(ArpIpv6Control, ARefusedWriteKeepsTheDialogAndDeleteLeavesTheMacAddressOut) {
    // The agent refuses every write of a MAC address.
    restartSim({"--fail-set", kArp + ".3=notWritable"});
    TARPIPV6ControlForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    // This snapshot of the binding's access words is compared after the refused write and after
    // the delete, and both must leave it unchanged.
    const std::vector<int> before = accessWords(form.binding());

    auto& d = openDialog(form);
    d.IPAddressEdit->setText(kAddress);
    d.MACEdit->setText("001A2B3C4D5E");
    d.SetButton->click();
    // A refused write keeps the dialog open with the typed values and logs "Not Writable!" to the
    // memo.
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.MACEdit->text(), "001A2B3C4D5E");
    EXPECT_NE(form.Memo1->toPlainText().indexOf("Not Writable!"), -1)
        << form.Memo1->toPlainText().toStdString();
    EXPECT_EQ(accessWords(form.binding()), before);
    // The type column was not created either, so no partial entry is left.
    EXPECT_EQ(agentValue(kArp + ".4.5121" + hexSubIds(kAddress.toStdString())), "No Such Instance");
    d.hide();

    ASSERT_TRUE(settle(form.binding()));
    // Row 0 is the preset entry. Delete sends no MAC address, so the failing .3 column does not
    // block it.
    form.ListView1->topLevelItem(0)->setSelected(true);
    form.DeleteButton->click();
    EXPECT_EQ(agentValue(kArp + ".4" + kListed), "No Such Instance")
        << form.Memo1->toPlainText().toStdString();
    EXPECT_EQ(accessWords(form.binding()), before);
}
