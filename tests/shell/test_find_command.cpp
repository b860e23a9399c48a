// "Find a Command" (Ctrl+K, Help menu): the enabled commands by caption and
// menu path, narrowed by every word typed; Enter runs the chosen one as its
// menu item would.
#include "KxSimAgent.h"
#include "ShellFixture.h"
#include "app/FindCommandForm.h"
#include "app/MainForm.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>

using FindCommand = ShellTest;

// Each case runs the matcher on one fixed path. An empty or all-blank search matches, runs of
// spaces only separate words, and every word must occur somewhere in the path in any order and
// letter case, so "utilization CPU" matches. One absent word fails the whole search, as "cpu
// memory" shows. "Agent>CPU" fails because it stays one word, while the path has spaces around
// each " > ".
TEST(FindCommandSearch, EveryWordOccursInThePathInAnyOrderAndCase) {
    const QString path = "Basic Configuration > Agent Management > CPU Utilization";
    const struct {
        const char* search;
        bool matches;
    } cases[] = {
        {"", true},          {"cpu", true},           {"utilization CPU", true},
        {"agent cpu", true}, {"  cpu   util ", true}, {"cpu memory", false},
        {"ram", false},      {"Agent>CPU", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search);
        EXPECT_EQ(TFindCommandForm::matches(path, c.search), c.matches);
    }
}

TEST_F(FindCommand, CtrlKFindsAnEnabledCommandAndEnterRunsIt) {
    kxtest::KxSimAgent sim;
    writeDeviceFileFor(sim.port());
    TMainForm form({"/I127.0.0.1", "/Rtansel", "/Wgrovent", "/v1"});
    form.show();
    // First activation reads the stack inside its waiting window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.activated(); }, 20000));
    // Activation opens a modal waiting window. The Ctrl+K click below needs the main form active
    // with no modal on top, so the test waits for that window to go and then brings the form back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QApplication::activeModalWidget(); }, 20000));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    const QString generic = "Basic Configuration > Agent Management > CPU Utilization";
    // The session was started with /v1, so this item must be disabled, and its path must later be
    // missing from the command list.
    QAction* disabled = form.menus().find("VACM1"); // SNMPv3 only
    ASSERT_TRUE(disabled && !disabled->isEnabled());
    QStringList all, found;
    QString opened;
    QTimer poll;
    poll.setInterval(20);
    // The dialogs run modal, so the Ctrl+K click does not return until they close, and this timer
    // acts from inside their event loops. The tick that first sees the find form records every
    // listed command, types the search, keeps the rows still visible and presses Enter. A later
    // tick that sees another dialog after that records its title, closes it and stops polling.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* find = qobject_cast<TFindCommandForm*>(modal)) {
            // Only the first tick acts on the find form. Ticks that still see it while it closes
            // do nothing.
            if (!all.isEmpty())
                return;
            for (int i = 0; i < find->lstCommands->count(); ++i)
                all << find->lstCommands->item(i)->text();
            QTest::keyClicks(find->edtFind, "cpu UTIL");
            for (int i = 0; i < find->lstCommands->count(); ++i)
                if (!find->lstCommands->item(i)->isHidden())
                    found << find->lstCommands->item(i)->text();
            QTest::keyClick(find->edtFind, Qt::Key_Return);
        } else if (auto* window = qobject_cast<QDialog*>(modal); window && !all.isEmpty()) {
            opened = window->windowTitle();
            window->reject();
            poll.stop();
        }
    });
    poll.start();
    QTest::keyClick(&form, Qt::Key_K, Qt::ControlModifier);
    // Also stops the timer when no second dialog appeared.
    poll.stop();

    EXPECT_TRUE(all.contains(generic));
    EXPECT_FALSE(all.contains(form.menus().path(disabled)));
    EXPECT_TRUE(all.contains("VLAN > 802.1Q > 802.1Q VLAN > Static Table")); // "802.1Q VLAN "
    EXPECT_FALSE(all.contains("Layer 3 Management > IP Address Filter"));    // hidden
    EXPECT_FALSE(all.contains("SNMP V3 > SNMP Engine")); // its menu is off outside SNMPv3
    EXPECT_EQ(found, QStringList{generic});
    EXPECT_FALSE(opened.isEmpty()) << "the generic window did not open";
    EXPECT_EQ(opened, form.lastWindowTitle());
    EXPECT_EQ(form.findChild<TFindCommandForm*>(), nullptr); // gone before the command ran

    // The Help menu holds it too.
    QAction* item = form.findChild<QAction*>("FindCommand1");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Find a Command…");
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    EXPECT_TRUE(form.menus().find("Help1")->menu()->actions().contains(item));
    EXPECT_EQ(sim.stop(), 0);
}
