// "Copy" and "Export CSV…" on every list view. One application-wide hook
// gives them to the context menu of any visible QTreeWidget, so no window
// has to ask for them; a list view with a context menu of its own adds them
// to it with addListViewActions.
#pragma once

#include <string>
#include <vector>

class QCoreApplication;
class QMenu;
class QString;
class QTreeWidget;

// What a list view shows: the captions of its columns and the rows' cells,
// in the order on screen. Hidden and zero-width columns (the binding's data
// columns) and hidden rows are left out.
struct ListViewContent {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};
ListViewContent listViewContent(const QTreeWidget& view, bool selectedRowsOnly);

// Copy: the header and the selected rows, tab-separated, to the clipboard.
void copyListViewRows(const QTreeWidget& view);
// The same with every row when `selectedRowsOnly` is false.
void copyListView(const QTreeWidget& view, bool selectedRowsOnly);

// Export CSV…: asks for a file name through the platform, then writes the
// whole table as CSV. A file that cannot be written, or a table still being
// read, is reported in a message box. True when the file was written.
bool exportListViewCsv(QTreeWidget& view);

// The file name first offered: the window's title without the device
// address, ".csv" appended.
QString suggestedCsvName(const QTreeWidget& view);

// Appends the two actions to a menu for the view.
void addListViewActions(QMenu& menu, QTreeWidget& view);

// Installs the hook: a context-menu request on a visible list view that
// keeps the default policy pops up a menu with the two actions.
void installListViewMenus(QCoreApplication& app);
