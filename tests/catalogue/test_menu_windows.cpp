// The generated commands against kx-sim under the offscreen platform: every
// visible generic window opens, reads its lists and closes without an error
// and without leaving anything behind; the commands' extra steps.
#include "CatalogueFixture.h"
#include "KxSimAgent.h"
#include "PanelsFixture.h"
#include "RecordingPlatform.h"
#include "app/GenericCommands.h"
#include "app/MainForm.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/panels/ConfigForm.h"
#include "gui/panels/Panels.h"
#include "gui/panels/SNMPPanels.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

namespace {

using kxtest::KxSimAgent;
using kxtest::waitFor;
using kxtest::whenModal;

// Agent variable the menu-state test writes through setAgent. The tests use "2" to turn the
// Statistics1 and History1 menu items off and "3" to turn them back on.
constexpr const char* kRmonState = "1.3.6.1.4.1.99321.11.70.5.2.1.2.4.0";
// Written with "2" and "1" to turn the Auth1 menu item off and on after the 802.1X Configuration
// window closes.
constexpr const char* kAuthControl = "1.0.8802.1.1.1.1.1.1.0";

// Uses sim_, main_, platform_ and sessionSecurity from CatalogueFixture. Every test drives
// commands through run, so a window that never appears, or a first read that never finishes, fails
// the test.
class MenuWindows : public kxtest::CatalogueFixture {
protected:
    // Writes an integer through snmpset v2c with the write community. A failing ASSERT_EQ inside
    // this void helper returns only from the helper, not from the test, so later steps still run
    // against the old value.
    void setAgent(const char* oid, const char* value) {
        std::string out;
        ASSERT_EQ(sim_->tool("snmpset", {"-v2c", "-c", "grovent"}, {oid, "i", value}, &out), 0)
            << out;
    }

    // Runs a command; `drive` sees its window once the first read is done.
    void run(const CatalogueEntry& e, const std::function<void(TConfigForm&)>& drive,
             const GenericCommandHooks& hooks = {}) {
        bool driven = false;
        whenModal([&] {
            // Null when the modal widget is not a TConfigForm. The ASSERT then leaves the callback
            // before drive or close run.
            auto* form = qobject_cast<TConfigForm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            driven = true;
            // Waits for the first read: there must be an active binding and it must not be busy.
            // This is EXPECT, not ASSERT, so drive still runs after a timeout and reports its own
            // failures.
            EXPECT_TRUE(waitFor([&] { return form->activeBinding && !form->activeBinding->busy; }));
            drive(*form);
            // The window is always closed by the test itself. The first test then checks that
            // closing destroyed it.
            form->close();
        });
        GenericRunOptions options;
        options.instance = "1.1"; // the pop-up's lists: unit 1, port 1, copper
        // The session's context and captions from the main window, as its menus run them.
        GenericCommandHooks withWindow = hooks;
        const GenericCommandHooks window = main_->genericCommandHooks();
        withWindow.context = window.context;
        withWindow.windowOpened = window.windowOpened;
        // Returns after the modal callback above has closed the window. The checks after run
        // therefore see the state after the window is gone.
        runCatalogueCommand(e, withWindow, options);
        EXPECT_TRUE(driven);
    }

