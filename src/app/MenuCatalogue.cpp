/*
 * Turns a menu table into nested menus and actions under a menu bar or a pop-up, and records for
 * each action its table row, its caption path, the menu action above it, and lookups by name and
 * by path. The table's rows carry a depth and end at the first row with a negative depth. Both
 * build overloads go through add. find resolves a name or a path, and attach wires a command
 * through runGuarded and enables the item. reachable and menusAboveEnabled walk the recorded
 * parents upward.
 */
#include "app/MenuCatalogue.h"

#include "gui/platform/Platform.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <exception>

// Only exceptions derived from std::exception are caught; the error box has no parent widget.
void runGuarded(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        platform().errorBox(nullptr, QString::fromLocal8Bit(e.what()));
    }
}

void MenuCatalogue::build(QMenuBar* bar, const MenuItemSpec* table) {
    add(bar, QString(), table);
}

// Pop-up paths start with the pop-up's object name, so their items read as "PortInfoPopupMenu >
// Port Information".
void MenuCatalogue::build(QMenu* popup, const MenuItemSpec* table) {
    add(popup, popup->objectName(), table);
}

void MenuCatalogue::add(QWidget* root, const QString& rootPath, const MenuItemSpec* table) {
    // Menus open at each depth; a row opens a sub-menu when the next row is
    // deeper than it.
    QList<QWidget*> containers{root};
    QList<QAction*> owners{nullptr};
    QStringList pathParts;
    if (!rootPath.isEmpty())
        pathParts << rootPath;
    // base is 0 for a menu bar and 1 for a pop-up: the root's path parts that stay under every
    // row's own.
    const int base = pathParts.size();

    // Reading row[1] below relies on the terminating row, so a row always has a next row to
    // compare with.
    for (const MenuItemSpec* row = table; row->depth >= 0; ++row) {
        // Trimmed to this row's depth: going from depth 2 back to 0 drops the deeper menus, owners
        // and captions, leaving the open menu at this depth last.
        containers.resize(row->depth + 1);
        owners.resize(row->depth + 1);
        pathParts.resize(base + row->depth);
        QWidget* container = containers.back();
        const QString caption = QString::fromUtf8(row->caption);
        // For example "SNMP V3" at depth 0 followed by "SNMP Engine" at depth 1 becomes a
        // sub-menu, and the next row goes into it.
        const bool opensMenu = row[1].depth > row->depth;

        QAction* action;
        if (opensMenu) {
            auto* menu = new QMenu(caption, container);
            menu->setObjectName(QString::fromUtf8(row->name));
            action = menu->menuAction();
            containers.append(menu);
        } else if (caption == QLatin1String(kSeparatorCaption)) {
            // A separator with a text is a section title to some styles.
            action = new QAction(container);
            action->setSeparator(true);
        } else {
            action = new QAction(caption, container);
        }
        action->setObjectName(QString::fromUtf8(row->name));
        action->setVisible(!row->hidden);
        // These kinds stay off until attach enables them.
        if (row->kind == MenuKind::Generic || row->kind == MenuKind::Dedicated)
            action->setEnabled(false);
        container->addAction(action);

        pathParts << caption;
        // For example "SNMP V3 > SNMP Engine", or with the pop-up's name in front.
        const QString path = pathParts.join(QString::fromUtf8(kMenuPathSeparator));
        actions_.append(action);
        specs_.insert(action, row);
        paths_.insert(action, path);
        // Null at the top level, which ends the upward walks.
        parents_.insert(action, owners.back());
        // A repeated name or path replaces the earlier entry in its lookup.
        byName_.insert(action->objectName(), action);
        byPath_.insert(path, action);
        // Appended after recording, so a sub-menu's own parent is the menu that encloses it.
        if (opensMenu)
            owners.append(action);
    }
}

QAction* MenuCatalogue::find(const QString& nameOrPath) const {
    if (nameOrPath.contains(QString::fromUtf8(kMenuPathSeparator)) ||
        byPath_.contains(nameOrPath)) {
        if (QAction* a = byPath_.value(nameOrPath))
            return a;
    }
    return byName_.value(nameOrPath);
}

bool MenuCatalogue::attach(const QString& nameOrPath, Command command) {
    QAction* action = find(nameOrPath);
    if (!action)
        return false;
    // Earlier commands are dropped, so a second attach replaces the first rather than running
    // both.
    QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
    QObject::connect(action, &QAction::triggered, action,
                     [command = std::move(command)] { runGuarded(command); });
    action->setEnabled(true);
    action->setStatusTip(QString());
    commands_.insert(action);
    return true;
}

const MenuItemSpec* MenuCatalogue::itemRow(const QAction* action) const {
    return specs_.value(action);
}

QString MenuCatalogue::path(const QAction* action) const {
    return paths_.value(action);
}

bool MenuCatalogue::menusAboveEnabled(const QAction* action) const {
    // Qt keeps a hidden menu disabled: only a shown one that is off counts.
    for (const QAction* a = parents_.value(action); a; a = parents_.value(a))
        if (a->isVisible() && !a->isEnabled())
            return false;
    return true;
}

bool MenuCatalogue::reachable(const QAction* action) const {
    // Starts at the item itself, unlike menusAboveEnabled, which starts at its parent.
    for (const QAction* a = action; a; a = parents_.value(a))
        if (!a->isVisible())
            return false;
    return true;
}
