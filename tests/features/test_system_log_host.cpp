// The system log host window against kx-sim: its caption on every activation,
// the Add and Edit checks in their order, adding and editing a server (empty
// fields and, in Edit, the row status and 0.0.0.0 left out), deleting by
// RowStatus "destroy", and a refused write. What a write did is read back
// from the agent with net-snmp's snmpget, not from the window.
#include "FeatureFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/features/tables/TSystemLogHostForm.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

// This is the server table entry, followed by a column and a server index. The tests use column 2
// for the address, 5 for the UDP port and 7 for RowStatus, whose walk counts the rows.
const std::string kServer = "1.3.6.1.4.1.99321.12.12.2.1";

// Fixture whose select picks the row by the text of its Index column.
class SystemLogHost : public kxtest::FeatureFixture {
protected:
    static void select(TSystemLogHostForm& form, const QString& index) {
        FeatureFixture::select(form, {{TSystemLogHostForm::Index, index}});
    }
};

} // namespace

TEST_F(SystemLogHost, ListsTheServersAndTakesItsCaptionOnEveryActivation) {
    TSystemLogHostForm form(context());
    // The caption is set as soon as the window is built, before any read finishes.
    EXPECT_EQ(form.windowTitle(), "System Log Host: 127.0.0.1");
    ASSERT_TRUE(settle(form.binding()));
    // The simulator starts with two servers, indexes 1 and 2.
    ASSERT_EQ(form.ListView1->topLevelItemCount(), 2) << form.Memo1->toPlainText().toStdString();
    EXPECT_EQ(form.StaticText1->text(), "2");
    EXPECT_EQ(form.findChild<QPushButton*>("CloseButton", Qt::FindDirectChildrenOnly), nullptr)
        << "no Close button";
    // Nothing is selected yet, so Edit and Delete start disabled.
    EXPECT_FALSE(form.EditButton->isEnabled());
    EXPECT_FALSE(form.DeleteButton->isEnabled());

    // The menu command's caption does not stay.
    form.setWindowTitle("System Log Server Table: 127.0.0.1");
    form.show();
    EXPECT_EQ(form.windowTitle(), "System Log Host: 127.0.0.1");

    // Edit without a selection opens nothing.
    bool opened = false;
    // The zero-delay timer runs inside a modal loop if Edit opens one, and closes any modal widget
    // other than the form.
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget(); w && w != &form) {
            opened = true;
            w->close();
        }
    });
    // The handler is called directly, since clicking the disabled button would do nothing; the
    // handler itself must open nothing without a selection.
    form.EditButtonClick();
    // This runs the queued check when no modal loop ran it.
    QCoreApplication::processEvents();
    EXPECT_FALSE(opened);

    select(form, "swSysLogServerIndex-2");
    EXPECT_TRUE(form.EditButton->isEnabled());
    EXPECT_TRUE(form.DeleteButton->isEnabled());
    // Edit copies the selected row into the dialog and locks the index and row status combos.
    auto& d = openDialog(form, TLogHostEditForm::Mode::Edit);
    EXPECT_EQ(d.windowTitle(), "Log Host Edit: 127.0.0.1");
    EXPECT_EQ(d.IPAddrEdit->text(), "10.1.1.21") << "the row goes into the dialog";
    EXPECT_EQ(d.PortEdit->text(), "6514");
    EXPECT_EQ(d.FacComboBox->currentText(), "local4");
    EXPECT_FALSE(d.cbxIndex->isEnabled());
    EXPECT_FALSE(d.RowComboBox->isEnabled());
    // The dialog is hidden so the next openDialog starts from a closed dialog.
    d.hide();

    // Add unlocks both combos, selects no index, and starts from fixed defaults with an empty
    // address and port.
    auto& a = openDialog(form, TLogHostEditForm::Mode::Add);
    EXPECT_EQ(a.windowTitle(), "Log Host Edit: 127.0.0.1 (Add)");
    EXPECT_TRUE(a.cbxIndex->isEnabled());
    EXPECT_TRUE(a.RowComboBox->isEnabled());
    EXPECT_EQ(a.cbxIndex->currentIndex(), -1);
    EXPECT_EQ(a.FacComboBox->currentText(), "local0");
    EXPECT_EQ(a.SevComboBox->currentText(), "all");
    EXPECT_EQ(a.StateComboBox->currentText(), "other");
    EXPECT_EQ(a.RowComboBox->currentText(), "active");
    EXPECT_TRUE(a.IPAddrEdit->text().isEmpty());
    EXPECT_TRUE(a.PortEdit->text().isEmpty());
    a.hide();
}

