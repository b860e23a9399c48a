// Test support: a list view's context menu opened as a right click opens it.
#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTreeWidget>

namespace kxtest {

// Sends the right click's context-menu request to the view's rows and returns
// the menu that came up, or nullptr.
inline QMenu* openListViewMenu(QTreeWidget& view, QPoint at = QPoint(4, 4)) {
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(view.viewport(), &request);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Opens the menu, triggers one of its actions ("actionCopy",
// "actionExportCsv") and closes the menu; false when the menu or an enabled
// action was missing.
inline bool chooseFromListViewMenu(QTreeWidget& view, const char* action) {
    QMenu* menu = openListViewMenu(view);
    if (!menu)
        return false;
    auto* chosen = menu->findChild<QAction*>(QString::fromLatin1(action));
    const bool ok = chosen && chosen->isEnabled();
    menu->close();
    if (ok)
        chosen->trigger();
    return ok;
}

} // namespace kxtest
