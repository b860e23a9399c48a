// The static VLAN window against kx-sim: the list and the editor under it, a
// VLAN with egress, untagged and forbidden ports on two units reading back
// from the agent exactly as ticked, Set moving ports between the lists in an
// order the agent takes, the VLAN ID range, Delete and a refused write.
#include "FeatureFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/features/vlan/TVlanStaticForm.h"
#include "gui/frontpanel/TStackingPortUitForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <set>

namespace {

const std::string kStatic = "1.3.6.1.2.1.17.7.1.4.3.1";

class VlanStatic : public kxtest::FeatureFixture {
protected:
    static void select(TVlanStaticForm& form, const QString& id) {
        FeatureFixture::select(form, {{TVlanStaticForm::VlanId, id}});
    }
    std::string memo(const TVlanStaticForm& form) const {
        return form.Memo1->toPlainText().toStdString();
    }
    bool settled(TVlanStaticForm& form) {
        return settle(form.binding()) && settle(*form.scalarBinding());
    }
};

} // namespace

TEST_F(VlanStatic, ListsTheVlansAndFillsTheEditorFromARow) {
    TVlanStaticForm form(context());
    EXPECT_EQ(form.windowTitle(), "VLAN Static Form");
    ASSERT_TRUE(settled(form));
    const int rows = walkCount(kStatic + ".5");
    ASSERT_EQ(form.LV_dot1qVlanStaticEntry->topLevelItemCount(), rows) << memo(form);
    EXPECT_EQ(form.ST_Count2->text(), QString::number(rows));
    EXPECT_EQ(form.NextFreeLocalVlanIndex->text(),
              QString::fromStdString(agentValue("1.3.6.1.2.1.17.7.1.4.4.0")));
    ASSERT_EQ(form.PageControl1->count(), 3);
    EXPECT_EQ(form.PageControl1->tabText(0), "Egress Ports");
    EXPECT_EQ(form.PageControl1->tabText(1), "Forbidden Egress Ports");
    EXPECT_EQ(form.PageControl1->tabText(2), "Untagged Ports");
    EXPECT_TRUE(form.AddBtn->isEnabled());
    EXPECT_FALSE(form.SetBtn->isEnabled());
    EXPECT_FALSE(form.DeleteBtn->isEnabled());

    // VLAN 10: egress 1-4, forbidden 8, untagged 1-2 on the agent.
    select(form, "10");
    EXPECT_EQ(form.ED_VLANID->text(), "10");
    EXPECT_EQ(form.ED_VLANName->text(), "servers");
    EXPECT_EQ(form.Status->currentText(), "Active");
    EXPECT_EQ(ticked(form.EgressSelector), (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(ticked(form.ForbiddenSelector), (std::set<int>{8}));
    EXPECT_EQ(ticked(form.UntaggedSelector), (std::set<int>{1, 2}));
    EXPECT_FALSE(form.AddBtn->isEnabled());
    EXPECT_TRUE(form.SetBtn->isEnabled());
    EXPECT_TRUE(form.DeleteBtn->isEnabled());

    // Clicking beside the rows clears the editor.
    form.ListView1->clearSelection();
    EXPECT_TRUE(form.ED_VLANID->text().isEmpty());
    EXPECT_TRUE(form.ED_VLANName->text().isEmpty());
    EXPECT_EQ(form.Status->currentIndex(), -1);
    for (const TStackingPortUitForm* s :
         {form.EgressSelector, form.ForbiddenSelector, form.UntaggedSelector})
        EXPECT_TRUE(ticked(s).empty());
    EXPECT_TRUE(form.AddBtn->isEnabled());
    EXPECT_FALSE(form.SetBtn->isEnabled());

    // Refresh reads again and leaves the editor empty.
    select(form, "10");
    form.RefreshBtn->click();
    ASSERT_TRUE(settled(form));
    EXPECT_EQ(form.LV_dot1qVlanStaticEntry->topLevelItemCount(), rows);
    EXPECT_TRUE(form.ED_VLANID->text().isEmpty());
    EXPECT_TRUE(form.AddBtn->isEnabled());
    EXPECT_FALSE(form.DeleteBtn->isEnabled());
}

// The ticked ports of every list reach the agent, forbidden ones included,
// on units 1 and 2 of a stack and on a stand-alone switch.
TEST_F(VlanStatic, AnAddedVlanReadsBackFromTheAgentAsTicked) {
    struct Case {
        const char* profile;
        bool stacked;
        int octets;
        std::set<int> egress, untagged, forbidden;
    };
    const Case cases[] = {
        {"stack-mixed", true, 96, {1, 2, 3, 4, 65, 66}, {3, 4, 65}, {5, 67}},
        {"standalone", false, 8, {1, 2, 3, 4}, {3, 4}, {5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        restartSim({}, c.profile);
        FeatureContext ctx = context();
        ctx.stacked = c.stacked;
        ctx.units = {{.id = "1", .model = "KX-7180"}};
        if (c.stacked)
            ctx.units.push_back({.id = "2", .model = "KX-7140"});
        TVlanStaticForm form(ctx);
        ASSERT_TRUE(settled(form));
        const int rows = form.ListView1->topLevelItemCount();
        form.ED_VLANID->setText("40");
        form.ED_VLANName->setText("lab");
        tick(form.EgressSelector, c.egress);
        tick(form.UntaggedSelector, c.untagged);
        tick(form.ForbiddenSelector, c.forbidden);
        form.AddBtn->click();
        ASSERT_TRUE(settled(form));

        EXPECT_EQ(agentValue(kStatic + ".1.40"), "lab") << memo(form);
        EXPECT_EQ(agentHex(kStatic + ".2.40"), listHex(c.octets, c.egress));
        EXPECT_EQ(agentHex(kStatic + ".3.40"), listHex(c.octets, c.forbidden));
        EXPECT_EQ(agentHex(kStatic + ".4.40"), listHex(c.octets, c.untagged));
        EXPECT_EQ(agentValue(kStatic + ".5.40"), "1") << "active";
        EXPECT_EQ(form.ListView1->topLevelItemCount(), rows + 1);
        EXPECT_TRUE(form.ED_VLANID->text().isEmpty()) << "the editor is cleared";

        // The window reads the same back.
        select(form, "40");
        EXPECT_EQ(ticked(form.ForbiddenSelector), c.forbidden);
        EXPECT_EQ(ticked(form.EgressSelector), c.egress);
    }
}

// A port moving between the egress and forbidden lists leaves one before it
// joins the other: the agent refuses a port in both at once.
TEST_F(VlanStatic, SetMovesPortsBetweenTheListsInAnOrderTheAgentTakes) {
    struct Case {
        const char* name;
        QString vlan;
        std::set<int> egressOn, egressOff, forbiddenOn, forbiddenOff;
        std::set<int> egress, forbidden, untagged; // on the agent afterwards
    };
    // VLAN 10: egress 1-4, forbidden 8, untagged 1-2.
    // VLAN 20: egress 9-12, forbidden 1-2, untagged none.
    const Case cases[] = {
        {"forbidden to egress", "10", {8}, {}, {}, {8}, {1, 2, 3, 4, 8}, {}, {1, 2}},
        {"egress to forbidden", "10", {}, {4}, {4}, {}, {1, 2, 3}, {4, 8}, {1, 2}},
        {"both ways at once", "20", {1}, {9}, {9}, {1}, {1, 10, 11, 12}, {2, 9}, {}},
        {"no port moves", "20", {13}, {}, {3}, {}, {9, 10, 11, 12, 13}, {1, 2, 3}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restartSim({});
        TVlanStaticForm form(context());
        ASSERT_TRUE(settled(form));
        select(form, c.vlan);
        tick(form.EgressSelector, c.egressOff, false);
        tick(form.ForbiddenSelector, c.forbiddenOff, false);
        tick(form.EgressSelector, c.egressOn);
        tick(form.ForbiddenSelector, c.forbiddenOn);
        form.ED_VLANName->setText("renamed");
        form.SetBtn->click();
        ASSERT_TRUE(settled(form));
        const std::string id = c.vlan.toStdString();
        EXPECT_EQ(agentHex(kStatic + ".2." + id), listHex(8, c.egress)) << memo(form);
        EXPECT_EQ(agentHex(kStatic + ".3." + id), listHex(8, c.forbidden));
        EXPECT_EQ(agentHex(kStatic + ".4." + id), listHex(8, c.untagged));
        EXPECT_EQ(agentValue(kStatic + ".1." + id), "renamed");
        EXPECT_FALSE(form.SetBtn->isEnabled());
        EXPECT_TRUE(form.AddBtn->isEnabled());
    }
}

TEST_F(VlanStatic, AVlanIdOutsideOneTo4094IsRefused) {
    TVlanStaticForm form(context());
    ASSERT_TRUE(settled(form));
    const int rows = walkCount(kStatic + ".5");
    for (const char* id : {"", "abc", "0", "4095", "-1"}) {
        SCOPED_TRACE(id);
        platform_.messages.clear();
        form.ED_VLANID->setText(id);
        form.ED_VLANName->setText("typed");
        form.AddBtn->click();
        EXPECT_EQ(platform_.messages, QStringList{"VLAN ID should be between 1 and 4094"});
        EXPECT_EQ(form.ED_VLANName->text(), "typed") << "what was typed stays";
        EXPECT_EQ(walkCount(kStatic + ".5"), rows);
    }
    platform_.messages.clear();
    form.ED_VLANID->setText("4094");
    form.AddBtn->click();
    ASSERT_TRUE(settled(form));
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join("|").toStdString();
    EXPECT_EQ(agentValue(kStatic + ".1.4094"), "typed") << memo(form);
}

// A selected VLAN's ID is locked, and its lists go to it and no other: an
// ID emptied or changed behind the lock is not written anywhere.
TEST_F(VlanStatic, TheSelectedVlansIdIsLockedAndSetWritesThatVlanOnly) {
    TVlanStaticForm form(context());
    ASSERT_TRUE(settled(form));
    EXPECT_FALSE(form.ED_VLANID->isReadOnly());
    EXPECT_FALSE(drawnGrey(form.ED_VLANID));
    select(form, "10");
    EXPECT_TRUE(form.ED_VLANID->isReadOnly());
    EXPECT_TRUE(drawnGrey(form.ED_VLANID));

    form.ED_VLANID->setText("");
    form.ED_VLANName->setText("emptied");
    form.SetBtn->click();
    EXPECT_EQ(platform_.messages, QStringList{"VLAN ID should be between 1 and 4094"});
    EXPECT_EQ(agentValue(kStatic + ".1.0"), "No Such Instance");
    EXPECT_EQ(agentValue(kStatic + ".1.10"), "servers");

    const std::string egress20 = agentHex(kStatic + ".2.20");
    select(form, "10");
    form.ED_VLANID->setText("20");
    form.ED_VLANName->setText("moved");
    form.SetBtn->click();
    ASSERT_TRUE(settled(form));
    EXPECT_EQ(agentValue(kStatic + ".1.10"), "moved") << memo(form);
    EXPECT_NE(agentValue(kStatic + ".1.20"), "moved");
    EXPECT_EQ(agentHex(kStatic + ".2.20"), egress20);
    EXPECT_FALSE(form.ED_VLANID->isReadOnly()) << "unlocked with the editor cleared";
    EXPECT_FALSE(drawnGrey(form.ED_VLANID));
}

// The agent refuses a port both egress and forbidden only after part of the
// VLAN is written: the window refuses it first, naming the port.
TEST_F(VlanStatic, APortBothEgressAndForbiddenIsRefusedBeforeAnyWrite) {
    struct Case {
        const char* profile;
        bool stacked;
        int both;
        QString message;
    };
    const Case cases[] = {
        {"stack-mixed", true, 66,
         "Port 2 of unit 2 cannot be both an egress port and a forbidden egress port."},
        {"standalone", false, 3,
         "Port 3 cannot be both an egress port and a forbidden egress port."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        restartSim({}, c.profile);
        FeatureContext ctx = context();
        ctx.stacked = c.stacked;
        ctx.units = {{.id = "1", .model = "KX-7180"}};
        if (c.stacked)
            ctx.units.push_back({.id = "2", .model = "KX-7140"});
        TVlanStaticForm form(ctx);
        ASSERT_TRUE(settled(form));
        platform_.messages.clear();
        form.ED_VLANID->setText("40");
        form.ED_VLANName->setText("lab");
        tick(form.EgressSelector, {1, c.both});
        tick(form.ForbiddenSelector, {c.both});
        form.AddBtn->click();
        EXPECT_EQ(platform_.messages, QStringList{c.message});
        EXPECT_EQ(agentValue(kStatic + ".5.40"), "No Such Instance");
        EXPECT_EQ(form.ED_VLANID->text(), "40") << "what was typed stays";

        // Set likewise: VLAN 10 keeps its lists and its name.
        platform_.messages.clear();
        const std::string forbidden = agentHex(kStatic + ".3.10");
        select(form, "10");
        form.ED_VLANName->setText("changed");
        tick(form.ForbiddenSelector, {1});
        form.SetBtn->click();
        EXPECT_EQ(platform_.messages.size(), 1);
        EXPECT_EQ(agentHex(kStatic + ".3.10"), forbidden);
        EXPECT_EQ(agentValue(kStatic + ".1.10"), "servers");
    }
}

// Delete sends the status alone: it goes through while the agent refuses
// every write of an egress list. A refused Add shows why, keeps what was
// typed and leaves the window usable.
TEST_F(VlanStatic, DeleteSendsNoPortListAndARefusedAddLeavesTheWindowUsable) {
    restartSim({"--fail-set", kStatic + ".2=commitFailed"});
    TVlanStaticForm form(context());
    ASSERT_TRUE(settled(form));
    const int rows = walkCount(kStatic + ".5");

    form.ED_VLANID->setText("50");
    form.ED_VLANName->setText("refused");
    tick(form.EgressSelector, {1});
    tick(form.ForbiddenSelector, {2});
    form.AddBtn->click();
    ASSERT_TRUE(settled(form));
    EXPECT_NE(memo(form).find("Commit Failed!"), std::string::npos) << memo(form);
    EXPECT_EQ(agentValue(kStatic + ".5.50"), "No Such Instance");
    EXPECT_EQ(form.ED_VLANID->text(), "50");
    EXPECT_EQ(ticked(form.ForbiddenSelector), (std::set<int>{2}));

    select(form, "20");
    form.DeleteBtn->click();
    ASSERT_TRUE(settled(form));
    EXPECT_EQ(agentValue(kStatic + ".5.20"), "No Such Instance") << memo(form);
    EXPECT_EQ(walkCount(kStatic + ".5"), rows - 1);
    EXPECT_EQ(form.ListView1->topLevelItemCount(), rows - 1);
    EXPECT_EQ(form.ST_Count2->text(), QString::number(rows - 1));
    EXPECT_FALSE(form.DeleteBtn->isEnabled());
    EXPECT_TRUE(form.AddBtn->isEnabled());
}
