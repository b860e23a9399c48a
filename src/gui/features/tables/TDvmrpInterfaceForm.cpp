/*
 * Shows the DVMRP interfaces and edits the selected one through a dialog. The dialog's fields are
 * bound to all eight columns, with the index disabled and the two counters read-only, so opening
 * it on the selected row fills it from that row. Set requires a metric, requires the list to be
 * idle, and writes the row while leaving out the optional fields left empty. Both the Edit button
 * and a double click on the list open the dialog.
 */
#include "gui/features/tables/TDvmrpInterfaceForm.h"

#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/platform/Platform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Wide enough for the caption with an address.
constexpr int kDialogWidth = 360;

// Ended by an all-null entry; only the interface index is not accessible, and the two counters are
// read-only.
const NvSNMPVarDesc kDvmrpTable[] = {
    {"1.3.6.1.4.1.99321.11.70.5.3.12.1.1", "Interface Index", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.11.70.5.3.12.1.2", "Local Address", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.12.1.3", "Metric", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.12.1.4", "Probe", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.12.1.5", "Neighbor Timeout", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.12.1.6", "State", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optRowStatus},
    {"1.3.6.1.4.1.99321.11.70.5.3.12.1.7", "Bad Packets Received", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.12.1.8", "Bad Routes Received", SYNTAX_COUNTER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};

} // namespace

// ---------------------------------------------------------------------------
// The dialog

TDvrmpInterfaceEditForm::TDvrmpInterfaceEditForm(TDvmrpInterfaceForm& list)
    : TRowDialog(&list, "DvrmpInterfaceEditForm", {}, kDialogWidth), list_(list) {
    IndexEdit = designed<QLineEdit>("IndexEdit", this);
    // The index identifies the row being edited, so it is shown but cannot be changed.
    IndexEdit->setEnabled(false);
    LocalAddressEdit = designed<QLineEdit>("LocalAddressEdit", this);
    MetricEdit = designed<QLineEdit>("MetricEdit", this);
    ProbeEdit = designed<QLineEdit>("ProbeEdit", this);
    TimeoutEdit = designed<QLineEdit>("TimeoutEdit", this);
    StateComboBox = designed<QComboBox>("StateComboBox", this);
    BadPacketsEdit = designed<QLineEdit>("BadPacketsEdit", this);
    // Counters from the device, read-only in the table, so the dialog only displays them.
    BadPacketsEdit->setReadOnly(true);
    BadRoutesEdit = designed<QLineEdit>("BadRoutesEdit", this);
    BadRoutesEdit->setReadOnly(true);
    addField(QStringLiteral("Interface Index"), IndexEdit);
    addField(QStringLiteral("Local Address"), LocalAddressEdit);
    addField(QStringLiteral("Metric"), MetricEdit);
    addField(QStringLiteral("Probe"), ProbeEdit);
    addField(QStringLiteral("Neighbor Timeout"), TimeoutEdit);
    addField(QStringLiteral("State"), StateComboBox);
    addField(QStringLiteral("Bad Packets Received"), BadPacketsEdit);
    addField(QStringLiteral("Bad Routes Received"), BadRoutesEdit);
    layOut();
}

void TDvrmpInterfaceEditForm::SetButtonClick() {
    // Metric is the one field an edit must carry; this check comes before requireIdle, so its
    // message shows even while a read is running.
    if (MetricEdit->text().isEmpty()) {
        platform().message(this, QStringLiteral("Metric can not be null"));
        MetricEdit->setFocus();
        return;
    }
    TTableController& table = list_.table();
    if (!table.requireIdle())
        return;
    // An empty field leaves the device's value as it is rather than sending
    // a zero or an empty address.
    std::vector<int> excluded;
    // The fields that may be left empty, each paired with the table variable left out of the write
    // when it is.
    const std::pair<QLineEdit*, int> optional[] = {
        {LocalAddressEdit, TDvmrpInterfaceForm::LocalAddress},
        {ProbeEdit, TDvmrpInterfaceForm::Probe},
        {TimeoutEdit, TDvmrpInterfaceForm::NeighborTimeout},
    };
    // E.g. with Probe and Neighbor Timeout empty, excluded holds Probe and NeighborTimeout, and
    // the write sends Local Address, Metric and State.
    for (const auto& [edit, variable] : optional)
        if (edit->text().isEmpty())
            excluded.push_back(variable);
    if (table.write(excluded))
        accept();
}

// ---------------------------------------------------------------------------
// The list window

TDvmrpInterfaceForm::TDvmrpInterfaceForm(const FeatureContext& context)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::Memo) {
    setObjectName(QStringLiteral("DvmrpInterfaceForm"));
    setWindowTitle(QStringLiteral("DVMRP Interface"));
    addRefreshButton();
    EditButton =
        addButton("EditButton", QStringLiteral("Edit"), &TDvmrpInterfaceForm::EditButtonClick);
    addCloseButton();
    layOut();

    // A double click opens the same dialog as the Edit button, with the same selection check.
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this,
            &TDvmrpInterfaceForm::EditButtonClick);

    dialog_ = new TDvrmpInterfaceEditForm(*this);
    guarded([this] {
        // Binds every column, the counters included, so the dialog shows the whole selected row.
        NvSNMPRequest2Edits& b = bindList(kDvmrpTable, 1);
        b.bindEdits(InterfaceIndex, "%i", dialog_->IndexEdit);
        b.bindEdits(LocalAddress, "%s{l16}", dialog_->LocalAddressEdit);
        b.bindEdits(Metric, "%i{n1x31l2}", dialog_->MetricEdit);
        b.bindEdits(Probe, "%i{n1x65535l5}", dialog_->ProbeEdit);
        b.bindEdits(NeighborTimeout, "%i{n1x65535l5}", dialog_->TimeoutEdit);
        b.bindComboBox(State, dialog_->StateComboBox);
        b.bindEdits(BadPackets, "%s", dialog_->BadPacketsEdit);
        b.bindEdits(BadRoutes, "%s", dialog_->BadRoutesEdit);
        startList({EditButton});
    });
}

void TDvmrpInterfaceForm::EditButtonClick() {
    // Without a selected row there is nothing to fill the dialog from, so nothing opens.
    if (table_ && table_->hasSelection())
        showRowDialog(*dialog_, QStringLiteral("DVRMP Interface Edit: ") + context().addressText);
}
