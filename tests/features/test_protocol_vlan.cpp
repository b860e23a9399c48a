// The protocol VLAN window against kx-sim: the checks of Add in their order,
// which fields a row is written with (the user protocol and encapsulation
// only for a user-defined protocol), Delete, and a refused write.
#include "FeatureFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/features/vlan/TProtocolVlanForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Drives the protocol VLAN form through its widgets and checks the result on the simulated agent
// by reading columns under kTable. Each test builds a fresh form from the fixture's context, types
// into it with fill, clicks a button, and then compares both the form's widgets and the agent's
// values. Rows are counted by walking column .7, the same count the list must match after the
// first read, so a test can tell whether any write reached the agent.
const std::string kTable = "1.3.6.1.4.1.99321.12.16.1.1.1";

class ProtocolVlan : public kxtest::FeatureFixture {
protected:
    // Selects by caption rather than by index; a caption the combo lacks makes findText return -1,
    // and setCurrentIndex(-1) leaves nothing selected instead of failing.
    static void choose(QComboBox* combo, const QString& text) {
        combo->setCurrentIndex(combo->findText(text));
    }
    // Sets every field of the add form in one call, advertisement always enabled. The user
    // protocol and encapsulation are typed even for types other than user-defined, so the second
    // test can show they are left out of the write.
    static void fill(TProtocolVlanForm& form, const QString& id, const QString& name,
                     const QString& type, const QString& user, const QString& encap,
                     const QString& status) {
        form.ED_VLANID->setText(id);
        form.ED_Name->setText(name);
        choose(form.CB_ProtocolType, type);
        choose(form.CB_Advertisement, "enabled");
        form.ED_UserDefinedProtocol->setText(user);
        choose(form.CB_EncapType, encap);
        choose(form.CB_RowStatus, status);
    }
};

} // namespace

TEST_F(ProtocolVlan, AddChecksInOrderAndRefusesASecondRowOfAVlan) {
    TProtocolVlanForm form(context());
    EXPECT_EQ(form.windowTitle(), "Protocol VLAN");
    // The list must already hold one item per agent row before any case runs; the status panel
    // text is printed on failure to show what the form reported.
    ASSERT_EQ(form.ListView1->topLevelItemCount(), walkCount(kTable + ".7"))
        << form.StatusPanel->text().toStdString();
    // Taken once so every refused case is checked against the same count: a check that let a write
    // through would raise it.
    const int rows = walkCount(kTable + ".7");
    // Each case breaks one rule while its other fields are valid, e.g. the third uses id 100,
    // which the agent already holds, with a valid name and createAndGo, so only the duplicate
    // check can answer.
    struct Case {
        QString id, name, status, message;
    } cases[] = {
        {"", "lab", "createAndGo", "Index must be set."},
        {"300", "", "createAndGo", "VLAN name must be set"},
        {"100", "lab", "createAndGo",
         "There is already a record with the same Index. Please modified it."},
        {"300", "lab", "active", "Row State must be createAndGo."},
    };
    for (const Case& c : cases) {
        // Cleared per case so the comparison sees only this click's messages, which must be
        // exactly one.
        platform_.messages.clear();
        fill(form, c.id, c.name, "protocol-ip", "", "ethernet", c.status);
        form.AddButton->click();
        EXPECT_EQ(platform_.messages, QStringList{c.message}) << c.message.toStdString();
        EXPECT_EQ(walkCount(kTable + ".7"), rows);
    }
}

TEST_F(ProtocolVlan, TheUserProtocolGoesOutOnlyForAUserDefinedType) {
    TProtocolVlanForm form(context());
    // Disabled until the type is user-defined.
    choose(form.CB_ProtocolType, "protocol-ip");
    EXPECT_FALSE(form.ED_UserDefinedProtocol->isEnabled());
    EXPECT_FALSE(form.CB_EncapType->isEnabled());
    choose(form.CB_ProtocolType, "protocol-userDefined");
    EXPECT_TRUE(form.ED_UserDefinedProtocol->isEnabled());
    EXPECT_TRUE(form.CB_EncapType->isEnabled());

    // Both cases type user protocol 2048 and encapsulation snap; for protocol-ip the agent must
    // still read 0 for both, while for user-defined they arrive as 2048 and 3, so the type alone
    // decides whether those fields are sent.
    struct Case {
        QString id, type;
        std::string typeValue, user, encap; // on the agent afterwards
    } cases[] = {
        {"300", "protocol-ip", "2", "0", "0"},
        {"301", "protocol-userDefined", "16", "2048", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        fill(form, c.id, "lab", c.type, "2048", "snap", "createAndGo");
        form.AddButton->click();
        // The row's instance is the VLAN id itself, so each column is read at
        // kTable.<column>.<id>.
        const std::string id = "." + c.id.toStdString();
        EXPECT_EQ(agentValue(kTable + ".2" + id), "lab") << form.StatusPanel->text().toStdString();
        EXPECT_EQ(agentValue(kTable + ".3" + id), c.typeValue);
        EXPECT_EQ(agentValue(kTable + ".5" + id), c.user);
        EXPECT_EQ(agentValue(kTable + ".6" + id), c.encap);
        EXPECT_EQ(agentValue(kTable + ".7" + id), "1");
        EXPECT_TRUE(form.ED_VLANID->text().isEmpty());
        EXPECT_TRUE(form.ED_Name->text().isEmpty());
    }
}

TEST_F(ProtocolVlan, SelectingLocksTheIdAndDeleteRemovesTheRow) {
    TProtocolVlanForm form(context());
    const int rows = walkCount(kTable + ".7");
    // findRow finds VLAN 200 by its id column, so the test does not depend on the list's order.
    const int row = form.table().findRow({{TProtocolVlanForm::VlanId, "200"}});
    ASSERT_GE(row, 0);
    form.ListView1->topLevelItem(row)->setSelected(true);
    EXPECT_EQ(form.ED_VLANID->text(), "200");
    EXPECT_TRUE(form.ED_VLANID->isReadOnly());
    EXPECT_FALSE(form.AddButton->isEnabled());
    EXPECT_TRUE(form.DeleteButton->isEnabled());
    form.DeleteButton->click();
    // Delete must remove the row on the agent and from the list, and put the form back into add
    // mode.
    EXPECT_EQ(agentValue(kTable + ".7.200"), "No Such Instance");
    EXPECT_EQ(form.ListView1->topLevelItemCount(), rows - 1);
    EXPECT_FALSE(form.ED_VLANID->isReadOnly());
    EXPECT_TRUE(form.AddButton->isEnabled());
}

TEST_F(ProtocolVlan, ARefusedAddKeepsWhatWasTyped) {
    // kx-sim is restarted to refuse writes to column .2, so the add fails on the agent.
    restartSim({"--fail-set", kTable + ".2=commitFailed"});
    TProtocolVlanForm form(context());
    fill(form, "300", "lab", "protocol-ip", "", "", "createAndGo");
    form.AddButton->click();
    EXPECT_NE(form.StatusPanel->text().indexOf("Commit Failed!"), -1)
        << form.StatusPanel->text().toStdString();
    // Row 300 must not exist afterwards, and the typed id and name stay for another try.
    EXPECT_EQ(agentValue(kTable + ".7.300"), "No Such Instance");
    EXPECT_EQ(form.ED_VLANID->text(), "300");
    EXPECT_EQ(form.ED_Name->text(), "lab");
}
