#include "gui/features/tables/TDNSCtrlForm.h"

#include "core/NvChecks.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Wide enough for the caption with the device address.
constexpr int kDialogWidth = 360;

const NvSNMPVarDesc kDnsControlTable[] = {
    {"1.3.6.1.4.1.99321.11.70.5.3.3.2.6.1.1", "Relay DNS Control Domain Name", SYNTAX_DISPLAYSTR,
     ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.11.70.5.3.3.2.6.1.2", "Relay DNS Control IP Address", SYNTAX_IPADDRESS,
     ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.11.70.5.3.3.2.6.1.3", "Relay DNS Control State", SYNTAX_INTEGER,
     ACCESS_READWRITE, &optInvalidValid},
    {nullptr, nullptr, 0, 0},
};

constexpr int kValid = 1; // position in the State list

} // namespace

// ---------------------------------------------------------------------------
// The dialog

TDNSCtrlAddForm::TDNSCtrlAddForm(TDNSCtrlForm& list)
    : TRowDialog(&list, "DNSCtrlAddForm", {}, kDialogWidth), list_(list) {
    DomainNameEdit = designed<QLineEdit>("DomainNameEdit", this);
    IPAddrEdit = designed<QLineEdit>("IPAddrEdit", this);
    StateComboBox = designed<QComboBox>("StateComboBox", this);
    addField(QStringLiteral("Domain Name"), DomainNameEdit);
    addField(QStringLiteral("IP Address"), IPAddrEdit);
    addField(QStringLiteral("State"), StateComboBox);
    layOut();
}

void TDNSCtrlAddForm::FormActivate() {
    setWindowTitle(QStringLiteral("DNS Control Add: ") + list_.context().addressText);
    // A new row, not the last one selected.
    DomainNameEdit->clear();
    IPAddrEdit->clear();
    StateComboBox->setCurrentIndex(kValid);
    StateComboBox->setEnabled(false);
    DomainNameEdit->setFocus();
}

void TDNSCtrlAddForm::SetButtonClick() {
    // Both fields make the row's instance: neither may be left empty or be
    // something else than an address.
    const QString address = IPAddrEdit->text();
    if (!passChecks(this, {
                              {[&] { return !DomainNameEdit->text().isEmpty(); },
                               "Please input Domain Name.", DomainNameEdit},
                              {[&] { return nvcheck::isDottedQuad(address.toStdString()); },
                               "Please input a valid ip", IPAddrEdit},
                          }))
        return;
    IPAddrEdit->setText(QString::fromStdString(*nvcheck::canonicalQuad(address.toStdString())));
    // A refused write keeps the dialog and what was typed; the reason is in
    // the list window's status bar.
    if (list_.table().write({}))
        accept();
}

// ---------------------------------------------------------------------------
// The list window

TDNSCtrlForm::TDNSCtrlForm(const FeatureContext& context)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::StatusBar) {
    setObjectName(QStringLiteral("DNSCtrlForm"));
    setWindowTitle(QStringLiteral("DNS Control Table"));
    addRefreshButton();
    AddButton = addButton("AddButton", QStringLiteral("Add"), &TDNSCtrlForm::AddButtonClick);
    DeleteButton =
        addButton("DeleteButton", QStringLiteral("Delete"), &TDNSCtrlForm::DeleteButtonClick);
    addCloseButton();
    layOut();

    dialog_ = new TDNSCtrlAddForm(*this);
    guarded([this] {
        NvSNMPRequest2Edits& b = bindList(kDnsControlTable, 2);
        b.bindEdits(DomainName, "%s", dialog_->DomainNameEdit);
        b.bindEdits(IpAddress, "%s{l16}", dialog_->IPAddrEdit);
        b.bindComboBox(State, dialog_->StateComboBox);
        startList({DeleteButton});
    });
}

void TDNSCtrlForm::AddButtonClick() {
    showRowDialog(*dialog_);
}

void TDNSCtrlForm::DeleteButtonClick() {
    if (!table_ || !table_->hasSelection())
        return;
    // The row goes even while the list is read: the walk is ended first.
    binding_->stopWalk(NvSNMPRequest::kDestroyWaitMs);
    table_->writeStatus(State, "invalid");
    table_->clearSelection();
}
