/*
 * Implements the shared two-state behaviour of the access list windows. The tree's selection
 * signal and the model's reset signal both call selectionChanged, which enables or disables the
 * idle controls and then calls the subclass's rowChosen or clearFields. Refresh, writeLeavingOut
 * and the write in destroySelected all end in idle(), which clears the table selection and runs
 * that switch again. Option texts shown in combos or cells are turned back into numbers through an
 * NvOptionList.
 */
#include "gui/features/acl/AclForm.h"

#include "core/NvOptionList.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QTreeWidget>

#include <charconv>

namespace {

// Maps the display text to its value string through the list, then parses the whole string as an
// integer. A parse failure or any trailing characters give 0, so a value "2x" yields 0, not 2.
int valueOf(const std::string& text, const NvOptionList& list) {
    const std::string value = list.textToValue(text);
    int n = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    return ec == std::errc() && end == value.data() + value.size() ? n : 0;
}

} // namespace

TAclForm::TAclForm(const FeatureContext& context, int designedWidth, int designedHeight)
    : TListFeatureForm(context, designedWidth, designedHeight, Messages::StatusBar) {
    StatusPanel = addStatusPanel(nullptr);
}

TAclForm::~TAclForm() {
    // Cuts both signal sources before the form goes away, so a late reset or selection signal
    // cannot reach selectionChanged.
    disconnect(ListView1->model(), nullptr, this, nullptr);
    disconnect(ListView1, nullptr, this, nullptr);
}

int TAclForm::shownValue(const QComboBox* combo, const NvOptionList& list) {
    if (combo->currentIndex() < 0)
        return 0;
    return valueOf(combo->currentText().toStdString(), list);
}

// Uses only the first selected row. Its cell is fetched from the table controller by the row's
// top-level index in the tree.
int TAclForm::selectedValue(int variable, const NvOptionList& list) const {
    const QList<QTreeWidgetItem*> rows = ListView1->selectedItems();
    if (rows.isEmpty() || !table_)
        return 0;
    return valueOf(
        table_->cell(ListView1->indexOfTopLevelItem(rows.first()), variable).toStdString(), list);
}

void TAclForm::followSelection() {
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, &TAclForm::selectionChanged);
    // A read empties the list without a selection signal.
    connect(ListView1->model(), &QAbstractItemModel::modelReset, this, &TAclForm::selectionChanged);
    selectionChanged();
}

void TAclForm::selectionChanged() {
    // The selection is read from the table controller. A selection disables the idle controls and
    // lets the subclass react to the row; no selection re-enables them and empties the fields.
    const bool selected = table_ && table_->hasSelection();
    for (QWidget* w : idleControls_)
        w->setEnabled(!selected);
    if (selected)
        rowChosen();
    else
        clearFields();
}

bool TAclForm::listed(const std::vector<std::pair<int, QString>>& cells) const {
    // Keys are numbers: "05" names profile 5.
    return table_ && table_->findRowByValue(cells) >= 0;
}

bool TAclForm::writeLeavingOut(const std::vector<int>& leftOut) {
    if (!table_)
        return false;
    // idle runs whether or not the agent took the write, so a failed write also drops the
    // selection.
    const bool written = table_->write(leftOut);
    idle();
    return written;
}

bool TAclForm::destroySelected(int statusVariable, QComboBox* statusCombo) {
    if (!table_ || !table_->hasSelection())
        return false;
    // The combo shows "destroy" before the write. If the combo has no such entry, findText gives
    // -1 and the combo shows nothing.
    statusCombo->setCurrentIndex(statusCombo->findText(QStringLiteral("destroy")));
    const bool written = table_->writeSelectedStatus(statusVariable, "destroy");
    idle();
    return written;
}

void TAclForm::GetButtonClick() {
    if (table_)
        table_->refresh();
    idle();
}

void TAclForm::idle() {
    if (table_)
        table_->clearSelection();
    selectionChanged();
}
