// The DNS relay control window against kx-sim: the list and its status bar,
// adding a row (its instance made only of checked input) with the automatic
// re-read, deleting by State "invalid" also while the list is still being
// read, and a refused write. What a write did is read back from the agent
// with net-snmp's tools, not from the window.
#include "FeatureFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/features/tables/TDNSCtrlForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

namespace {

// Row entry of the DNS table. Column 3 under it is what the tests walk to count rows and read to
// check one row; a full cell OID is this prefix, ".3", then instance().
const std::string kDns = "1.3.6.1.4.1.99321.11.70.5.3.3.2.6.1";

// The instance of a row: the domain with its length, then the address.
std::string instance(const std::string& domain, const std::string& address) {
    std::string oid = "." + std::to_string(domain.size());
    // unsigned char keeps bytes above 127 as 128 to 255 instead of turning them into negative
    // numbers.
    for (unsigned char c : domain)
        oid += "." + std::to_string(c);
    return oid + "." + address;
}

class DnsControl : public kxtest::FeatureFixture {
protected:
    // Picks the row by its domain alone, through the fixture's column match.
    static void select(TDNSCtrlForm& form, const QString& domain) {
        FeatureFixture::select(form, {{TDNSCtrlForm::DomainName, domain}});
    }
};

} // namespace

TEST_F(DnsControl, ListsTheRowsWithItsOutcomeInTheStatusBar) {
    TDNSCtrlForm form(context());
    EXPECT_EQ(form.windowTitle(), "DNS Control Table");
    ASSERT_TRUE(settle(form.binding()));
    // Two rows is what the simulator's table holds at start; the status bar text is printed on
    // failure because it carries the read's outcome.
    ASSERT_EQ(form.ListView1->topLevelItemCount(), 2)
        << form.StatusBar1->currentMessage().toStdString();
    EXPECT_EQ(form.StaticText1->text(), "2");
    EXPECT_TRUE(form.StatusBar1->currentMessage().startsWith("Get: "))
        << form.StatusBar1->currentMessage().toStdString();
    EXPECT_FALSE(form.DeleteButton->isEnabled());
    // Delete turns on only once a row is selected.
    select(form, "lab.example");
    EXPECT_TRUE(form.DeleteButton->isEnabled());
}

TEST_F(DnsControl, AddsARowFromCheckedFieldsAndReadsTheListAgain) {
    TDNSCtrlForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    select(form, "lab.example");
    // The caption ends with the agent address, State is fixed to valid, and the fields start empty
    // even with a row selected.
    auto& d = openDialog(form);
    EXPECT_EQ(d.windowTitle(), "DNS Control Add: 127.0.0.1");
    EXPECT_EQ(d.StateComboBox->currentText(), "valid");
    EXPECT_FALSE(d.StateComboBox->isEnabled());
    EXPECT_TRUE(d.DomainNameEdit->text().isEmpty()) << "a new row, not the selected one";

    // Each case is one refusal: exactly its message, the dialog still open, and nothing sent to
    // the agent.
    struct Case {
        QString domain, address, message;
    } cases[] = {
        {"", "10.1.1.55", "Please input Domain Name."},
        {"test.example", "", "Please input a valid ip"},
        {"test.example", "10.1.1", "Please input a valid ip"},
        {"test.example", "10.1.1.555", "Please input a valid ip"},
        {"test.example", "dns.example", "Please input a valid ip"},
    };
    for (const Case& c : cases) {
        // Cleared per case so each check sees only the messages from that one click.
        platform_.messages.clear();
        d.DomainNameEdit->setText(c.domain);
        d.IPAddrEdit->setText(c.address);
        d.SetButton->click();
        EXPECT_EQ(platform_.messages, QStringList{c.message}) << c.address.toStdString();
        EXPECT_TRUE(d.isVisible());
    }
    EXPECT_EQ(walkCount(kDns + ".3"), 2) << "nothing was written";

    platform_.messages.clear();
    d.DomainNameEdit->setText("test.example");
    d.IPAddrEdit->setText("10.1.1.055");
    d.SetButton->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join("|").toStdString();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(agentValue(kDns + ".3" + instance("test.example", "10.1.1.55")), "3");
    // The write itself starts a new read; settling waits for it, and the list then has the added
    // third row.
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(form.ListView1->topLevelItemCount(), 3) << "read again after the write";
}

