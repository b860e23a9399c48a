/*
 * Drives a list binding's table inside a list window. It keeps the row count label and the row
 * buttons in step with the list view, reads the table again, finds rows by cell text or by value,
 * and writes rows through the binding under an access guard. Writes refuse to run while the
 * binding is busy, run synchronously, and refresh only after they succeed. An optional secret
 * column is masked in the view as rows arrive, with its real text kept for each item.
 */
#include "gui/features/common/TableController.h"

#include "core/NvAccessGuard.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/FeatureForm.h"
#include "gui/platform/Platform.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include <algorithm>

TTableController::TTableController(TFeatureForm& window, NvSNMPRequest2Edits& binding,
                                   QLabel* rowCountText)
    : QObject(&window), window_(window), binding_(binding), rowCountText_(rowCountText) {
    QTreeWidget* view = list();
    if (view) {
        QAbstractItemModel* model = view->model();
        // Insertions, removals and resets all change the count; the label is also set once at the
        // end of the constructor for rows already present.
        connect(model, &QAbstractItemModel::rowsInserted, this, &TTableController::showRowCount);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &TTableController::showRowCount);
        connect(model, &QAbstractItemModel::modelReset, this, &TTableController::showRowCount);
        connect(view, &QTreeWidget::itemSelectionChanged, this,
                &TTableController::selectionChanged);
    }
    showRowCount();
}

QTreeWidget* TTableController::list() const {
    return binding_.listView();
}

void TTableController::setRowButtons(std::vector<QWidget*> buttons) {
    rowButtons_ = std::move(buttons);
    selectionChanged();
}

void TTableController::refresh() {
    // A read already under way is left alone rather than started twice on the same request.
    if (binding_.busy)
        return;
    window_.guarded([this] { binding_.get(); });
    // Runs whether or not the read succeeded, so the row buttons match the current selection.
    selectionChanged();
}

bool TTableController::busy() const {
    return binding_.busy;
}

bool TTableController::hasSelection() const {
    QTreeWidget* view = list();
    return view && !view->selectedItems().isEmpty();
}

bool TTableController::requireSelection() {
    if (hasSelection())
        return true;
    platform().message(&window_, QStringLiteral("Choose the item first."));
    return false;
}

bool TTableController::requireIdle(const QString& message) {
    if (!binding_.busy)
        return true;
    platform().message(&window_, message);
    return false;
}

void TTableController::clearSelection() {
    if (QTreeWidget* view = list())
        view->clearSelection();
    selectionChanged();
}

int TTableController::rowCount() const {
    QTreeWidget* view = list();
    return view ? view->topLevelItemCount() : 0;
}

QString TTableController::cell(int row, int variable) const {
    QTreeWidget* view = list();
    const int column = binding_.columnOf(variable);
    // An unknown variable, a variable without a column, or a row out of range gives an empty
    // string.
    if (!view || column < 0 || row < 0 || row >= view->topLevelItemCount())
        return {};
    return view->topLevelItem(row)->text(column);
}

template <class Same>
int TTableController::findRowWith(const std::vector<std::pair<int, QString>>& cells,
                                  Same same) const {
    // A row must match every given pair; an empty list matches the first row. The result is -1
    // when no row matches.
    for (int row = 0; row < rowCount(); ++row) {
        const bool all = std::all_of(cells.begin(), cells.end(), [&](const auto& c) {
            return same(cell(row, c.first), c.second);
        });
        if (all)
            return row;
    }
    return -1;
}

int TTableController::findRow(const std::vector<std::pair<int, QString>>& cells) const {
    return findRowWith(cells, [](const QString& a, const QString& b) { return a == b; });
}

int TTableController::findRowByValue(const std::vector<std::pair<int, QString>>& cells) const {
    return findRowWith(cells, &TTableController::sameValue);
}

bool TTableController::sameValue(const QString& a, const QString& b) {
    bool aNumber = false;
    bool bNumber = false;
    const qlonglong x = a.toLongLong(&aNumber);
    const qlonglong y = b.toLongLong(&bNumber);
    // Numbers compare by value, so "010" and "10" match; if either side is not a number, both
    // compare as text, so "10" and "ten" do not.
    return aNumber && bNumber ? x == y : a == b;
}

bool TTableController::write(const std::vector<int>& excluded, bool refreshAfter) {
    return writeGuarded(excluded, {}, -1, {}, refreshAfter);
}

bool TTableController::writeStatus(int statusVariable, const std::string& statusText,
                                   bool refreshAfter) {
    std::vector<int> kept;
    // Indices 0 to keyCount - 1 plus the status variable are kept; with two keys and status
    // variable 5, the guard leaves only 0, 1 and 5 in the set.
    for (int i = 0; i < binding_.request.varList.keyCount; ++i)
        kept.push_back(i);
    kept.push_back(statusVariable);
    return writeGuarded({}, kept, statusVariable, statusText, refreshAfter);
}

