/*
 * Shared window for IGMP and MLD router ports: a VLAN list keyed by one index, with the selected
 * VLAN's ID in a label and its three port lists on tabs. The editor is emptied after every read,
 * when the selection is lost, and after each successful write, so port ticks from an earlier VLAN
 * are cleared at each of these points.
 */
#include "gui/features/multicast/RouterPortsForm.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"

#include <QFormLayout>
#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr int kDesignedWidth = 600;
constexpr int kDesignedHeight = 520;
} // namespace

TRouterPortsForm::TRouterPortsForm(const FeatureContext& context, const char* name,
                                   const QString& caption, const NvSNMPVarDesc* table,
                                   Messages messages)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, messages),
      ports_(this->context()) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    stVlanID = designed<QLabel>("stVlanID", this);
    stVlanID->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    stVlanID->setMinimumWidth(60);
    // Set before the guarded block, so the member is null rather than uninitialised if binding
    // fails there.
    PageControl1 = nullptr;
    addRefreshButton();
    SetButton = addButton("SetButton", QStringLiteral("Set"), &TRouterPortsForm::SetButtonClick);
    auto* fields = new QVBoxLayout;
    auto* vlan = new QFormLayout;
    vlan->addRow(QStringLiteral("VLAN ID"), stVlanID);
    fields->addLayout(vlan);
    guarded([&] {
        NvSNMPRequest2Edits& b = bindList(table, 1);
        b.bindStaticText(VlanId, stVlanID);
        PageControl1 = ports_.addPages(this, b,
                                       {{QStringLiteral("Static Ports"), StaticPorts},
                                        {QStringLiteral("Dynamic Ports"), DynamicPorts},
                                        {QStringLiteral("Forbidden Ports"), ForbiddenPorts}});
        fields->addWidget(PageControl1, 1);
        // Every read ends with no port ticked until a VLAN is chosen.
        b.onGetDone = [this](NvSNMPRequest2Controls*, const NvSNMPError&) { clearEditor(); };
        // SetButton is passed as a button that needs a selected row.
        startList({SetButton});
        connect(ListView1, &QTreeWidget::itemSelectionChanged, this,
                &TRouterPortsForm::selectionChanged);
    });
    layOut(fields);
}

// Acts only when nothing is selected; picking a row is not handled here.
void TRouterPortsForm::selectionChanged() {
    if (table_ && !table_->hasSelection())
        clearEditor();
}

void TRouterPortsForm::clearEditor() {
    ports_.clearAll();
    stVlanID->clear();
}

void TRouterPortsForm::SetButtonClick() {
    if (!table_ || !table_->requireSelection() || !table_->requireIdle())
        return;
    // The selection is dropped and the fields emptied only when the write succeeds, so a failed
    // write keeps the user's edits for another try.
    if (table_->write({})) {
        table_->clearSelection();
        clearEditor();
    }
}