TEST_F(DnsControl, DeleteWritesInvalidAndEndsARunningWalkFirst) {
    TDNSCtrlForm idle(context());
    ASSERT_TRUE(settle(idle.binding()));
    // Forced on so the click reaches the handler with no row selected; the handler must then do
    // nothing by itself.
    idle.DeleteButton->setEnabled(true);
    idle.DeleteButton->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << "without a selection nothing happens";
    EXPECT_EQ(walkCount(kDns + ".3"), 2);
    select(idle, "corp.example");
    idle.DeleteButton->click();
    // Deleting by State invalid removes the row from the agent.
    EXPECT_EQ(agentValue(kDns + ".3" + instance("corp.example", "10.1.1.54")), "No Such Instance");
    ASSERT_TRUE(settle(idle.binding()));
    EXPECT_EQ(idle.ListView1->topLevelItemCount(), 1);
    // The re-read leaves no row selected, so Delete is off again.
    EXPECT_FALSE(idle.DeleteButton->isEnabled());

    // Row by row (SNMPv1 reads with GETNEXT), each answer late: the first
    // row is listed while the walk still runs.
    restartSim({"--delay", "150"});
    // Set before the form is built: version 0 is SNMPv1, so the read steps through GETNEXT, and
    // with the 150 ms delay it is still running when the test acts.
    sessionSecurity.version = 0;
    TDNSCtrlForm form(context());
    QElapsedTimer clock;
    clock.start();
    // Runs the event loop in 20 ms slices until a first row appears or five seconds pass.
    while (form.ListView1->topLevelItemCount() == 0 && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    ASSERT_EQ(form.ListView1->topLevelItemCount(), 1);
    ASSERT_TRUE(form.binding().busy) << "the walk still runs";
    form.ListView1->topLevelItem(0)->setSelected(true);
    form.DeleteButton->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join("|").toStdString();
    // lab.example is the first row listed; its removal shows the walk was ended and the write went
    // through.
    EXPECT_EQ(agentValue(kDns + ".3" + instance("lab.example", "10.1.1.53")), "No Such Instance")
        << form.StatusBar1->currentMessage().toStdString();
    ASSERT_TRUE(settle(form.binding()));
    ASSERT_EQ(form.ListView1->topLevelItemCount(), 1) << "read again after the write";
    EXPECT_EQ(form.table().cell(0, TDNSCtrlForm::DomainName), "corp.example");
}

// Add, unlike Delete, does not end the read: it waits for it.
TEST_F(DnsControl, AddWritesNothingWhileTheListIsRead) {
    restartSlowSim();
    TDNSCtrlForm form(context());
    ASSERT_TRUE(firstRowWhileReading(form));
    // The dialog is used while the list is still being read, so the Set below meets a read in
    // progress.
    auto& d = openDialog(form);
    d.DomainNameEdit->setText("new.example");
    d.IPAddrEdit->setText("10.1.1.60");
    d.SetButton->click();
    EXPECT_EQ(platform_.messages, QStringList{"Get data not complete"});
    EXPECT_TRUE(d.isVisible());
    d.hide();
    ASSERT_TRUE(settle(form.binding()));
    // Even after the read ends nothing was written, and the list matches the agent's State column.
    EXPECT_EQ(agentValue(kDns + ".3" + instance("new.example", "10.1.1.60")), "No Such Instance");
    EXPECT_EQ(form.ListView1->topLevelItemCount(), walkCount(kDns + ".3"));
}

TEST_F(DnsControl, ARefusedWriteKeepsTheDialogAndShowsWhyInTheStatusBar) {
    // The simulator refuses sets on the State column with commitFailed; reads still work.
    restartSim({"--fail-set", kDns + ".3=commitFailed"});
    TDNSCtrlForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    auto& d = openDialog(form);
    d.DomainNameEdit->setText("test.example");
    d.IPAddrEdit->setText("10.1.1.55");
    d.SetButton->click();
    // A refused write leaves the dialog open with the input kept for another try.
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.DomainNameEdit->text(), "test.example");
    EXPECT_EQ(walkCount(kDns + ".3"), 2);
    // Once any read has settled, the refusal is still the status bar's message.
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_NE(form.StatusBar1->currentMessage().indexOf("Commit Failed!"), -1)
        << "no read puts its outcome over the refusal: "
        << form.StatusBar1->currentMessage().toStdString();
    d.hide();
    form.GetButton->click();
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(form.ListView1->topLevelItemCount(), 2) << "the window still reads";
}
