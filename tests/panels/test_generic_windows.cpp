// Generic windows against real agents: the scalar editor, the RowStatus table
// with its Add/Edit/Delete dialogs, pages, closing during a walk, and the
// commands from the main window's menu.
#include "PanelsFixture.h"
#include "SnmpdAgent.h"
#include "app/MainForm.h"
#include "app/TellingCommands.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/panels/ConfigForm.h"
#include "gui/panels/GenericWindow.h"
#include "gui/panels/SNMPPanels.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

using kxtest::agentValue;
using kxtest::KxSimAgent;
using kxtest::RecordingPlatform;
using kxtest::waitFor;
using kxtest::whenModal;

constexpr const char* kDeviceName = "1.3.6.1.4.1.99321.11.70.5.2.1.1.2.0";
constexpr const char* kDeviceContact = "1.3.6.1.4.1.99321.11.70.5.2.1.1.3.0";
constexpr const char* kWebState = "1.3.6.1.4.1.99321.11.70.5.2.1.1.4.0";
constexpr const char* kTargetAddr = "1.3.6.1.6.3.12.1.2.1";

// "kx1" as the IMPLIED index of snmpTargetAddrTable.
std::string targetColumn(int column, const std::string& name = "kx1") {
    // The name's bytes become the index with no length prefix, as an IMPLIED index is encoded; for
    // example targetColumn(9, "kx1") gives kTargetAddr + ".9.107.120.49", and each character adds
    // one sub-identifier.
    std::string oid = std::string(kTargetAddr) + "." + std::to_string(column);
    for (unsigned char c : name)
        oid += "." + std::to_string(c);
    return oid;
}

// Selects a row the way an operator does: a click into the list.
void clickRow(QTreeWidget* view, QTreeWidgetItem* item) {
    // The view can only report item rectangles and take a mouse click once its window is shown and
    // laid out, so the window is shown first and pending events are processed.
    if (!view->window()->isVisible()) {
        view->window()->show();
        QCoreApplication::processEvents();
    }
    // Scrolling first keeps the item inside the viewport. The click lands five pixels in from the
    // left edge of the row's rectangle, at its vertical centre.
    view->scrollToItem(item);
    const QRect cell = view->visualItemRect(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      QPoint(cell.left() + 5, cell.center().y()));
}

QString memoText(TSNMPPanel* panel) {
    return panel->messages->memo->toPlainText();
}

// The fixture shares one simulated agent and one session folder across the whole suite. Each test
// gets its own RecordingPlatform, which captures message boxes, confirmations and errors in place
// of real dialogs.
class GenericWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new kxtest::TempDir("kx-panels-session");
        startSnmpSession(folder_->path().string());
        sim_ = new KxSimAgent(kxtest::KxSimOptions{"standalone", {}, {}});
    }
    static void TearDownTestSuite() {
        delete sim_;
        delete folder_;
    }
    // Each test points the session back at the shared agent's port, because some tests later
    // switch it to another agent.
    void SetUp() override { kxtest::useAgent(sim_->port()); }

    // Builds a command's window and lets its first read finish.
    std::unique_ptr<TConfigForm> open(const GenericCommand& command) {
        // Building the window posts a refresh message, and nothing is read until it is delivered.
        // Sending it here starts the first read, and the wait ends once the active binding is no
        // longer busy.
        auto form = buildGenericWindow(command);
        QCoreApplication::sendPostedEvents(form.get(), TConfigForm::kRefreshMessage);
        // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function that
        // returns a value; a timeout still fails the test, and the form is returned anyway.
        EXPECT_TRUE(waitFor([&] { return form->activeBinding && !form->activeBinding->busy; }));
        return form;
    }

    void createTargetRow(const std::string& name) {
        std::string out;
        // One set carries domain, address, params and RowStatus 4 (createAndGo), so the row is
        // created and becomes active in a single request. ASSERT_EQ is allowed here because the
        // helper returns void, and the tool's output is printed if it fails.
        ASSERT_EQ(sim_->tool("snmpset", {"-v2c", "-c", "grovent"},
                             {targetColumn(2, name), "o", "1.3.6.1.6.1.1", targetColumn(3, name),
                              "x", "7F0000010A2B", targetColumn(7, name), "s", "p1",
                              targetColumn(9, name), "i", "4"},
                             &out),
                  0)
            << out;
    }

    RecordingPlatform platform_;
    static KxSimAgent* sim_;
    static kxtest::TempDir* folder_;
};
// The suite-wide pointers start null and are filled in SetUpTestSuite, before any test runs.
KxSimAgent* GenericWindows::sim_ = nullptr;
kxtest::TempDir* GenericWindows::folder_ = nullptr;

