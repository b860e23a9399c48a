// The IP interface window against kx-sim: the buttons that follow the read
// and the selection, the Add checks in their order, adding a primary and a
// secondary interface, Edit with its exclusions, the delete rules, "Stop"
// leaving the request able to write, and a refused write. What a write did
// is read back from the agent with net-snmp's tools, not from the window.
#include "FeatureFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/features/tables/TIpCtrlForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

namespace {

const std::string kIf = "1.3.6.1.4.1.99321.11.70.5.3.2.1.1.1";

// One dialog's worth of input, every field as text; the three choices are matched against the
// combo boxes' item text.
struct Interface {
    QString address, mask, ifIndex, name, vlan, mode, secondary, link;
};

class IpControl : public kxtest::FeatureFixture {
protected:
    static void fill(TIPCtrlEdtForm& d, const Interface& i) {
        d.IPAddrEdit->setText(i.address);
        d.MaskEdit->setText(i.mask);
        d.IfIndexEdit->setText(i.ifIndex);
        d.IfNameEdit->setText(i.name);
        d.VlanNameEdit->setText(i.vlan);
        // findText returns -1 for an empty or unknown text, and index -1 leaves the combo box with
        // no choice. The Mode, Secondary and Link State cases use this.
        d.ModeComboBox->setCurrentIndex(d.ModeComboBox->findText(i.mode));
        d.SecondaryComboBox->setCurrentIndex(d.SecondaryComboBox->findText(i.secondary));
        d.LinkStateComboBox->setCurrentIndex(d.LinkStateComboBox->findText(i.link));
    }
    static void select(TIpCtrlForm& form, const QString& address) {
        FeatureFixture::select(form, {{TIpCtrlForm::IpAddress, address}});
    }
    // Adds an interface through the dialog; true when it closed.
    bool add(TIpCtrlForm& form, const Interface& i) {
        auto& d = openDialog(form, TIPCtrlEdtForm::Mode::Add);
        fill(d, i);
        d.SetButton->click();
        // Read before hide(), since after hide() every dialog would look closed.
        const bool closed = !d.isVisible();
        d.hide();
        // Hiding the dialog and clearing the selection leave the form with no row selected, which
        // is what the next Add needs.
        form.table().clearSelection();
        // When the dialog stayed open, settle is skipped and add returns false.
        return closed && settle(form.binding());
    }
};

} // namespace

TEST_F(IpControl, ButtonsFollowTheReadAndTheSelectedInterface) {
    TIpCtrlForm form(context());
    EXPECT_EQ(form.windowTitle(), "IP Control Form");
    // Add waits for the first read to end.
    EXPECT_FALSE(form.AddButton->isEnabled()) << "until the first read ends";
    ASSERT_TRUE(settle(form.binding()));
    ASSERT_EQ(form.ListView1->topLevelItemCount(), 3) << form.StatusPanel0->text().toStdString();
    EXPECT_EQ(form.StaticText1->text(), "3");
    EXPECT_FALSE(form.StatusPanel0->text().isEmpty());
    EXPECT_TRUE(form.AddButton->isEnabled());
    EXPECT_FALSE(form.EditButton->isEnabled());
    EXPECT_FALSE(form.DeleteButton->isEnabled());

    // Selecting the System interface enables Edit but not Add or Delete.
    select(form, "10.1.1.1");
    EXPECT_TRUE(form.EditButton->isEnabled());
    EXPECT_FALSE(form.AddButton->isEnabled());
    EXPECT_FALSE(form.DeleteButton->isEnabled()) << "the System interface stays";
    // With nothing selected, Add is enabled again.
    form.table().clearSelection();
    EXPECT_TRUE(form.AddButton->isEnabled());
    select(form, "172.17.1.1");
    EXPECT_TRUE(form.DeleteButton->isEnabled());

    // The Edit dialog is titled with the agent address and labelled Edit. It is loaded from the
    // selected row, and only Mode stays enabled.
    auto& e = openDialog(form, TIPCtrlEdtForm::Mode::Edit);
    EXPECT_EQ(e.windowTitle(), "IP Control Table(Edit): 127.0.0.1");
    EXPECT_EQ(e.SetButton->text(), "Edit");
    EXPECT_EQ(e.IfNameEdit->text(), "v20s") << "the row goes into the dialog";
    EXPECT_EQ(e.LinkStateComboBox->currentText(), "down");
    for (QWidget* w :
         std::initializer_list<QWidget*>{e.IPAddrEdit, e.IfIndexEdit, e.IfNameEdit, e.MaskEdit,
                                         e.VlanNameEdit, e.LinkStateComboBox})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(e.ModeComboBox->isEnabled());
    e.hide();

    // Add starts empty, with no Mode choice and a fixed createAndGo state.
    auto& a = openDialog(form, TIPCtrlEdtForm::Mode::Add);
    EXPECT_EQ(a.windowTitle(), "IP Control Table(Add): 127.0.0.1");
    EXPECT_EQ(a.SetButton->text(), "Add");
    EXPECT_EQ(a.StateComboBox->currentText(), "createAndGo");
    EXPECT_FALSE(a.StateComboBox->isEnabled());
    EXPECT_TRUE(a.IPAddrEdit->isEnabled());
    EXPECT_TRUE(a.IfNameEdit->text().isEmpty());
    EXPECT_EQ(a.ModeComboBox->currentIndex(), -1);
    a.hide();

    TIpCtrlForm large(context(true));
    // context(true) asks for the larger window: 1.25 times the designed height, truncated to int.
    EXPECT_EQ(large.height(), static_cast<int>(TIpCtrlForm::kDesignedHeight * 1.25));
    ASSERT_TRUE(settle(large.binding()));
}

