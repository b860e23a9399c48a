// The IP limited multicast window against kx-sim: the ports listed at once,
// Edit from the button or a double-click with the dotted-quad checks, a write
// that never carries "Delete State", and "Set to Default" that carries only
// the port and "valid". What a write did is read back with snmpget.
#include "FeatureFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/features/tables/TIpLimitedMulticastForm.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Entry of the multicast table; a column number and a port are appended, so kTable + ".2.3" is
// column 2 (head address) for port 3, and ".6" is the Delete State column.
const std::string kTable = "1.3.6.1.4.1.99321.11.70.5.2.15.1.1";

// Adds two helpers to the shared fixture: picking a port's row by its decimal text, and writing to
// the agent directly.
class IpLimitedMulticast : public kxtest::FeatureFixture {
protected:
    // Selects the row of a port and returns it.
    static QTreeWidgetItem* selectPort(TIpLimitedMulticastForm& form, int port) {
        return select(form, {{TIpLimitedMulticastForm::PortIndex, QString::number(port)}});
    }
    // Writes one value straight to the agent, not through the window, so a test can set the state
    // the form's first read will see; type is a type letter such as "i" or "a".
    void setOnAgent(const std::string& oid, const char* type, const std::string& value) {
        agentSet({oid, type, value});
    }
};

} // namespace