TEST_F(GenericWindows, ScalarEditorSetsOnlyTheCheckedRows) {
    // This test checks that only the rows whose check boxes are ticked reach the agent. Row 2 is
    // edited but left unchecked, so the contact value on the agent must stay unchanged.
    auto form = open(cmdDeviceInformation);
    ASSERT_EQ(form->formType, TConfigForm::Editor);
    EXPECT_EQ(form->windowTitle(), "Device Information: ");
    auto* panel = static_cast<TSNMPEditorPanel*>(form->panels[0]);
    TEditsPanel* e = panel->editor;
    EXPECT_EQ(e->edit(0)->text(), "48");
    EXPECT_EQ(e->edit(1)->text(), "kx-sim switch");
    EXPECT_EQ(e->combo(3)->currentText(), "enabled");
    EXPECT_TRUE(memoText(panel).contains("(NvSNMP++) Ok!")) << memoText(panel).toStdString();

    e->edit(1)->setText("lab switch 7");
    e->edit(2)->setText("must not be sent");
    e->combo(3)->setCurrentIndex(e->combo(3)->findText("disabled"));
    // Ticking a row's check box marks it for the set and enables "Set Checked".
    e->rows[1].checkBox->click();
    e->rows[3].checkBox->click();
    ASSERT_TRUE(panel->buttons->setCheckedButton->isEnabled());
    panel->buttons->setCheckedButton->click();

    EXPECT_EQ(agentValue(*sim_, kDeviceName), "\"lab switch 7\"");
    EXPECT_EQ(agentValue(*sim_, kWebState), "2");
    EXPECT_EQ(agentValue(*sim_, kDeviceContact), "\"network operations\"");
    // A successful set shows nothing in a message box; its result appears only in the panel's
    // memo.
    EXPECT_TRUE(platform_.messages.isEmpty());
    // The invalid marks of the unchecked rows are gone again.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(form->bindings[0]->request.varList.item(i).access & ACCESS_INVALID);

    // A checked empty row stops the set.
    e->edit(2)->clear();
    // Row 2 is now checked while its edit is empty, so the whole set is refused with a message,
    // and the agent keeps its earlier contact value.
    e->rows[2].checkBox->click();
    panel->buttons->setCheckedButton->click();
    EXPECT_EQ(platform_.messages, QStringList{"Some items are empty!"});
    EXPECT_EQ(agentValue(*sim_, kDeviceContact), "\"network operations\"");
}

TEST_F(GenericWindows, RefusedSetStaysOnTheStatusLine) {
    auto form = open(cmdDeviceInformation);
    auto* panel = static_cast<TSNMPEditorPanel*>(form->panels[0]);
    // Longer than the agent's 32 octets.
    panel->editor->edit(1)->setText(QString(40, 'x'));
    panel->editor->rows[1].checkBox->click();
    panel->buttons->setCheckedButton->click();
    const QString memo = memoText(panel);
    EXPECT_TRUE(memo.contains("Set: ")) << memo.toStdString();
    // Only the last memo line is checked, because the first read already wrote an "Ok!" line
    // earlier in the memo.
    EXPECT_FALSE(memo.section('\n', -1).contains("Ok!")) << memo.toStdString();
    EXPECT_EQ(panel->editor->edit(1)->text(), QString(40, 'x'));
    EXPECT_TRUE(platform_.messages.isEmpty());
}

class TargetAddressTable : public GenericWindows {
protected:
    void SetUp() override {
        GenericWindows::SetUp();
        // Start from an empty table.
        std::string out;
        // Each row is set to RowStatus 6 (destroy). The result is ignored because a row may not
        // exist yet, so every test starts from an empty table whatever ran before it.
        for (const char* name : {"kx1", "kx2", "kxnew"})
            sim_->tool("snmpset", {"-v2c", "-c", "grovent"}, {targetColumn(9, name), "i", "6"},
                       &out);
    }
};

