/*
 * Shared base of the static filter windows. The constructor only creates the key and status
 * fields, and a subclass calls build after it has added its buttons. Selection drives locking:
 * while an entry is selected, its VLAN and address are read-only and the add button and `locked`
 * widgets are disabled; with nothing selected, they open for a new entry.
 */
#include "gui/features/multicast/StaticFilterForm.h"

#include "core/NvChecks.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

TStaticFilterForm::TStaticFilterForm(const FeatureContext& context, const char* vlanName,
                                     const char* addressName)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::Memo),
      ports_(this->context()) {
    vlan_ = designed<QLineEdit>(vlanName, this);
    address_ = designed<QLineEdit>(addressName, this);
    StatusComboBox = designed<QComboBox>("StatusComboBox", this);
}

void TStaticFilterForm::build(const NvSNMPVarDesc* table, const QString& portsCaption,
                              std::vector<QWidget*> rowButtons, QPushButton* addButton,
                              std::vector<QWidget*> locked) {
    addButton_ = addButton;
    locked_ = std::move(locked);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("VID"), vlan_);
    fields->addRow(QStringLiteral("MAC Address"), address_);
    fields->addRow(QStringLiteral("Status"), StatusComboBox);
    auto* under = new QVBoxLayout;
    under->addLayout(fields);
    guarded([&] {
        // Three key variables: the VLAN, the address and the receive port.
        NvSNMPRequest2Edits& b = bindList(table, 3);
        b.bindEdits(Vlan, "%i{n1x4094}", vlan_);
        b.bindEdits(Address, "%h", address_);
        PageControl1 = ports_.addPages(this, b, {{portsCaption, Ports}});
        under->addWidget(PageControl1, 1);
        b.bindComboBox(Status, StatusComboBox);
        startList(std::move(rowButtons));
        // No control for the receive port: an entry typed in is the one for
        // any port.
        table_->setNewRowKey(ReceivePort, "0");
        connect(ListView1, &QTreeWidget::itemSelectionChanged, this,
                &TStaticFilterForm::selectionChanged);
        // Called once directly, so the fields start unlocked before any row is selected.
        selectionChanged();
    });
    layOut(under);
}

void TStaticFilterForm::selectionChanged() {
    const bool selected = table_->hasSelection();
    vlan_->setReadOnly(selected);
    address_->setReadOnly(selected);
    // `locked` holds the widgets the subclass passed to build, such as the multicast window's
    // status combo.
    for (QWidget* w : locked_)
        w->setEnabled(!selected);
    if (addButton_)
        addButton_->setEnabled(!selected);
}

bool TStaticFilterForm::keysTyped() const {
    return nvcheck::isNumberIn(vlan_->text().toStdString(), 1, 4094) &&
           nvcheck::isMac(address_->text().toStdString());
}

// Compares the shown text, so a combo with no current item matches no status.
bool TStaticFilterForm::statusIs(const char* text) const {
    return StatusComboBox->currentText() == QLatin1String(text);
}

void TStaticFilterForm::clearEditor() {
    table_->clearSelection();
    vlan_->clear();
    address_->clear();
    // Index -1 leaves no status chosen, so the next Add has to pick "permanent" again before its
    // check passes.
    StatusComboBox->setCurrentIndex(-1);
    ports_.clearAll();
}