TEST_F(IpLimitedMulticast, ListsThePortsAndEditsOneFromADoubleClick) {
    TIpLimitedMulticastForm form(context());
    EXPECT_EQ(form.windowTitle(), "IP Limited Multicast Form");
    ASSERT_TRUE(settle(form.binding()));
    // The row count comes from walking column 2 on the agent, so the test follows whatever number
    // of ports the simulator has.
    const int ports = walkCount(kTable + ".2");
    ASSERT_GT(ports, 0);
    // On failure the form's Memo1 log is printed to show why rows are missing.
    EXPECT_EQ(form.ListView1->topLevelItemCount(), ports)
        << form.Memo1->toPlainText().toStdString();
    EXPECT_EQ(form.StaticText1->text(), QString::number(ports));
    // Nothing is selected yet, so both row actions start disabled.
    EXPECT_FALSE(form.EditButton->isEnabled());
    EXPECT_FALSE(form.btnSetDefault->isEnabled());
    EXPECT_EQ(form.findChild<QPushButton*>("AddButton"), nullptr) << "no add";
    EXPECT_EQ(form.findChild<QPushButton*>("DeleteButton"), nullptr) << "no delete";

    // Edit without a selection does nothing.
    form.EditButtonClick();
    // EditButtonClick with no row selected must not open the dialog.
    EXPECT_FALSE(form.dialog()->isVisible());

    // Snapshot of the binding's access words; the write must leave them exactly as they were.
    const std::vector<int> before = accessWords(form.binding());
    form.show(); // a double-click needs the row on screen
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTreeWidgetItem* item = selectPort(form, 3);
    EXPECT_TRUE(form.EditButton->isEnabled());
    QString caption;
    bool portEnabled = true;
    // Queued before the double-click so it runs once the modal edit dialog is up; if the active
    // modal widget is not the edit form, it returns and caption stays empty, which fails the check
    // on the caption.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TIpLimitedMulticastEditForm*>(QApplication::activeModalWidget());
        if (!d)
            return;
        caption = d->windowTitle();
        portEnabled = d->PortEdit->isEnabled();
        EXPECT_EQ(d->PortEdit->text(), "3");
        d->HeadEdit->setText("224.001.1.01");
        d->TailEdit->setText("224.1.010.200");
        d->AccessComboBox->setCurrentIndex(d->AccessComboBox->findText("deny"));
        d->StateComboBox->setCurrentIndex(d->StateComboBox->findText("enabled"));
        // Would be sent as "invalid" if the write carried Delete State.
        d->DeleteStateComboBox->setCurrentIndex(d->DeleteStateComboBox->findText("invalid"));
        d->SetButton->click();
        // Closes the dialog if the set left it open, so the double-click returns and the checks
        // run.
        if (d->isVisible())
            d->reject();
    });
    // The row's rectangle in viewport coordinates; its centre is used for both mouse events.
    const QRect cell = form.ListView1->visualItemRect(item);
    // As a person does it: a click, then the double-click event.
    QTest::mouseClick(form.ListView1->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(form.ListView1->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(caption, "IP Limited Multicast(Edit): 127.0.0.1");
    // The port is the row's key, so the edit dialog shows it disabled.
    EXPECT_FALSE(portEnabled);
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join("|").toStdString();
    EXPECT_EQ(agentValue(kTable + ".2.3"), "224.1.1.1");
    EXPECT_EQ(agentValue(kTable + ".3.3"), "224.1.10.200");
    EXPECT_EQ(agentValue(kTable + ".4.3"), "2");
    EXPECT_EQ(agentValue(kTable + ".5.3"), "3");
    // Column 6 still reads "1" although "invalid" was picked, which shows the Edit write leaves
    // Delete State out.
    EXPECT_EQ(agentValue(kTable + ".6.3"), "1") << "Delete State is not written by Edit";
    EXPECT_EQ(agentValue(kTable + ".2.4"), "0.0.0.0") << "other ports untouched";
    EXPECT_EQ(accessWords(form.binding()), before);
    // A finished write clears the selection, so the row actions go back to disabled.
    EXPECT_FALSE(form.ListView1->currentItem() && form.ListView1->currentItem()->isSelected());
    EXPECT_FALSE(form.EditButton->isEnabled());
    // The write starts a fresh read; settle waits for it and the row count must be unchanged.
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(form.ListView1->topLevelItemCount(), ports) << "read again after the write";
}

// Each case has at least one bad field; all are tried on port 5 with the same dialog, and none may
// reach the agent.
TEST_F(IpLimitedMulticast, HeadAndTailMustBeDottedQuads) {
    TIpLimitedMulticastForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    struct Case {
        QString head, tail;
    } cases[] = {
        {"", "224.1.1.9"},        {"224.00.1.1", "224.1.1.9"},
        {"224.1.1", "224.1.1.9"}, {"224.1.1.256", "224.1.1.9"},
        {"224.1.1.1", ""},        {"224.1.1.1", "224.1.1.9."},
        {"224.1.1.1", "a.b.c.d"},
    };
    selectPort(form, 5);
    // The dialog is shared by the form and refilled from the selected row.
    TIpLimitedMulticastEditForm& d = *form.dialog();
    for (const Case& c : cases) {
        // Cleared per case so expectRefused sees only the message from this click.
        platform_.messages.clear();
        d.show();
        d.HeadEdit->setText(c.head);
        d.TailEdit->setText(c.tail);
        // The last argument labels the failing case with its head and tail.
        expectRefused(d, d.SetButton, "Please input a valid ip",
                      c.head.toStdString() + " " + c.tail.toStdString());
    }
    EXPECT_EQ(agentValue(kTable + ".2.5"), "0.0.0.0") << "nothing was written";
    EXPECT_EQ(agentValue(kTable + ".3.5"), "0.0.0.0");
}

TEST_F(IpLimitedMulticast, SetToDefaultSendsOnlyThePortAndValid) {
    setOnAgent(kTable + ".6.7", "i", "2");
    setOnAgent(kTable + ".2.7", "a", "239.1.1.1");
    TIpLimitedMulticastForm form(context());
    ASSERT_TRUE(settle(form.binding()));

    // Enabled by hand so the click reaches the handler with no selection, which must answer
    // "Choose the item first.".
    form.btnSetDefault->setEnabled(true);
    form.btnSetDefault->click();
    EXPECT_EQ(platform_.messages, QStringList{"Choose the item first."});

    selectPort(form, 7);
    EXPECT_TRUE(form.btnSetDefault->isEnabled());
    // Selecting a row fills the dialog from it, even though the dialog is not shown.
    EXPECT_EQ(form.dialog()->HeadEdit->text(), "239.1.1.1");
    form.dialog()->HeadEdit->setText("not an address"); // would fail if it were sent
    form.dialog()->AccessComboBox->setCurrentIndex(2);
    // Taken after the dialog edits so only the Set to Default write can change it.
    const std::vector<int> before = accessWords(form.binding());
    form.btnSetDefault->click();
    EXPECT_EQ(agentValue(kTable + ".6.7"), "1");
    EXPECT_EQ(agentValue(kTable + ".2.7"), "239.1.1.1");
    EXPECT_EQ(agentValue(kTable + ".4.7"), "0");
    EXPECT_EQ(accessWords(form.binding()), before);
    EXPECT_FALSE(form.btnSetDefault->isEnabled()) << "the selection is cleared";
    ASSERT_TRUE(settle(form.binding()));
}

TEST_F(IpLimitedMulticast, ARefusedWriteRestoresTheAccessWordsAndKeepsTheWindowUsable) {
    // Every write that touches Delete State is refused: Edit still goes
    // through, "Set to Default" does not.
    restartSim({"--fail-set", kTable + ".6=commitFailed"});
    TIpLimitedMulticastForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    const std::vector<int> before = accessWords(form.binding());

    selectPort(form, 2);
    TIpLimitedMulticastEditForm& d = *form.dialog();
    d.show();
    d.HeadEdit->setText("225.0.0.1");
    d.TailEdit->setText("225.0.0.9");
    d.SetButton->click();
    // Edit leaves column 6 out, so it succeeds and the dialog closes; the memo is printed if it
    // stays open.
    EXPECT_FALSE(d.isVisible()) << form.Memo1->toPlainText().toStdString();
    EXPECT_EQ(agentValue(kTable + ".2.2"), "225.0.0.1");
    EXPECT_EQ(accessWords(form.binding()), before);
    ASSERT_TRUE(settle(form.binding()));

    // Cleared so the search below finds only this write's error.
    form.Memo1->clear();
    selectPort(form, 2);
    // Set to Default carries column 6, so the agent refuses it and the memo gets "Commit Failed!".
    form.btnSetDefault->click();
    EXPECT_NE(form.Memo1->toPlainText().indexOf("Commit Failed!"), -1)
        << form.Memo1->toPlainText().toStdString();
    // After the refused write the access words are back to the snapshot.
    EXPECT_EQ(accessWords(form.binding()), before);
    EXPECT_EQ(agentValue(kTable + ".2.2"), "225.0.0.1");

    // Still reads and writes.
    ASSERT_TRUE(settle(form.binding()));
    // Port 4 is written through the same dialog after the failure, showing the window still works.
    selectPort(form, 4);
    d.show();
    d.HeadEdit->setText("226.0.0.1");
    d.TailEdit->setText("226.0.0.2");
    d.SetButton->click();
    EXPECT_EQ(agentValue(kTable + ".2.4"), "226.0.0.1");
    ASSERT_TRUE(settle(form.binding()));
}
