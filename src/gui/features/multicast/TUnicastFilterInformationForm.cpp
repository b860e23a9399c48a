/*
 * Edits the static unicast table on top of TStaticFilterForm, which supplies the VID and address
 * fields, the table controller and the status combobox. Add writes a new entry that must be
 * permanent, and Delete writes the given key with status invalid. Both clear the editor only after
 * a successful write.
 */
#include "gui/features/multicast/TUnicastFilterInformationForm.h"

#include "core/Oids.h"
#include "core/OptionLists.h"
#include "gui/features/common/TableController.h"
#include "gui/platform/Platform.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

const NvSNMPVarDesc kStaticUnicastTable[] = {
    {oids::kDot1qFdbId, "Index", SYNTAX_UINTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.3.1.1.1", "Unicast Address", SYNTAX_MACADDRESS, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.3.1.1.2", "ReceivePort", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.3.1.1.3", "Ports Unicast Allowed To GoTo", SYNTAX_OCTETSTR,
     ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.7.1.3.1.1.4", "Status", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optStaticEntryStatus},
    {nullptr, nullptr, 0, 0},
};

} // namespace

TUnicastFilterInformationForm::TUnicastFilterInformationForm(const FeatureContext& context)
    : TStaticFilterForm(context, "ED_UnicastVID", "UnicastAddress") {
    setObjectName(QStringLiteral("UnicastFilterInformationForm"));
    setWindowTitle(QStringLiteral("UnicastFilterInformationForm"));
    // The base creates the two key fields under the names passed above; these members are aliases
    // to them.
    ED_UnicastVID = vlan_;
    UnicastAddress = address_;
    addRefreshButton();
    AddButton = addButton("AddButton", QStringLiteral("Add"),
                          &TUnicastFilterInformationForm::AddButtonClick);
    DeleteButton = addButton("DeleteButton", QStringLiteral("Delete"),
                             &TUnicastFilterInformationForm::DeleteButtonClick);
    build(kStaticUnicastTable, QStringLiteral("Allow To Go To Port"), {DeleteButton}, AddButton);
}

void TUnicastFilterInformationForm::AddButtonClick() {
    if (!table_)
        return;
    // Focus goes to the empty key field: with the VID empty it is the VID field, with only the
    // address empty it is the address field.
    const bool passed =
        passChecks(this, {
                             {[this] { return keysTyped(); }, "Please input VID and MAC Address!",
                              ED_UnicastVID->text().isEmpty() ? ED_UnicastVID : UnicastAddress},
                             {[this] { return statusIs("permanent"); },
                              "Status Should be permanent", StatusComboBox},
                         });
    // The write goes out only when the controller is idle; on a failed write the editor keeps its
    // input.
    if (!passed || !table_->requireIdle())
        return;
    if (table_->write({}))
        clearEditor();
}

void TUnicastFilterInformationForm::DeleteButtonClick() {
    if (!table_)
        return;
    if (ED_UnicastVID->text().isEmpty() || UnicastAddress->text().isEmpty()) {
        platform().message(this, QStringLiteral("Please select which entry you want to delete."));
        return;
    }
    if (!table_->requireIdle())
        return;
    // The status is set to invalid in the combobox before the write, so the row written carries
    // it.
    StatusComboBox->setCurrentIndex(StatusComboBox->findText(QStringLiteral("invalid")));
    if (table_->write({Ports}))
        clearEditor();
}