    // Looks up a catalogue entry by its " > "-joined menu path. The EXPECT puts the path in the
    // failure message when the lookup returns null.
    const CatalogueEntry& entry(const char* path) {
        const CatalogueEntry* e = findCatalogueEntry(path);
        EXPECT_NE(e, nullptr) << path;
        return *e;
    }
};

// Returns an empty string for a panel without a messages pane. Callers therefore treat "no pane"
// the same as "nothing logged yet".
QString memoOf(const TSNMPPanel* panel) {
    return panel->messages ? panel->messages->memo->toPlainText() : QString();
}

TEST_F(MenuWindows, EveryVisibleWindowReadsAndClosesCleanly) {
    // Tables the agent library keeps itself; the profile adds no rows.
    const std::set<std::string> mayBeEmpty = {
        "SNMP V3 > User-based Security Model > User Table",
        "SNMP V3 > SNMP Target MIB > Target Address Table",
        "SNMP V3 > SNMP Target MIB > Target Parameters",
    };
    const int topLevels = QApplication::topLevelWidgets().size();
    int opened = 0;
    for (const CatalogueEntry& e : catalogueEntries()) {
        // Hidden entries are skipped. Only visible ones are opened and counted in opened.
        if (e.hidden)
            continue;
        SCOPED_TRACE(e.path);
        QPointer<TConfigForm> window;
        run(e, [&](TConfigForm& form) {
            window = &form;
            // The title must be set by the command: neither empty nor the bare "ConfigForm"
            // caption.
            EXPECT_FALSE(form.windowTitle().isEmpty() || form.windowTitle() == "ConfigForm")
                << form.windowTitle().toStdString();
            for (std::size_t i = 0; i < form.panels.size(); ++i) {
                SCOPED_TRACE(i);
                // On forms with tabbed pages, showing page i makes its binding the active one and
                // reads it. The wait needs that binding active, idle, and its memo non-empty.
                // Single-page forms were already waited on inside run.
                if (form.pages) {
                    form.pages->setCurrentIndex(static_cast<int>(i));
                    ASSERT_TRUE(waitFor([&] {
                        return form.activeBinding == form.bindings[i].get() &&
                               !form.activeBinding->busy && !memoOf(form.panels[i]).isEmpty();
                    }));
                }
                const QString memo = memoOf(form.panels[i]);
                // Every panel, table or not, must have logged the success text after its read.
                EXPECT_TRUE(memo.contains("(NvSNMP++) Ok!")) << memo.toStdString();
                // dynamic_cast returns null for panels that are not tables. Only table panels are
                // held to having at least one row.
                auto* table = dynamic_cast<TSNMPListViewPanel*>(form.panels[i]);
                if (table && !mayBeEmpty.count(e.path)) {
                    EXPECT_GT(table->table->listView->topLevelItemCount(), 0) << "no rows";
                }
            }
        });
        ++opened;
        // Lets pending events run before checking that the window is gone and the widget count is
        // back.
        QCoreApplication::processEvents();
        EXPECT_TRUE(window.isNull()) << "the window outlived its command";
        EXPECT_EQ(QApplication::topLevelWidgets().size(), topLevels);
        // The recording platform collects any error reported during the command. The list must
        // stay empty after every window.
        EXPECT_TRUE(platform_.errors.isEmpty()) << platform_.errors.join('|').toStdString();
    }
    // Each visible entry adds one, so this pins the number of visible catalogue entries at 127.
    // Hiding or adding an entry changes it.
    EXPECT_EQ(opened, 127);
}

// An SNMPv1 session talks SNMPv2c while a window with 64-bit counters is
// open, so their columns are read; the next command talks SNMPv1 again.
TEST_F(MenuWindows, WindowsWithCounter64TalkV2cWhileOpen) {
    const char* const paths[] = {
        "Basic Configuration > IF-MIB > IfX Table",
        "VLAN > 802.1P > High Capacity > Port Table",
        "Security Management > 802.1X > Port Session Statistics",
        "Security Management > 802.1X > MAC Base Authentication > Session Information",
    };
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        // Resets the session to version 0 before each window, so each path starts from the SNMPv1
        // setting.
        sessionSecurity.version = 0;
        // -1 is the value the check would see if drive never ran, so an undriven window fails the
        // check.
        int versionWhileOpen = -1;
        QString firstRow;
        run(entry(path), [&](TConfigForm& form) {
            // The first binding's request carries the version the open window actually talks. It
            // must be 1 while the window is open.
            versionWhileOpen = form.bindings[0]->request.version;
            // static_cast assumes the first panel of each of these four windows is a table.
            auto* table = static_cast<TSNMPListViewPanel*>(form.panels[0]);
            ASSERT_GT(table->table->listView->topLevelItemCount(), 0);
            QTreeWidgetItem* row = table->table->listView->topLevelItem(0);
            // Joins every cell of the first row with '|', so one search checks all columns for
            // "NOTDONE".
            for (int c = 0; c < row->columnCount(); ++c)
                firstRow += row->text(c) + '|';
        });
        EXPECT_EQ(versionWhileOpen, 1);
        EXPECT_FALSE(firstRow.contains("NOTDONE")) << firstRow.toStdString();
        // The session's own setting is untouched by the window: still 0 after it closes.
        EXPECT_EQ(sessionSecurity.version, 0);
    }

    int versionNext = -1;
    // A window without 64-bit counters, opened after the others, must talk version 0 again.
    run(entry("RMON > RMON Control"),
        [&](TConfigForm& form) { versionNext = form.bindings[0]->request.version; });
    EXPECT_EQ(versionNext, 0);
}