TEST_F(SystemLogHost, AddAndEditChecksInTheirOrderWriteNothing) {
    TSystemLogHostForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    struct Case {
        // The port must be 514 or 6000-65535, so 515, 5999 and 65536 fail. Broadcast, loopback,
        // 224 and 247 addresses and a three-part address are refused. A leading zero in the last
        // part still matches row 1's address.
        QString index, port, address, rowStatus, message;
    } addCases[] = {
        {"", "514", "10.1.1.30", "createAndGo", "Index is needed."},
        {"swSysLogServerIndex-3", "515", "10.1.1.30", "createAndGo",
         "The range of UDP Port for syslog is 514 or 6000-65535."},
        {"swSysLogServerIndex-3", "5999", "10.1.1.30", "createAndGo",
         "The range of UDP Port for syslog is 514 or 6000-65535."},
        {"swSysLogServerIndex-3", "65536", "10.1.1.30", "createAndGo",
         "The range of UDP Port for syslog is 514 or 6000-65535."},
        {"swSysLogServerIndex-3", "514", "", "createAndGo", "IP Address should be set."},
        {"swSysLogServerIndex-3", "514", "255.255.255.255", "createAndGo",
         "IP Address in not valid."},
        {"swSysLogServerIndex-3", "514", "127.0.0.1", "createAndGo", "IP Address in not valid."},
        {"swSysLogServerIndex-3", "514", "224.0.0.1", "createAndGo", "IP Address in not valid."},
        {"swSysLogServerIndex-3", "514", "247.1.1.1", "createAndGo", "IP Address in not valid."},
        {"swSysLogServerIndex-3", "514", "10.1.1", "createAndGo", "IP Address in not valid."},
        {"swSysLogServerIndex-3", "514", "10.1.1.20", "createAndGo",
         "IP Address must be different."},
        {"swSysLogServerIndex-3", "514", "10.1.1.020", "createAndGo",
         "IP Address must be different."},
        // These pass the port and address checks and stop at the row status.
        {"swSysLogServerIndex-3", "514", "0.0.0.0", "active", "State should be createAndGo."},
        {"swSysLogServerIndex-3", "6000", "223.1.1.1", "active", "State should be createAndGo."},
        {"swSysLogServerIndex-3", "", "10.1.1.30", "active", "State should be createAndGo."},
    };
    for (const Case& c : addCases) {
        platform_.messages.clear();
        // Each case uses a fresh Add dialog. expectRefused presses Set and checks the message,
        // with the port and address passed as trace text.
        auto& d = openDialog(form, TLogHostEditForm::Mode::Add);
        d.cbxIndex->setCurrentIndex(d.cbxIndex->findText(c.index));
        d.PortEdit->setText(c.port);
        d.IPAddrEdit->setText(c.address);
        d.RowComboBox->setCurrentText(c.rowStatus);
        expectRefused(d, d.SetButton, c.message,
                      c.port.toStdString() + " " + c.address.toStdString());
    }

    struct EditCase {
        QString index, port, address, message;
    } editCases[] = {
        {"swSysLogServerIndex-1", "515", "10.1.1.20",
         "The range of UDP Port for syslog is 514 or 6000-65535."},
        {"swSysLogServerIndex-1", "514", "", "IP Address should be set."},
        {"swSysLogServerIndex-1", "514", "239.1.1.1", "IP Address in not valid."},
        {"swSysLogServerIndex-3", "514", "10.1.1.30", "Index is needed."},
        {"swSysLogServerIndex-1", "514", "10.1.1.21", "IP Address must be different."},
    };
    for (const EditCase& c : editCases) {
        platform_.messages.clear();
        select(form, "swSysLogServerIndex-1");
        auto& d = openDialog(form, TLogHostEditForm::Mode::Edit);
        // The index combo is disabled in Edit, but setting it in code still changes it.
        d.cbxIndex->setCurrentIndex(d.cbxIndex->findText(c.index));
        d.PortEdit->setText(c.port);
        d.IPAddrEdit->setText(c.address);
        expectRefused(d, d.SetButton, c.message, c.address.toStdString());
        // The selection is cleared so the next select picks row 1 afresh.
        form.table().clearSelection();
    }
    // The agent still has two row statuses, and row 1's port is still 514.
    EXPECT_EQ(walkCount(kServer + ".7"), 2) << "nothing was written";
    EXPECT_EQ(agentValue(kServer + ".5.1"), "514");
}

