/*
 * Lists the device's IPv6 ARP entries and adds static ones through a row dialog whose fields are
 * bound to the table's four variables. The list window binds the table, and the dialog reaches its
 * controller through table() for both the idle check and the write. Each opening resets the dialog
 * to a static entry on the system interface, and its checks run before anything is written. Delete
 * is handed to startList and writes "invalid" into the type of the selected row.
 */
#include "gui/features/tables/TARPIPV6ControlForm.h"

#include "core/NvChecks.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Ended by an all-null entry; the interface index and IPv6 address are not accessible, while only
// the MAC address and the type are read-write.
const NvSNMPVarDesc kArpTable[] = {
    {"1.3.6.1.4.1.99321.12.26.4.7.1.1", "IF Index", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.26.4.7.1.2", "IP Address", SYNTAX_IPV6ADDRESS, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.26.4.7.1.3", "MAC Address", SYNTAX_MACADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.26.4.7.1.4", "Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optArpEntryType},
    {nullptr, nullptr, 0, 0},
};

// Option list position of "static".
constexpr int kStatic = 3;
// Static entries go on the system interface.
const QString kSystemInterface = QStringLiteral("5121");

} // namespace

// ---------------------------------------------------------------------------
// The dialog

TARPIPv6ControlEditForm::TARPIPv6ControlEditForm(TARPIPV6ControlForm& list)
    : TRowDialog(&list, "ARPIPv6ControlEditForm", QStringLiteral("ARP IPV6 Control")), list_(list) {
    IndexEdit = designed<QLineEdit>("IndexEdit", this);
    IPAddressEdit = designed<QLineEdit>("IPAddressEdit", this);
    // Measured with the field's own font, so the width still fits 36 characters if the font
    // changes.
    IPAddressEdit->setMinimumWidth(
        IPAddressEdit->fontMetrics().horizontalAdvance(QString(36, QLatin1Char('F'))));
    MACEdit = designed<QLineEdit>("MACEdit", this);
    TypeComboBox = designed<QComboBox>("TypeComboBox", this);
    addField(QStringLiteral("IF Index"), IndexEdit);
    addField(QStringLiteral("IPv6 Address"), IPAddressEdit);
    addField(QStringLiteral("MAC Address"), MACEdit);
    addField(QStringLiteral("Type"), TypeComboBox);
    layOut();
}

void TARPIPv6ControlEditForm::FormActivate() {
    // Every opening starts over as a new static entry rather than showing the last row: the index
    // and type are filled in and disabled, so only the address and MAC can be typed.
    IndexEdit->setText(kSystemInterface);
    IndexEdit->setEnabled(false);
    IPAddressEdit->clear();
    MACEdit->clear();
    TypeComboBox->setCurrentIndex(kStatic);
    TypeComboBox->setEnabled(false);
    IPAddressEdit->setFocus();
}

bool TARPIPv6ControlEditForm::checksPass() {
    const QString index = IndexEdit->text();
    const QString address = IPAddressEdit->text();
    const QString mac = MACEdit->text();
    // Each emptiness check comes before its format check, so an empty address reports "Please Set
    // IPV6Address" rather than the invalid-address text; the index is still range-checked from 1
    // to 65535 although FormActivate fixes it.
    return passChecks(
        this,
        {
            {[&] { return !index.isEmpty(); }, "Please input an index first", IndexEdit},
            {[&] { return nvcheck::isNumberIn(index.toStdString(), 1, 65535); },
             "Index should between 1-65535", IndexEdit},
            {[&] { return !address.isEmpty(); }, "Please Set IPV6Address", IPAddressEdit},
            {[&] { return nvcheck::isIpv6(address.toStdString()); },
             "Please input a valid IPv6 address", IPAddressEdit},
            {[&] { return !mac.isEmpty(); }, "Please Set MAC Address", MACEdit},
            {[&] { return nvcheck::isMac(mac.toStdString()); }, "Invalid MAC address", MACEdit},
        });
}

void TARPIPv6ControlEditForm::SetButtonClick() {
    // A write in the middle of a read would disturb the walk of the same
    // request.
    if (!checksPass() || !list_.table().requireIdle())
        return;
    // A refused write keeps the dialog and what was typed; the reason is in
    // the list window's memo.
    if (list_.table().write({}))
        accept();
}

// ---------------------------------------------------------------------------
// The list window

TARPIPV6ControlForm::TARPIPV6ControlForm(const FeatureContext& context)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::Memo) {
    setObjectName(QStringLiteral("ARPIPV6ControlForm"));
    setWindowTitle(QStringLiteral("IPV6 ARP Control"));
    addRefreshButton();
    AddButton = addButton("AddButton", QStringLiteral("Add"), &TARPIPV6ControlForm::AddButtonClick);
    DeleteButton = addButton("DeleteButton", QStringLiteral("Delete"),
                             &TARPIPV6ControlForm::DeleteButtonClick);
    addCloseButton();
    layOut();

    // Built once and reused for every Add; the bindings below tie its fields to the table's
    // columns, so the dialog's write sends what is in them.
    dialog_ = new TARPIPv6ControlEditForm(*this);
    guarded([this] {
        NvSNMPRequest2Edits& b = bindList(kArpTable, 2);
        b.bindEdits(IfIndex, "%i{l5}", dialog_->IndexEdit);
        b.bindEdits(IpAddress, "%s{l32}", dialog_->IPAddressEdit);
        b.bindEdits(MacAddress, "%s{l12}", dialog_->MACEdit);
        b.bindComboBox(Type, dialog_->TypeComboBox);
        startList({DeleteButton});
    });
}

void TARPIPV6ControlForm::AddButtonClick() {
    // The caption is set again on each opening and carries the device address.
    showRowDialog(*dialog_, QStringLiteral("ARP IPV6 Control(Add): ") + context().addressText);
}

// Does nothing when the table was never bound.
void TARPIPV6ControlForm::DeleteButtonClick() {
    // Only the keys and the type go out; the MAC address stays as it is.
    if (table_)
        table_->writeSelectedStatus(Type, "invalid");
}