TEST_F(TargetAddressTable, AddLocksKeysAndFixesCreateAndGo) {
    auto form = open(cmdTargetAddressTable);
    ASSERT_EQ(form->formType, TConfigForm::Table);
    auto* panel = static_cast<TSNMPListViewPanel*>(form->panels[0]);
    ASSERT_FALSE(panel->buttons->addButton->isHidden());
    ASSERT_FALSE(panel->buttons->deleteButton->isHidden());
    EXPECT_EQ(panel->table->listView->topLevelItemCount(), 0);
    TEditsPanel* e = panel->editor;

    // whenModal runs its callback once the Add dialog is open, while addButton->click() is blocked
    // in the dialog. The flag proves that the callback actually ran.
    bool sawDialog = false;
    whenModal([&] {
        QDialog* d = panel->dialog();
        ASSERT_NE(d, nullptr);
        sawDialog = true;
        EXPECT_EQ(d->windowTitle(), "Target Address Table:  (Add)");
        // The key is always sent; the status is fixed to createAndGo.
        EXPECT_TRUE(e->rows[0].checkBox->isChecked());
        EXPECT_FALSE(e->rows[0].checkBox->isEnabled());
        EXPECT_FALSE(e->edit(0)->isReadOnly());
        EXPECT_EQ(e->combo(8)->currentText(), "createAndGo");
        EXPECT_FALSE(e->combo(8)->isEnabled());
        EXPECT_TRUE(e->rows[8].checkBox->isChecked());
        EXPECT_TRUE(e->edit(1)->text().isEmpty());
        auto* set = d->findChild<QPushButton*>("setCheckedButton");
        ASSERT_NE(set, nullptr);
        EXPECT_TRUE(d->findChild<QPushButton*>("refreshButton")->isHidden());

        e->edit(0)->setText("kxnew");
        e->edit(1)->setText("1.3.6.1.6.1.1");
        e->edit(2)->setText("7F0000010A2B");
        e->edit(6)->setText("p1");
        // Row 5 is checked while its edit is empty, so the first set is refused with the
        // empty-items message and the dialog stays open. Unchecking row 5 lets the second set go
        // through, and that closes the dialog.
        for (int row : {1, 2, 6, 5}) // 5: "Tag List", left empty
            e->rows[static_cast<size_t>(row)].checkBox->click();
        set->click();
        EXPECT_EQ(platform_.messages, QStringList{"Some items are empty!"});
        EXPECT_EQ(panel->dialog(), d) << "the dialog stays open";
        e->rows[5].checkBox->click();
        set->click();
    });
    // This click returns only after the dialog has closed, so the checks below see the result of
    // the set made inside the callback.
    panel->buttons->addButton->click();
    EXPECT_TRUE(sawDialog);
    EXPECT_EQ(panel->dialog(), nullptr);
    // The agent reports the new row as active (1), since createAndGo turns into active once the
    // row is created.
    EXPECT_EQ(agentValue(*sim_, targetColumn(9, "kxnew")), "1");
    EXPECT_EQ(agentValue(*sim_, targetColumn(7, "kxnew")), "\"p1\"");
    // The table is read again.
    ASSERT_TRUE(waitFor([&] { return panel->table->listView->topLevelItemCount() == 1; }));
    EXPECT_TRUE(waitFor([&] { return panel->buttons->countText->text() == "1"; }));
    // The editor is back, hidden, in the panel.
    EXPECT_TRUE(e->isHidden());
    EXPECT_TRUE(panel->isAncestorOf(e));
}

// The existing row is created through the agent, so the window's first read shows exactly one row.
TEST_F(TargetAddressTable, EditOffersOnlyStatesOfAnExistingRow) {
    createTargetRow("kx1");
    auto form = open(cmdTargetAddressTable);
    auto* panel = static_cast<TSNMPListViewPanel*>(form->panels[0]);
    QTreeWidget* view = panel->table->listView;
    ASSERT_EQ(view->topLevelItemCount(), 1);
    clickRow(view, view->topLevelItem(0));
    ASSERT_TRUE(panel->buttons->editButton->isEnabled());
    TEditsPanel* e = panel->editor;
    const QStringList allStates{"active",      "notInService",  "notReady",
                                "createAndGo", "createAndWait", "destroy"};

    whenModal([&] {
        QDialog* d = panel->dialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), "Target Address Table:  (Edit)");
        QStringList items;
        for (int i = 0; i < e->combo(8)->count(); ++i)
            items << e->combo(8)->itemText(i);
        // For an existing row, the status combo offers neither createAndGo nor destroy, and it
        // starts at the row's current state.
        EXPECT_EQ(items, QStringList({"active", "notInService", "notReady", "createAndWait"}));
        EXPECT_EQ(e->combo(8)->currentText(), "active");
        // The key cannot be changed; "Set Checked" waits for a check.
        EXPECT_TRUE(e->edit(0)->isReadOnly());
        EXPECT_EQ(e->edit(0)->text(), "kx1");
        auto* set = d->findChild<QPushButton*>("setCheckedButton");
        // Unlike Add, no row is checked at the start of Edit, so "Set Checked" stays disabled
        // until one is checked.
        EXPECT_FALSE(set->isEnabled());
        e->edit(4)->setText("7");
        e->rows[4].checkBox->click();
        EXPECT_TRUE(set->isEnabled());
        set->click();
    });
    panel->buttons->editButton->click();
    // targetColumn(5) uses the default name "kx1", so this reads the column that the dialog's row
    // 4 wrote.
    EXPECT_EQ(agentValue(*sim_, targetColumn(5)), "7") << memoText(panel).toStdString();
    QStringList items;
    for (int i = 0; i < e->combo(8)->count(); ++i)
        items << e->combo(8)->itemText(i);
    // Once the dialog has closed, the combo holds all six RowStatus states again, so the narrowing
    // applies only while editing.
    EXPECT_EQ(items, allStates);
}