TEST_F(IpControl, AddChecksInTheirOrderWriteNothing) {
    // A VLAN whose only interface is a secondary one.
    std::string out;
    // One snmpset request sets the row status to 4 (createAndGo in the standard row status), the
    // VLAN to v30, secondary to 1 and the name to v30s at 172.18.1.1. After it, v30 has a
    // secondary interface and no primary.
    sim_->tool("snmpset", {"-v2c", "-c", "grovent", "-On"},
               {kIf + ".8.172.18.1.1", "i", "4", kIf + ".5.172.18.1.1", "s", "v30",
                kIf + ".7.172.18.1.1", "i", "1", kIf + ".3.172.18.1.1", "s", "v30s"},
               &out);
    ASSERT_EQ(agentValue(kIf + ".5.172.18.1.1"), "v30") << out;

    TIpCtrlForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    // The three listed interfaces plus the one made above.
    ASSERT_EQ(form.ListView1->topLevelItemCount(), 4);
    // ok passes every check; each case below differs from it, mostly in one field, to reach one
    // warning.
    const Interface ok{"192.168.5.1", "255.255.255.0", "30", "v50", "v50", "manual", "false", "up"};
    // The rows the cases collide with: index 20, name v20 and VLAN v20 belong to 172.16.1.1. v30
    // has only the secondary made above, and v50 has no primary yet, so a true Secondary there is
    // refused.
    struct Case {
        Interface i;
        QString message;
    } cases[] = {
        {{"0.0.0.0", ok.mask, "30", "v50", "v50", "manual", "false", "up"},
         "Please input valid IP Address."},
        {{"127.0.0.1", ok.mask, "30", "v50", "v50", "manual", "false", "up"},
         "Please input valid IP Address."},
        {{"224.0.0.1", ok.mask, "30", "v50", "v50", "manual", "false", "up"},
         "Please input valid IP Address."},
        {{"247.1.1.1", ok.mask, "30", "v50", "v50", "manual", "false", "up"},
         "Please input valid IP Address."},
        {{"192.168.5", ok.mask, "30", "v50", "v50", "manual", "false", "up"},
         "Please input valid IP Address."},
        {{ok.address, "255.255.255.128", "30", "v50", "v50", "manual", "false", "up"},
         "Please input valid Subnet Mask."},
        {{ok.address, "255.255.255.255", "30", "v50", "v50", "manual", "false", "up"},
         "Please input valid Subnet Mask."},
        {{"10.9.9.9", "255.0.0.0", "30", "v50", "v50", "manual", "false", "up"},
         "There is an same interface, please modify IP or Subnet Mask!"},
        {{"172.16.200.1", "255.255.0.0", "30", "v50", "v50", "manual", "false", "up"},
         "There is an same interface, please modify IP or Subnet Mask!"},
        {{ok.address, ok.mask, "", "v50", "v50", "manual", "false", "up"},
         "Please input If Index."},
        {{ok.address, ok.mask, "20", "v50", "v50", "manual", "false", "up"},
         "Please input different If Index."},
        {{ok.address, ok.mask, "30", "", "v50", "manual", "false", "up"},
         "Please input Interface Name."},
        {{ok.address, ok.mask, "30", "v20", "v50", "manual", "false", "up"},
         "Please input different Interface Name."},
        {{ok.address, ok.mask, "30", "v50", "v50", "manual", "", "up"}, "Please choose Secondary."},
        {{ok.address, ok.mask, "30", "v50", "v20", "manual", "true", "up"},
         "A VLAN can just create two interface."},
        {{ok.address, ok.mask, "30", "v50", "default", "manual", "false", "up"},
         "This vlan has been used to create primary interface.\nPlease choose true in Secondary"},
        {{ok.address, ok.mask, "30", "v50", "v30", "manual", "true", "up"},
         "Please input different VLAN Name."},
        {{ok.address, ok.mask, "30", "v50", "v50", "manual", "true", "up"},
         "You should create primary interface at first."},
        {{ok.address, ok.mask, "30", "v50", "v50", "", "false", "up"}, "Please choose Mode"},
        {{ok.address, ok.mask, "30", "v50", "v50", "manual", "false", ""},
         "Please choose Link State"},
    };
    for (const Case& c : cases) {
        platform_.messages.clear();
        auto& d = openDialog(form, TIPCtrlEdtForm::Mode::Add);
        fill(d, c.i);
        // The address is passed along to name the case in a failure.
        expectRefused(d, d.SetButton, c.message, c.i.address.toStdString());
    }
    // The status column still walks to four rows, so no case wrote anything.
    EXPECT_EQ(walkCount(kIf + ".8"), 4) << "nothing was written";
}