bool TTableController::writeSelectedStatus(int statusVariable, const std::string& statusText) {
    if (!requireSelection() || !requireIdle())
        return false;
    // The selection is cleared whether or not the write succeeded.
    const bool written = writeStatus(statusVariable, statusText);
    clearSelection();
    return written;
}

bool TTableController::writeGuarded(const std::vector<int>& excluded, const std::vector<int>& kept,
                                    int statusVariable, const std::string& statusText,
                                    bool refreshAfter) {
    // A write during a read would end the read's busy state with its own,
    // and the read after the write would start a second walk on the request.
    if (!requireIdle())
        return false;
    bool written;
    {
        NvAccessGuard guard(binding_.request.varList);
        for (int v : excluded)
            guard.exclude(v);
        if (!kept.empty())
            guard.excludeAllBut(kept);
        // An empty secret field sends no value for the secret variable.
        if (secretVariable_ >= 0 && secretEdit_->text().isEmpty())
            guard.exclude(secretVariable_);
        const bool asynchronous = binding_.asynchronous;
        // Forced synchronous so that written holds the set's outcome before refresh runs. The old
        // setting is restored after guarded returns, which also happens when the action fails,
        // since guarded reports failures rather than passing them on.
        binding_.asynchronous = false;
        written = window_.guarded([&] {
            // Unbound, so collecting leaves them alone.
            applyNewRowKeys();
            if (statusVariable < 0 && secretVariable_ >= 0) {
                // The secret's variable holds the mask copied from the list.
                binding_.collectValues();
                // Replaced by the edit's text, which was left out of the set when empty.
                binding_.request.varList.item(secretVariable_).value =
                    secretEdit_->text().toStdString();
                binding_.set(false, false);
                return;
            }
            if (statusVariable < 0) {
                binding_.set(false, true);
                return;
            }
            // Keys from the selected row as listed, not from edits the
            // operator may have changed since.
            binding_.copySelectedRow();
            binding_.request.varList.item(statusVariable).value = statusText;
            binding_.set(false, false);
        });
        binding_.asynchronous = asynchronous;
    }
    // An agent applies a set whole or not at all: after a refusal the list
    // is still right, and a new read would put its own outcome line over the
    // refusal's message in a status bar.
    if (refreshAfter && written)
        refresh();
    return written;
}

void TTableController::setNewRowKey(int variable, std::string value) {
    // Keys are kept in the order given and applied only when a new row is written.
    newRowKeys_.emplace_back(variable, std::move(value));
}

void TTableController::applyNewRowKeys() {
    // With a row selected, the write changes that row, so the new-row keys are left out.
    if (hasSelection())
        return;
    for (const auto& [variable, value] : newRowKeys_)
        binding_.request.varList.item(variable).value = value;
}

const QString TTableController::kSecretMask = QStringLiteral("********");

void TTableController::setSecret(int variable, QLineEdit* edit) {
    secretVariable_ = variable;
    secretEdit_ = edit;
    edit->setEchoMode(QLineEdit::Password);
    if (QTreeWidget* view = list()) {
        // Before the row is painted: the texts of a row arrive with it.
        QAbstractItemModel* model = view->model();
        connect(model, &QAbstractItemModel::rowsInserted, this, &TTableController::maskSecrets);
        connect(model, &QAbstractItemModel::dataChanged, this, &TTableController::maskSecrets);
        // A reset deletes the items, so their stored secrets, keyed by item pointer, are dropped.
        connect(model, &QAbstractItemModel::modelReset, this, [this] { secrets_.clear(); });
    }
    maskSecrets();
}

QString TTableController::secretOf(int row) const {
    QTreeWidget* view = list();
    if (!view || row < 0 || row >= view->topLevelItemCount())
        return {};
    const auto found = secrets_.find(view->topLevelItem(row));
    // Empty for a row out of range or a row that was never masked.
    return found == secrets_.end() ? QString() : found->second;
}

void TTableController::maskSecrets() {
    QTreeWidget* view = list();
    const int column = binding_.columnOf(secretVariable_);
    // Nothing happens until the binding has a list and a column for the secret.
    if (!view || column < 0)
        return;
    for (int row = 0; row < view->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = view->topLevelItem(row);
        // Already masked items are skipped, so the dataChanged signal from setText does not store
        // the mask as the secret.
        if (item->text(column) == kSecretMask)
            continue;
        secrets_[item] = item->text(column);
        item->setText(column, kSecretMask);
    }
}

void TTableController::showRowCount() {
    if (rowCountText_)
        rowCountText_->setText(QString::number(rowCount()));
}

void TTableController::selectionChanged() {
    const bool selected = hasSelection();
    // Row buttons are enabled only while some row is selected.
    for (QWidget* b : rowButtons_)
        b->setEnabled(selected);
}