TEST_F(TargetAddressTable, DeleteSendsOnlyKeyAndDestroy) {
    createTargetRow("kx1");
    createTargetRow("kx2");
    auto form = open(cmdTargetAddressTable);
    auto* panel = static_cast<TSNMPListViewPanel*>(form->panels[0]);
    QTreeWidget* view = panel->table->listView;
    ASSERT_EQ(view->topLevelItemCount(), 2);
    QTreeWidgetItem* row = view->topLevelItem(0);
    // The Timeout cell is spoiled on screen only. If the delete sent any column other than the key
    // and the status, that conversion would fail and the row would survive.
    ASSERT_EQ(row->text(0), "kx1");
    // A cell that would fail conversion if it were sent.
    for (int c = 1; c < view->columnCount(); ++c)
        if (view->headerItem()->text(c) == "Timeout")
            row->setText(c, "not a number");
    clickRow(view, row);
    ASSERT_TRUE(panel->buttons->deleteButton->isEnabled());

    // The first confirmation is answered no, so the row must still be active afterwards.
    platform_.confirmAnswers = {false};
    panel->buttons->deleteButton->click();
    EXPECT_EQ(agentValue(*sim_, targetColumn(9)), "1") << "cancelled";

    // No answer is queued for this second click; the checks below expect it to ask again and to
    // delete the row.
    panel->buttons->deleteButton->click();
    EXPECT_EQ(platform_.confirmations,
              QStringList({"Are you sure to delete it?", "Are you sure to delete it?"}));
    EXPECT_NE(agentValue(*sim_, targetColumn(9)), "1");
    // Only the selected row is destroyed; "kx2" stays active, and the table is read again down to
    // one row.
    EXPECT_EQ(agentValue(*sim_, targetColumn(9, "kx2")), "1");
    EXPECT_TRUE(waitFor([&] { return view->topLevelItemCount() == 1; }));
    EXPECT_TRUE(form->bindings[0]->asynchronous);
}