TEST_F(IpControl, AddsAPrimaryAndASecondaryAndDeletesTheSecondaryFirst) {
    TIpCtrlForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    ASSERT_TRUE(
        add(form, {"192.168.5.01", "255.255.255.0", "30", "v50", "v50", "manual", "false", "up"}))
        << form.StatusPanel0->text().toStdString() << platform_.messages.join("|").toStdString();
    EXPECT_EQ(agentValue(kIf + ".2.192.168.5.1"), "30");
    EXPECT_EQ(agentValue(kIf + ".3.192.168.5.1"), "v50");
    EXPECT_EQ(agentValue(kIf + ".4.192.168.5.1"), "255.255.255.0");
    // Secondary false is stored as 2.
    EXPECT_EQ(agentValue(kIf + ".7.192.168.5.1"), "2");
    EXPECT_EQ(agentValue(kIf + ".8.192.168.5.1"), "1") << "created and active";
    // Four rows: the Add reads the table again.
    EXPECT_EQ(form.ListView1->topLevelItemCount(), 4) << "read again after the write";
    ASSERT_TRUE(
        add(form, {"192.168.6.1", "255.255.255.0", "31", "v50s", "v50", "dhcp", "true", "up"}))
        << platform_.messages.join("|").toStdString();
    // dhcp is stored as 4 and secondary true as 1.
    EXPECT_EQ(agentValue(kIf + ".6.192.168.6.1"), "4");
    EXPECT_EQ(agentValue(kIf + ".7.192.168.6.1"), "1");

    // The primary goes only after its secondary; System never.
    struct Case {
        QString address, message;
    } refusals[] = {
        {"192.168.5.1", "The secondary interface must be deleted first!"},
        {"10.1.1.1", "The system IP interface can't be deleted."},
    };
    for (const Case& c : refusals) {
        platform_.messages.clear();
        select(form, c.address);
        // The slot is called directly because the System interface leaves Delete disabled, and
        // clicking a disabled QPushButton does nothing.
        form.DeleteButtonClick();
        EXPECT_EQ(platform_.messages, QStringList{c.message});
        form.table().clearSelection();
    }
    // Five rows are still at the agent after both refusals.
    EXPECT_EQ(walkCount(kIf + ".8"), 5);

    platform_.messages.clear();
    select(form, "192.168.6.1");
    // Deleting the secondary first lets the primary go next.
    form.DeleteButton->click();
    EXPECT_EQ(agentValue(kIf + ".8.192.168.6.1"), "No Such Instance");
    ASSERT_TRUE(settle(form.binding()));
    select(form, "192.168.5.1");
    // Only the address and State go out: a name the agent refuses would fail.
    form.dialog()->IfNameEdit->setText("a name far too long for the agent");
    form.DeleteButton->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join("|").toStdString();
    EXPECT_EQ(agentValue(kIf + ".8.192.168.5.1"), "No Such Instance");
    ASSERT_TRUE(settle(form.binding()));
    // Back to the three rows listed at the start.
    EXPECT_EQ(form.StaticText1->text(), "3");
}

TEST_F(IpControl, EditChecksTheChoicesAndSendsNeitherIndexNameMaskNorVlan) {
    TIpCtrlForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    select(form, "172.16.1.1");
    auto& d = openDialog(form, TIPCtrlEdtForm::Mode::Edit);
    // With no Mode chosen, Set is refused and the dialog stays open.
    d.ModeComboBox->setCurrentIndex(-1);
    d.SetButton->click();
    EXPECT_EQ(platform_.messages, QStringList{"Please choose Mode"});
    EXPECT_TRUE(d.isVisible());

    platform_.messages.clear();
    d.ModeComboBox->setCurrentText("dhcp");
    d.IfIndexEdit->setText("99");
    d.IfNameEdit->setText("renamed");
    d.MaskEdit->setText("255.255.255.0");
    d.VlanNameEdit->setText("v99");
    d.SetButton->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join("|").toStdString();
    EXPECT_FALSE(d.isVisible()) << form.StatusPanel0->text().toStdString();
    // dhcp is stored as 4.
    EXPECT_EQ(agentValue(kIf + ".6.172.16.1.1"), "4");
    EXPECT_EQ(agentValue(kIf + ".2.172.16.1.1"), "20");
    EXPECT_EQ(agentValue(kIf + ".3.172.16.1.1"), "v20");
    EXPECT_EQ(agentValue(kIf + ".4.172.16.1.1"), "255.255.0.0");
    EXPECT_EQ(agentValue(kIf + ".5.172.16.1.1"), "v20");
    ASSERT_TRUE(settle(form.binding()));
}

