// The dedicated command table behind the menus: every built window opens from
// its menu item with its caption, and the items of windows not built yet stay
// disabled and say why.
#include "FeatureFixture.h"

#include "app/MainForm.h"
#include "catalogue/MenuTable.h"
#include "gui/features/FeatureCommands.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

using kxtest::FeatureFixture;

class FeatureCommands : public FeatureFixture {};

TEST_F(FeatureCommands, EveryBuiltWindowOpensFromItsMenuItem) {
    TMainForm main({"/I127.0.0.1"});
    restartSim({});
    int opened = 0;
    for (QAction* a : main.menus().actions()) {
        const MenuItemSpec* row = main.menus().itemRow(a);
        if (row->kind != MenuKind::Dedicated)
            continue;
        const FeatureCommand* command = findFeatureCommand(row->target);
        if (!command) {
            if (!main.menus().hasCommand(a)) {
                EXPECT_FALSE(a->isEnabled()) << row->target;
                EXPECT_EQ(a->statusTip(), "Not available in this version") << row->target;
            }
            continue;
        }
        // Qt keeps a hidden action disabled; its command runs all the same.
        ASSERT_TRUE(a->isVisible() ? a->isEnabled() : main.menus().hasCommand(a)) << row->target;
        EXPECT_TRUE(a->statusTip().isEmpty());
        QString seen, className;
        // Polled: a window that reads synchronously at creation runs the
        // event loop before it is shown.
        QTimer closer;
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto* w = qobject_cast<TFeatureForm*>(QApplication::activeModalWidget())) {
                seen = w->windowTitle();
                className = QString::fromLatin1(w->metaObject()->className());
                w->close();
                closer.stop();
            }
        });
        closer.start();
        a->trigger();
        EXPECT_EQ(className, row->target);
        const QString title =
            command->title ? QString::fromUtf8(command->title) + "127.0.0.1" : seen;
        EXPECT_EQ(seen, title) << row->target;
        EXPECT_FALSE(seen.isEmpty());
        ++opened;
    }
    EXPECT_GE(opened, 1);
    EXPECT_EQ(platform_.errors, QStringList{});
}

// "--open PATH" runs the item's command once discovery has ended.
TEST_F(FeatureCommands, OpenOnTheCommandLineRunsTheItemAfterDiscovery) {
    const QStringList cases[] = {
        {"/I127.0.0.1", "--open", "Layer 3 Management > IP Management > IP Static Routing Table"},
        // Blanks around the separators do not matter; a hidden item runs.
        {"/I127.0.0.1", "--open=Basic Configuration>Agent Management >Multiple Config "
                        "Management >  Multiple Config Control"},
        // A caption ending in a blank ("802.1Q VLAN ") is named without it.
        {"/I127.0.0.1", "--open", "VLAN > 802.1Q > 802.1Q VLAN > Static Table"},
        // An item hidden itself, not only through its menu.
        {"/I127.0.0.1", "--open",
         "VLAN > 802.1Q > Forwarding/Filtering > Tp Group Destination Forwarded"},
    };
    const char* const classes[] = {"TIpStaticRouteForm", "TMultipleConfigControlForm",
                                   "TVlanStaticForm", "TTpGroupDestinationForwardedForm"};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].join(' ').toStdString());
        TMainForm main(cases[i]);
        restartSim({});
        // The option is no switch of the device's.
        EXPECT_EQ(main.startup().passOn().address, "127.0.0.1");
        QString className;
        QTimer closer;
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto* w = qobject_cast<TFeatureForm*>(QApplication::activeModalWidget())) {
                className = QString::fromLatin1(w->metaObject()->className());
                w->close();
            }
        });
        closer.start();
        main.formActivate();
        // Queued behind discovery, not run inside it.
        EXPECT_TRUE(className.isEmpty());
        QElapsedTimer clock;
        clock.start();
        while (className.isEmpty() && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        EXPECT_EQ(className, QString::fromLatin1(classes[i]));
    }
    EXPECT_EQ(platform_.errors, QStringList{});
}

// A path that names no command, or a disabled one, only says so in the status
// bar.
TEST_F(FeatureCommands, OpenWithAPathThatRunsNothingSaysWhy) {
    const struct {
        const char* path;
        const char* status;
    } cases[] = {
        {"Layer 3 Management > IP Management > No Such Table",
         "No menu command \"Layer 3 Management > IP Management > No Such Table\""},
        {"Layer 3 Management > IP Management",
         "No menu command \"Layer 3 Management > IP Management\""},
        {"", "No menu command \"\""},
        // Below a menu that is off outside SNMPv3 sessions.
        {"SNMP V3 > SNMP Engine", "The menu command \"SNMP V3 > SNMP Engine\" is not available"},
        // Disabled below, as the device's state disables items.
        {"Layer 2 Management > Port Management > Port Trunk Table",
         "The menu command \"Layer 2 Management > Port Management > Port Trunk Table\" is not "
         "available"},
    };
    TMainForm main({"/I127.0.0.1"});
    main.menus().find("Layer 2 Management > Port Management > Port Trunk Table")->setEnabled(false);
    restartSim({});
    QTimer closer;
    bool opened = false;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            opened = true;
            w->close();
        }
    });
    closer.start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_FALSE(main.openMenuCommand(QString::fromUtf8(c.path)));
        EXPECT_EQ(main.statusText(), QString::fromUtf8(c.status));
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(opened);
    EXPECT_EQ(platform_.errors, QStringList{});
}