TEST_F(GenericWindows, PagesReadOnlyThePageInFront) {
    GenericRunOptions options;
    options.context.addressText = "10.9.9.9";
    // The address text passed in the options ends up in the window title after the command's
    // caption.
    auto form = buildGenericWindow(cmdRip2, options);
    ASSERT_EQ(form->formType, TConfigForm::Pages);
    EXPECT_EQ(form->windowTitle(), "RIP2: 10.9.9.9");
    ASSERT_EQ(form->pages->count(), 3);
    EXPECT_EQ(form->pages->tabText(0), "RIP2 Globals");
    EXPECT_EQ(form->pages->tabText(2), "Routing Configuration");
    EXPECT_EQ(form->size(), QSize(500, 500));

    auto* globals = static_cast<TSNMPEditorPanel*>(form->panels[0]);
    auto* conf = static_cast<TSNMPListViewPanel*>(form->panels[2]);
    auto* stat = static_cast<TSNMPListViewPanel*>(form->panels[1]);
    // Building a paged window reads nothing until the refresh message is delivered, and even then
    // only the page in front is read.
    EXPECT_TRUE(globals->editor->edit(0)->text().isEmpty()) << "nothing read before it shows";

    QCoreApplication::sendPostedEvents(form.get(), TConfigForm::kRefreshMessage);
    ASSERT_TRUE(waitFor([&] { return !form->bindings[0]->busy; }));
    EXPECT_EQ(globals->editor->edit(0)->text(), "17");
    EXPECT_EQ(conf->table->listView->topLevelItemCount(), 0);

    // Switching to page 2 makes its binding the active one and stops page 0's request. Page 1 is
    // skipped over, so it is never read.
    form->pages->setCurrentIndex(2);
    EXPECT_EQ(form->activeBinding, form->bindings[2].get());
    EXPECT_FALSE(form->bindings[0]->request.alive);
    ASSERT_TRUE(waitFor([&] { return conf->table->listView->topLevelItemCount() == 2; }));
    EXPECT_EQ(conf->table->listView->topLevelItem(1)->text(0), "10.2.2.1");
    EXPECT_EQ(stat->table->listView->topLevelItemCount(), 0) << "the middle page was never shown";

    // A row dialog on a page is captioned with the page caption and the
    // address text the window was handed.
    clickRow(conf->table->listView, conf->table->listView->topLevelItem(1));
    ASSERT_FALSE(conf->buttons->editButton->isHidden());
    ASSERT_TRUE(conf->buttons->editButton->isEnabled());
    QString caption;
    QStringList sendItems;
    // The dialog is closed with its Close button, so nothing is sent. The send combo is read while
    // the dialog is open, and it must offer all four values.
    whenModal([&] {
        caption = conf->dialog()->windowTitle();
        QComboBox* send = conf->editor->combo(4);
        for (int i = 0; i < send->count(); ++i)
            sendItems << send->itemText(i);
        EXPECT_EQ(send->currentText(), "ripVersion2");
        conf->dialog()->findChild<QPushButton*>("closeButton")->click();
    });
    conf->buttons->editButton->click();
    EXPECT_EQ(caption, "Routing Configuration10.9.9.9 (Edit)");
    EXPECT_EQ(sendItems,
              QStringList({"doNotSend", "ripVersion1", "rip1Compatible", "ripVersion2"}));
}

// This test builds its own platform, session folder and agent, because the agent must answer
// slowly; --delay 150 keeps a walk running long enough to act during it.
TEST(GenericWindowsSlow, ClosingDuringAWalkWaitsAndFrees) {
    RecordingPlatform platform;
    kxtest::TempDir folder("kx-panels-slow");
    startSnmpSession(folder.path().string());
    KxSimAgent sim(kxtest::KxSimOptions{"standalone", {}, {"--delay", "150"}});
    kxtest::useAgent(sim.port());
    auto form = buildGenericWindow(cmdRip2);
    // Bringing page 2 to the front is enough to start its walk, without sending the refresh
    // message, as the busy check shows.
    form->pages->setCurrentIndex(2);
    NvSNMPRequest2Edits* b = form->bindings[2].get();
    ASSERT_TRUE(b->busy) << "the walk is under way";
    auto* conf = static_cast<TSNMPListViewPanel*>(form->panels[2]);

    // Refresh while the walk runs, from the button and by coming back to the
    // page: one walk, each row once.
    conf->buttons->refreshButton->click();
    // Page 1 is shown on the way back, so its binding starts a read as well, and the wait covers
    // both bindings.
    form->pages->setCurrentIndex(1);
    form->pages->setCurrentIndex(2);
    ASSERT_TRUE(waitFor([&] { return !b->busy && !form->bindings[1]->busy; }));
    EXPECT_EQ(conf->table->listView->topLevelItemCount(), 2);

    // Closing during a walk waits for it and frees the bindings.
    conf->buttons->refreshButton->click();
    ASSERT_TRUE(b->busy);
    // close() has to wait for the running walk before it empties the bindings and clears
    // activeBinding. Otherwise the walk's answers would reach freed objects.
    form->close();
    EXPECT_TRUE(form->bindings.empty());
    EXPECT_EQ(form->activeBinding, nullptr);
    // The walk stopped after its next answer: at most one row arrived.
    EXPECT_LE(conf->table->listView->topLevelItemCount(), 1);
}