TEST_F(IpControl, EditWritesNothingWhileTheListIsRead) {
    // A slow agent keeps the walk going after the first row appears.
    restartSlowSim();
    TIpCtrlForm form(context());
    ASSERT_TRUE(firstRowWhileReading(form));
    const QString address = form.table().cell(0, TIpCtrlForm::IpAddress);
    const std::string mode = agentValue(kIf + ".6." + address.toStdString());
    form.ListView1->topLevelItem(0)->setSelected(true);
    auto& d = openDialog(form, TIPCtrlEdtForm::Mode::Edit);
    // Choosing the mode the row does not have makes the refused write a real change; 4 is dhcp, so
    // such a row gets manual.
    d.ModeComboBox->setCurrentText(mode == "4" ? "manual" : "dhcp");
    d.SetButton->click();
    // Set is refused while the walk runs, and the dialog stays open.
    EXPECT_EQ(platform_.messages, QStringList{"Get data not complete"});
    EXPECT_TRUE(d.isVisible());
    d.hide();
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(agentValue(kIf + ".6." + address.toStdString()), mode);
    // After settling, the list matches the agent's full mode column, and the mode is unchanged.
    EXPECT_EQ(form.ListView1->topLevelItemCount(), walkCount(kIf + ".6"));
}

TEST_F(IpControl, StopEndsTheWalkAndTheNextWriteStillReachesTheAgent) {
    // Row by row (SNMPv1 reads with GETNEXT), each answer late.
    restartSim({"--delay", "150"});
    // Set before the form is built, so its reads use SNMPv1.
    sessionSecurity.version = 0;
    TIpCtrlForm form(context());
    // With 150 ms per answer, the walk is still running right after construction.
    ASSERT_TRUE(form.binding().busy);
    // Stop ends the walk at once: busy is clear, fewer than three rows are listed and Add is
    // enabled.
    form.StopButton->click();
    EXPECT_FALSE(form.binding().busy);
    EXPECT_LT(form.ListView1->topLevelItemCount(), 3) << "the walk ended early";
    EXPECT_TRUE(form.AddButton->isEnabled()) << "the read is over";

    ASSERT_TRUE(
        add(form, {"192.168.7.1", "255.255.255.0", "40", "v70", "v70", "manual", "false", "up"}))
        << form.StatusPanel0->text().toStdString() << platform_.messages.join("|").toStdString();
    // The write after Stop reaches the agent, and the row is active.
    EXPECT_EQ(agentValue(kIf + ".8.192.168.7.1"), "1");
    EXPECT_EQ(form.ListView1->topLevelItemCount(), 4) << "Refresh reads the whole table";
}

TEST_F(IpControl, ARefusedWriteKeepsTheDialogAndRestoresTheAccessWords) {
    // The agent refuses writes to the name column, so the Add fails.
    restartSim({"--fail-set", kIf + ".3=commitFailed"});
    TIpCtrlForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    const std::vector<int> before = accessWords(form.binding());
    auto& d = openDialog(form, TIPCtrlEdtForm::Mode::Add);
    fill(d, {"192.168.8.1", "255.255.255.0", "50", "v80", "v80", "manual", "false", "up"});
    d.SetButton->click();
    // The dialog stays open with its input, and the refusal shows in the status panel.
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.IfNameEdit->text(), "v80");
    EXPECT_NE(form.StatusPanel0->text().indexOf("Commit Failed!"), -1)
        << form.StatusPanel0->text().toStdString();
    // The access words are as they were before the attempt.
    EXPECT_EQ(accessWords(form.binding()), before);
    // The row was never created.
    EXPECT_EQ(agentValue(kIf + ".8.192.168.8.1"), "No Such Instance");
    ASSERT_TRUE(settle(form.binding()));
    // The read that follows the refusal leaves the refusal's message in place.
    EXPECT_NE(form.StatusPanel0->text().indexOf("Commit Failed!"), -1)
        << "no read puts its outcome over the refusal: " << form.StatusPanel0->text().toStdString();
    d.hide();
    // Get, after the dialog is hidden, reads the three rows again.
    form.GetButton->click();
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(form.ListView1->topLevelItemCount(), 3) << "the window still reads";
}
