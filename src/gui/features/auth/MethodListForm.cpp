/*
 * Shared body of the login and enable method-list windows, driven by a Design that names the
 * table, the widgets and the messages. The constructor builds a grid editor with a name, four type
 * and group pairs and a row status, binds them to the list, and follows selection changes.
 * selectionChanged, typeChosen and applyTypeRules keep the editor consistent: a selection locks
 * the name and Add, and a group edit is enabled only for the server-group type. Add and Edit
 * validate, then methodCheck decides which methods count and writeList writes them. Delete, or a
 * destroy status chosen under Edit, goes through refuseDefaultRemoval and deleteList, and each
 * successful write ends in resetEditor.
 */
#include "gui/features/auth/MethodListForm.h"

#include "core/NvAccessGuard.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/platform/Platform.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

const QString TMethodListForm::kDefaultList = QStringLiteral("default");

namespace {

// kOther marks an unused method in methodCheck. kServerGroup is compared with the item text in
// writeList, while applyTypeRules compares the item index with kServerGroupItem.
const QString kOther = QStringLiteral("other");
const QString kServerGroup = QStringLiteral("server-group");

// The terminal methods: "local" or "local-enable", and "none".
constexpr int kFirstTerminalItem = 5;
constexpr int kLastTerminalItem = 6;

} // namespace

TMethodListForm::TMethodListForm(const FeatureContext& context, const Design& design)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::StatusBar),
      design_(design) {
    setObjectName(QString::fromLatin1(design.objectName));
    nameEdit = designed<QLineEdit>(design.nameEdit, this);
    auto* editor = new QGridLayout;
    editor->addWidget(new QLabel(QString::fromLatin1(design.nameLabel), this), 0, 0);
    editor->addWidget(nameEdit, 0, 1, 1, 3);
    // Method m sits on grid row m+1, which leaves row 0 for the name and row 5 for the row status.
    for (int m = 0; m < 4; ++m) {
        typeCombos[m] = designed<QComboBox>(design.typeCombos[m], this);
        groupEdits[m] = designed<QLineEdit>(design.groupEdits[m], this);
        editor->addWidget(new QLabel(QStringLiteral("Method%1 Type").arg(m + 1), this), m + 1, 0);
        editor->addWidget(typeCombos[m], m + 1, 1);
        editor->addWidget(new QLabel(QStringLiteral("Server Group"), this), m + 1, 2);
        editor->addWidget(groupEdits[m], m + 1, 3);
        // The operator's choice only: a row shown by the binding keeps its group.
        connect(typeCombos[m], &QComboBox::activated, this, [this, m] { typeChosen(m); });
    }
    RowComboBox = designed<QComboBox>("RowComboBox", this);
    editor->addWidget(new QLabel(QStringLiteral("Row Status"), this), 5, 0);
    editor->addWidget(RowComboBox, 5, 1);

    addRefreshButton();
    EditButton = addButton("EditButton", QStringLiteral("Edit"), &TMethodListForm::EditButtonClick);
    AddButton = addButton("AddButton", QStringLiteral("Add"), &TMethodListForm::AddButtonClick);
    DeleteButton =
        addButton("DeleteButton", QStringLiteral("Delete"), &TMethodListForm::DeleteButtonClick);
    addStatusPanel(nullptr);
    layOut(editor);

    guarded([this] {
        NvSNMPRequest2Edits& b = bindList(design_.table, 1);
        b.asynchronous = false;
        b.bindEdits(Name, "%s{l15}", nameEdit);
        // The name is bound to variable 0, and method m is bound to typeVariable(m) and
        // groupVariable(m). Method 1 therefore uses 1 and 2, method 4 uses 7 and 8, and RowStatus
        // is 9.
        for (int m = 0; m < 4; ++m) {
            b.bindComboBox(typeVariable(m), typeCombos[m]);
            b.bindEdits(groupVariable(m), "%s{l15}", groupEdits[m]);
        }
        b.bindComboBox(RowStatus, RowComboBox);
        nameEdit->clear();
        for (QLineEdit* e : groupEdits)
            e->clear();
        // createAndGo is selected by item index, so the row-status option list must keep that item
        // at kCreateAndGoItem.
        RowComboBox->setCurrentIndex(kCreateAndGoItem);
        startList({EditButton, DeleteButton});
        // After the controller's own handler, which enables both buttons.
        connect(ListView1, &QTreeWidget::itemSelectionChanged, this,
                &TMethodListForm::selectionChanged);
        // Called once here so that the buttons and the editor match the empty selection before any
        // click.
        selectionChanged();
    });
}

void TMethodListForm::applyTypeRules() {
    for (int m = 0; m < 4; ++m)
        groupEdits[m]->setEnabled(typeCombos[m]->currentIndex() == kServerGroupItem);
}

void TMethodListForm::typeChosen(int method) {
    // A group name belongs to the method type it was given for; choosing the
    // type shown again keeps it.
    const int type = typeCombos[method]->currentIndex();
    // typesShown_ starts at -1, so the first choice on a window that has seen no selection change
    // always clears the group. selectionChanged later resets it from what the binding shows.
    if (type != typesShown_[method])
        groupEdits[method]->clear();
    typesShown_[method] = type;
    applyTypeRules();
}

void TMethodListForm::noteShownTypes() {
    for (int m = 0; m < 4; ++m)
        typesShown_[m] = typeCombos[m]->currentIndex();
}

