// The authentication windows against kx-sim: the login and enable method
// lists (one implementation, two tables), the RADIUS servers, the
// authentication servers, server-group control and SSL. Keys read from the
// agent are never shown and are written only when typed; what a write did is
// read back from the agent with net-snmp's tools.
#include "FeatureFixture.h"
#include "WidgetTexts.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/auth/TAAASrvCtrlForm.h"
#include "gui/features/auth/TEnableMethodForm.h"
#include "gui/features/auth/TLoginMethodListForm.h"
#include "gui/features/auth/TRadiusServerForm.h"
#include "gui/features/auth/TSSLManagementForm.h"
#include "gui/features/auth/TServerInformationForm.h"
#include "gui/features/common/TableController.h"

#include <QComboBox>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <array>

using kxtest::showsNowhere;

namespace {

// OID prefixes of the tables on the agent; a test appends a column number and then an instance, so
// kLogin + ".3" + named("default") names column 3 of the row whose key is the name default.
const std::string kLogin = "1.3.6.1.4.1.99321.12.5.3.1";
const std::string kEnable = "1.3.6.1.4.1.99321.12.5.4.1";
const std::string kRadius = "1.3.6.1.4.1.99321.12.3.2.4.1";
const std::string kServers = "1.3.6.1.4.1.99321.12.5.10.1";
const std::string kGroupControl = "1.3.6.1.4.1.99321.12.5.12.1";
const std::string kSsl = "1.3.6.1.4.1.99321.12.7.1";

// The instance of a name key: its length, then its characters.
std::string named(const std::string& name) {
    // The length comes first, then one part per byte; for example named("ab") gives ".2.97.98",
    // and an empty name gives ".0" alone.
    std::string oid = "." + std::to_string(name.size());
    // Each character is read as unsigned char, so a byte above 127 becomes a number from 128 to
    // 255 rather than a negative one.
    for (unsigned char c : name)
        oid += "." + std::to_string(c);
    return oid;
}

// An operator's choice (not the binding's), so that the window's rules run.
void choose(QComboBox* combo, const QString& text) {
    // findText returns -1 when no item matches; ASSERT_GE then returns from this helper only, so
    // the calling test goes on with the failure recorded and the index unchanged.
    const int i = combo->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    combo->setCurrentIndex(i);
    // setCurrentIndex emits currentIndexChanged but not activated, which Qt emits only for a
    // user's choice; emitting it here runs the handlers the window ties to an operator's pick.
    emit combo->activated(i);
}

// The four method types of the editor, by their texts.
void methods(TMethodListForm& form, const std::array<QString, 4>& types) {
    // The four type combos are set in order, method 1 first, each through choose so that every
    // change runs the window's rules before the next.
    for (int m = 0; m < 4; ++m)
        choose(form.typeCombos[m], types[m]);
}

// Fixture for the authentication windows; its helpers select one row by a single cell and read the
// text of the status bar.
class AuthWindows : public kxtest::FeatureFixture {
protected:
    // Selects the row whose cell in the given column holds the text, through the fixture's select
    // that takes a list of column and text pairs.
    static void select(TListFeatureForm& form, int variable, const QString& cell) {
        FeatureFixture::select(form, {{variable, cell}});
    }
    static QString status(TListFeatureForm& form) {
        // A status bar with label panels shows its text in the first label; with no label, the
        // bar's transient message is the text.
        const auto panels = form.StatusBar1->findChildren<QLabel*>();
        return panels.isEmpty() ? form.StatusBar1->currentMessage() : panels.first()->text();
    }
};

} // namespace

// --- Login and enable method lists ---------------------------------------------

