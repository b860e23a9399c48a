// The access profile and access rule windows against kx-sim: what a write
// sends, read back from the agent (which refuses a mask the profile does not
// use and a rule without its profile), the checks of Add in their order,
// Edit and Delete, and a refused write leaving the window usable.
#include "FeatureFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/acl/TEthernetInformationRuleForm.h"
#include "gui/features/acl/TEthernetMaskInformationForm.h"
#include "gui/features/acl/TIPMaskInformationForm.h"
#include "gui/features/acl/TIPRuleForm.h"
#include "gui/features/acl/TIPv6MaskInfoForm.h"
#include "gui/features/acl/TIpv6RuleForm.h"
#include "gui/features/acl/TUserDefinedInformationRuleForm.h"
#include "gui/features/acl/TUserMaskInfoForm.h"
#include "gui/features/common/TableController.h"
#include "gui/frontpanel/TStackingPortUitForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <array>
#include <set>

namespace {

// Table prefixes that the tests extend with a column number and then the row index. For example,
// kEthMasks + ".8.5" reads one column of the profile whose ID is 5, and walkCount(kEthMasks +
// ".8") counts the profile rows by walking that column.
const std::string kEthMasks = "1.3.6.1.4.1.99321.12.9.2.1.1";
const std::string kEthRules = "1.3.6.1.4.1.99321.12.9.3.1.1";
const std::string kIpMasks = "1.3.6.1.4.1.99321.12.9.2.2.1";
const std::string kIpRules = "1.3.6.1.4.1.99321.12.9.3.2.1";
const std::string kIpv6Masks = "1.3.6.1.4.1.99321.12.9.2.4.1";
const std::string kIpv6Rules = "1.3.6.1.4.1.99321.12.9.3.4.1";
const std::string kUserMasks = "1.3.6.1.4.1.99321.11.5.1.3.1";
const std::string kUserRules = "1.3.6.1.4.1.99321.11.5.2.3.1";

// Selects the item whose text equals `text`. If no item matches, findText gives -1 and the combo
// is left with no current item, so a misspelt case string clears the combo rather than failing the
// test.
void choose(QComboBox* combo, const QString& text) {
    combo->setCurrentIndex(combo->findText(text));
}

// Fixture shared by every ACL window test here; each test builds its form from the fixture's
// context, so the window reads the simulator's tables as it opens.
class Acl : public kxtest::FeatureFixture {
protected:
    // The status panel holds the agent's answer to the last request; the tests stream it after
    // failing assertions so a refused or failed write shows why.
    static std::string status(const TAclForm& form) {
        return form.StatusPanel->text().toStdString();
    }
};

// --- Ethernet profiles ------------------------------------------------------------

TEST_F(Acl, EthernetProfilesOpenIdleWithTheCombosPreset) {
    // The form reads the whole profile table while it is constructed, so its row count must match
    // a walk of the same column before any control is checked.
    TEthernetMaskInformationForm form(context());
    // ASSERT rather than EXPECT, because the row selection below needs the list to have been read.
    ASSERT_EQ(form.ListView1->topLevelItemCount(), walkCount(kEthMasks + ".8")) << status(form);
    EXPECT_TRUE(form.AddBtn->isEnabled());
    EXPECT_TRUE(form.IDEdit->isEnabled());
    EXPECT_FALSE(form.BT_Delete->isEnabled());
    EXPECT_TRUE(form.SetBtn->isHidden());
    // The combos start on these presets for a new profile before any row is chosen.
    EXPECT_EQ(form.UseVLanComBo->currentText(), "enabled");
    EXPECT_EQ(form.MacMaskStateComBo->currentText(), "other");
    EXPECT_EQ(form.RowStatusComBo->currentText(), "active");

    // Choosing the row whose first column is "2" fills the edits from that row and switches to
    // edit mode: the ID is locked and Add is off, while Delete is on.
    select(form, {{0, "2"}});
    EXPECT_EQ(form.IDEdit->text(), "2");
    EXPECT_EQ(form.MacMaskStateComBo->currentText(), "dst-src-mac-addr");
    // The destination mask of that row is shown as twelve upper-case hex digits.
    EXPECT_EQ(form.MacMaskDstEdit->text(), "FFFFFFFFFFFF");
    EXPECT_FALSE(form.AddBtn->isEnabled());
    EXPECT_FALSE(form.IDEdit->isEnabled());
    EXPECT_TRUE(form.BT_Delete->isEnabled());

    // Leaving the row returns the window to idle: the edits are emptied, the row status goes back
    // to its "active" preset and Add is on again.
    form.ListView1->clearSelection();
    EXPECT_TRUE(form.IDEdit->text().isEmpty());
    EXPECT_TRUE(form.MacMaskDstEdit->text().isEmpty());
    EXPECT_EQ(form.RowStatusComBo->currentText(), "active");
    EXPECT_TRUE(form.AddBtn->isEnabled());
}

TEST_F(Acl, EthernetProfileAddChecksInTheirOrder) {
    TEthernetMaskInformationForm form(context());
    // Counted once before the cases; every case must leave the count unchanged, which shows that a
    // refused Add sends nothing.
    const int rows = walkCount(kEthMasks + ".8");
    // Case "1"/"active" is reported as a duplicate and not as a wrong row status, so the ID check
    // runs first. Case "01" shows the ID is compared as a number. The MAC cases show that a mask
    // must be exactly twelve hex digits (eleven, thirteen, a 'G' and a six-digit source are all
    // refused).
    struct Case {
        QString id, state, status, src, dst, message;
    } cases[] = {
        {"1", "dst-mac-addr", "active", "", "FFFFFFFFFFFF",
         "There is already a record with the same Ethernet Mask ID. Please modified it."},
        {"01", "dst-mac-addr", "createAndGo", "", "FFFFFFFFFFFF",
         "There is already a record with the same Ethernet Mask ID. Please modified it."},
        {"5", "dst-mac-addr", "active", "", "FFFFFFFFFFFF", "Row Status must be createAndGo."},
        {"", "dst-mac-addr", "createAndGo", "", "FFFFFFFFFFFF", "Mask ID must be set"},
        {"5", "dst-mac-addr", "createAndGo", "", "FFFFFFFFFFF", "Invalid MAC Address"},
        {"5", "dst-mac-addr", "createAndGo", "", "FFFFFFFFFFFFF", "Invalid MAC Address"},
        {"5", "dst-src-mac-addr", "createAndGo", "FFFFFFFFFFFF", "FFFFFFFFFFFG",
         "Invalid MAC Address"},
        {"5", "dst-src-mac-addr", "createAndGo", "FFFFFF", "FFFFFFFFFFFF", "Invalid MAC Address"},
    };
    for (const Case& c : cases) {
        // The destination text is part of the trace because four cases share the "Invalid MAC
        // Address" message.
        SCOPED_TRACE(c.message.toStdString() + " " + c.dst.toStdString());
        // Cleared for each case, so the comparison below to a one-item list proves that exactly
        // one message was raised for that case.
        platform_.messages.clear();
        form.IDEdit->setText(c.id);
        choose(form.MacMaskStateComBo, c.state);
        choose(form.RowStatusComBo, c.status);
        form.MacAddMaskSourceEdit->setText(c.src);
        form.MacMaskDstEdit->setText(c.dst);
        // The form is not reset between cases: each case overwrites every field it uses, including
        // the source mask.
        form.AddBtn->click();
        EXPECT_EQ(platform_.messages, QStringList{c.message});
        EXPECT_EQ(walkCount(kEthMasks + ".8"), rows);
        EXPECT_EQ(form.MacMaskDstEdit->text(), c.dst) << "what was typed stays";
    }
}

// A destination-MAC profile sends its destination mask, not the source mask
// typed beside it (the agent refuses a mask the type does not use).
TEST_F(Acl, EthernetProfileOfDestinationTypeSendsOnlyTheDestinationMask) {
    TEthernetMaskInformationForm form(context());
    form.IDEdit->setText("5");
    // VLAN use is switched off so the profile examines only the destination MAC.
    choose(form.UseVLanComBo, "disabled");
    choose(form.MacMaskStateComBo, "dst-mac-addr");
    // Typed on purpose. It must not reach the agent, and the readback of the source column below
    // shows it did not.
    form.MacAddMaskSourceEdit->setText("FFFFFF000000");
    form.MacMaskDstEdit->setText("FFFFFFFFFFFF");
    choose(form.RowStatusComBo, "createAndGo");
    form.AddBtn->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join('|').toStdString();
    // The new row exists under index 5. The other readbacks hold the values the combos and the
    // destination edit produced.
    EXPECT_EQ(agentValue(kEthMasks + ".8.5"), "1") << status(form);
    EXPECT_EQ(agentValue(kEthMasks + ".3.5"), "2");
    EXPECT_EQ(agentHex(kEthMasks + ".5.5"), "FFFFFFFFFFFF");
    // The source column reads back as twelve zeros and not as the FFFFFF000000 that was typed.
    EXPECT_EQ(agentHex(kEthMasks + ".4.5"), "000000000000");
    EXPECT_EQ(agentValue(kEthMasks + ".2.5"), "2");
    // The window is idle again over the new list.
    EXPECT_GE(form.table().findRow({{0, "5"}}), 0);
    EXPECT_TRUE(form.IDEdit->text().isEmpty());
    EXPECT_TRUE(form.AddBtn->isEnabled());

    // Delete sends the row status only.
    select(form, {{0, "5"}});
    form.BT_Delete->click();
    // "No Such Instance" is the agent's answer for a missing row, so the row is gone.
    EXPECT_EQ(agentValue(kEthMasks + ".8.5"), "No Such Instance");
    EXPECT_LT(form.table().findRow({{0, "5"}}), 0);
    EXPECT_TRUE(form.AddBtn->isEnabled());
}

TEST_F(Acl, EthernetProfileRefusedByTheAgentLeavesTheWindowIdle) {
    // Restarts the simulator so that any set on this column is refused with commitFailed; the form
    // is built after the restart so it reads the refusing agent.
    restartSim({"--fail-set", kEthMasks + ".8=commitFailed"});
    TEthernetMaskInformationForm form(context());
    const int rows = form.ListView1->topLevelItemCount();
    // A snapshot of the binding's accessWords, compared after the refused write to show that it
    // left them as they were.
    const std::vector<int> words = accessWords(form.binding());
    form.IDEdit->setText("6");
    choose(form.RowStatusComBo, "createAndGo");
    form.AddBtn->click();
    // The agent's refusal reaches the status panel as "Commit Failed!" instead of a message box.
    EXPECT_NE(form.StatusPanel->text().indexOf("Commit Failed!"), -1) << status(form);
    EXPECT_EQ(agentValue(kEthMasks + ".8.6"), "No Such Instance");
    EXPECT_EQ(accessWords(form.binding()), words);
    // Even after a refusal the edits are cleared and Add is enabled, so the user can go on.
    EXPECT_TRUE(form.IDEdit->text().isEmpty());
    EXPECT_TRUE(form.AddBtn->isEnabled());
    // Get re-reads the table; the unchanged count confirms that no row was added locally or on the
    // agent.
    form.BT_Get->click();
    EXPECT_EQ(form.ListView1->topLevelItemCount(), rows);
}

// --- Ethernet rules ---------------------------------------------------------------

class EthernetRule : public Acl {
protected:
    void fillNumbers(TEthernetInformationRuleForm& form, const QString& mask,
                     const QString& access) {
        form.MaskIDEdit->setText(mask);
        form.AccessEdit->setText(access);
    }
};

TEST_F(EthernetRule, OpensIdleAndChoosingARowLocksTheNumbers) {
    TEthernetInformationRuleForm form(context());
    // The rule count comes from walking the same column that the Add checks later recount.
    const int rows = walkCount(kEthRules + ".17");
    ASSERT_EQ(form.ListView1->topLevelItemCount(), rows) << status(form);
    // StaticText1 shows the number of rules as plain text.
    EXPECT_EQ(form.StaticText1->text(), QString::number(rows));
    EXPECT_EQ(form.EnablePriorityComboBox->currentText(), "disabled");
    EXPECT_EQ(form.PermitComboBox->currentText(), "permit");
    EXPECT_EQ(form.RowComboBox->currentText(), "createAndGo");
    // The priority controls are disabled while Enable Priority shows "disabled", its preset.
    EXPECT_FALSE(form.cbxPriority->isEnabled());
    EXPECT_FALSE(form.PriorityEdit->isEnabled());
    EXPECT_FALSE(form.EditButton->isEnabled());

    // Rules are matched on two columns, mask ID and access ID, because neither one alone
    // identifies a rule.
    select(form, {{0, "1"}, {1, "1"}});
    EXPECT_EQ(form.MaskIDEdit->text(), "1");
    EXPECT_EQ(form.AccessEdit->text(), "1");
    EXPECT_EQ(form.DestMACEdit->text(), "001122334455");
    EXPECT_EQ(form.EnablePriorityComboBox->currentText(), "enabled");
    EXPECT_TRUE(form.cbxPriority->isEnabled()) << "priority is enabled in the row";
    EXPECT_FALSE(form.cbxPriority->isChecked());
    EXPECT_FALSE(form.MaskIDEdit->isEnabled());
    EXPECT_FALSE(form.AddButton->isEnabled());
    EXPECT_TRUE(form.EditButton->isEnabled());
    EXPECT_TRUE(form.DeleteButton->isEnabled());
    // The first port box is ticked from the chosen rule's port list; box index 0 is port 1.
    EXPECT_TRUE(form.PortSelector->checkBoxes[0]->isChecked());

    // Check All ticks what is usable; clicking beside the rows clears all.
    form.AddCheckButton->click();
    EXPECT_TRUE(form.cbxVlan->isChecked());
    EXPECT_TRUE(form.cbxPriority->isChecked());
    form.CleanCheButton->click();
    EXPECT_FALSE(form.cbxVlan->isChecked());
    // A box ticked by hand before the row is left must also be cleared by leaving the row.
    form.cbxVlan->setChecked(true);
    form.ListView1->clearSelection();
    EXPECT_TRUE(form.MaskIDEdit->text().isEmpty());
    EXPECT_TRUE(form.DestMACEdit->text().isEmpty());
    EXPECT_FALSE(form.cbxVlan->isChecked());
    // Leaving the row also clears the port boxes filled from it.
    EXPECT_FALSE(form.PortSelector->checkBoxes[0]->isChecked());
    EXPECT_EQ(form.RowComboBox->currentText(), "createAndGo");
    EXPECT_TRUE(form.MaskIDEdit->isEnabled());
    EXPECT_TRUE(form.AddButton->isEnabled());
}

TEST_F(EthernetRule, AddChecksInTheirOrder) {
    TEthernetInformationRuleForm form(context());
    // Counted once; no case may add a rule.
    const int rows = walkCount(kEthRules + ".17");
    // A null box and field mean that only the row status is ticked. The cases show a missing mask
    // ID reported before a missing access ID. A ticked but empty field, MAC lengths other than
    // twelve, a three-digit Ethernet type and a rate of 156250 are each refused. The pairs "1"/"1"
    // and "01"/"001" are duplicates compared as numbers, and an unticked row status is refused on
    // its own.
    struct Case {
        QString mask, access;
        QCheckBox* box; // ticked besides the row status
        QLineEdit* field;
        QString text;
        bool rowTicked;
        QString message;
    } cases[] = {
        {"", "3", nullptr, nullptr, "", true, "Mask ID must be set."},
        {"2", "", nullptr, nullptr, "", true, "Access ID must be set."},
        {"2", "3", form.cbxVlan, form.VlanRuleEdit, "", true, "Some check field is empty"},
        {"2", "3", form.cbxSource, form.SourceMACEdit, "00112233445", true, "Invalid MAC Address"},
        {"2", "3", form.cbxDestination, form.DestMACEdit, "0011223344GG", true,
         "Invalid MAC Address"},
        {"2", "3", form.cbxEtherType, form.EthTypeEdit, "800", true, "Invalid Ethernet Type"},
        {"2", "3", form.cbxRxRate, form.RxRateEdit, "156250", true,
         "Rx Rate should between 0-156249"},
        {"1", "1", nullptr, nullptr, "", true,
         "Has already a record with the same Mask ID and Access ID. Please change eithor of "
         "them."},
        {"01", "001", nullptr, nullptr, "", true,
         "Has already a record with the same Mask ID and Access ID. Please change eithor of "
         "them."},
        {"2", "3", nullptr, nullptr, "", false,
         "Row State must be checked and set to createAndGo."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString() + " " + c.text.toStdString());
        // Unticks everything first, so a box ticked by an earlier case cannot trip its own check
        // in this one.
        form.CleanCheButton->click();
        platform_.messages.clear();
        fillNumbers(form, c.mask, c.access);
        if (c.box) {
            c.box->setChecked(true);
            c.field->setText(c.text);
        }
        // Set for each case, because only the last case needs the row status unticked.
        form.cbxRow->setChecked(c.rowTicked);
        form.AddButton->click();
        EXPECT_EQ(platform_.messages, QStringList{c.message});
        EXPECT_EQ(walkCount(kEthRules + ".17"), rows);
    }
    // Priority in range, with priority enabled.
    platform_.messages.clear();
    form.CleanCheButton->click();
    // The priority box is enabled only while Enable Priority is "enabled" (see the test above), so
    // it must be chosen before the box is ticked.
    choose(form.EnablePriorityComboBox, "enabled");
    form.cbxPriority->setChecked(true);
    // 8 is one past the allowed range of 0 to 7.
    form.PriorityEdit->setText("8");
    form.cbxRow->setChecked(true);
    fillNumbers(form, "2", "3");
    form.AddButton->click();
    EXPECT_EQ(platform_.messages, QStringList{"Priority value should between 0-7"});
}

// Only the ticked fields go out, and the port list: the VLAN typed but not
// ticked, the priority of a rule whose Enable Priority is "disabled", stay
// home; 156249 is a rate the check lets through.
TEST_F(EthernetRule, AddSendsTheTickedFieldsAndThePorts) {
    // octets is the length of the port list the agent holds: 96 for the stacked profile and 8 for
    // the standalone one. Port 66 only fits the stacked list.
    struct Case {
        const char* profile;
        bool stacked;
        int octets;
        std::set<int> ports;
    };
    const Case cases[] = {
        {"stack-mixed", true, 96, {2, 66}},
        {"standalone", false, 8, {2, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        // Each profile gets a fresh simulator, so the rule written in the first pass does not
        // exist in the second.
        restartSim({}, c.profile);
        FeatureContext ctx = context();
        ctx.stacked = c.stacked;
        // A stack is given its second unit so that its port boxes reach past the first unit.
        ctx.units = {{.id = "1", .model = "KX-7180"}};
        if (c.stacked)
            ctx.units.push_back({.id = "2", .model = "KX-7140"});
        TEthernetInformationRuleForm form(ctx);
        fillNumbers(form, "2", "9");
        form.VlanRuleEdit->setText("lab");
        form.cbxSource->setChecked(true);
        form.SourceMACEdit->setText("00aabbccddee");
        form.cbxRxRate->setChecked(true);
        form.RxRateEdit->setText("156249");
        form.cbxEnablePriority->setChecked(true); // shows "disabled"
        form.cbxRow->setChecked(true);
        // Port n is ticked through box n - 1.
        for (int n : c.ports)
            form.PortSelector->checkBoxes[n - 1]->setChecked(true);
        form.AddButton->click();
        EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join('|').toStdString();
        // The index suffix comes from the mask and access numbers, 2 and 9, given to fillNumbers
        // above.
        const std::string at = ".2.9";
        ASSERT_EQ(agentValue(kEthRules + ".17" + at), "1") << status(form);
        EXPECT_EQ(agentHex(kEthRules + ".4" + at), "00AABBCCDDEE");
        EXPECT_EQ(agentValue(kEthRules + ".15" + at), "156249");
        // The expected hex is built by listHex from the same list length and ports, so it checks
        // both the ticked ports and the length of the list sent.
        EXPECT_EQ(agentHex(kEthRules + ".14" + at), listHex(c.octets, c.ports));
        EXPECT_EQ(agentValue(kEthRules + ".3" + at), "") << "VLAN not ticked";
        // Enable Priority is ticked with its combo on "disabled", and this column reads "2". The
        // next test ticks it on "enabled" and reads "1" from the same column.
        EXPECT_EQ(agentValue(kEthRules + ".8" + at), "2");
        EXPECT_EQ(form.table().findRow({{0, "2"}, {1, "9"}}) >= 0, true);
        // The count label is refreshed from the reloaded table after the write.
        EXPECT_EQ(form.StaticText1->text(), QString::number(walkCount(kEthRules + ".17")));
    }
}

TEST_F(EthernetRule, EnablePriorityGovernsPriorityAndReplacePriority) {
    TEthernetInformationRuleForm form(context());
    // Choosing "enabled" is what enables the priority box; the ASSERT stops the test if the combo
    // did not take.
    choose(form.EnablePriorityComboBox, "enabled");
    ASSERT_TRUE(form.cbxPriority->isEnabled());
    form.AddCheckButton->click();
    EXPECT_TRUE(form.cbxPriority->isChecked());
    EXPECT_TRUE(form.cbxReplacePriority->isChecked());
    // Switching back to "disabled" unticks and disables the priority controls, even after Check
    // All ticked them.
    choose(form.EnablePriorityComboBox, "disabled");
    EXPECT_FALSE(form.cbxPriority->isChecked());
    EXPECT_FALSE(form.cbxPriority->isEnabled());
    EXPECT_FALSE(form.ReplacePriorityComboBox->isEnabled());

    // Enabled and ticked, the priority goes out with it.
    form.CleanCheButton->click();
    fillNumbers(form, "2", "10");
    choose(form.EnablePriorityComboBox, "enabled");
    form.cbxEnablePriority->setChecked(true);
    form.cbxPriority->setChecked(true);
    form.PriorityEdit->setText("6");
    form.cbxRow->setChecked(true);
    form.AddButton->click();
    EXPECT_EQ(agentValue(kEthRules + ".8.2.10"), "1") << status(form);
    // The priority typed, 6, arrives because Enable Priority was enabled and the box was ticked.
    EXPECT_EQ(agentValue(kEthRules + ".9.2.10"), "6");
}

TEST_F(EthernetRule, EditWritesTheTickedFieldsAndDestroyDeletes) {
    TEthernetInformationRuleForm form(context());
    // Rule (2, 7) already exists in the simulator; choosing it puts the window in edit mode.
    select(form, {{0, "2"}, {1, "7"}});
    form.cbxRxRate->setChecked(true);
    form.RxRateEdit->setText("2000");
    // The time range is typed but its box is left unticked; the readback below still shows the
    // rule's stored "office".
    form.edtTimeRange->setText("never"); // not ticked
    form.EditButton->click();
    EXPECT_EQ(agentValue(kEthRules + ".15.2.7"), "2000") << status(form);
    EXPECT_EQ(agentValue(kEthRules + ".16.2.7"), "office");
    // The row status is unchanged, because Edit sent only the ticked rate.
    EXPECT_EQ(agentValue(kEthRules + ".17.2.7"), "1");
    EXPECT_TRUE(form.AddButton->isEnabled()) << "idle after the write";

    // Edit with "destroy" ticked removes the rule.
    select(form, {{0, "2"}, {1, "7"}});
    form.cbxRow->setChecked(true);
    // With the row status ticked and set to "destroy", Edit removes the rule instead of changing
    // it.
    choose(form.RowComboBox, "destroy");
    form.EditButton->click();
    EXPECT_EQ(agentValue(kEthRules + ".17.2.7"), "No Such Instance") << status(form);

    // Delete, likewise, sends only the numbers and "destroy".
    select(form, {{0, "1"}, {1, "1"}});
    // Delete needs no ticks and removes the chosen rule (1, 1).
    form.DeleteButton->click();
    EXPECT_EQ(agentValue(kEthRules + ".17.1.1"), "No Such Instance") << status(form);
    // An empty list afterwards shows that the window reloads its table after each removal.
    EXPECT_EQ(form.ListView1->topLevelItemCount(), 0) << "both rules gone";
}

// The agent refuses a rule under a missing profile and a field the profile
// does not examine; the window says so and is idle again.
TEST_F(EthernetRule, RulesTheProfileDoesNotAllowAreRefused) {
    TEthernetInformationRuleForm form(context());
    // A snapshot of the binding's accessWords, compared after each refusal to show they are
    // unchanged.
    const std::vector<int> words = accessWords(form.binding());
    struct Case {
        QString mask;
        QCheckBox* box;
        QLineEdit* field;
    } cases[] = {
        {"9", nullptr, nullptr},                   // no profile 9
        {"1", form.cbxSource, form.SourceMACEdit}, // profile 1 matches destinations
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask.toStdString());
        fillNumbers(form, c.mask, "20");
        if (c.box) {
            c.box->setChecked(true);
            // The same twelve-digit MAC passes the form's own check, so the refusal can only come
            // from the agent.
            c.field->setText("001122334455");
        }
        form.cbxRow->setChecked(true);
        form.AddButton->click();
        // The agent's refusal shows in the status panel as "Inconsistent Value", not as a message
        // box.
        EXPECT_NE(form.StatusPanel->text().indexOf("Inconsistent Value"), -1) << status(form);
        EXPECT_EQ(agentValue(kEthRules + ".17." + c.mask.toStdString() + ".20"),
                  "No Such Instance");
        EXPECT_EQ(accessWords(form.binding()), words);
        // After the refusal the edits are emptied and Add is on, which is the idle state the next
        // case starts from.
        EXPECT_TRUE(form.MaskIDEdit->text().isEmpty());
        EXPECT_TRUE(form.AddButton->isEnabled());
    }
}

// --- IP profiles ------------------------------------------------------------------

TEST_F(Acl, IpProfileAddChecksInTheirOrder) {
    TIPMaskInformationForm form(context());
    // The profile count comes from walking column 19; every case must leave it unchanged.
    const int rows = walkCount(kIpMasks + ".19");
    // A new IP profile starts with no protocol and with flag-bit matching disabled.
    EXPECT_EQ(form.UseProTypeComBo->currentText(), "none");
    EXPECT_EQ(form.TCPFlagBitOptionComBo->currentText(), "disable");
    struct Case {
        // `field` names the single edit that gets `text`; the other three are emptied below, so no
        // value from an earlier case lingers. Octets over 255, a sixteen-character address, a
        // seven-digit protocol mask, protocol ID 256, a three-digit port mask and flag mask 64 are
        // each refused. A duplicate ID and an "active" row status are refused last.
        QString id, state, src, dst, protocol, tcp, flag, protoOption, field, text, status, message;
    } cases[] = {
        {"", "other", "", "", "none", "other", "disable", "disable", "", "", "createAndGo",
         "IP Mask ID must be set."},
        {"5", "src-ip-addr", "10.0.0.256", "", "none", "other", "disable", "disable", "", "",
         "createAndGo", "Please input a valid ip"},
        {"5", "dst-src-ip-addr", "255.255.0.0", "10.00.0.1", "none", "other", "disable", "disable",
         "", "", "createAndGo", "Please input a valid ip"},
        // the sixteenth character counts
        {"5", "dst-ip-addr", "", "255.255.255.2555", "none", "other", "disable", "disable", "", "",
         "createAndGo", "Please input a valid ip"},
        {"5", "other", "", "", "protocolId", "other", "disable", "enable", "mask", "FFFFFFF",
         "createAndGo", "Invalid Mask!"},
        {"5", "other", "", "", "protocolId", "other", "disable", "disable", "id", "256",
         "createAndGo", "Please input a valid value"},
        {"5", "other", "", "", "tcp", "dst-addr", "disable", "disable", "dstport", "FFF",
         "createAndGo", "Invalid Mask!"},
        {"5", "other", "", "", "tcp", "other", "enable", "disable", "flag", "64", "createAndGo",
         "Please input a valid value"},
        {"1", "other", "", "", "none", "other", "disable", "disable", "", "", "createAndGo",
         "There is already a record with the same IP Mask ID. Please modified it."},
        {"5", "other", "", "", "none", "other", "disable", "disable", "", "", "active",
         "Row Status must be createAndGo."},
    };
    for (const Case& c : cases) {
        // The trace includes the destination address because several cases share the "Please input
        // a valid ip" message.
        SCOPED_TRACE(c.message.toStdString() + " " + c.text.toStdString() + c.dst.toStdString());
        platform_.messages.clear();
        form.IPIDEdit->setText(c.id);
        choose(form.IpAddMaskStateComboBox, c.state);
        form.IpAddMaskSrcEdit->setText(c.src);
        form.IpAddMaskDstEdit->setText(c.dst);
        choose(form.UseProTypeComBo, c.protocol);
        choose(form.TCPOptionComBo, c.tcp);
        choose(form.TCPFlagBitOptionComBo, c.flag);
        choose(form.ProOptionComBo, c.protoOption);
        // Exactly one of these four edits is non-empty for a case; which one depends on `field`.
        form.ProIDMaskEdit->setText(c.field == "mask" ? c.text : "");
        form.ProtoIDEdit->setText(c.field == "id" ? c.text : "");
        form.TCPUDPDstPortMaskEdit->setText(c.field == "dstport" ? c.text : "");
        form.TCPFlagBitMaskEdit->setText(c.field == "flag" ? c.text : "");
        choose(form.RowStatusComBo, c.status);
        form.BT_Add->click();
        EXPECT_EQ(platform_.messages, QStringList{c.message});
        EXPECT_EQ(walkCount(kIpMasks + ".19"), rows);
    }
}

// A TCP profile matching destination ports: the destination port mask goes
// out, the source port mask and the UDP and protocol ID fields do not (the
// agent refuses fields of another protocol); masks in their canonical form.
TEST_F(Acl, IpProfileSendsWhatItsProtocolUses) {
    TIPMaskInformationForm form(context());
    form.IPIDEdit->setText("5");
    choose(form.IpAddMaskStateComboBox, "dst-src-ip-addr");
    form.IpAddMaskSrcEdit->setText("010.255.255.0");
    form.IpAddMaskDstEdit->setText("255.255.255.0");
    choose(form.UseProTypeComBo, "tcp");
    choose(form.TCPOptionComBo, "dst-addr");
    choose(form.UDPOptionComBo, "other");
    // A source port mask is typed while TCP matches destination ports only; the readback below
    // shows it as "0000".
    form.TCPUDPSrcMaskEdit->setText("FF00");
    form.TCPUDPDstPortMaskEdit->setText("FFFF");
    choose(form.TCPFlagBitOptionComBo, "enable");
    form.TCPFlagBitMaskEdit->setText("18");
    // A protocol ID is typed for a TCP profile; it is read back as "0", so it was not sent.
    form.ProtoIDEdit->setText("6");
    choose(form.RowStatusComBo, "createAndGo");
    // One Add must pass every check despite the extra fields typed, and must raise no message.
    form.BT_Add->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join('|').toStdString();
    ASSERT_EQ(agentValue(kIpMasks + ".19.5"), "1") << status(form);
    EXPECT_EQ(agentValue(kIpMasks + ".4.5"), "10.255.255.0");
    EXPECT_EQ(agentValue(kIpMasks + ".5.5"), "255.255.255.0");
    EXPECT_EQ(agentValue(kIpMasks + ".7.5"), "4");
    EXPECT_EQ(agentValue(kIpMasks + ".10.5"), "2");
    EXPECT_EQ(agentHex(kIpMasks + ".13.5"), "FFFF");
    EXPECT_EQ(agentHex(kIpMasks + ".12.5"), "0000") << "source ports not matched";
    EXPECT_EQ(agentValue(kIpMasks + ".15.5"), "18");
    EXPECT_EQ(agentValue(kIpMasks + ".17.5"), "0");

    // The profile is chosen from the reloaded list and removed, so the test leaves the table as it
    // found it.
    select(form, {{0, "5"}});
    form.BT_Delete->click();
    EXPECT_EQ(agentValue(kIpMasks + ".19.5"), "No Such Instance") << status(form);
}

// --- IP rules -----------------------------------------------------------------------

TEST_F(Acl, IpRuleAddChecksInTheirOrder) {
    TIPRuleForm form(context());
    // The rule count comes from walking column 24; no case may change it.
    const int rows = walkCount(kIpRules + ".24");
    struct Case {
        QString profile, access;
        QCheckBox* box;
        QLineEdit* field;
        QString text;
        bool rowTicked;
        // A missing rule ID is reported before a missing access ID, and a ticked empty DSCP is
        // refused. A rate of 156250 and octets over 255 (including "1000") are refused, as is a
        // seven-digit user mask. Duplicates compare as numbers ("01" matches 1), and an unticked
        // row status is refused last.
        QString message;
    } cases[] = {
        {"", "4", nullptr, nullptr, "", true, "IP Rule ID must be set."},
        {"1", "", nullptr, nullptr, "", true, "IP Rule Access ID must be set."},
        {"1", "4", form.cbxDscp, form.DSCPEdit, "", true, "Some checked field is empty"},
        {"1", "4", form.cbxRxRate, form.RxRateEdit, "156250", true,
         "Rx Rate should between 0-156249"},
        {"1", "4", form.cbxSourceIP, form.SourceIPEdit, "10.0.0.256", true,
         "Please input a valid ip"},
        {"1", "4", form.cbxDestIP, form.DestIPEdit, "192.168.100.1000", true,
         "Please input a valid ip"},
        {"1", "4", form.cbxUserMask, form.UserMaskEdit, "FFFFFFF", true, "Invalid User Mask"},
        {"1", "1", nullptr, nullptr, "", true,
         "Has already a record with the same IP Rule ID and Access ID. Please change eithor of "
         "them."},
        {"1", "01", nullptr, nullptr, "", true,
         "Has already a record with the same IP Rule ID and Access ID. Please change eithor of "
         "them."},
        {"1", "4", nullptr, nullptr, "", false,
         "Row State must be checked and set to createAndGo."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString() + " " + c.text.toStdString());
        // Unticks all boxes, so a field ticked in an earlier case cannot fail this one.
        form.UncheckButton->click();
        platform_.messages.clear();
        form.IPRuleEdit->setText(c.profile);
        form.AccessIDEdit->setText(c.access);
        if (c.box) {
            c.box->setChecked(true);
            c.field->setText(c.text);
        }
        form.cbxRow->setChecked(c.rowTicked);
        form.AddButton->click();
        EXPECT_EQ(platform_.messages, QStringList{c.message});
        EXPECT_EQ(walkCount(kIpRules + ".24"), rows);
    }
}

// Editing a rule of a TCP profile changes only its ports, whatever else is
// ticked, with the Protocol box ticked or not: the fields of the other
// protocols never go out (the agent would refuse them).
TEST_F(Acl, TcpIpRuleChangesOnlyThePortFields) {
    // The test runs twice, with and without the Protocol box ticked; each pass must give the same
    // readback.
    for (bool protocolTicked : {true, false}) {
        SCOPED_TRACE(protocolTicked ? "Protocol ticked" : "Protocol not ticked");
        // Each pass restarts the simulator, so the readbacks of the second pass cannot come from
        // the first pass's write.
        restartSim({});
        TIPRuleForm form(context());
        select(form, {{0, "1"}, {1, "1"}});
        // Rule (1, 1) belongs to a TCP profile; the rest of the test depends on that.
        ASSERT_EQ(form.ProtocolComboBox->currentText(), "tcp");
        form.cbxProtocol->setChecked(protocolTicked);
        // ICMP, IGMP, protocol ID and user mask are ticked with new values, and none of them may
        // reach the agent.
        form.cbxRuleIcmp->setChecked(true);
        choose(form.RuleIcmpComboBox, "enabled");
        form.cbxRuleIgmp->setChecked(true);
        choose(form.RuleIgmpComboBox, "enabled");
        form.cbxSourcePort->setChecked(true);
        form.SourcePortEdit->setText("81");
        form.cbxDestPort->setChecked(true);
        form.DestPortEdit->setText("8081");
        form.cbxProtocolID->setChecked(true);
        form.ProtocolIDEdit->setText("17");
        form.cbxUserMask->setChecked(true);
        form.UserMaskEdit->setText("000000FF");
        form.EditButton->click();
        EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join('|').toStdString();
        // Only the two port columns take the new values, 81 and 8081.
        EXPECT_EQ(agentValue(kIpRules + ".10.1.1"), "81") << status(form);
        EXPECT_EQ(agentValue(kIpRules + ".11.1.1"), "8081");
        // These columns keep the values they had before the Edit, despite the ICMP, IGMP, protocol
        // ID and user mask boxes being ticked.
        EXPECT_EQ(agentValue(kIpRules + ".8.1.1"), "2");
        EXPECT_EQ(agentValue(kIpRules + ".9.1.1"), "2");
        EXPECT_EQ(agentValue(kIpRules + ".13.1.1"), "0");
        EXPECT_EQ(agentHex(kIpRules + ".14.1.1"), "00000000");
        EXPECT_EQ(agentValue(kIpRules + ".12.1.1"), "2") << "flag bits not ticked";
        EXPECT_EQ(agentValue(kIpRules + ".7.1.1"), "4");
    }
}

TEST_F(Acl, IpRuleAddedWithCanonicalAddressesThenDeleted) {
    TIPRuleForm form(context());
    form.IPRuleEdit->setText("2");
    form.AccessIDEdit->setText("8");
    form.cbxDestIP->setChecked(true);
    form.DestIPEdit->setText("192.168.001.20");
    form.cbxPermit->setChecked(true);
    choose(form.PermitComboBox, "deny");
    form.cbxRow->setChecked(true);
    // Box index 3 is port 4, which matches listHex(8, {4}) below.
    form.PortSelector->checkBoxes[3]->setChecked(true);
    form.AddButton->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join('|').toStdString();
    ASSERT_EQ(agentValue(kIpRules + ".24.2.8"), "1") << status(form);
    EXPECT_EQ(agentValue(kIpRules + ".5.2.8"), "192.168.1.20");
    EXPECT_EQ(agentValue(kIpRules + ".20.2.8"), "1");
    EXPECT_EQ(agentHex(kIpRules + ".21.2.8"), listHex(8, {4}));
    // The source address was not ticked, so it reads back as 0.0.0.0.
    EXPECT_EQ(agentValue(kIpRules + ".4.2.8"), "0.0.0.0");

    // The new rule is chosen from the reloaded list and deleted, which leaves the simulator's
    // table as it was.
    select(form, {{0, "2"}, {1, "8"}});
    form.DeleteButton->click();
    EXPECT_EQ(agentValue(kIpRules + ".24.2.8"), "No Such Instance") << status(form);
}

// --- IPv6 profiles ----------------------------------------------------------------

TEST_F(Acl, Ipv6ProfileRadioButtonsChooseTheHalfEdited) {
    TIPv6MaskInfoForm form(context());
    // A new profile has neither half chosen, while the row status is preset to createAndGo.
    EXPECT_FALSE(form.RadioButton1->isChecked());
    EXPECT_FALSE(form.RadioButton2->isChecked());
    EXPECT_EQ(form.cbxStatus->currentText(), "createAndGo");
    // The address radio disables the class combo, resets it to "disable" and enables the source
    // mask.
    form.RadioButton2->click();
    EXPECT_FALSE(form.cbxMaskClass->isEnabled());
    EXPECT_TRUE(form.edtSrcMask->isEnabled());
    EXPECT_EQ(form.cbxMaskClass->currentText(), "disable");
    // The class radio does the reverse: it disables the mask state and the destination mask and
    // resets the state to "other".
    form.RadioButton1->click();
    EXPECT_TRUE(form.cbxMaskClass->isEnabled());
    EXPECT_FALSE(form.cbxMaskState->isEnabled());
    EXPECT_FALSE(form.edtDstMask->isEnabled());
    EXPECT_EQ(form.cbxMaskState->currentText(), "other");

    // Choosing a row picks the radio from that row. Profile 2 checks the address radio and profile
    // 1 the class radio, and leaving the row unchecks them.
    select(form, {{0, "2"}});
    EXPECT_TRUE(form.RadioButton2->isChecked());
    select(form, {{0, "1"}});
    EXPECT_TRUE(form.RadioButton1->isChecked());
    form.ListView1->clearSelection();
    EXPECT_FALSE(form.RadioButton1->isChecked());
}

TEST_F(Acl, Ipv6ProfileAddChecksAndSendsTheChosenHalf) {
    TIPv6MaskInfoForm form(context());
    // The profile count comes from walking column 7; every refused case must leave it unchanged.
    const int rows = walkCount(kIpv6Masks + ".7");
    // A full 32-digit mask; taking left(31) of it gives a one-digit-short value.
    const QString mask(32, 'F');
    struct Case {
        // The destination state needs a non-empty 32-digit destination mask, and the source state
        // needs a source mask even when a destination mask is given. A 'G' is refused, duplicates
        // compare as numbers ("01" matches 1), and an "active" row status is refused.
        QString id, state, src, dst, status, message;
    } cases[] = {
        {"", "dst-ipv6-addr", "", mask, "createAndGo", "IPv6 Mask ID must be set."},
        {"5", "dst-ipv6-addr", "", "", "createAndGo",
         "IPv6 Destination Address Mask should not be null."},
        {"5", "dst-ipv6-addr", "", mask.left(31), "createAndGo", "Invalid Ipv6 Address value"},
        {"5", "src-ipv6-addr", "", mask, "createAndGo",
         "IPv6 Source Address Mask should not be null."},
        {"5", "src-ipv6-addr", mask.left(30) + "GG", "", "createAndGo",
         "Invalid Ipv6 Address value"},
        {"1", "dst-ipv6-addr", "", mask, "createAndGo",
         "There is already a record with the same IPv6 Mask ID. Please modify it."},
        {"01", "dst-ipv6-addr", "", mask, "createAndGo",
         "There is already a record with the same IPv6 Mask ID. Please modify it."},
        {"5", "dst-ipv6-addr", "", mask, "active", "Row Status must be createAndGo."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        platform_.messages.clear();
        form.edtMaskID->setText(c.id);
        // Clicked for each case so that the mask state and both masks are enabled to be set.
        form.RadioButton2->click();
        choose(form.cbxMaskState, c.state);
        form.edtSrcMask->setText(c.src);
        form.edtDstMask->setText(c.dst);
        choose(form.cbxStatus, c.status);
        form.AddButton->click();
        EXPECT_EQ(platform_.messages, QStringList{c.message});
        EXPECT_EQ(walkCount(kIpv6Masks + ".7"), rows);
    }

    // The source half: the destination mask typed beside it stays home.
    platform_.messages.clear();
    form.edtMaskID->setText("5");
    form.RadioButton2->click();
    choose(form.cbxMaskState, "src-ipv6-addr");
    // Lower-case hex is accepted and is read back in upper case below.
    form.edtSrcMask->setText("ffffffffffffffffffffffffffff0000");
    form.edtDstMask->setText(mask);
    choose(form.cbxStatus, "createAndGo");
    form.AddButton->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join('|').toStdString();
    ASSERT_EQ(agentValue(kIpv6Masks + ".7.5"), "1") << status(form);
    EXPECT_EQ(agentValue(kIpv6Masks + ".4.5"), "3");
    EXPECT_EQ(agentHex(kIpv6Masks + ".5.5"), "FFFFFFFFFFFFFFFFFFFFFFFFFFFF0000");
    // The destination mask typed beside the source one reads back as 32 zeros.
    EXPECT_EQ(agentHex(kIpv6Masks + ".6.5"), QString(32, '0').toStdString());

    // The class half.
    form.edtMaskID->setText("6");
    // The class radio switches the same form to the other half for profile 6.
    form.RadioButton1->click();
    choose(form.cbxMaskClass, "enable");
    choose(form.cbxMaskFlowlabel, "disable");
    choose(form.cbxStatus, "createAndGo");
    form.AddButton->click();
    ASSERT_EQ(agentValue(kIpv6Masks + ".7.6"), "1") << status(form);
    EXPECT_EQ(agentValue(kIpv6Masks + ".2.6"), "1");
    EXPECT_EQ(agentValue(kIpv6Masks + ".4.6"), "1");
}

// --- IPv6 rules ---------------------------------------------------------------------

TEST_F(Acl, Ipv6RuleChecksRefuseMixedMatches) {
    TIpv6RuleForm form(context());
    // The rule count comes from walking column 14; no case may change it.
    const int rows = walkCount(kIpv6Rules + ".14");
    // A 32-digit address that passes the length and character checks, so only the mix under test
    // can fail.
    const QString address(32, 'A');
    struct Case {
        // `ticked[i]` is filled with `texts[i]`; the two vectors are parallel and must have the
        // same length.
        std::vector<std::pair<QCheckBox*, QLineEdit*>> ticked;
        std::vector<QString> texts;
        QString message;
    } cases[] = {
        {{{form.cbxRuleSrcIpv6addr, form.edtRuleSrcIpv6addr},
          {form.cbxRuleDstIpv6addr, form.edtRuleDstIpv6addr}},
         {address, address},
         "Can not support Source IP and Destination IP both"},
        {{{form.cbxRuleClass, form.edtRuleClass},
          {form.cbxRuleSrcIpv6addr, form.edtRuleSrcIpv6addr}},
         {"46", address},
         "Can not set mutex data together"},
        {{{form.cbxRuleFlowlabel, form.edtRuleFlowlabel}}, {"000ABCD"}, "Invalid data!"},
        {{{form.cbxRuleDstIpv6addr, form.edtRuleDstIpv6addr}},
         {address.left(31)},
         "Invalid Ipv6 Address value"},
        {{{form.cbxRxRate, form.RxRateEdit}}, {"156250"}, "Rx Rate should between 0-156249"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // Unticks every box, so each case starts with only its own fields ticked.
        form.UncheckButton->click();
        platform_.messages.clear();
        // The same rule and access IDs are used for every case; they are never added, because each
        // case is refused.
        form.edtRuleID->setText("2");
        form.edtRuleAccessID->setText("6");
        for (std::size_t i = 0; i < c.ticked.size(); ++i) {
            c.ticked[i].first->setChecked(true);
            c.ticked[i].second->setText(c.texts[i]);
        }
        form.cbxRow->setChecked(true);
        form.AddButton->click();
        EXPECT_EQ(platform_.messages, QStringList{c.message});
        EXPECT_EQ(walkCount(kIpv6Rules + ".14"), rows);
    }
}

// Edit with "createAndGo" writes the ticked fields of the existing rule and
// leaves its status alone; "destroy" deletes it.
TEST_F(Acl, Ipv6RuleEditWritesTheRuleAndDestroyDeletesIt) {
    TIpv6RuleForm form(context());
    form.edtRuleID->setText("2");
    form.edtRuleAccessID->setText("6");
    form.cbxRuleSrcIpv6addr->setChecked(true);
    // Lower-case hex is accepted and read back in upper case.
    form.edtRuleSrcIpv6addr->setText("20010db8000000000000000000000001");
    form.cbxRow->setChecked(true);
    form.AddButton->click();
    ASSERT_EQ(agentValue(kIpv6Rules + ".14.2.6"), "1") << status(form);
    EXPECT_EQ(agentHex(kIpv6Rules + ".5.2.6"), "20010DB8000000000000000000000001");

    // The rule is chosen from the reloaded list so that Edit writes to (2, 6).
    select(form, {{0, "2"}, {1, "6"}});
    form.cbxRuleSrcIpv6addr->setChecked(true);
    form.edtRuleSrcIpv6addr->setText("20010db8000000000000000000000002");
    form.cbxRow->setChecked(true);
    // With "createAndGo" on an existing rule, Edit writes the ticked address and leaves the row
    // status at "1", as the readback shows.
    choose(form.RowComboBox, "createAndGo");
    platform_.messages.clear();
    form.EditButton->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join('|').toStdString();
    EXPECT_EQ(agentHex(kIpv6Rules + ".5.2.6"), "20010DB8000000000000000000000002") << status(form);
    EXPECT_EQ(agentValue(kIpv6Rules + ".14.2.6"), "1");

    // Chosen again because the Edit left the window idle; "destroy" is the only change made for
    // this step.
    select(form, {{0, "2"}, {1, "6"}});
    choose(form.RowComboBox, "destroy");
    form.EditButton->click();
    EXPECT_EQ(agentValue(kIpv6Rules + ".14.2.6"), "No Such Instance") << status(form);
}

// --- packet-content profiles ------------------------------------------------------

TEST_F(Acl, PayloadProfileChecksGroupsAndCharacters) {
    TUserMaskInfoForm form(context());
    // The profile count comes from walking column 8; every refused case must leave it unchanged.
    const int rows = walkCount(kUserMasks + ".8");
    // 32 hex digits cover a whole group, in F's or in zeros.
    const QString ff(32, 'F'), zero(32, '0');
    struct Case {
        QString id, status;
        std::array<QString, 5> masks;
        // A duplicate ID is refused with "must be different", and an "active" row status is
        // refused. Three non-empty groups are more than two. An invalid character is reported with
        // the port range of its group: the second group names ports 16 to 31 and the fifth names
        // 64 to 79.
        QString message;
    } cases[] = {
        {"", "createAndGo", {ff, "", "", "", ""}, "Payload Entry ID must be set."},
        {"1", "createAndGo", {ff, "", "", "", ""}, "Payload Entry ID must be different."},
        {"4", "active", {ff, "", "", "", ""}, "Row State must be createAndGo."},
        {"4", "createAndGo", {ff, "FF", "", "1", ""}, "Filtered Ports can not over two groups."},
        {"4",
         "createAndGo",
         {ff, "FFG", "", "", ""},
         "Filtered Port(s) [16 to 31] can not contain invalid character(s)."},
        {"4",
         "createAndGo",
         {"", "", "", "", "FF-F"},
         "Filtered Port(s) [64 to 79] can not contain invalid character(s)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        platform_.messages.clear();
        form.Edit1->setText(c.id);
        choose(form.ComboBox1, c.status);
        // The groups are filled in this edit order, so masks[1] goes into Edit3 and masks[3] into
        // Edit6.
        QLineEdit* edits[] = {form.Edit5, form.Edit3, form.Edit4, form.Edit6, form.Edit7};
        for (int g = 0; g < 5; ++g)
            edits[g]->setText(c.masks[static_cast<std::size_t>(g)]);
        form.AddButton->click();
        EXPECT_EQ(platform_.messages, QStringList{c.message});
        EXPECT_EQ(walkCount(kUserMasks + ".8"), rows);
    }

    // An all-zero group does not count; short and odd masks cover the
    // leading bytes of their group.
    platform_.messages.clear();
    form.Edit1->setText("4");
    choose(form.ComboBox1, "createAndGo");
    // A three-digit mask is padded with zeros to 32 digits and read back as "ABC" followed by 29
    // zeros.
    form.Edit5->setText("abc");
    // All zeros, so this group does not count toward the two allowed; Edit5 and Edit6 are the two.
    form.Edit3->setText(zero);
    form.Edit4->setText("");
    form.Edit6->setText("FFFF");
    form.Edit7->setText("");
    // Box index 1 is port 2, which matches listHex(8, {2}).
    form.PortSelector->checkBoxes[1]->setChecked(true);
    form.AddButton->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join('|').toStdString();
    ASSERT_EQ(agentValue(kUserMasks + ".8.4"), "1") << status(form);
    // The first group is read back from column 3 and the fourth group (Edit6) from column 6.
    EXPECT_EQ(agentHex(kUserMasks + ".3.4"), "ABC00000000000000000000000000000");
    EXPECT_EQ(agentHex(kUserMasks + ".6.4"), "FFFF0000000000000000000000000000");
    EXPECT_EQ(agentHex(kUserMasks + ".2.4"), listHex(8, {2}));

    // Edit changes the masks of the chosen profile, two groups still.
    select(form, {{0, "4"}});
    EXPECT_TRUE(form.OperButton->isEnabled());
    // Zeroing the fourth group and filling the fifth keeps the count at two: Edit5 and Edit7.
    form.Edit6->setText(zero);
    form.Edit7->setText("0F");
    form.OperButton->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join('|').toStdString();
    // The fifth group's "0F" is padded to 32 digits and the zeroed fourth group reads back as all
    // zeros.
    EXPECT_EQ(agentHex(kUserMasks + ".7.4"), "0F000000000000000000000000000000") << status(form);
    EXPECT_EQ(agentHex(kUserMasks + ".6.4"), zero.toStdString());
}

// --- packet-content rules ---------------------------------------------------------

TEST_F(Acl, PayloadRuleSendsAtMostTwoTickedGroups) {
    TUserDefinedInformationRuleForm form(context());
    EXPECT_EQ(form.windowTitle(), "User Defined Information Rule");
    // The rule count comes from walking column 15; the refused Add must leave it unchanged.
    const int rows = walkCount(kUserRules + ".15");
    QLineEdit* edits[] = {form.OffsetGroupFirstEdit, form.OffsetGroupSecondEdit,
                          form.OffsetGroupThirdEdit, form.OffsetGroupForthEdit,
                          form.OffsetGroupFifthEdit};
    QCheckBox* boxes[] = {form.cbxGroupFirst, form.cbxGroupSecond, form.cbxGroupThird,
                          form.cbxGroupForth, form.cbxGroupFifth};
    // Every group gets a two-digit value, "01" to "05", so each group written can be told apart.
    for (int g = 0; g < 5; ++g)
        edits[g]->setText("0" + QString::number(g + 1));
    form.ProfileIDEdit->setText("1");
    form.AccessIDEdit->setText("2");
    // Ticks all five groups, which is three more than allowed.
    form.CheckButton->click();
    form.cbxRow->setChecked(true);
    form.AddButton->click();
    EXPECT_EQ(platform_.messages, QStringList{"Packet(s) Offset can not over two groups."});
    EXPECT_EQ(walkCount(kUserRules + ".15"), rows);

    // Two groups ticked: those go out, the other three do not.
    platform_.messages.clear();
    // Unticks all boxes; only the second and fourth groups are ticked again, while the five texts
    // stay typed.
    form.UncheckButton->click();
    boxes[1]->setChecked(true);
    boxes[3]->setChecked(true);
    form.cbxRow->setChecked(true);
    form.AddButton->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join('|').toStdString();
    ASSERT_EQ(agentValue(kUserRules + ".15.1.2"), "1") << status(form);
    // The second group's "02" is read back from column 5 and the fourth group's "04" from column
    // 7, each padded to 32 digits.
    EXPECT_EQ(agentHex(kUserRules + ".5.1.2"), "02000000000000000000000000000000");
    EXPECT_EQ(agentHex(kUserRules + ".7.1.2"), "04000000000000000000000000000000");
    // The first group was typed but not ticked, so it reads back as zeros.
    EXPECT_EQ(agentHex(kUserRules + ".4.1.2"), QString(32, '0').toStdString());
}

// A deny rule has no priority or DSCP: the fields are disabled, and with
// Permit ticked at "deny" they stay home even if ticked before.
TEST_F(Acl, PayloadDenyRuleLeavesPriorityAndDscpOut) {
    TUserDefinedInformationRuleForm form(context());
    form.ProfileIDEdit->setText("1");
    form.AccessIDEdit->setText("3");
    form.cbxPriority->setChecked(true);
    form.PriorityEdit->setText("5");
    form.cbxPermit->setChecked(true);
    // With Permit ticked at "deny", the priority edit and the Replace DSCP box are disabled at
    // once.
    choose(form.PermitComboBox, "deny");
    EXPECT_FALSE(form.PriorityEdit->isEnabled());
    EXPECT_FALSE(form.cbxReplaceDscp->isEnabled());
    form.cbxRow->setChecked(true);
    form.AddButton->click();
    ASSERT_EQ(agentValue(kUserRules + ".15.1.3"), "1") << status(form);
    EXPECT_EQ(agentValue(kUserRules + ".14.1.3"), "1");
    // The priority ticked before the deny was chosen reads back as "0", not the 5 typed.
    EXPECT_EQ(agentValue(kUserRules + ".10.1.3"), "0");
    // Going back to "permit" enables the priority edit again.
    choose(form.PermitComboBox, "permit");
    EXPECT_TRUE(form.PriorityEdit->isEnabled());
}

// Fields the deny rule disabled are never sent, even with Permit unticked;
// and a deny row chosen and left does not keep them disabled for the next.
TEST_F(Acl, PayloadFieldsDisabledByDenyStayHomeAndComeBackWhenIdle) {
    TUserDefinedInformationRuleForm form(context());
    form.ProfileIDEdit->setText("1");
    form.AccessIDEdit->setText("4");
    form.cbxPriority->setChecked(true);
    form.PriorityEdit->setText("6");
    // Only the combo is changed; the ASSERT below shows that choosing it does not tick Permit.
    choose(form.PermitComboBox, "deny");
    ASSERT_FALSE(form.cbxPermit->isChecked());
    form.cbxRow->setChecked(true);
    form.AddButton->click();
    ASSERT_EQ(agentValue(kUserRules + ".15.1.4"), "1") << status(form);
    // Priority 6 was ticked, yet it reads back as "0", because "deny" disabled the field even with
    // Permit unticked.
    EXPECT_EQ(agentValue(kUserRules + ".10.1.4"), "0");

    // The numbers are set again for a second deny rule, (1, 5), which is then chosen from the
    // list.
    form.ProfileIDEdit->setText("1");
    form.AccessIDEdit->setText("5");
    form.cbxPermit->setChecked(true);
    choose(form.PermitComboBox, "deny");
    form.cbxRow->setChecked(true);
    form.AddButton->click();
    ASSERT_EQ(agentValue(kUserRules + ".15.1.5"), "1") << status(form);
    select(form, {{0, "1"}, {1, "5"}});
    // Choosing a deny rule disables the priority edit, which is the state the clear below must
    // undo.
    ASSERT_FALSE(form.PriorityEdit->isEnabled());
    form.ListView1->clearSelection();
    EXPECT_TRUE(form.PriorityEdit->isEnabled());
    EXPECT_TRUE(form.cbxPriority->isEnabled());
    // Leaving the row leaves the Permit combo with no current item, and the priority controls are
    // enabled again for the next rule.
    EXPECT_EQ(form.PermitComboBox->currentIndex(), -1);
}

} // namespace
