// The DHCP relay control window against kx-sim: the State combo on the list
// window, adding servers up to four per interface, the checks that keep the
// instance well formed, deleting by state "invalid", and a refused write.
// Writes are read back from the agent with snmpget.
#include "FeatureFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/features/tables/TBOOTCtrlTableForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// OID of the relay table; a test appends a column and the instance from instance().
const std::string kRelay = "1.3.6.1.4.1.99321.11.70.5.3.3.1.4.1";

// The instance of (interface, server): the name with its length, the address.
std::string instance(const std::string& name, const std::string& server) {
    std::string out = "." + std::to_string(name.size());
    for (unsigned char c : name)
        out += "." + std::to_string(c);
    return out + "." + server;
}

class BootpCtrlTable : public kxtest::FeatureFixture {
protected:
    // Opens the dialog, types and presses Set; true when the dialog closed.
    bool add(TBOOTCtrlTableForm& form, const QString& name, const QString& server) {
        TNewBootpCtrlForm& d = *form.dialog();
        d.show();
        d.InterfaceNameEdit->setText(name);
        d.ServerEdit->setText(server);
        d.SetButton->click();
        // Visibility is read before hide: a dialog still shown after Set means the add was
        // refused, and hiding it lets the next call show it afresh.
        const bool closed = !d.isVisible();
        d.hide();
        return closed;
    }
};

} // namespace

TEST_F(BootpCtrlTable, TheListWindowShowsTheSelectedRowsState) {
    TBOOTCtrlTableForm form(context());
    EXPECT_EQ(form.windowTitle(), "BOOTCtrlTableForm");
    ASSERT_TRUE(settle(form.binding()));
    // The simulator starts with one relay row, System with server 10.1.1.67.
    ASSERT_EQ(form.ListView1->topLevelItemCount(), 1) << form.Memo1->toPlainText().toStdString();
    EXPECT_EQ(form.StaticText1->text(), "1");
    // Selecting the row fills the State combo with that row's state.
    form.ListView1->topLevelItem(0)->setSelected(true);
    EXPECT_EQ(form.ComboBox1->currentText(), "valid");
    EXPECT_TRUE(form.DeleteButton->isEnabled());
}

TEST_F(BootpCtrlTable, FourServersPerInterfaceAtMost) {
    TBOOTCtrlTableForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    // "System" has one server listed; three more fit.
    for (const char* server : {"10.1.1.68", "10.1.1.69", "10.1.1.070"}) {
        EXPECT_TRUE(add(form, "System", server)) << server;
        // A closed dialog has its edits emptied for the next add.
        EXPECT_TRUE(form.dialog()->InterfaceNameEdit->text().isEmpty());
        EXPECT_TRUE(form.dialog()->ServerEdit->text().isEmpty());
        ASSERT_TRUE(settle(form.binding()));
    }
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join("|").toStdString();
    EXPECT_EQ(agentValue(kRelay + ".3" + instance("System", "10.1.1.68")), "3");
    EXPECT_EQ(agentValue(kRelay + ".3" + instance("System", "10.1.1.70")), "3")
        << "written in canonical form";
    EXPECT_EQ(form.StaticText1->text(), "4");

    // A fifth server for System is refused with one message, and the dialog stays open with the
    // typed address.
    EXPECT_FALSE(add(form, "System", "10.1.1.71"));
    EXPECT_EQ(platform_.messages,
              QStringList{"One interface can support four bootp servers at most."});
    EXPECT_EQ(form.dialog()->ServerEdit->text(), "10.1.1.71") << "the input stays";
    EXPECT_EQ(agentValue(kRelay + ".3" + instance("System", "10.1.1.71")), "No Such Instance");

    // The count is per interface.
    EXPECT_TRUE(add(form, "vlan2", "10.2.1.67"));
    EXPECT_EQ(agentValue(kRelay + ".3" + instance("vlan2", "10.2.1.67")), "3");
}

TEST_F(BootpCtrlTable, RefusesWhatWouldMakeABadInstanceOrBreakTheCount) {
    TBOOTCtrlTableForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    struct Case {
        QString name, server, message;
    } cases[] = {
        {"", "10.1.1.68", "Please input Interface Name."},
        {"System", "", "Please input a valid ip"},
        {"System", "10.1.1", "Please input a valid ip"},
        {"System", "10.1.1.256", "Please input a valid ip"},
    };
    for (const Case& c : cases) {
        platform_.messages.clear();
        EXPECT_FALSE(add(form, c.name, c.server));
        EXPECT_EQ(platform_.messages, QStringList{c.message}) << c.server.toStdString();
    }
    // Counting servers needs the whole list.
    platform_.messages.clear();
    // Get starts a new reading and the binding is busy; the add refuses rather than count servers
    // from part of the list.
    form.GetButton->click();
    ASSERT_TRUE(form.binding().busy);
    EXPECT_FALSE(add(form, "System", "10.1.1.68"));
    EXPECT_EQ(platform_.messages, QStringList{"Get data not complete"});
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(walkCount(kRelay + ".3"), 1) << "nothing was written";
}

TEST_F(BootpCtrlTable, DeletesByStateInvalid) {
    TBOOTCtrlTableForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    // Delete is enabled by hand with no row selected, so the window asks for a row.
    form.DeleteButton->setEnabled(true);
    form.DeleteButton->click();
    EXPECT_EQ(platform_.messages, QStringList{"Choose the item first."});

    form.ListView1->topLevelItem(0)->setSelected(true);
    // Deleting writes state invalid, after which the row is gone from the agent and, once read
    // again, from the list.
    form.DeleteButton->click();
    EXPECT_EQ(agentValue(kRelay + ".3" + instance("System", "10.1.1.67")), "No Such Instance")
        << form.Memo1->toPlainText().toStdString();
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(form.ListView1->topLevelItemCount(), 0);
    EXPECT_EQ(form.StaticText1->text(), "0");
    EXPECT_FALSE(form.DeleteButton->isEnabled());
}

TEST_F(BootpCtrlTable, ARefusedWriteKeepsTheDialogAndRestoresTheAccessWords) {
    // Every write to column 3 fails with commitFailed.
    restartSim({"--fail-set", kRelay + ".3=commitFailed"});
    TBOOTCtrlTableForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    // accessWords takes the binding's access words before the add; the refused write must leave
    // them as they were.
    const std::vector<int> before = accessWords(form.binding());
    EXPECT_FALSE(add(form, "System", "10.1.1.68"));
    EXPECT_EQ(form.dialog()->InterfaceNameEdit->text(), "System");
    EXPECT_NE(form.Memo1->toPlainText().indexOf("Commit Failed!"), -1)
        << form.Memo1->toPlainText().toStdString();
    EXPECT_EQ(accessWords(form.binding()), before);
    EXPECT_EQ(agentValue(kRelay + ".3" + instance("System", "10.1.1.68")), "No Such Instance");
    ASSERT_TRUE(settle(form.binding()));
    // After the failure the window still reads its one row.
    EXPECT_EQ(form.ListView1->topLevelItemCount(), 1) << "the window still reads";
}
