// The dedicated command table behind the menus: every built window opens from
// its menu item with its caption, and the items of windows not built yet stay
// disabled and say why.
#include "FeatureFixture.h"

#include "app/MainForm.h"
#include "app/MenuTable.h"
#include "features/FeatureCommands.h"

#include <QAction>
#include <QApplication>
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
        ASSERT_TRUE(a->isEnabled()) << row->target;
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
