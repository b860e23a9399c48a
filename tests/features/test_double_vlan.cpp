// The Double VLAN window against kx-sim: what the global state lets the
// operator do (enabled: uplink and access ports, rows added, set and
// deleted; disabled: the unknown ports only, nothing written; unreadable:
// nothing built), checked on the agent.
#include "FeatureFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/features/vlan/TDoubleVLANForm.h"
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

// Global Double VLAN state scalar; setState writes it before a form is built, and what the form
// builds depends on it.
const std::string kState = "1.3.6.1.4.1.99321.12.28.1.1.0";
// Row entry of the table, its instance being the SP VID. Column 9 is walked to count rows; columns
// 2 to 5 hold the name, TPID, uplink ports and access ports that Add and Set write.
const std::string kTable = "1.3.6.1.4.1.99321.12.28.3.1.1";

class DoubleVlan : public kxtest::FeatureFixture {
protected:
    // "i" sends the value as an INTEGER, the way net-snmp's snmpset types it.
    void setState(int state) { agentSet({kState, "i", std::to_string(state)}); }
    static void select(TDoubleVLANForm& form, const QString& id) {
        FeatureFixture::select(form, {{TDoubleVLANForm::SpVid, id}});
    }
};

} // namespace

// The simulator starts with the state disabled, so only the unknown-ports page is built and every
// button is off.
TEST_F(DoubleVlan, DisabledShowsOnlyTheUnknownPortsAndNoUsableButton) {
    TDoubleVLANForm form(context());
    EXPECT_EQ(form.windowTitle(), "Double VLAN");
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(form.lbState->text(), "The current Double VLAN State is disabled");
    EXPECT_EQ(form.lbmsg->text(), ", you can't config!");
    ASSERT_EQ(form.PageControl1->count(), 1);
    EXPECT_EQ(form.PageControl1->tabText(0), "Unknow Ports");
    for (QPushButton* b : {form.GetButton, form.SetButton, form.AddButton, form.DeleteButton})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    ASSERT_EQ(form.ListView1->topLevelItemCount(), walkCount(kTable + ".9"));
    select(form, "300");
    // Row 300's unknown ports are boxes 9 and 10; ticked collects the indexes of the checked
    // boxes.
    EXPECT_EQ(ticked(form.UnknownSelector), (std::set<int>{9, 10}));
    EXPECT_FALSE(form.SetButton->isEnabled());
}

TEST_F(DoubleVlan, EnabledAddsSetsAndDeletesRows) {
    // 3 is the state under which the form says configuring is allowed and builds the uplink and
    // access pages.
    setState(3);
    TDoubleVLANForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(form.lbmsg->text(), ", you can config!");
    ASSERT_EQ(form.PageControl1->count(), 2);
    EXPECT_EQ(form.PageControl1->tabText(0), "Up link Ports");
    EXPECT_EQ(form.PageControl1->tabText(1), "Access Ports");
    EXPECT_TRUE(form.AddButton->isEnabled());
    EXPECT_FALSE(form.SetButton->isEnabled());

    // The SP VID is the new row's instance.
    const int before = walkCount(kTable + ".9");
    form.edtName->setText("isp-b");
    // Empty, 0 and 4095 all fall outside 1 to 4094; each gives the same single message and adds no
    // row.
    for (const char* id : {"", "0", "4095"}) {
        SCOPED_TRACE(id);
        platform_.messages.clear();
        form.edtID->setText(id);
        form.AddButton->click();
        EXPECT_EQ(platform_.messages,
                  QStringList{"Double VLAN SP VID should be between 1 and 4094"});
    }
    EXPECT_EQ(walkCount(kTable + ".9"), before);
    // The "0" attempt left no row with instance 0.
    EXPECT_EQ(agentValue(kTable + ".2.0"), "No Such Instance");

    form.edtID->setText("400");
    form.edtName->setText("isp-b");
    form.edtTPID->setText("88A8");
    // Port lists are bit strings, box k being bit k counted from the high bit of the first octet:
    // box 48 is octet 6's high bit, giving 0000000000008000, and boxes 0 to 3 give F0 in the first
    // octet.
    form.UplinkSelector->checkBoxes[48]->setChecked(true);
    for (int k : {0, 1, 2, 3})
        form.AccessSelector->checkBoxes[k]->setChecked(true);
    form.AddButton->click();
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(agentValue(kTable + ".2.400"), "isp-b") << form.Memo1->toPlainText().toStdString();
    EXPECT_EQ(agentHex(kTable + ".3.400"), "88A8");
    EXPECT_EQ(agentHex(kTable + ".4.400"), "0000000000008000");
    EXPECT_EQ(agentHex(kTable + ".5.400"), "F000000000000000");

    select(form, "400");
    // A chosen row's SP VID is its instance, so the field is read-only and drawn grey.
    EXPECT_TRUE(form.edtID->isReadOnly());
    EXPECT_TRUE(drawnGrey(form.edtID));
    EXPECT_TRUE(form.SetButton->isEnabled());
    // Unticking box 3 leaves boxes 0 to 2, so the first octet goes from F0 to E0.
    form.AccessSelector->checkBoxes[3]->setChecked(false);
    form.SetButton->click();
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(agentHex(kTable + ".5.400"), "E000000000000000");

    // Clicking beside the rows clears the fields and the boxes.
    select(form, "400");
    form.ListView1->clearSelection();
    EXPECT_TRUE(form.edtID->text().isEmpty());
    EXPECT_TRUE(ticked(form.AccessSelector).empty());

    // Counted just before the delete so the re-read list can be checked to be one shorter.
    const int rows = walkCount(kTable + ".9");
    select(form, "400");
    form.DeleteButton->click();
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(agentValue(kTable + ".9.400"), "No Such Instance");
    EXPECT_EQ(form.ListView1->topLevelItemCount(), rows - 1);
}

TEST_F(DoubleVlan, AnUnreadableGlobalStateBuildsNothing) {
    // The simulator answers nothing, so reading the global state fails; the checks follow the
    // constructor directly, with no settle.
    restartSim({"--silent"});
    TDoubleVLANForm form(context());
    EXPECT_EQ(form.lbmsg->text(), "Can't get the global state.Can not config");
    EXPECT_TRUE(form.PageControl1->isHidden());
    for (QWidget* w : std::vector<QWidget*>{form.ListView1, form.edtID, form.cbxStatus,
                                            form.GetButton, form.AddButton, form.DeleteButton})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(form.ListView1->topLevelItemCount(), 0);
}