TEST_F(AuthWindows, MethodListSelectionSetsTheButtonsAndKeepsTheDefaultList) {
    TLoginMethodListForm form(context());
    // The title carries the agent's address.
    EXPECT_EQ(form.windowTitle(), "Login Method List: 127.0.0.1");
    ASSERT_TRUE(settle(form.binding()));
    // The simulator holds two login lists, default and console; the status text is printed when
    // the count is off.
    ASSERT_EQ(form.ListView1->topLevelItemCount(), 2) << status(form).toStdString();
    // StaticText1 shows the row count as text.
    EXPECT_EQ(form.StaticText1->text(), "2");
    EXPECT_FALSE(form.EditButton->isEnabled());
    EXPECT_FALSE(form.DeleteButton->isEnabled());
    EXPECT_TRUE(form.AddButton->isEnabled());
    // With nothing selected the row-state combo offers createAndGo for a new list.
    EXPECT_EQ(form.RowComboBox->currentText(), "createAndGo");

    // Selecting the default list turns the window to editing: Edit on, Add and the name edit off,
    // and Delete off because this list is protected.
    select(form, TMethodListForm::Name, "default");
    EXPECT_TRUE(form.EditButton->isEnabled());
    EXPECT_FALSE(form.DeleteButton->isEnabled()) << "the default list cannot be deleted";
    EXPECT_FALSE(form.ListnameEdit->isEnabled());
    EXPECT_FALSE(form.AddButton->isEnabled());
    // Method 1 of the default list is a server group named group1, so its group edit is filled and
    // enabled, while the group edit of method 2 stays disabled.
    EXPECT_EQ(form.ComboBoxType1->currentText(), "server-group");
    EXPECT_EQ(form.Server1Edit->text(), "group1") << "a selected row keeps its group";
    EXPECT_TRUE(form.Server1Edit->isEnabled());
    EXPECT_FALSE(form.Server2Edit->isEnabled());

    form.ListView1->clearSelection();
    // The console list may be deleted, and its method 1 is no server group, so the group edit of
    // method 1 is off.
    select(form, TMethodListForm::Name, "console");
    EXPECT_TRUE(form.DeleteButton->isEnabled());
    EXPECT_FALSE(form.Server1Edit->isEnabled());
}

TEST_F(AuthWindows, MethodListEditKeepsTheGroupUntilTheTypeChangesAndNeverSendsAnEmptyOne) {
    TLoginMethodListForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    const std::string row = named("default");
    select(form, TMethodListForm::Name, "default");
    // Edit with nothing changed still writes the group shown, read back from column 3 of the
    // default row.
    form.EditButton->click();
    EXPECT_EQ(agentValue(kLogin + ".3" + row), "group1") << status(form).toStdString();
    EXPECT_FALSE(form.EditButton->isEnabled()) << "buttons reset after the write";

    // A method changed to a server group gets the group typed for it.
    select(form, TMethodListForm::Name, "default");
    // Changing method 2 to server-group offers an empty, enabled group edit to type into.
    choose(form.ComboBoxType2, "server-group");
    EXPECT_TRUE(form.Server2Edit->text().isEmpty());
    EXPECT_TRUE(form.Server2Edit->isEnabled());
    form.Server2Edit->setText("group2");
    form.EditButton->click();
    // Column 4 is the type of method 2 and column 5 its group; method 1's group in column 3 is not
    // touched by the change.
    EXPECT_EQ(agentValue(kLogin + ".4" + row), "5");
    EXPECT_EQ(agentValue(kLogin + ".5" + row), "group2");
    EXPECT_EQ(agentValue(kLogin + ".3" + row), "group1");

    // The type shown chosen again keeps its group.
    select(form, TMethodListForm::Name, "default");
    // Choosing the type a method already has keeps the group read for it.
    choose(form.ComboBoxType1, "server-group");
    EXPECT_EQ(form.Server1Edit->text(), "group1");

    // Another type and back: the group is emptied, and left empty the group
    // on the device stays.
    choose(form.ComboBoxType1, "local");
    choose(form.ComboBoxType1, "server-group");
    EXPECT_TRUE(form.Server1Edit->text().isEmpty());
    form.EditButton->click();
    EXPECT_EQ(agentValue(kLogin + ".3" + row), "group1");
}