// This runs against a real snmpd with separate read and write communities. The table may already
// hold rows, so the checks compare against the count read at the start.
TEST(GenericWindowsSnmpd, TargetAddressTableAddAndDelete) {
    RecordingPlatform platform;
    kxtest::TempDir folder("kx-panels-snmpd");
    startSnmpSession(folder.path().string());
    kxtest::SnmpdAgent snmpd;
    kxtest::useAgent(snmpd.port(), kxtest::SnmpdAgent::kReadCommunity,
                     kxtest::SnmpdAgent::kWriteCommunity);
    auto form = buildGenericWindow(cmdTargetAddressTable);
    QCoreApplication::sendPostedEvents(form.get(), TConfigForm::kRefreshMessage);
    ASSERT_TRUE(waitFor([&] { return !form->bindings[0]->busy; }));
    auto* panel = static_cast<TSNMPListViewPanel*>(form->panels[0]);
    QTreeWidget* view = panel->table->listView;
    const int before = view->topLevelItemCount();
    TEditsPanel* e = panel->editor;

    whenModal([&] {
        e->edit(0)->setText("kxsnmpd");
        e->edit(1)->setText("1.3.6.1.6.1.1");
        e->edit(2)->setText("C0A800010A2B");
        e->edit(4)->setText("5");
        e->edit(6)->setText("params1");
        // Rows 1, 2, 4 and 6 are checked by hand. The key and the createAndGo status are checked
        // by the Add dialog itself, as the simulator test above shows.
        for (int row : {1, 2, 4, 6})
            e->rows[static_cast<size_t>(row)].checkBox->click();
        panel->dialog()->findChild<QPushButton*>("setCheckedButton")->click();
    });
    panel->buttons->addButton->click();
    ASSERT_TRUE(waitFor([&] { return view->topLevelItemCount() == before + 1; }))
        << memoText(panel).toStdString();
    QTreeWidgetItem* added = nullptr;
    // The new row is found by its key text, because its position among any existing rows is
    // unknown.
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        if (view->topLevelItem(i)->text(0) == "kxsnmpd")
            added = view->topLevelItem(i);
    ASSERT_NE(added, nullptr);
    clickRow(view, added);
    panel->buttons->deleteButton->click();
    EXPECT_TRUE(waitFor([&] { return view->topLevelItemCount() == before; }))
        << memoText(panel).toStdString();
}

TEST_F(GenericWindows, CommandsRunFromTheMenu) {
    // The main form is built from its argument list; the expected captions below end with
    // 127.0.0.1.
    TMainForm main({"/I127.0.0.1"});
    kxtest::useAgent(sim_->port());
    const struct {
        const char* path;
        QString caption;
    } commands[] = {
        {"Basic Configuration > Device Management > Device Information",
         "Device Information: 127.0.0.1"},
        {"SNMP V3 > SNMP Target MIB > Target Address Table", "Target Address Table: 127.0.0.1"},
        {"Layer 3 Management > RIP2 (RFC1724)", "RIP2: 127.0.0.1"},
    };
    for (const auto& c : commands) {
        // Each command is looked up by its menu path and must be wired to a command, or trigger()
        // would open nothing.
        QAction* action = main.menus().find(c.path);
        ASSERT_NE(action, nullptr) << c.path;
        ASSERT_TRUE(main.menus().hasCommand(action)) << c.path;
        QString caption, memo;
        QRect geometry;
        bool centred = false;
        whenModal([&] {
            auto* form = qobject_cast<TConfigForm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            caption = form->windowTitle();
            // The window is modal, so all checks happen inside the callback, after its first read
            // has finished.
            waitFor([&] { return form->activeBinding && !form->activeBinding->busy; });
            memo = form->panels[0]->messages->memo->toPlainText();
            geometry = form->frameGeometry();
            // The window counts as centred when its centre lies within 4 pixels (Manhattan
            // distance) of the main window's centre. It is also accepted when the main window does
            // not fit on the screen's available area.
            centred = (geometry.center() - main.frameGeometry().center()).manhattanLength() < 4 ||
                      !form->screen()->availableGeometry().contains(main.frameGeometry());
            // Closing through the panel's Close button ends the modal loop, so trigger() returns
            // and the next command can run.
            form->panels[0]->buttons->closeButton->click();
        });
        action->trigger();
        EXPECT_EQ(caption, c.caption);
        // The main form keeps the title of the last window it opened, and that title must match
        // the caption the window itself showed.
        EXPECT_EQ(main.lastWindowTitle(), c.caption);
        EXPECT_TRUE(memo.contains("(NvSNMP++) Ok!"))
            << c.path << ": " << memo.toStdString() << " caption " << caption.toStdString();
        EXPECT_TRUE(centred) << c.path;
        EXPECT_TRUE(platform_.errors.isEmpty()) << platform_.errors.join("|").toStdString();
    }
}

} // namespace
