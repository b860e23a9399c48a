// The menu bar and the port pop-up generated from the menu tables, with the
// commands attached to their items.
#pragma once

#include "catalogue/MenuTable.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class MenuCatalogue {
public:
    using Command = std::function<void()>;

    // Builds the items of a table into a menu bar or a pop-up menu. Items of
    // kind Generic and Dedicated stay disabled until a command is attached.
    void build(QMenuBar* bar, const MenuItemSpec* table);
    void build(QMenu* popup, const MenuItemSpec* table);

    // An item by its name ("VACM1") or its menu path of captions joined by
    // " > " ("SNMP V3 > SNMP Engine"); nullptr when there is none. Pop-up
    // items are found by name or as "PortInfoPopupMenu > Port Information".
    QAction* find(const QString& nameOrPath) const;

    // Attaches the command to the item and enables it. A failure escaping
    // the command goes to the platform's error box. False when no such item.
    bool attach(const QString& nameOrPath, Command command);

    bool hasCommand(const QAction* action) const { return commands_.contains(action); }
    const MenuItemSpec* itemRow(const QAction* action) const;
    QString path(const QAction* action) const;
    // Every item of the tables in menu order (sub-menus included).
    const QList<QAction*>& actions() const { return actions_; }

    // Visible when the item and every menu above it are visible.
    bool reachable(const QAction* action) const;
    // No shown menu above the item is disabled ("SNMP V3" is disabled as a
    // whole outside SNMPv3 sessions, not item by item).
    bool menusAboveEnabled(const QAction* action) const;

private:
    void add(QWidget* root, const QString& rootPath, const MenuItemSpec* table);

    QList<QAction*> actions_;
    QHash<const QAction*, const MenuItemSpec*> specs_;
    QHash<const QAction*, QString> paths_;
    QHash<const QAction*, QAction*> parents_;
    QHash<QString, QAction*> byName_;
    QHash<QString, QAction*> byPath_;
    QSet<const QAction*> commands_;
};

// Runs a command; a failure escaping it is shown in the platform's error box.
void runGuarded(const std::function<void()>& command);
