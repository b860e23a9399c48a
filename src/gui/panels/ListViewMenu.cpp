/*
 * Reads what a QTreeWidget shows and copies it to the clipboard as tab-separated text or writes it
 * to a CSV file. columnsOnScreen fixes the column order once, and both captions and cells follow
 * that order. An event filter on the application catches context-menu requests aimed at a list
 * view or its viewport. It builds a menu with addListViewActions and pops it up, and the menu
 * frees itself when closed.
 */
#include "gui/panels/ListViewMenu.h"

#include "core/NvTableText.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/platform/Platform.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTreeWidget>

namespace {

std::vector<int> columnsOnScreen(const QTreeWidget& view) {
    const QHeaderView* header = view.header();
    std::vector<int> columns;
    // Walking visual positions gives the order on screen even after the user drags columns. The
    // text is then read through the logical index.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (!header->isSectionHidden(column) && header->sectionSize(column) > 0)
            columns.push_back(column);
    }
    return columns;
}

// The list view a context-menu event is for: the view itself (the keyboard's
// menu key) or its viewport (the mouse).
QTreeWidget* listViewOf(QObject* receiver) {
    if (auto* view = qobject_cast<QTreeWidget*>(receiver))
        return view;
    auto* widget = qobject_cast<QWidget*>(receiver);
    auto* view = widget ? qobject_cast<QTreeWidget*>(widget->parentWidget()) : nullptr;
    // Only the view's own viewport counts; another child of the view, such as its header, is not
    // the viewport and gets no menu.
    return view && view->viewport() == widget ? view : nullptr;
}

class ListViewMenuHook : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        // Every other event is left to go on.
        if (event->type() != QEvent::ContextMenu)
            return false;
        QTreeWidget* view = listViewOf(receiver);
        // Views with a custom or action-based context menu policy keep their own menu.
        if (!view || !view->isVisible() || view->contextMenuPolicy() != Qt::DefaultContextMenu)
            return false;
        const auto* request = static_cast<QContextMenuEvent*>(event);
        QPoint at = request->globalPos();
        // For the menu key, the mouse position is not used. With no current item,
        // QRect(0,0,0,0).bottomLeft() is (0,-1), the viewport's top edge.
        if (request->reason() == QContextMenuEvent::Keyboard) {
            // The menu key: below the current row, or at the top of the rows.
            const QRect row =
                view->currentItem() ? view->visualItemRect(view->currentItem()) : QRect(0, 0, 0, 0);
            at = view->viewport()->mapToGlobal(row.bottomLeft());
        }
        // The menu is parented to the view and deleted on close; popup returns at once, and
        // returning true keeps the view's own handler from running.
        auto* menu = new QMenu(view);
        menu->setObjectName(QStringLiteral("listViewMenu"));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        addListViewActions(*menu, *view);
        menu->popup(at);
        return true;
    }
};

} // namespace

ListViewContent listViewContent(const QTreeWidget& view, bool selectedRowsOnly) {
    const std::vector<int> columns = columnsOnScreen(view);
    ListViewContent content;
    const QTreeWidgetItem* captions = view.headerItem();
    // Header captions are always filled, so an empty or fully filtered view still yields a header.
    for (int c : columns)
        content.header.push_back(captions->text(c).toStdString());
    // Only top-level items are read; child items of a row are not included.
    for (int i = 0; i < view.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = view.topLevelItem(i);
        if (item->isHidden() || (selectedRowsOnly && !item->isSelected()))
            continue;
        std::vector<std::string> cells;
        cells.reserve(columns.size());
        for (int c : columns)
            cells.push_back(item->text(c).toStdString());
        content.rows.push_back(std::move(cells));
    }
    return content;
}

void copyListViewRows(const QTreeWidget& view) {
    copyListView(view, true);
}

void copyListView(const QTreeWidget& view, bool selectedRowsOnly) {
    const ListViewContent content = listViewContent(view, selectedRowsOnly);
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(tabText(content.header, content.rows)));
}

QString suggestedCsvName(const QTreeWidget& view) {
    // Captions are a title, ": " and the device address.
    QString name = view.window()->windowTitle().section(QStringLiteral(": "), 0, 0).trimmed();
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    // A window with an empty title, or one that starts with ": ", offers "table.csv".
    if (name.isEmpty())
        name = QStringLiteral("table");
    return name + QStringLiteral(".csv");
}

bool exportListViewCsv(QTreeWidget& view) {
    QWidget* window = view.window();
    // Part of a table is not the table: the menu offers no export meanwhile,
    // and a read that began after the menu opened is refused here.
    if (NvSNMPRequest2Edits::isReading(view)) {
        platform().message(window, QStringLiteral("Get data not complete"));
        return false;
    }
    const std::optional<QString> fileName =
        platform().saveFileName(window, QStringLiteral("Export CSV"), suggestedCsvName(view),
                                QStringLiteral("CSV files (*.csv)"));
    // No name (the dialog was cancelled) or an empty name writes nothing and shows nothing.
    if (!fileName || fileName->isEmpty())
        return false;
    // The export always takes every visible row, whatever is selected.
    const ListViewContent content = listViewContent(view, false);
    return writeChosenFile(window, *fileName, csvText(content.header, content.rows));
}

void addListViewActions(QMenu& menu, QTreeWidget& view) {
    QAction* copy = menu.addAction(QStringLiteral("Copy"));
    copy->setObjectName(QStringLiteral("actionCopy"));
    // The enabled states reflect the moment the menu is built; export re-checks the read when it
    // runs.
    copy->setEnabled(!view.selectedItems().isEmpty());
    // The view is the connections' context: nothing runs once it is gone.
    QObject::connect(copy, &QAction::triggered, &view, [&view] { copyListViewRows(view); });
    QAction* exportCsv = menu.addAction(QStringLiteral("Export CSV\u2026"));
    exportCsv->setObjectName(QStringLiteral("actionExportCsv"));
    exportCsv->setEnabled(!NvSNMPRequest2Edits::isReading(view));
    QObject::connect(exportCsv, &QAction::triggered, &view, [&view] { exportListViewCsv(view); });
}

void installListViewMenus(QCoreApplication& app) {
    // The hook is parented to the application, so it lives as long as the application does.
    app.installEventFilter(new ListViewMenuHook(&app));
}