TEST_F(SystemLogHost, AddsAServerLeavingEmptyFieldsOutThenDeletesIt) {
    TSystemLogHostForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    auto& d = openDialog(form, TLogHostEditForm::Mode::Add);
    d.cbxIndex->setCurrentText("swSysLogServerIndex-3");
    // The port stays empty, and the address carries a leading zero in its last part.
    d.IPAddrEdit->setText("10.1.1.030");
    d.FacComboBox->setCurrentText("local2");
    d.SevComboBox->setCurrentText("warning");
    d.StateComboBox->setCurrentText("enabled");
    d.RowComboBox->setCurrentText("createAndGo");
    d.SetButton->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join("|").toStdString();
    EXPECT_FALSE(d.isVisible());
    // The address arrives without the leading zero, and the row is active (1) after createAndGo.
    EXPECT_EQ(agentValue(kServer + ".2.3"), "10.1.1.30");
    EXPECT_EQ(agentValue(kServer + ".3.3"), "2");
    EXPECT_EQ(agentValue(kServer + ".4.3"), "2");
    EXPECT_EQ(agentValue(kServer + ".5.3"), "514") << "the empty port was not sent";
    EXPECT_EQ(agentValue(kServer + ".6.3"), "3");
    EXPECT_EQ(agentValue(kServer + ".7.3"), "1");
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(form.StaticText1->text(), "3");
    EXPECT_FALSE(form.DeleteButton->isEnabled()) << "the dialog's return clears the selection";

    // Delete sends only the index and "destroy": a port the agent refuses
    // would fail the write.
    platform_.messages.clear();
    // Delete is enabled by hand to reach the handler's own no-selection check.
    form.DeleteButton->setEnabled(true);
    form.DeleteButton->click();
    EXPECT_EQ(platform_.messages, QStringList{"Choose the item first."});
    select(form, "swSysLogServerIndex-3");
    // The delete still goes through with this port typed into the dialog.
    form.dialog()->PortEdit->setText("1");
    form.DeleteButton->click();
    // destroy removed row 3 from the agent.
    EXPECT_EQ(agentValue(kServer + ".7.3"), "No Such Instance");
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(form.StaticText1->text(), "2");
    EXPECT_FALSE(form.DeleteButton->isEnabled());
}