// A selected row means editing. Add and the name edit are locked because the name identifies the
// row, and Delete is also off when the name is the default list. Recording the shown types here
// lets typeChosen tell an operator's change apart from a row shown by the binding.
void TMethodListForm::selectionChanged() {
    const bool selected = table_ && table_->hasSelection();
    EditButton->setEnabled(selected);
    DeleteButton->setEnabled(selected && nameEdit->text() != kDefaultList);
    nameEdit->setEnabled(!selected);
    AddButton->setEnabled(!selected);
    noteShownTypes();
    applyTypeRules();
}

// The selection is cleared before the fields, and selectionChanged runs last, so Add and the name
// end up enabled. The type combos are not reset, so a group edit stays enabled if its combo still
// shows server-group.
void TMethodListForm::resetEditor() {
    if (table_)
        table_->clearSelection();
    nameEdit->clear();
    for (QLineEdit* e : groupEdits)
        e->clear();
    RowComboBox->setCurrentIndex(kCreateAndGoItem);
    selectionChanged();
}

void TMethodListForm::GetButtonClick() {
    if (table_)
        table_->refresh();
    resetEditor();
}

// A method counts when its type is set and is not other. At the first counting terminal method
// (items 5 or 6) that has a counting method after it, the operator is asked. Yes returns empty and
// nothing is written; No stops every later method from counting. Example: items local,
// server-group, other, none give true, true, false, true; the question comes at method 1, and No
// gives true, false, false, false.
std::optional<std::array<bool, 4>> TMethodListForm::methodCheck() {
    std::array<bool, 4> counts{};
    for (int m = 0; m < 4; ++m) {
        const QString type = typeCombos[m]->currentText();
        counts[m] = !type.isEmpty() && type != kOther;
    }
    for (int m = 0; m < 4; ++m) {
        const int item = typeCombos[m]->currentIndex();
        if (!counts[m] || item < kFirstTerminalItem || item > kLastTerminalItem)
            continue;
        bool later = false;
        for (int n = m + 1; n < 4; ++n)
            later = later || counts[n];
        if (!later)
            break;
        // Yes edits again; only No writes, so Esc means Yes.
        if (platform().askYesNo(this,
                                QStringLiteral("Method(s) after method local and none is(are) "
                                               "ineffective. Do you want to change your "
                                               "configurations?"),
                                true))
            return std::nullopt;
        for (int n = m + 1; n < 4; ++n)
            counts[n] = false;
        break;
    }
    return counts;
}

// A method that does not count leaves out both its type and its group. A counting method sends its
// group only when its type text is server-group and the group is filled. Example: true, false,
// false, false with method 1 local leaves out variables 2 to 8, so only the name, type 1 and the
// row status are sent.
void TMethodListForm::writeList(const std::array<bool, 4>& counts) {
    std::vector<int> excluded;
    for (int m = 0; m < 4; ++m) {
        if (!counts[m]) {
            excluded.push_back(typeVariable(m));
            excluded.push_back(groupVariable(m));
        } else if (typeCombos[m]->currentText() != kServerGroup ||
                   groupEdits[m]->text().isEmpty()) {
            // An empty group would erase the one the device holds.
            excluded.push_back(groupVariable(m));
        }
    }
    if (table_->write(excluded))
        resetEditor();
}

// The name text decides, not the selection, so typing default into the editor blocks removal as
// well.
bool TMethodListForm::refuseDefaultRemoval() {
    if (nameEdit->text() != kDefaultList)
        return false;
    platform().message(this, QStringLiteral("The default method list can not be deleted."));
    return true;
}

// Leaves out every variable from Method1Group up to, but not including, RowStatus, which is 2 to
// 8. The name, Method1Type and the destroy status are still sent.
void TMethodListForm::deleteList() {
    std::vector<int> excluded;
    for (int v = Method1Group; v < RowStatus; ++v)
        excluded.push_back(v);
    RowComboBox->setCurrentIndex(kDestroyItem);
    if (table_->write(excluded))
        resetEditor();
}

void TMethodListForm::AddButtonClick() {
    if (!table_)
        return;
    const QString name = nameEdit->text();
    if (name.isEmpty()) {
        platform().message(this, QString::fromLatin1(design_.nameMissing));
        nameEdit->setFocus();
        return;
    }
    // The name is looked up among the rows the list holds, so a listed name is refused before any
    // write.
    if (table_->findRow({{Name, name}}) >= 0) {
        platform().message(this, QString::fromLatin1(design_.nameDuplicate));
        nameEdit->setFocus();
        return;
    }
    if (RowComboBox->currentIndex() != kCreateAndGoItem) {
        platform().message(this, QStringLiteral("Row State must be createAndGo."));
        RowComboBox->setFocus();
        return;
    }
    if (const auto counts = methodCheck())
        writeList(*counts);
}

void TMethodListForm::EditButtonClick() {
    if (!table_)
        return;
    if (nameEdit->text().isEmpty()) {
        platform().message(this, QString::fromLatin1(design_.nameMissing));
        return;
    }
    // Choosing destroy as the row status turns Edit into a delete, with the same default-list
    // guard as the Delete button.
    if (RowComboBox->currentIndex() == kDestroyItem) {
        if (!refuseDefaultRemoval())
            deleteList();
        return;
    }
    if (const auto counts = methodCheck())
        writeList(*counts);
}

void TMethodListForm::DeleteButtonClick() {
    // requireSelection comes before the name check, so Delete without a selected row stops there.
    if (!table_ || !table_->requireSelection() || refuseDefaultRemoval())
        return;
    deleteList();
}
