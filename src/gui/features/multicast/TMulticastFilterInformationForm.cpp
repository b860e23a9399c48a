/*
 * Static multicast filter window built on the shared static filter form. Add makes an entry from
 * the typed VID and MAC address, Set writes the selected entry, and Delete writes its status as
 * "invalid". Set and Delete need a selected entry, while Add and the status combo are locked
 * whenever one is selected. Every successful write empties and unlocks the editor.
 */
#include "gui/features/multicast/TMulticastFilterInformationForm.h"

#include "core/Oids.h"
#include "core/OptionLists.h"
#include "gui/features/common/TableController.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

const NvSNMPVarDesc kStaticMulticastTable[] = {
    {oids::kDot1qFdbId, "Index", SYNTAX_UINTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.3.2.1.1", "MAC Address", SYNTAX_MACADDRESS, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.3.2.1.2", "Receive Port", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.3.2.1.3", "Egress Ports", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.7.1.3.2.1.5", "Status", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optStaticEntryStatus},
    {nullptr, nullptr, 0, 0},
};

} // namespace

TMulticastFilterInformationForm::TMulticastFilterInformationForm(const FeatureContext& context)
    : TStaticFilterForm(context, "ED_MulticastVID", "ED_MACAddress") {
    setObjectName(QStringLiteral("MulticastFilterInformationForm"));
    setWindowTitle(QStringLiteral("Multicast Filter InformationForm"));
    // Public aliases of the two fields the base created under these object names.
    ED_MulticastVID = vlan_;
    ED_MACAddress = address_;
    addRefreshButton();
    AddButton = addButton("AddButton", QStringLiteral("Add"),
                          &TMulticastFilterInformationForm::AddButtonClick);
    SetButton = addButton("SetButton", QStringLiteral("Set"),
                          &TMulticastFilterInformationForm::SetButtonClick);
    DeleteButton = addButton("DeleteButton", QStringLiteral("Delete"),
                             &TMulticastFilterInformationForm::DeleteButtonClick);
    build(kStaticMulticastTable, QStringLiteral("Egress Ports"), {SetButton, DeleteButton},
          AddButton, {StatusComboBox});
}

void TMulticastFilterInformationForm::AddButtonClick() {
    if (!table_)
        return;
    // The VLAN and address make the new entry's instance: without them the
    // entry would land at VLAN 0 or at no address at all.
    const bool passed =
        passChecks(this, {
                             {[this] { return keysTyped(); }, "Please input VID and MAC Address!",
                              ED_MulticastVID->text().isEmpty() ? ED_MulticastVID : ED_MACAddress},
                             {[this] { return statusIs("permanent"); },
                              "Status should be set to permanent", StatusComboBox},
                         });
    // Bad keys put the focus on the VID field when it is empty and on the address otherwise, and a
    // status other than "permanent" focuses the combo. requireIdle runs only after these checks,
    // so a busy table is reported only for input that passed.
    if (!passed || !table_->requireIdle())
        return;
    if (table_->write({}))
        clearEditor();
}

void TMulticastFilterInformationForm::SetButtonClick() {
    if (!table_ || !table_->requireSelection() || !table_->requireIdle())
        return;
    // Status is named in this write's variable list, unlike Add's empty one.
    if (table_->write({Status}))
        clearEditor();
}

void TMulticastFilterInformationForm::DeleteButtonClick() {
    if (!table_ || !table_->requireSelection() || !table_->requireIdle())
        return;
    // Writing "invalid" to the status removes the entry; the editor is cleared only when that
    // write succeeds.
    if (table_->writeStatus(Status, "invalid"))
        clearEditor();
}