TEST_F(SystemLogHost, EditSendsNeitherTheRowStatusNorAnAllZeroAddress) {
    // A write that carried the row status would be refused.
    restartSim({"--fail-set", kServer + ".7=notWritable"});
    TSystemLogHostForm form(context());
    ASSERT_TRUE(settle(form.binding()));

    select(form, "swSysLogServerIndex-1");
    auto& d = openDialog(form, TLogHostEditForm::Mode::Edit);
    // A new address and port on row 1 are both written while any RowStatus write would fail.
    d.IPAddrEdit->setText("10.1.1.40");
    d.PortEdit->setText("6001");
    d.SetButton->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join("|").toStdString();
    EXPECT_FALSE(d.isVisible()) << form.Memo1->toPlainText().toStdString();
    EXPECT_EQ(agentValue(kServer + ".2.1"), "10.1.1.40");
    EXPECT_EQ(agentValue(kServer + ".5.1"), "6001");
    ASSERT_TRUE(settle(form.binding()));

    // The row's own address passes the "different" check; 0.0.0.0 is not sent.
    select(form, "swSysLogServerIndex-2");
    auto& e = openDialog(form, TLogHostEditForm::Mode::Edit);
    e.IPAddrEdit->setText("0.0.0.0");
    e.SevComboBox->setCurrentText("informational");
    e.SetButton->click();
    EXPECT_FALSE(e.isVisible()) << form.Memo1->toPlainText().toStdString();
    // Row 2 keeps its address, and only the severity change reaches the agent.
    EXPECT_EQ(agentValue(kServer + ".2.2"), "10.1.1.21");
    EXPECT_EQ(agentValue(kServer + ".4.2"), "3");
    ASSERT_TRUE(settle(form.binding()));
}

TEST_F(SystemLogHost, ARefusedWriteKeepsTheDialogAndRestoresTheAccessWords) {
    restartSim({"--fail-set", kServer + ".2=commitFailed"});
    TSystemLogHostForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    // This snapshots the binding's access words before the refused write.
    const std::vector<int> before = accessWords(form.binding());
    select(form, "swSysLogServerIndex-1");
    auto& d = openDialog(form, TLogHostEditForm::Mode::Edit);
    d.IPAddrEdit->setText("10.1.1.50");
    // The empty port is left out, and the refused address column makes the write fail.
    d.PortEdit->clear();
    d.SetButton->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.IPAddrEdit->text(), "10.1.1.50");
    EXPECT_NE(form.Memo1->toPlainText().indexOf("Commit Failed!"), -1)
        << form.Memo1->toPlainText().toStdString();
    // The refusal puts the access words back as they were.
    EXPECT_EQ(accessWords(form.binding()), before);
    EXPECT_EQ(agentValue(kServer + ".2.1"), "10.1.1.20");
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(form.ListView1->topLevelItemCount(), 2) << "the window still reads";
}

TEST_F(SystemLogHost, WritesWaitForTheWholeListWhileItIsRead) {
    // Row by row (SNMPv1 reads with GETNEXT), each answer late: the first
    // row is listed while the walk still runs.
    restartSim({"--delay", "150"});
    // SNMP version 0 is v1, whose reads go row by row.
    sessionSecurity.version = 0;
    TSystemLogHostForm form(context());
    QElapsedTimer clock;
    clock.start();
    // The loop polls for up to 5 seconds, waking at least every 20 ms, until the first row
    // appears.
    while (form.ListView1->topLevelItemCount() == 0 && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    ASSERT_TRUE(form.binding().busy) << "the walk still runs";
    ASSERT_EQ(form.ListView1->topLevelItemCount(), 1);

    form.ListView1->topLevelItem(0)->setSelected(true);
    auto& e = openDialog(form, TLogHostEditForm::Mode::Edit);
    e.IPAddrEdit->setText("10.1.1.21"); // listed in the row not read yet
    e.SetButton->click();
    // Writes check the full list, so both Edit and Add are refused while the walk runs.
    EXPECT_EQ(platform_.messages, QStringList{"Get data not complete"});
    e.hide();
    form.table().clearSelection();

    platform_.messages.clear();
    auto& a = openDialog(form, TLogHostEditForm::Mode::Add);
    a.cbxIndex->setCurrentText("swSysLogServerIndex-3");
    a.IPAddrEdit->setText("10.1.1.30");
    a.RowComboBox->setCurrentText("createAndGo");
    a.SetButton->click();
    EXPECT_EQ(platform_.messages, QStringList{"Get data not complete"});
    a.hide();
    ASSERT_TRUE(settle(form.binding()));
    // After the walk ends, the agent shows nothing was written.
    EXPECT_EQ(walkCount(kServer + ".7"), 2) << "nothing was written";
    EXPECT_EQ(agentValue(kServer + ".2.1"), "10.1.1.20");
}