// Commands without a title literal show their menu caption, without the
// blanks around it; they leave the last window title alone.
TEST_F(MenuWindows, CommandsWithoutTitleShowTheirMenuCaption) {
    const struct {
        const char* path;
        const char* caption;
    } cases[] = {
        {"VLAN > 802.1Q > Forwarding/Filtering > Unicast Forwarding Information",
         "Unicast Forwarding Information"},
        {"Layer 2 Management > QoS Management > 802.1p Default Priority Table",
         "802.1p Default Priority Table"},
        {"Layer 3 Management > DNS Basic Configuration", "DNS Basic Configuration"},
        {"Layer 3 Management > OSPF (RFC1850) > Area Info", "Area Info"},
        {"Layer 3 Management > OSPF (RFC1850) > Lsdb  Info", "Lsdb  Info"},
        {"Layer 3 Management > OSPF (RFC1850) > Interface Table", "Interface Table"},
        {"Layer 3 Management > OSPF (RFC1850) > Virtual Interface Table",
         "Virtual Interface Table"},
        {"Layer 3 Management > IGMP > Interface Table", "Interface Table"},
        {"Single IP > Member Switch", "Member Switch"},
        {"Single IP > Candidate Switch", "Candidate Switch"},
        {"Single IP > Group Information", "Group Information"},
        {"PortInfoPopupMenu > Port Information", "Port Information"},
        {"PortInfoPopupMenu > Port Configuration", "Port Configuration"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        main_->noteWindowOpened("before");
        QString caption;
        run(entry(c.path), [&](TConfigForm& form) { caption = form.windowTitle(); });
        // The expected captions are trimmed only at the ends. "Lsdb  Info" keeps its inner double
        // blank.
        EXPECT_EQ(caption, QString(c.caption));
        EXPECT_EQ(main_->lastWindowTitle(), "before");
    }
    // With a title literal: the title, the address text, the last window title.
    QString caption;
    // This command has a title literal. Its caption is the title, ": " and the agent address, and
    // it also becomes the last window title.
    run(entry("Single IP > Neighbor Switch"),
        [&](TConfigForm& form) { caption = form.windowTitle(); });
    EXPECT_EQ(caption, "Neighbor Switch: 127.0.0.1");
    EXPECT_EQ(main_->lastWindowTitle(), caption);
}

// Closing "RMON Control" and "802.1X" > "Configuration" reads the menu
// states again: the items follow the device's setting.
TEST_F(MenuWindows, MenuStatesFollowAfterClosing) {
    TMainForm& m = *main_;
    GenericCommandHooks hooks;
    // Forwards to the main form's menu-state readers. run keeps these two hooks and overwrites
    // only context and windowOpened.
    hooks.rmonMenuState = [&] { m.rmonMenuState(); };
    hooks.dot1xMenuState = [&] { m.dot1xMenuState(); };
    // Actions are found by name. All three must exist, or the rest of the test would dereference
    // null.
    QAction* statistics = m.menus().find("Statistics1");
    QAction* history = m.menus().find("History1");
    QAction* auth = m.menus().find("Auth1");
    ASSERT_TRUE(statistics && history && auth);

    setAgent(kRmonState, "2"); // disabled
    bool stillEnabledWhileOpen = false;
    // The menu item is sampled while the window is still open. It must still be enabled then,
    // because states are read again only on close.
    run(
        entry("RMON > RMON Control"),
        [&](TConfigForm&) { stillEnabledWhileOpen = statistics->isEnabled(); }, hooks);
    EXPECT_TRUE(stillEnabledWhileOpen);
    // After closing with the agent set to "2", both RMON items are disabled.
    EXPECT_FALSE(statistics->isEnabled());
    EXPECT_FALSE(history->isEnabled());
    setAgent(kRmonState, "3");
    run(
        entry("RMON > RMON Control"), [](TConfigForm&) {}, hooks);
    EXPECT_TRUE(statistics->isEnabled());

    setAgent(kAuthControl, "2");
    // The same close-time re-read for 802.1X: "2" disables Auth1 and "1" enables it again.
    run(
        entry("Security Management > 802.1X > Configuration"), [](TConfigForm&) {}, hooks);
    EXPECT_FALSE(auth->isEnabled());
    setAgent(kAuthControl, "1");
    run(
        entry("Security Management > 802.1X > Configuration"), [](TConfigForm&) {}, hooks);
    EXPECT_TRUE(auth->isEnabled());

    // From the menus, with the main window's own hooks.
    setAgent(kRmonState, "2");
    // No run here. The modal handler is registered by hand and the real menu action is triggered,
    // so the main window's own hooks are used. The result of waitFor is not checked.
    whenModal([] {
        auto* form = qobject_cast<TConfigForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        waitFor([&] { return form->activeBinding && !form->activeBinding->busy; });
        form->close();
    });
    // Fires the action's triggered signal. The modal window opens, is closed by the handler above,
    // and the RMON state is read on close.
    m.menus().find("RMON > RMON Control")->trigger();
    EXPECT_FALSE(statistics->isEnabled());
    // Puts the RMON state back to "3", the value the earlier steps ended with.
    setAgent(kRmonState, "3");
    EXPECT_TRUE(platform_.errors.isEmpty()) << platform_.errors.join('|').toStdString();
}

TEST_F(MenuWindows, MemberSwitchAndServerGroupHaveNoEditButton) {
    const struct {
        const char* path;
        bool editHidden;
    } cases[] = {
        {"Single IP > Member Switch", true},
        {"Security Management > AAC > Server Group", true},
        {"Layer 2 Management > Port Management > LACP Port Table", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Starts at the opposite of the expected value, so the EXPECT fails if drive never ran.
        bool hidden = !c.editHidden;
        run(entry(c.path),
            [&](TConfigForm& form) { hidden = form.panels[0]->buttons->editButton->isHidden(); });
        EXPECT_EQ(hidden, c.editHidden);
    }
}

} // namespace