TEST_F(AuthWindows, MethodListDestroyDeletesAListButNeverTheDefaultOne) {
    TLoginMethodListForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    select(form, TMethodListForm::Name, "default");
    // kDestroyItem picks destroy in the row-state combo, so Edit becomes a delete of the selected
    // row.
    form.RowComboBox->setCurrentIndex(TMethodListForm::kDestroyItem);
    form.EditButton->click();
    // The refusal comes as one message, and column 10, the row status, still reads 1.
    EXPECT_EQ(platform_.messages, QStringList{"The default method list can not be deleted."});
    EXPECT_EQ(agentValue(kLogin + ".10" + named("default")), "1");
    platform_.messages.clear();
    // DeleteButtonClick is called directly because the Delete button is disabled for this row; the
    // handler refuses on its own as well.
    form.DeleteButtonClick();
    EXPECT_EQ(platform_.messages, QStringList{"The default method list can not be deleted."});
    EXPECT_EQ(agentValue(kLogin + ".10" + named("default")), "1");

    form.ListView1->clearSelection();
    select(form, TMethodListForm::Name, "console");
    form.RowComboBox->setCurrentIndex(TMethodListForm::kDestroyItem);
    form.EditButton->click();
    // net-snmp's tools print No Such Instance for a row that is gone; the list and its count
    // shrink to one.
    EXPECT_EQ(agentValue(kLogin + ".10" + named("console")), "No Such Instance");
    EXPECT_EQ(form.ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(form.StaticText1->text(), "1");
}

TEST_F(AuthWindows, MethodListAddChecksInOrderThenAsksAboutMethodsAfterATerminalOne) {
    TLoginMethodListForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    // Each case fails one check and expects exactly one message, so the first failing check ends
    // the add; the cases follow the order in which the window checks.
    struct Case {
        QString name;
        int rowItem;
        QString message;
    } cases[] = {
        {"", TMethodListForm::kCreateAndGoItem, "AAC Login Method List Name must be set."},
        {"console", TMethodListForm::kCreateAndGoItem,
         "Has already a record with the same Login Method List Name. Please Change Login Method "
         "List Name."},
        {"staff", 0, "Row State must be createAndGo."},
    };
    for (const Case& c : cases) {
        platform_.messages.clear();
        form.ListnameEdit->setText(c.name);
        // Row item 0 is not createAndGo, the only row state an add accepts.
        form.RowComboBox->setCurrentIndex(c.rowItem);
        form.AddButton->click();
        EXPECT_EQ(platform_.messages, QStringList{c.message}) << c.name.toStdString();
    }
    // Column 10 still has its two rows, so no refused case reached the agent.
    EXPECT_EQ(walkCount(kLogin + ".10"), 2) << "nothing was written";

    // "local" ends the list: a later method is ineffective.
    form.ListnameEdit->setText("staff");
    form.RowComboBox->setCurrentIndex(TMethodListForm::kCreateAndGoItem);
    // local is followed by radius, a method that is never reached, so the add asks first.
    methods(form, {"local", "radius", "other", "other"});
    platform_.messages.clear();
    using Reply = kxtest::RecordingPlatform::Reply;
    // Yes and Esc (or closing the box): the operator edits again.
    for (Reply reply : {Reply::Yes, Reply::Escape}) {
        platform_.confirmations.clear();
        // replies queues the answer the recording platform gives to the next confirmation.
        platform_.replies = {reply};
        form.AddButton->click();
        ASSERT_EQ(platform_.confirmations.size(), 1);
        EXPECT_EQ(platform_.confirmations.first(),
                  "Method(s) after method local and none is(are) ineffective. Do you want to "
                  "change your configurations?");
        // With Yes or Escape the add stops for more editing and nothing reaches the agent.
        EXPECT_EQ(walkCount(kLogin + ".10"), 2) << "nothing written";
    }

    // No goes on with the add as it stands.
    platform_.replies = {Reply::No};
    form.AddButton->click();
    const std::string row = named("staff");
    EXPECT_EQ(agentValue(kLogin + ".10" + row), "1") << status(form).toStdString();
    // Column 2, method 1's type, reads 6 for local; column 4 of method 2 does not hold the radius
    // chosen for it.
    EXPECT_EQ(agentValue(kLogin + ".2" + row), "6");
    EXPECT_EQ(agentValue(kLogin + ".4" + row), "9") << "method 2 left out";
    // A written list empties the editor for the next one.
    EXPECT_TRUE(form.ListnameEdit->text().isEmpty()) << "editor emptied";
}

TEST_F(AuthWindows, EnableMethodListIsTheSameWindowOverItsOwnTable) {
    TEnableMethodForm form(context());
    // The enable window's title has no agent address.
    EXPECT_EQ(form.windowTitle(), "Enable Method List");
    ASSERT_TRUE(settle(form.binding()));
    ASSERT_EQ(form.ListView1->topLevelItemCount(), 2);
    // Its type combos differ from the login window's: local-enable sits at item 5 and there is no
    // local item.
    EXPECT_EQ(form.Type1ComboBox->findText("local-enable"), 5);
    EXPECT_EQ(form.Type1ComboBox->findText("local"), -1);

    // admins is one of the two enable lists on the simulator, so the add stops with the duplicate
    // message.
    form.NameEdit->setText("admins");
    form.AddButton->click();
    EXPECT_EQ(platform_.messages,
              QStringList{"Has already a record with the same Enable MethodList Name. Please "
                          "Change Enable MethodList Name."});

    platform_.messages.clear();
    form.NameEdit->setText("ops");
    // local-enable follows a server group here, and no confirmation is asked for this list.
    methods(form, {"server-group", "local-enable", "other", "other"});
    form.ServerGroupEdit1->setText("group1");
    form.AddButton->click();
    EXPECT_TRUE(platform_.confirmations.isEmpty());
    const std::string row = named("ops");
    EXPECT_EQ(agentValue(kEnable + ".2" + row), "5");
    EXPECT_EQ(agentValue(kEnable + ".3" + row), "group1");
    // Method 2 is local-enable, read back as 7, and its group column stays empty.
    EXPECT_EQ(agentValue(kEnable + ".4" + row), "7");
    EXPECT_EQ(agentValue(kEnable + ".5" + row), "") << "no group for a method of another type";
}

TEST_F(AuthWindows, MethodListRefusedWriteShowsWhyAndLeavesTheWindowUsable) {
    // The simulator restarts with a failing set on column 10, the row status, so no add can create
    // a row.
    restartSim({"--fail-set", kLogin + ".10=commitFailed"});
    TLoginMethodListForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    form.ListnameEdit->setText("staff");
    methods(form, {"radius", "local", "other", "other"});
    form.AddButton->click();
    // The failure text reaches the status bar, nothing is added, and Add and the typed name stay
    // for another try.
    EXPECT_NE(status(form).indexOf("Commit Failed!"), -1) << status(form).toStdString();
    EXPECT_EQ(walkCount(kLogin + ".10"), 2);
    EXPECT_TRUE(form.AddButton->isEnabled());
    EXPECT_EQ(form.ListnameEdit->text(), "staff") << "kept for another try";
    // Get reads the table again and still finds two rows.
    form.GetButton->click();
    EXPECT_EQ(form.ListView1->topLevelItemCount(), 2);
}

// --- RADIUS servers ---------------------------------------------------------------

TEST(RadiusAddressCheck, ReadsPartsDotsAndReservedRanges) {
    // Each address maps to Valid, Invalid or PartTooLong: a part may have one leading zero but 00
    // is refused, a four-digit part is PartTooLong, and a missing, empty or extra part, a part
    // above 255 or a letter is Invalid.
    struct Case {
        const char* text;
        RadiusAddress result;
    } cases[] = {
        {"10.1.1.30", RadiusAddress::Valid},
        {"0.1.2.3", RadiusAddress::Valid},
        {"10.01.1.3", RadiusAddress::Valid},
        {"10.00.1.3", RadiusAddress::Invalid},
        {"10.1.1", RadiusAddress::Invalid},
        {"10.1.1.1.1", RadiusAddress::Invalid},
        {".10.1.1", RadiusAddress::Invalid},
        {"10..1.1", RadiusAddress::Invalid},
        {"10.1.1.", RadiusAddress::Invalid},
        {"10.1.1.256", RadiusAddress::Invalid},
        {"10.1.a.1", RadiusAddress::Invalid},
        {"1000.1.1.1", RadiusAddress::PartTooLong},
        // The whole text counts, past the 15th character too.
        {"192.168.100.1001", RadiusAddress::PartTooLong},
        {"192.168.100.10.", RadiusAddress::Invalid},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkRadiusAddress(c.text), c.result) << c.text;
    // radiusReservedAddress returns the message for an address the window refuses and an empty
    // string for one it allows; 230 gets the class d message, 247 the class e one, and 250 none.
    EXPECT_EQ(radiusReservedAddress("255.255.255.255"), "you can't input this ip address");
    EXPECT_EQ(radiusReservedAddress("127.0.0.1"), "you can't input ip address like 127.*.*.*");
    EXPECT_EQ(radiusReservedAddress("230.1.1.1"), "Ip address can not in class d");
    EXPECT_EQ(radiusReservedAddress("247.1.1.1"), "Ip address can not in class e");
    EXPECT_EQ(radiusReservedAddress("250.1.1.1"), "");
}

class RadiusServers : public AuthWindows {
protected:
    // Selects the row by its Index cell, then shows the form's own dialog in Edit mode and returns
    // it, so a test can go on typing into it across writes.
    TRadiusServerEditForm& edit(TRadiusServerForm& form, const QString& index) {
        select(form, TRadiusServerForm::Index, index);
        TRadiusServerEditForm& d = *form.dialog();
        d.mode = TRadiusServerEditForm::Mode::Edit;
        d.show();
        return d;
    }
};

TEST_F(RadiusServers, KeysAreMaskedAndAnEditWithoutANewKeyLeavesTheKey) {
    TRadiusServerForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    // Memo1 holds the window's log, printed when the count is off.
    ASSERT_EQ(form.ListView1->topLevelItemCount(), 2) << form.Memo1->toPlainText().toStdString();
    // The key column shows TTableController::kSecretMask, and showsNowhere must hold for the
    // simulator's key text radSecret across the window.
    EXPECT_EQ(form.table().cell(0, TRadiusServerForm::Key), TTableController::kSecretMask);
    EXPECT_TRUE(showsNowhere(&form, "radSecret"));

    auto& d = edit(form, "RadiusServerIndex-1");
    // In Edit mode the index cannot change, the address is filled, and the key edit is empty and
    // masked rather than given the key read from the agent.
    EXPECT_FALSE(d.IndexComboBox->isEnabled());
    EXPECT_EQ(d.IpEdit->text(), "10.1.1.30");
    EXPECT_TRUE(d.KeyEdit->text().isEmpty());
    EXPECT_EQ(d.KeyEdit->echoMode(), QLineEdit::Password);
    // Only the port is changed; afterwards the key column still holds row 1's key from the
    // simulator.
    d.PortIndexEdit->setText("1700");
    d.SetButton->click();
    EXPECT_EQ(agentValue(kRadius + ".4.1"), "1700") << form.Memo1->toPlainText().toStdString();
    EXPECT_EQ(agentValue(kRadius + ".3.1"), "radSecret-1");
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_TRUE(showsNowhere(&form, "radSecret"));

    // Only a typed key is sent, and shown nowhere afterwards.
    d.KeyEdit->setText("fresh-Key-1");
    d.SetButton->click();
    EXPECT_EQ(agentValue(kRadius + ".3.1"), "fresh-Key-1");
    EXPECT_EQ(agentValue(kRadius + ".4.1"), "1700");
    ASSERT_TRUE(settle(form.binding()));
    // Hiding and showing the dialog again offers an empty key edit, not the key just typed.
    d.hide();
    d.show();
    EXPECT_TRUE(d.KeyEdit->text().isEmpty()) << "a typed key is not offered again";
    EXPECT_TRUE(showsNowhere(&form, "fresh-Key-1"));
}

// An edit sends the changed fields and the index, never the row status: an
// agent that refuses any write of the status still takes the edit.
TEST_F(RadiusServers, AnEditSendsNoRowStatus) {
    // Column 6 is the row status; the simulator refuses any write to it, yet the account port in
    // column 5 is written.
    restartSim({"--fail-set", kRadius + ".6=notWritable"});
    TRadiusServerForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    auto& d = edit(form, "RadiusServerIndex-1");
    d.AccountPortEdit->setText("1650");
    d.SetButton->click();
    EXPECT_EQ(agentValue(kRadius + ".5.1"), "1650") << form.Memo1->toPlainText().toStdString();
}

TEST_F(RadiusServers, AddChecksTheIndexAndAddressThenCreatesAndActivatesTheRow) {
    TRadiusServerForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    TRadiusServerEditForm& d = *form.dialog();
    // In Add mode the row state is createAndGo and cannot be changed.
    d.mode = TRadiusServerEditForm::Mode::Add;
    d.show();
    EXPECT_EQ(d.StatusComboBox->currentText(), "createAndGo");
    EXPECT_FALSE(d.StatusComboBox->isEnabled());
    // The cases follow the dialog's order of checks, one message each: a used index, an address
    // failing checkRadiusAddress (Invalid and PartTooLong give texts with and without the
    // exclamation mark), a reserved address, then the address and key of row 1, even written with
    // leading zeros.
    struct Case {
        int index;
        QString address, key, message;
    } cases[] = {
        {0, "", "", "Index is already exist!"},
        {2, "10.1.1", "", "Please input a valid ip!"},
        {2, "1000.1.1.1", "", "Please input a valid ip"},
        {2, "192.168.100.1001", "", "Please input a valid ip"},
        {2, "127.0.0.1", "", "you can't input ip address like 127.*.*.*"},
        {2, "230.1.1.1", "", "Ip address can not in class d"},
        {2, "10.1.1.30", "radSecret-1", "the variable is already exist"},
        {2, "010.1.1.030", "radSecret-1", "the variable is already exist"},
    };
    for (const Case& c : cases) {
        platform_.messages.clear();
        // Index item 0 is an index already in the table; item 2 is free and, as the later write
        // shows, becomes instance 3.
        d.IndexComboBox->setCurrentIndex(c.index);
        d.IpEdit->setText(c.address);
        d.KeyEdit->setText(c.key);
        d.SetButton->click();
        EXPECT_EQ(platform_.messages, QStringList{c.message}) << c.address.toStdString();
    }
    // Ports compare by value too.
    platform_.messages.clear();
    d.IpEdit->setText("10.1.1.30");
    d.KeyEdit->setText("radSecret-1");
    // 01812 equals row 1's port by value, so this is still a duplicate.
    d.PortIndexEdit->setText("01812");
    d.SetButton->click();
    EXPECT_EQ(platform_.messages, QStringList{"the variable is already exist"});
    d.PortIndexEdit->clear();
    // Column 6 still has two rows: no case reached the agent.
    EXPECT_EQ(walkCount(kRadius + ".6"), 2) << "nothing was written";

    // Only an index: the row is created, then activated, with the defaults.
    platform_.messages.clear();
    d.IndexComboBox->setCurrentIndex(2);
    d.IpEdit->clear();
    d.KeyEdit->clear();
    d.SetButton->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join("|").toStdString();
    EXPECT_EQ(agentValue(kRadius + ".6.3"), "1") << form.Memo1->toPlainText().toStdString();
    EXPECT_EQ(agentValue(kRadius + ".2.3"), "0.0.0.0");
    EXPECT_EQ(agentValue(kRadius + ".4.3"), "1812");
    // A successful add keeps the dialog open.
    EXPECT_TRUE(d.isVisible()) << "the dialog stays open";

    // 250 is no class E address here.
    restartSim({});
    TRadiusServerForm other(context());
    ASSERT_TRUE(settle(other.binding()));
    TRadiusServerEditForm& e = *other.dialog();
    e.mode = TRadiusServerEditForm::Mode::Add;
    e.show();
    e.IndexComboBox->setCurrentIndex(2);
    e.IpEdit->setText("250.01.1.009");
    e.KeyEdit->setText("k-250");
    e.SetButton->click();
    EXPECT_EQ(agentValue(kRadius + ".2.3"), "250.1.1.9");
    EXPECT_EQ(agentValue(kRadius + ".3.3"), "k-250");
}

TEST_F(RadiusServers, DeleteDestroysTheRowAndARefusedWriteKeepsTheDialog) {
    {
        TRadiusServerForm form(context());
        ASSERT_TRUE(settle(form.binding()));
        select(form, TRadiusServerForm::Index, "RadiusServerIndex-2");
        // Delete destroys row 2 at once; after reading again the count is 1 and Delete is off.
        form.DeleteButton->click();
        EXPECT_EQ(agentValue(kRadius + ".6.2"), "No Such Instance");
        ASSERT_TRUE(settle(form.binding()));
        EXPECT_EQ(form.StaticText1->text(), "1");
        EXPECT_FALSE(form.DeleteButton->isEnabled());
    }
    // Now every write to the key column fails with commitFailed.
    restartSim({"--fail-set", kRadius + ".3=commitFailed"});
    TRadiusServerForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    auto& d = edit(form, "RadiusServerIndex-1");
    d.KeyEdit->setText("refused-Key");
    d.SetButton->click();
    // A refused write keeps the dialog open and the old key on the agent; the log tells why but
    // never echoes the typed key.
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(agentValue(kRadius + ".3.1"), "radSecret-1");
    EXPECT_NE(form.Memo1->toPlainText().indexOf("Commit Failed!"), -1)
        << form.Memo1->toPlainText().toStdString();
    EXPECT_EQ(form.Memo1->toPlainText().indexOf("refused-Key"), -1);
}

// --- Authentication servers ----------------------------------------------------

TEST_F(AuthWindows, ServerInformationMasksKeysAndFixesTheKeysOfAListedServer) {
    TServerInformationForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    ASSERT_EQ(form.ListView1->topLevelItemCount(), 2) << status(form).toStdString();
    EXPECT_TRUE(form.IPEdit->isEnabled());
    EXPECT_FALSE(form.EditButton->isEnabled());
    select(form, TServerInformationForm::Address, "10.1.1.40");
    // A selected server has its address and protocol locked, since both make up the row's
    // instance, and only Edit is offered.
    EXPECT_FALSE(form.IPEdit->isEnabled());
    EXPECT_FALSE(form.ProtocolComboBox->isEnabled());
    EXPECT_FALSE(form.AddButton->isEnabled());
    EXPECT_TRUE(form.EditButton->isEnabled());
    EXPECT_EQ(form.TimeoutEdit->text(), "5");
    // The key edit starts empty for a listed server.
    EXPECT_TRUE(form.KeyEdit->text().isEmpty());
    EXPECT_TRUE(showsNowhere(&form, "tacKey-40"));
    EXPECT_TRUE(showsNowhere(&form, "radKey-41"));

    const std::string row = ".10.1.1.40.3";
    form.TimeoutEdit->setText("9");
    // Editing the timeout alone leaves the key in column 4 as it was.
    form.EditButton->click();
    EXPECT_EQ(agentValue(kServers + ".5" + row), "9") << status(form).toStdString();
    EXPECT_EQ(agentValue(kServers + ".4" + row), "tacKey-40");
    EXPECT_TRUE(form.AddButton->isEnabled()) << "buttons reset";
    EXPECT_TRUE(showsNowhere(&form, "tacKey-40"));

    select(form, TServerInformationForm::Address, "10.1.1.40");
    // A typed key is written, then shown nowhere.
    form.KeyEdit->setText("tacKey-new");
    form.EditButton->click();
    EXPECT_EQ(agentValue(kServers + ".4" + row), "tacKey-new");
    EXPECT_TRUE(showsNowhere(&form, "tacKey-new"));

    // A key typed while one server was selected is not sent to another.
    select(form, TServerInformationForm::Address, "10.1.1.40");
    form.KeyEdit->setText("meant-for-40");
    // Choosing another server empties the key edit, so the next Edit sends only the new timeout
    // and server 41 keeps radKey-41.
    select(form, TServerInformationForm::Address, "10.1.1.41");
    EXPECT_TRUE(form.KeyEdit->text().isEmpty());
    form.TimeoutEdit->setText("7");
    form.EditButton->click();
    const std::string other = ".10.1.1.41.4";
    EXPECT_EQ(agentValue(kServers + ".5" + other), "7") << status(form).toStdString();
    EXPECT_EQ(agentValue(kServers + ".4" + other), "radKey-41");

    select(form, TServerInformationForm::Address, "10.1.1.41");
    // Delete removes the row; its status column 7 no longer answers.
    form.DeleteButton->click();
    EXPECT_EQ(agentValue(kServers + ".7.10.1.1.41.4"), "No Such Instance");
}

TEST_F(AuthWindows, ServerInformationAddChecksThenWritesOnlyTheFieldsGiven) {
    TServerInformationForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    // The checks run in the order of the cases, one message each: empty address, no protocol
    // (index -1), an address that cannot be an instance, an address and protocol already listed
    // even with leading zeros, and a row state other than createAndGo.
    struct Case {
        QString address;
        int protocol, rowItem;
        QString message;
    } cases[] = {
        {"", 2, 3, "Server IP must be set."},
        {"10.1.1.42", -1, 3, "Protocol must be set."},
        // The address is the row's instance: 1000 would be 232.
        {"10.1.1.1000", 2, 3, "Please input a valid ip!"},
        {"10.1.1.4.2", 2, 3, "Please input a valid ip!"},
        {"10.1.1.40", 2, 3,
         "Has already a record with the same Server IP and Protocol. Please Change Server IP or "
         "Protocol."},
        {"10.1.1.040", 2, 3,
         "Has already a record with the same Server IP and Protocol. Please Change Server IP or "
         "Protocol."},
        {"10.1.1.42", 0, 0, "Row State must be createAndGo."},
    };
    for (const Case& c : cases) {
        platform_.messages.clear();
        form.IPEdit->setText(c.address);
        form.ProtocolComboBox->setCurrentIndex(c.protocol);
        // In this window the createAndGo item is at index 3 of the row combo.
        form.RowComboBox->setCurrentIndex(c.rowItem);
        form.AddButton->click();
        EXPECT_EQ(platform_.messages, QStringList{c.message}) << c.address.toStdString();
    }
    EXPECT_EQ(walkCount(kServers + ".7"), 2);

    form.IPEdit->setText("10.1.1.42");
    // Protocol item 0 ends the instance with 1, as the row below shows.
    form.ProtocolComboBox->setCurrentIndex(0);
    form.RowComboBox->setCurrentIndex(3);
    // The port edit is cleared; column 3 then keeps the agent's own 49 because an empty port is
    // not sent.
    form.PortEdit->clear();
    form.KeyEdit->setText("key-42");
    form.AddButton->click();
    const std::string row = ".10.1.1.42.1";
    EXPECT_EQ(agentValue(kServers + ".7" + row), "1") << status(form).toStdString();
    EXPECT_EQ(agentValue(kServers + ".4" + row), "key-42");
    EXPECT_EQ(agentValue(kServers + ".3" + row), "49") << "an empty port is not sent";
    EXPECT_TRUE(showsNowhere(&form, "key-42"));
}

TEST_F(AuthWindows, ServerControlChecksInOrderThenAddsOrDeletesTheMember) {
    TAAASrvCtrlForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(form.ListView1->topLevelItemCount(), 1);
    // The one group member on the simulator is listed, but the list is not shown in the window.
    EXPECT_FALSE(form.ListView1->isVisibleTo(&form));
    // Checks run in this order, each giving one message and no write.
    struct Case {
        QString group, address;
        int protocol, operation;
        QString message;
    } cases[] = {
        {"", "10.1.1.41", 3, 0, "Please input Server Group Name."},
        {"group1", "", 3, 0, "Please input Server IP Address."},
        {"group1", "10.1.1.1000", 3, 0, "Please input a valid ip!"},
        {"group1", "10.1.1", 3, 0, "Please input a valid ip!"},
        {"group1", "10.1.1.41", -1, 0, "Please choose Server Authentication Protocol."},
        {"group1", "10.1.1.41", 3, -1, "Please choose Operate."},
    };
    for (const Case& c : cases) {
        platform_.messages.clear();
        form.edtSrvGrpName->setText(c.group);
        form.edtSrvIP->setText(c.address);
        form.cbxAuthPtcl->setCurrentIndex(c.protocol);
        form.cbxOper->setCurrentIndex(c.operation);
        form.SetButton->click();
        EXPECT_EQ(platform_.messages, QStringList{c.message}) << c.message.toStdString();
    }
    // Column 4 of the group table still has its one row.
    EXPECT_EQ(walkCount(kGroupControl + ".4"), 1);

    // A member's instance is the group name as from named, then the address, then the protocol
    // number.
    const std::string member = named("group1") + ".10.1.1.41.4";
    form.edtSrvGrpName->setText("group1");
    // 041 is written as 41, and protocol item 3 ends the instance with 4.
    form.edtSrvIP->setText("10.1.1.041");
    form.cbxAuthPtcl->setCurrentIndex(3);
    // Operate item 0 adds the member; item 1 below deletes it.
    form.cbxOper->setCurrentIndex(0);
    form.SetButton->click();
    EXPECT_EQ(agentValue(kGroupControl + ".4" + member), "1")
        << form.StatusBar1->currentMessage().toStdString();
    form.cbxOper->setCurrentIndex(1);
    form.SetButton->click();
    EXPECT_EQ(agentValue(kGroupControl + ".4" + member), "No Such Instance");
}

TEST_F(AuthWindows, SslCipherSuitesAreTheFlagsOfOneOctet) {
    TSSLManagementForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    // The octet is shown in hex; A0 is 1010 0000, and combo i holds bit 7 minus i, so combos 0 and
    // 2 read enabled and 1 and 3 disabled.
    EXPECT_EQ(form.edtciphersuites->text(), "A0")
        << form.StatusBar1->currentMessage().toStdString();
    const char* const read[] = {"enabled", "disabled", "enabled", "disabled"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(form.cbxciphersuites[i]->currentText(), read[i]) << i;

    // Item 1 of each combo sets its flag; all four set give F0.
    for (QComboBox* c : form.cbxciphersuites)
        c->setCurrentIndex(1);
    form.SetButton->click();
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(agentHex(kSsl + ".2.0"), "F0") << form.StatusBar1->currentMessage().toStdString();

    // Item 0 of combos 1 and 3 clears bits 6 and 4, turning F0 back to A0.
    form.cbxciphersuites[1]->setCurrentIndex(0);
    form.cbxciphersuites[3]->setCurrentIndex(0);
    form.SetButton->click();
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(agentHex(kSsl + ".2.0"), "A0");

    // An empty cache timeout stops the write with one message, and the octet on the agent stays
    // A0.
    form.edtCacheTimeOut->clear();
    form.SetButton->click();
    EXPECT_EQ(platform_.messages, QStringList{"Some items are empty."});
    EXPECT_EQ(agentHex(kSsl + ".2.0"), "A0");
}
